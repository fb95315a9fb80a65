#include "xmlprojectmanager.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "regionobject.h"
#include "regionparams.h"
#include "savefile.h"
#include "xmlfilehandler.h"
#include "xmlimportreport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// The number after the kind's word in a region type ("Protection2" gives
// 2), or 0 when the type is not one of that kind: the rest must be the
// number's own decimal text, so "Protection01" is no Protection1.
int regionNumber(const QString &type, const QString &word)
{
    const int at = type.indexOf(word);
    if (at < 0)
        return 0;
    const QString rest = type.mid(at + word.size());
    bool isNumber = false;
    const int number = rest.toInt(&isNumber, 10);
    return isNumber && number >= 1 && QString::number(number) == rest ? number : 0;
}

// The offered value nearest to the request; of two as near, the smaller.
// The request itself when nothing numeric is offered.
int nearestOffered(const QVariantList &values, int requested)
{
    bool found = false;
    qint64 best = requested;
    for (const QVariant &value : values) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber || number != std::floor(number))
            continue;
        const qint64 candidate = qint64(number);
        const qint64 distance = std::llabs(candidate - requested);
        const qint64 bestDistance = std::llabs(best - requested);
        if (!found || distance < bestDistance || (distance == bestDistance && candidate < best))
            best = candidate;
        found = true;
    }
    return found ? int(best) : requested;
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
    setOpenFailure(OpenFailure::ofFile(fileName));
    if (openFailure().reason() == OpenFailure::Missing)
        return FileNotFoundError;
    if (openFailure().isFailure())
        return CorruptedContentError;
    QFile file(fileName);
    XmlFileHandler handler;
    if (!file.open(QIODevice::ReadOnly) || !handler.parse(&file))
        return CorruptedContentError;

    // Every local area's text, to put back when the import fails.
    QStringList backups;
    for (int row = 0; row < rowCount(); ++row)
        backups.append(areaModel()->localAreaContent(row));

    Import import;
    import.failed = handler.failErrors();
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
        emit xmlFileImportErrors(import.failed, import.report.notImported());
        return ImportFailError;
    }
    if (import.adapted || !import.report.changed().isEmpty())
        emit currentAreasUnsupported(import.adapted, import.report.changed());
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
    const QString areaName = XmlImportReport::areaName(0);
    const QString regionName = XmlImportReport::regionName(QString(), 0);
    const QJsonArray regions = object.value(regionsKey).toArray();
    QJsonObject reference;
    for (const QJsonValue &value : regions) {
        const QJsonObject region = value.toObject();
        const QString type = region.value(typeKey).toString();
        if (type != QLatin1String("Reference")) {
            import->report.foreignType(areaName, type);
            import->failed |= InvalidAreaConfiguration;
        } else if (!reference.isEmpty()) {
            import->report.givenTwice(areaName, regionName);
            import->failed |= InvalidAreaConfiguration;
        }
        if (type == QLatin1String("Reference"))
            reference = region;
    }
    if (reference.isEmpty())
        return;
    const QSharedPointer<AreaObject> area = areaModel()->localArea(0);
    RegionObject *target = area ? area->regionObject(RegionType::ReferenceRegion, 0) : nullptr;
    if (target && target->isEnabled()) {
        applyRegion(target, reference, {areaName, regionName}, import);
    } else {
        import->report.noTarget(areaName, regionName);
        import->failed |= InvalidAreaConfiguration;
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
    const QString areaName = XmlImportReport::areaName(area->id());
    QVector<bool> ofAKind(regions.size(), false);
    for (const RegionKind &kind : numberedKinds) {
        // The file's regions of the kind by number; of one number given
        // twice the last is kept, and the import fails.
        QMap<int, QJsonObject> byNumber;
        for (int i = 0; i < regions.size(); ++i) {
            const QJsonObject region = regions.at(i).toObject();
            const int number = regionNumber(region.value(typeKey).toString(), kind.word);
            if (number < 1)
                continue;
            ofAKind[i] = true;
            if (byNumber.contains(number)) {
                import->report.givenTwice(areaName, XmlImportReport::regionName(kind.word, number));
                import->failed |= InvalidAreaConfiguration;
            }
            byNumber.insert(number, region);
        }
        // Numbers run from 1 without a gap: a region after a missing number
        // is not taken for another one.
        int next = 1;
        for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it) {
            const RegionNames names{areaName, XmlImportReport::regionName(kind.word, it.key())};
            if (it.key() != next) {
                import->report.missingBefore(names.area, names.region,
                                             XmlImportReport::regionName(kind.word, next));
                import->failed |= InvalidAreaConfiguration;
                continue;
            }
            ++next;
            applyNumberedRegion(area, kind.kind, it.key() - 1, it.value(), names, import);
        }
    }
    for (int i = 0; i < regions.size(); ++i) {
        if (!ofAKind.at(i)) {
            import->report.foreignType(areaName,
                                       regions.at(i).toObject().value(typeKey).toString());
            import->failed |= InvalidAreaConfiguration;
        }
    }
}

void XmlProjectManager::applyNumberedRegion(AreaObject *area, RegionType::RegionTypeEnum kind,
                                            int index, const QJsonObject &object,
                                            const RegionNames &names, Import *import) const
{
    if (index >= area->regionCount(kind)) {
        // Protection and warning regions are added as the file needs them;
        // muting regions follow the area's muting setting.
        if (kind == RegionType::ProtectionRegion)
            area->setProtectionCount(index + 1);
        else if (kind == RegionType::WarningRegion)
            area->setWarningCount(index + 1);
    }
    RegionObject *target = area->regionObject(kind, index);
    if (!target || !target->isEnabled()) {
        import->report.noTarget(names.area, names.region);
        import->failed |= InvalidAreaConfiguration;
        return;
    }
    applyRegion(target, object, names, import);
}

bool XmlProjectManager::hasNumbers(const QJsonObject &object, const QStringList &elements,
                                   const RegionNames &names, Import *import) const
{
    bool complete = true;
    for (const QString &element : elements) {
        const QJsonValue value = object.value(element);
        if (value.isUndefined())
            import->report.missingElement(names.area, names.region, element);
        else if (!value.isDouble())
            import->report.notNumber(names.area, names.region, element);
        else
            continue;
        complete = false;
    }
    if (!complete)
        import->failed |= InvalidAreaConfiguration;
    return complete;
}

void XmlProjectManager::applyRegion(RegionObject *target, const QJsonObject &object,
                                    const RegionNames &names, Import *import) const
{
    const RegionType::RegionTypeEnum kind = target->zoneType();
    if (kind == RegionType::ReferenceRegion) {
        const QString tolerance = QStringLiteral("Tolerance");
        const QString responseTime = QStringLiteral("ResponseTime");
        if (!hasNumbers(object, {tolerance, responseTime}, names, import))
            return;
        target->setTolerance(inRange(object, tolerance, RegionObject::MinTolerance,
                                     RegionObject::MaxTolerance, names, import));
        target->setResponseTime(
            inRange(object, responseTime, 0, RegionObject::MaxResponseTimeIndex, names, import));
    } else if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion) {
        const QString onDelay = QStringLiteral("OnDelay");
        const QString offDelay = QStringLiteral("OffDelay");
        if (!hasNumbers(object, {onDelay, offDelay}, names, import))
            return;
        target->setOnDelay(offered(target, object, onDelay, names, import));
        target->setOffDelay(offered(target, object, offDelay, names, import));
    }
    applyPoints(target, object);
}

int XmlProjectManager::inRange(const QJsonObject &object, const QString &element, int minimum,
                               int maximum, const RegionNames &names, Import *import) const
{
    const int requested = object.value(element).toInt();
    const int taken = std::clamp(requested, minimum, maximum);
    if (taken != requested)
        import->report.outsideRange(names.area, names.region, element, requested, minimum, maximum,
                                    taken);
    return taken;
}

int XmlProjectManager::offered(const RegionObject *target, const QJsonObject &object,
                               const QString &element, const RegionNames &names,
                               Import *import) const
{
    const int requested = object.value(element).toInt();
    const RegionParams *parameters = target->parametersManager();
    if (!parameters)
        return requested;
    const int taken = nearestOffered(parameters->allowedValues(element), requested);
    if (taken != requested) {
        import->report.notOffered(names.area, names.region, element, requested, taken);
        import->adapted |= ResponseTimeAdjusted;
    }
    return taken;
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
