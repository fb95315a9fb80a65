/*
 * Writes the enabled areas of the area model to an XML file and reads such a file back into the
 * same areas. Saving streams the document from area to region. Loading parses the whole file
 * first, then replays the handler's operations on the live areas: applyArea picks the area,
 * applyRegions sorts its regions by kind and number, and applyRegion checks a region before it
 * sets values. One Import object travels through these steps and gathers failure flags,
 * adaptations and report lines. Many faults do not stop the run, so that more can be named, and
 * load puts the earlier contents back at the end.
 */
#include "xmlprojectmanager.h"

#include "areacomment.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "openfailure.h"
#include "regionobject.h"
#include "regionparams.h"
#include "savefile.h"
#include "xmlfilehandler.h"
#include "xmlimportreport.h"

#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// These keys name XML attributes and elements when saving and members of the parsed JSON objects
// when loading, so a change affects both directions.
const QString typeKey = QStringLiteral("Type");
const QString regionsKey = QStringLiteral("Regions");
const QString pointsKey = QStringLiteral("Points");

struct RegionKind
{
    RegionType::RegionTypeEnum kind;
    QString word;
};

// applyRegions takes the kinds in this order. The same words go to XmlImportReport::regionName,
// which compares against them literally. The reference region has no number and so no entry.
const RegionKind numberedKinds[] = {
    {RegionType::ProtectionRegion, QStringLiteral("Protection")},
    {RegionType::WarningRegion, QStringLiteral("Warning")},
    {RegionType::MutingRegion, QStringLiteral("Muting")},
};

// A point's text is a plain decimal integer, a sign allowed, spaces and
// line breaks around it ignored; no decimal point, exponent or other
// character.
bool isWholeNumber(const QString &text)
{
    // Steps over one leading sign; an empty text or a sign alone has no digit left and is refused.
    // Blanks must be trimmed by the caller.
    int at = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (at >= text.size())
        return false;
    for (; at < text.size(); ++at) {
        // Admits ASCII digits only, whereas QChar::isDigit would also accept digits of other
        // scripts.
        if (text.at(at) < QLatin1Char('0') || text.at(at) > QLatin1Char('9'))
            return false;
    }
    return true;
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
    // Writing the number back and comparing refuses other spellings that toInt accepts, such as
    // "+2". Zero is free to mean no match because numbering starts at 1.
    return isNumber && number >= 1 && QString::number(number) == rest ? number : 0;
}

// The offered value nearest to the request; of two as near, the smaller.
// The request itself when nothing numeric is offered.
int nearestOffered(const QVariantList &values, int requested)
{
    bool found = false;
    // 64 bits keep the subtractions below from overflowing when request and candidate lie at
    // opposite ends of int.
    qint64 best = requested;
    for (const QVariant &value : values) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber || number != std::floor(number))
            continue;
        const qint64 candidate = qint64(number);
        const qint64 distance = std::llabs(candidate - requested);
        const qint64 bestDistance = std::llabs(best - requested);
        // best starts as the request itself, at distance 0, so the first usable value has to be
        // let in through found or nothing could beat it. With 2 and 4 offered and 3 requested, 2
        // is taken first; 4 is as near but larger, so the result is 2.
        if (!found || distance < bestDistance || (distance == bestDistance && candidate < best))
            best = candidate;
        found = true;
    }
    return found ? int(best) : requested;
}

QString regionTypeText(const RegionObject &region)
{
    // Region ids count from 0 and the file from 1: a protection region with id 1 is written as
    // "Protection2". applyRegions takes the 1 off again.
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
        // An empty text tells writeArea to leave the region out.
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
    // Without a model there are no rows, so the loops over the areas are skipped and save writes
    // an empty Areas element.
    return areaModel() ? areaModel()->rowCount(QModelIndex()) : 0;
}

RegionObject *XmlProjectManager::referenceRegion() const
{
    // Row 0 is taken as the reference area. Callers must expect null, as there may be no rows, no
    // area in the row or no such region in it.
    const QSharedPointer<AreaObject> area = rowCount() > 0 ? areaModel()->localArea(0) : nullptr;
    return area ? area->regionObject(RegionType::ReferenceRegion, 0) : nullptr;
}

ProjectManager::OperationError XmlProjectManager::save(const QString &fileName, bool flag)
{
    Q_UNUSED(flag)
    SaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        setSaveFailure(file.failure());
        return FileAccessError;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QLatin1String(XmlFileHandler::rootElement));
    writer.writeStartElement(QStringLiteral("Areas"));
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = areaModel()->localArea(row);
        // Disabled areas and those of type 0 leave no trace in the file, so the Ids in it may have
        // gaps.
        if (area && area->isEnabled() && area->areaType() != 0)
            writeArea(writer, *area);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    // A write the stream could not finish gives up the save with its reason.
    if (writer.hasError())
        file.cancelWriting();
    // commit is reached after a cancelled write as well, and its result alone decides the return
    // value. The failure state is handed on in either case.
    const bool saved = file.commit();
    setSaveFailure(file.failure());
    return saved ? NoError : FileAccessError;
}

void XmlProjectManager::writeArea(QXmlStreamWriter &writer, const AreaObject &area) const
{
    writer.writeStartElement(QStringLiteral("Area"));
    // The reference area is known by its type alone: it gets no Id, comment or scan skip count,
    // and applyReferenceArea reads none.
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
        // regionTypeText is empty for kinds the format has no word for; written out, such a region
        // would have a Type that makes loading fail.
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
    // Each kind carries the values that applyRegion later demands of it, so the two must change
    // together; a muting region has points and vertices alone.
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
        // Vertices lists the indexes of the control points, from 0. Points 100, 200 and 300 with
        // the first and last as control points give "100,200,300" and "0,2".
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
    // A pipe, socket or device is refused before it is opened: a read from
    // it may never end.
    setOpenFailure(OpenFailure::ofFile(fileName, XmlFileHandler::maxDocumentSize));
    // A missing file has its own result, so it is tested ahead of the general check, which answers
    // CorruptedContentError.
    if (openFailure().reason() == OpenFailure::Missing)
        return FileNotFoundError;
    if (openFailure().isFailure())
        return CorruptedContentError;
    QFile file(fileName);
    XmlFileHandler handler;
    // Parsing is finished before any area is touched, so leaving here needs no restoring.
    if (!file.open(QIODevice::ReadOnly) || !handler.parse(&file))
        return CorruptedContentError;

    // Every local area's text, to put back when the import fails.
    QStringList backups;
    for (int row = 0; row < rowCount(); ++row)
        backups.append(areaModel()->localAreaContent(row));

    Import import;
    import.failed = handler.failErrors();
    // The file has no delays for the reference region, so the current ones are noted before a
    // clear operation can run and are set again in applyReferenceArea.
    if (const RegionObject *reference = referenceRegion()) {
        import.referenceOnDelay = reference->onDelay();
        import.referenceOffDelay = reference->offDelay();
    }
    // Errors found by the handler keep all operations from running; control still passes through
    // the failure branch below and its signal.
    if (!import.failed) {
        for (const XmlFileHandler::Operation &operation : handler.operations()) {
            // A clear reaches every row, also areas the file does not mention; after a successful
            // import those stay cleared.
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
        // Row 0, the reference area, does not count towards the limit. The sum is taken after all
        // operations because applyNumberedRegion can add regions.
        if (row >= 1 && area)
            regionTotal += area->regionCount(-1);
    }
    if (regionTotal > maxRegionCount)
        import.failed |= InvalidAreaConfiguration;

    // The import works on the live areas, so a failure means writing the saved texts back row by
    // row; areas whose content is unchanged are left alone. This comes before the signal, so its
    // receivers find the earlier contents. Changed values are not reported here, as none of them
    // remain.
    if (import.failed) {
        for (int row = 0; row < backups.size(); ++row) {
            const QSharedPointer<AreaObject> area = areaModel()->localArea(row);
            if (area && area->content() != backups.at(row))
                area->setContent(backups.at(row), QStringList());
        }
        emit xmlFileImportErrors(import.failed, import.report.notImported());
        return ImportFailError;
    }
    // Adapted values do not stop the import; they are announced only when there is a flag or a
    // line to show.
    if (import.adapted || !import.report.changed().isEmpty())
        emit currentAreasUnsupported(import.adapted, import.report.changed());
    emit allAreasChanged(areas);
    return NoError;
}

void XmlProjectManager::applyArea(const QJsonObject &object, Import *import) const
{
    // An area of another type, or a numbered one without an Id, is passed over and raises no flag.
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
        // The loop goes on after a fault, so one import names every foreign or repeated region. An
        // object whose Type is "Reference" has at least that member, which is why isEmpty can
        // stand for "none seen yet".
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
    // A missing reference region raises no flag of its own; flags raised in the loop stay.
    if (reference.isEmpty())
        return;
    RegionObject *target = referenceRegion();
    if (target && target->isEnabled()) {
        applyRegion(target, reference, {areaName, regionName}, import);
        // applyRegion ends by rewriting the region's content, so the delays noted in load are set
        // after it. A negative value is not applied.
        if (import->referenceOnDelay >= 0)
            target->setOnDelay(import->referenceOnDelay);
        if (import->referenceOffDelay >= 0)
            target->setOffDelay(import->referenceOffDelay);
    } else {
        import->report.noTarget(areaName, regionName);
        import->failed |= InvalidAreaConfiguration;
    }
}

void XmlProjectManager::applyNumberedArea(const QJsonObject &object, Import *import) const
{
    // toInt gives 0 for an Id that is not a number, and 0 is the reference area's, so both are
    // refused. With 4 rows the Ids 1 to 3 are accepted.
    const int id = object.value(QStringLiteral("Id")).toInt();
    if (id < 1 || id >= rowCount()) {
        import->failed |= InvalidActiveAreaCount;
        return;
    }
    const QSharedPointer<AreaObject> area = areaModel()->localArea(id);
    if (!area || area->id() < 1)
        return;
    // The import does not switch areas on: a file that names a disabled one fails.
    if (!area->isEnabled()) {
        import->failed |= InvalidActiveAreaCount;
        return;
    }
    if (object.contains(QStringLiteral("AreaComment"))) {
        const QString comment = object.value(QStringLiteral("AreaComment")).toString();
        const QString kept = AreaComment::stored(comment);
        // A difference from the file's text is how removed characters are noticed; the reduced
        // comment is stored and the import goes on.
        if (kept != comment)
            import->adapted |= CommentCharactersRemoved;
        area->setComment(kept);
    }
    if (object.contains(QStringLiteral("ScanSkipCount"))) {
        int count = object.value(QStringLiteral("ScanSkipCount")).toInt();
        // A count outside 0 to 3 falls back to 0, not to the nearest limit: 5 becomes 0, not 3.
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
    // Too many regions stop this area before any of them is applied. Only the flag is raised; no
    // report line is added.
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
            // Marks the entry as claimed, so the last loop can name those no kind has taken, such
            // as "Reference" or "Protection0".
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
            // QMap yields the numbers in ascending order, which this test relies on. With 1, 3 and
            // 4 given, 1 is applied and next becomes 2; 3 and 4 both differ from it and are
            // reported with 2 as missing, because next only moves on when the numbers match.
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
    // applyRegions passes the indexes in order and without gaps, so regions are asked for one
    // after another: index 1 with one region present asks for a count of 2.
    if (index >= area->regionCount(kind)) {
        // Protection and warning regions are added as the file needs them;
        // muting regions follow the area's muting setting.
        if (kind == RegionType::ProtectionRegion)
            area->setProtectionCount(index + 1);
        else if (kind == RegionType::WarningRegion)
            area->setWarningCount(index + 1);
    }
    // Setting a count gives no result to test, so this lookup tells whether the region is there
    // now.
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
        // A missing member reads as undefined, while a text that is no number was kept as a
        // string, so the two faults can be told apart. The loop runs on to report each element at
        // fault.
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
    const QString tolerance = QStringLiteral("Tolerance");
    const QString responseTime = QStringLiteral("ResponseTime");
    const QString onDelay = QStringLiteral("OnDelay");
    const QString offDelay = QStringLiteral("OffDelay");
    // Every fault of the region is named before it is left.
    bool complete = true;
    if (kind == RegionType::ReferenceRegion)
        complete = hasNumbers(object, {tolerance, responseTime}, names, import);
    else if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion)
        complete = hasNumbers(object, {onDelay, offDelay}, names, import);
    QVector<int> distances;
    // wholePoints must stand first: behind complete it would be skipped whenever a number is
    // missing, and faults in the points would go unreported. No setter has run up to here, so a
    // refused region keeps its values.
    if (!wholePoints(target, object, names, import, &distances) || !complete)
        return;

    if (kind == RegionType::ReferenceRegion) {
        target->setTolerance(inRange(object, tolerance, XmlImportReport::toleranceName(),
                                     RegionObject::MinTolerance, RegionObject::MaxTolerance, names,
                                     import));
        target->setResponseTime(inRange(object, responseTime, XmlImportReport::responseTimeName(),
                                        0, RegionObject::MaxResponseTimeIndex, names, import));
    } else if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion) {
        target->setOnDelay(
            offered(target, object, onDelay, XmlImportReport::onDelayName(), names, import));
        target->setOffDelay(
            offered(target, object, offDelay, XmlImportReport::offDelayName(), names, import));
    }
    applyPoints(target, distances, object);
}

int XmlProjectManager::inRange(const QJsonObject &object, const QString &element,
                               const QString &valueName, int minimum, int maximum,
                               const RegionNames &names, Import *import) const
{
    const int requested = object.value(element).toInt();
    // std::clamp needs a minimum that is not above the maximum. A response time of -4 becomes 0
    // and gets a report line but no failure flag.
    const int taken = std::clamp(requested, minimum, maximum);
    if (taken != requested)
        import->report.outsideRange(names.area, names.region, valueName, requested, minimum,
                                    maximum, taken);
    return taken;
}

int XmlProjectManager::offered(const RegionObject *target, const QJsonObject &object,
                               const QString &element, const QString &delayName,
                               const RegionNames &names, Import *import) const
{
    const int requested = object.value(element).toInt();
    // Without parameters there is nothing to compare with, and the requested code is taken
    // unchanged. element is both the JSON member and the key for allowedValues, so the names must
    // agree.
    const RegionParams *parameters = target->parametersManager();
    if (!parameters)
        return requested;
    const int taken = nearestOffered(parameters->allowedValues(element), requested);
    // A delay is no response time: it is named in its own line only.
    if (taken != requested)
        import->report.delayNotOffered(names.area, names.region, delayName, requested, taken);
    return taken;
}

bool XmlProjectManager::wholePoints(const RegionObject *target, const QJsonObject &object,
                                    const RegionNames &names, Import *import,
                                    QVector<int> *distances) const
{
    const QString text = object.value(pointsKey).toString();
    // Splitting an empty text would give one empty part, so blank Points become an empty list and
    // count as 0. Empty parts between commas are kept: "100,,200" counts as 3, and where 3 are
    // expected point 1 is named as having no value.
    const QStringList parts
        = text.trimmed().isEmpty() ? QStringList() : text.split(QLatin1Char(','));
    // The region's present number of points sets what the file must give; too few or too many
    // refuse the region.
    const int expected = target->points().size();
    // No range is known before the scanner's model gives one: only the
    // lower limit holds, as it does for the Area page.
    const qint64 maximum = target->maxRange() > 0 ? qint64(target->maxRange())
                                                  : qint64(std::numeric_limits<int>::max());
    const auto refuse = [import] {
        import->failed |= InvalidAreaConfiguration;
        return false;
    };
    if (parts.size() != expected) {
        import->report.wrongPointCount(names.area, names.region, parts.size(), expected);
        return refuse();
    }
    // A refusal further on can leave the list partly filled, so the caller may use it only when
    // the result is true.
    distances->clear();
    distances->reserve(parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        const QString value = parts.at(i).trimmed();
        if (value.isEmpty()) {
            import->report.pointWithoutValue(names.area, names.region, i);
            return refuse();
        }
        if (!isWholeNumber(value)) {
            import->report.pointNotNumber(names.area, names.region, i, value);
            return refuse();
        }
        bool fits = false;
        const qint64 distance = value.toLongLong(&fits, 10);
        // toLongLong fails on digits beyond 64 bits, so such a number is reported as outside the
        // range. isWholeNumber lets a sign pass, so -5 is caught here. Since maximum fits an int,
        // so does every distance kept.
        if (!fits || distance < 0 || distance > maximum) {
            import->report.pointOutsideRange(names.area, names.region, i, value, int(maximum));
            return refuse();
        }
        distances->append(int(distance));
    }
    return true;
}

void XmlProjectManager::applyPoints(RegionObject *target, const QVector<int> &distances,
                                    const QJsonObject &object) const
{
    QStringList vertexList = object.value(QStringLiteral("Vertices"))
                                 .toString()
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Vertices are matched as trimmed text, so " 2" marks point 2 but "02" marks none. Numbers
    // past the last point have no effect.
    for (QString &vertex : vertexList)
        vertex = vertex.trimmed();
    const QSet<QString> vertices(vertexList.cbegin(), vertexList.cend());
    QStringList entries;
    entries.reserve(distances.size());
    for (int i = 0; i < distances.size(); ++i) {
        const int flag = vertices.contains(QString::number(i)) ? 1 : 0;
        // In the region's content a point is its control flag and its distance. Distances 100, 200
        // and 300 with Vertices "0,2" end up as "Points=1,100|0,200|1,300".
        entries.append(QStringLiteral("%1,%2").arg(flag).arg(distances.at(i)));
    }
    QStringList parts = target->content().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Searches from the end and replaces only the last Points part; the remaining parts keep their
    // text and order.
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (parts.at(i).startsWith(QLatin1String("Points="))) {
            parts[i] = QStringLiteral("Points=") + entries.join(QLatin1Char('|'));
            break;
        }
    }
    // The whole text is written back, which is why applyRegion calls its setters first: the text
    // read above was taken after them.
    target->setContent(parts.join(QLatin1Char(':')), QStringList());
}
