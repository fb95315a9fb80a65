#include "xmlprojectmanager.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "regionobject.h"
#include "savefile.h"
#include "xmlfilehandler.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString typeKey = QStringLiteral("Type");
const QString regionsKey = QStringLiteral("Regions");
const QString pointsKey = QStringLiteral("Points");

struct RegionKind
{
    RegionType::RegionTypeEnum kind;
    QString word;
};

const RegionKind numberedKinds[] = {
    {RegionType::ProtectionRegion, QStringLiteral("Protection")},
    {RegionType::WarningRegion, QStringLiteral("Warning")},
    {RegionType::MutingRegion, QStringLiteral("Muting")},
};

// The area comment characters the scanner takes: 0-9, A-Z and a-z.
QString alphanumeric(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        const char latin = c.toLatin1();
        if ((latin >= '0' && latin <= '9') || (latin >= 'A' && latin <= 'Z')
            || (latin >= 'a' && latin <= 'z'))
            kept.append(c);
    }
    return kept;
}

// The last region object of the list whose type is the word followed by
// exactly the number (so "Protection1" never picks "Protection10").
QJsonObject lastRegionOf(const QJsonArray &regions, const QString &word, int number)
{
    const QString wanted = QString::number(number);
    for (int i = regions.size() - 1; i >= 0; --i) {
        const QJsonObject region = regions.at(i).toObject();
        const QString type = region.value(typeKey).toString();
        const int at = type.indexOf(word);
        if (at >= 0 && type.mid(at + word.size()) == wanted)
            return region;
    }
    return QJsonObject();
}

QString regionTypeText(const RegionObject &region)
{
    const QString number = QString::number(region.id() + 1);
    switch (region.zoneType()) {
    case RegionType::ReferenceRegion:
        return QStringLiteral("Reference");
    case RegionType::ProtectionRegion:
        return QStringLiteral("Protection") + number;
    case RegionType::WarningRegion:
        return QStringLiteral("Warning") + number;
    case RegionType::MutingRegion:
        return QStringLiteral("Muting") + number;
    default:
        return QString();
    }
}

} // namespace

XmlProjectManager::XmlProjectManager(QWidget *parent) : ProjectManager(parent) {}

QString XmlProjectManager::description() const
{
    return tr("XML File");
}

QString XmlProjectManager::extension() const
{
    return QStringLiteral("xml");
}

int XmlProjectManager::rowCount() const
{
    return areaModel() ? areaModel()->rowCount(QModelIndex()) : 0;
}

ProjectManager::OperationError XmlProjectManager::save(const QString &fileName, bool flag)
{
    Q_UNUSED(flag)
    SaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return FileAccessError;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QLatin1String(XmlFileHandler::rootElement));
    writer.writeStartElement(QStringLiteral("Areas"));
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = areaModel()->localArea(row);
        if (area && area->isEnabled() && area->areaType() != 0)
            writeArea(writer, *area);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError() && file.commit() ? NoError : FileAccessError;
}

void XmlProjectManager::writeArea(QXmlStreamWriter &writer, const AreaObject &area) const
{
    writer.writeStartElement(QStringLiteral("Area"));
    if (area.isReferenceArea()) {
        writer.writeAttribute(typeKey, QStringLiteral("ReferenceArea"));
    } else {
        writer.writeAttribute(typeKey, QStringLiteral("NormalArea"));
        writer.writeAttribute(QStringLiteral("Id"), QString::number(area.id()));
        writer.writeTextElement(QStringLiteral("AreaComment"), area.comment());
        writer.writeTextElement(QStringLiteral("ScanSkipCount"),
                                QString::number(area.scanSkipCount()));
    }
    writer.writeStartElement(regionsKey);
    for (int i = 0; i < area.regionCount(-1); ++i) {
        const auto *region = qobject_cast<const RegionObject *>(area.regionAt(i));
        if (region && region->isEnabled() && region->regionType()
            && !regionTypeText(*region).isEmpty())
            writeRegion(writer, *region);
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void XmlProjectManager::writeRegion(QXmlStreamWriter &writer, const RegionObject &region) const
{
    writer.writeStartElement(QStringLiteral("Region"));
    writer.writeAttribute(typeKey, regionTypeText(region));
    switch (region.zoneType()) {
    case RegionType::ReferenceRegion:
        writer.writeTextElement(QStringLiteral("Tolerance"), QString::number(region.tolerance()));
        writer.writeTextElement(QStringLiteral("ResponseTime"),
                                QString::number(region.responseTime()));
        break;
    case RegionType::ProtectionRegion:
    case RegionType::WarningRegion:
        writer.writeTextElement(QStringLiteral("OnDelay"), QString::number(region.onDelay()));
        writer.writeTextElement(QStringLiteral("OffDelay"), QString::number(region.offDelay()));
        break;
    default:
        break;
    }
    QStringList distances;
    QStringList vertices;
    const QVector<RegionPoint> points = region.points();
    for (int i = 0; i < points.size(); ++i) {
        distances.append(QString::number(points.at(i).distance));
        if (points.at(i).control)
            vertices.append(QString::number(i));
    }
    writer.writeTextElement(pointsKey, distances.join(QLatin1Char(',')));
    writer.writeTextElement(QStringLiteral("Vertices"), vertices.join(QLatin1Char(',')));
    writer.writeEndElement();
}

ProjectManager::OperationError XmlProjectManager::load(const QString &fileName,
                                                       ProjectUnsupportErrors *unsupported)
{
    Q_UNUSED(unsupported)
    if (!QFileInfo::exists(fileName))
        return FileNotFoundError;
    QFile file(fileName);
    XmlFileHandler handler;
    if (!file.open(QIODevice::ReadOnly) || !handler.parse(&file))
        return CorruptedContentError;

    // Every local area's text, to put back when the import fails.
    QStringList backups;
    for (int row = 0; row < rowCount(); ++row)
        backups.append(areaModel()->localAreaContent(row));

    Import import{handler.failErrors(), AreaUnsupportErrors()};
    if (!import.failed) {
        for (const XmlFileHandler::Operation &operation : handler.operations()) {
            if (operation.kind == XmlFileHandler::Operation::ClearAreas) {
                for (int row = 0; row < rowCount(); ++row) {
                    if (const QSharedPointer<AreaObject> area = areaModel()->localArea(row))
                        area->clear();
                }
            } else {
                applyArea(operation.area, &import);
            }
        }
    }
    QVector<QSharedPointer<AreaObject>> areas;
    int regionTotal = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = areaModel()->localArea(row);
        areas.append(area);
        if (row >= 1 && area)
            regionTotal += area->regionCount(-1);
    }
    if (regionTotal > maxRegionCount)
        import.failed |= InvalidAreaConfiguration;

    if (import.failed) {
        for (int row = 0; row < backups.size(); ++row) {
            const QSharedPointer<AreaObject> area = areaModel()->localArea(row);
            if (area && area->content() != backups.at(row))
                area->setContent(backups.at(row), QStringList());
        }
        emit xmlFileImportErrors(import.failed);
        return ImportFailError;
    }
    if (import.adapted)
        emit currentAreasUnsupported(import.adapted);
    emit allAreasChanged(areas);
    return NoError;
}

void XmlProjectManager::applyArea(const QJsonObject &object, Import *import) const
{
    const QString type = object.value(typeKey).toString();
    if (type == QLatin1String("ReferenceArea"))
        applyReferenceArea(object, import);
    else if (type == QLatin1String("NormalArea") && object.contains(QStringLiteral("Id")))
        applyNumberedArea(object, import);
}

void XmlProjectManager::applyReferenceArea(const QJsonObject &object, Import *import) const
{
    if (rowCount() < 1 || !object.contains(regionsKey))
        return;
    const QJsonArray regions = object.value(regionsKey).toArray();
    for (int i = regions.size() - 1; i >= 0; --i) {
        const QJsonObject region = regions.at(i).toObject();
        if (!region.value(typeKey).toString().contains(QLatin1String("Reference")))
            continue;
        const QSharedPointer<AreaObject> area = areaModel()->localArea(0);
        RegionObject *target = area ? area->regionObject(RegionType::ReferenceRegion, 0) : nullptr;
        if (target && target->isEnabled())
            applyRegion(target, region, import);
        else
            import->failed |= InvalidAreaConfiguration;
        return;
    }
}

void XmlProjectManager::applyNumberedArea(const QJsonObject &object, Import *import) const
{
    const int id = object.value(QStringLiteral("Id")).toInt();
    if (id < 1 || id >= rowCount()) {
        import->failed |= InvalidActiveAreaCount;
        return;
    }
    const QSharedPointer<AreaObject> area = areaModel()->localArea(id);
    if (!area || area->id() < 1)
        return;
    if (!area->isEnabled()) {
        import->failed |= InvalidActiveAreaCount;
        return;
    }
    if (object.contains(QStringLiteral("AreaComment"))) {
        const QString comment = object.value(QStringLiteral("AreaComment")).toString();
        const QString kept = alphanumeric(comment).left(maxCommentLength);
        if (kept != comment)
            import->adapted |= CommentCharactersRemoved;
        area->setComment(kept);
    }
    if (object.contains(QStringLiteral("ScanSkipCount"))) {
        int count = object.value(QStringLiteral("ScanSkipCount")).toInt();
        if (count < 0 || count > 3) {
            count = 0;
            import->adapted |= ScanSkipCountReset;
        }
        area->setScanSkipCount(count);
    }
    if (object.contains(regionsKey))
        applyRegions(area.data(), object.value(regionsKey).toArray(), import);
}

void XmlProjectManager::applyRegions(AreaObject *area, const QJsonArray &regions,
                                     Import *import) const
{
    const int allowed = area->isMutingEnabled() ? 10 : 5;
    if (regions.size() > allowed) {
        import->failed |= InvalidAreaConfiguration;
        return;
    }
    for (const RegionKind &kind : numberedKinds) {
        for (int number = 1; number <= regions.size(); ++number) {
            const QJsonObject region = lastRegionOf(regions, kind.word, number);
            if (region.isEmpty())
                break;
            const int index = number - 1;
            if (kind.kind == RegionType::MutingRegion) {
                if (index >= area->regionCount(kind.kind)) {
                    import->failed |= InvalidAreaConfiguration;
                    continue;
                }
            } else if (index >= area->regionCount(kind.kind)) {
                if (kind.kind == RegionType::ProtectionRegion)
                    area->setProtectionCount(index + 1);
                else
                    area->setWarningCount(index + 1);
            }
            RegionObject *target = area->regionObject(kind.kind, index);
            if (target && target->isEnabled())
                applyRegion(target, region, import);
            else
                import->failed |= InvalidAreaConfiguration;
        }
    }
}

void XmlProjectManager::applyRegion(RegionObject *target, const QJsonObject &object,
                                    Import *import) const
{
    if (!target->isEnabled())
        return;
    const QString type = object.value(typeKey).toString();
    const RegionType::RegionTypeEnum kind = target->zoneType();
    if (type == QLatin1String("Reference")) {
        if (kind != RegionType::ReferenceRegion || target->id() != 0
            || !object.contains(QStringLiteral("Tolerance"))
            || !object.contains(QStringLiteral("ResponseTime")))
            return;
        target->setTolerance(object.value(QStringLiteral("Tolerance")).toInt());
        target->setResponseTime(object.value(QStringLiteral("ResponseTime")).toInt());
    } else if (type.contains(QLatin1String("Protection"))
               || type.contains(QLatin1String("Warning"))) {
        const auto wanted = type.contains(QLatin1String("Protection"))
                                ? RegionType::ProtectionRegion
                                : RegionType::WarningRegion;
        if (kind != wanted || !object.contains(QStringLiteral("OnDelay"))
            || !object.contains(QStringLiteral("OffDelay")))
            return;
        if (!target->setOnDelay(object.value(QStringLiteral("OnDelay")).toInt()))
            import->adapted |= ResponseTimeAdjusted;
        if (!target->setOffDelay(object.value(QStringLiteral("OffDelay")).toInt()))
            import->adapted |= ResponseTimeAdjusted;
    } else if (!type.contains(QLatin1String("Muting")) || kind != RegionType::MutingRegion) {
        return;
    }
    applyPoints(target, object);
}

void XmlProjectManager::applyPoints(RegionObject *target, const QJsonObject &object) const
{
    const QStringList distances = object.value(pointsKey)
                                      .toString()
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts)
                                      .mid(0, maxPointCount);
    const QStringList vertexList = object.value(QStringLiteral("Vertices"))
                                       .toString()
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QSet<QString> vertices(vertexList.cbegin(), vertexList.cend());
    const int maxRange = int(target->maxRange());
    QStringList entries;
    entries.reserve(distances.size());
    for (int i = 0; i < distances.size(); ++i) {
        const int distance = std::clamp(distances.at(i).toInt(), 0, std::max(0, maxRange));
        const int flag = vertices.contains(QString::number(i)) ? 1 : 0;
        entries.append(QStringLiteral("%1,%2").arg(flag).arg(distance));
    }
    QStringList parts = target->content().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (parts.at(i).startsWith(QLatin1String("Points="))) {
            parts[i] = QStringLiteral("Points=") + entries.join(QLatin1Char('|'));
            break;
        }
    }
    target->setContent(parts.join(QLatin1Char(':')), QStringList());
}
