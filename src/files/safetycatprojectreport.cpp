/*
 * Turns the sensor settings, the copied areas and the logs into the tables of the settings report.
 * Each table function builds its rows in display order and returns them; an empty result means
 * there is no table. Codes become words through the text tables held by the report, so those, the
 * settings and the protection count must be set before a table is asked for. Interlock and muting
 * share protectionTable, which lays out the protections and calls back for the details. Protection
 * and area numbers are zero-based inside and gain one when shown.
 */
#include "safetycatprojectreport.h"

#include "areaparametersetting.h"
#include "datetext.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "labeltext.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "regionname.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"
#include "valuehelpers.h"

namespace {

// Upper bound that protectionCount() puts on the stored count, and so on each loop over
// protections.
constexpr int MaxProtections = 8;
constexpr int CommentPiece = 32;
const QString DateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

// A comment as table text: control characters become blanks, and the text
// is cut into lines of 32 characters.
QString commentLines(const QString &comment)
{
    // Works on a copy. Line breaks and tabs are control characters too, so after this loop the
    // only breaks in the text are those put in by the join below.
    QString text = comment;
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    QStringList pieces;
    // mid() stops at the end of the text, so the last piece may be shorter: 70 characters give
    // lines of 32, 32 and 6. An empty comment gives no pieces and joins to an empty string.
    for (int at = 0; at < text.size(); at += CommentPiece)
        pieces << text.mid(at, CommentPiece);
    return pieces.join(QLatin1Char('\n'));
}

} // namespace

SafetyCatProjectReport::SafetyCatProjectReport(QObject *parent)
    : SafetyProjectReport05_ver2_4(parent)
{}

// Takes a zero-based index: 0 to 4 give the names of protections 1 to 5, and any other index gives
// an empty string.
QString SafetyCatProjectReport::protectionName(int index)
{
    if (index < 0 || index > 4)
        return QString();
    return RegionName::protection(index + 1);
}

ReportRows SafetyCatProjectReport::productInformationTable() const
{
    // The settings object and the five parts fetched here must exist, because the rows below read
    // them directly.
    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    const GeneralSetting *general = settings->generalSetting();
    const SensingSetting *sensing = settings->sensingSetting();
    const UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    const NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();

    ReportRows rows;
    addTitleRow(QObject::tr("Product information"), rows);
    addRow(QObject::tr("Product identity"), GeneralSetting::shownName(general->productID()), rows);
    addRow(QObject::tr("User name"), GeneralSetting::shownName(general->userName()), rows);
    addRow(QObject::tr("Date"), shownDate(general->date()), rows);
    addRow(QObject::tr("FSoE slave address"), toHexString(general->slaveAddress(), 4), rows);
    const QString configurationId = QObject::tr("Configuration ID");
    // Both IDs carry the same label, so the note beside it is what tells the reader which settings
    // each one covers.
    addRow(LabelText::aside(configurationId, QObject::tr("Complete settings")),
           general->configurationID(), rows);
    addRow(LabelText::aside(configurationId, configurationIdNote()),
           general->configurationIDNotFull(), rows);

    addTitleRow(QObject::tr("Sensor information"), rows);
    addRow(QObject::tr("Product name"), general->sensorModel(), rows);
    addRow(QObject::tr("Firmware version"), general->firmwareVersion(), rows);
    addRow(QObject::tr("Serial number"), general->serialNumber(), rows);

    addTitleRow(QObject::tr("Sensing settings"), rows);
    // Codes go through value(), so one that has no text leaves its cell empty while the row stays
    // in place.
    addRow(QObject::tr("Min detection width"),
           detectionWidthTexts_.value(sensing->minimumDetectionWidth()), rows);
    addRow(QObject::tr("Active areas"), QString::number(sensing->activeAreas()), rows);
    addRow(QObject::tr("Area input delay"), inputDelayTexts_.value(sensing->areaInputDelay()),
           rows);
    // The display's enabled flag is worded as an orientation, not as plain enabled or disabled.
    addRow(QStringLiteral("LCD"), orientationText(display->enabled()), rows);
    auxiliaryOutputRows(settings, rows);
    addRow(QObject::tr("Reference monitor"), enabledText(reference->enabled()), rows);

    addTitleRow(QObject::tr("UDP settings"), rows);
    addRow(QObject::tr("Communication mode"), udpModeText(udp), rows);
    addRow(QObject::tr("IP address"), udp->ipAddress(), rows);
    addRow(QObject::tr("Port number"), QString::number(udp->portNumber()), rows);
    addRow(QObject::tr("Cycle"), QString::number(udp->interval()), rows);
    addRow(QObject::tr("Data type"), udpDataTypeText(udp->communicationData()), rows);
    return rows;
}

void SafetyCatProjectReport::auxiliaryOutputRows(const SafetyData::SafetySensorSettings *settings,
                                                 ReportRows &rows) const
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QList<bool> interlockHardware = sensing->interlockHardwareInputUsed();
    const QList<bool> mutingHardware = sensing->mutingHardwareInputUsed();
    // Only function 0 of an output carries the reset request or the muting
    // output; the other functions keep their own texts, as the pages, the
    // function report and the monitor show them.
    auto key = [&](int output, int configured) {
        // Output 0 belongs to protection 0 and output 1 to protection 1. Either setting may be
        // null, which counts as disabled.
        const InterlockSetting *interlock = settings->interlockSetting(output);
        const MutingSetting *muting = settings->mutingSetting(output);
        if (configured != 0)
            return configured;
        // Interlock is tested before muting, so when both are enabled on hardware inputs the reset
        // request is shown. For the second output with function 0 that gives 16 + 1 = 17, "Reset
        // Request2"; with muting alone it gives 33, "Muting Output2".
        if (interlock && interlock->enabled() && flagAt(interlockHardware, output))
            return 16 + output; // reset request
        if (muting && muting->enabled() && flagAt(mutingHardware, output))
            return 32 + output; // muting output
        return configured;
    };
    addRow(QObject::tr("Auxiliary output 1"),
           auxiliaryOutputTexts_.value(key(0, sensing->auxOutput1())), rows);
    addRow(QObject::tr("Auxiliary output 2"),
           auxiliaryOutputTexts_.value(key(1, sensing->auxOutput2())), rows);
}

// Clamps the stored count to 0 to 8. A negative count becomes 0, and the loops over protections
// then do nothing.
int SafetyCatProjectReport::protectionCount() const
{
    return qBound(0, protectionCount_, MaxProtections);
}

// A protection without an interlock setting counts as disabled. The detail rows rely on this: they
// run only after this test has passed and then use the setting without a null check.
bool SafetyCatProjectReport::interlockEnabled(int protection) const
{
    const InterlockSetting *interlock = sensorSettings()->interlockSetting(protection);
    return interlock && interlock->enabled();
}

// Treats a missing setting as disabled, for the same reason as interlockEnabled.
bool SafetyCatProjectReport::mutingEnabled(int protection) const
{
    const MutingSetting *muting = sensorSettings()->mutingSetting(protection);
    return muting && muting->enabled();
}

// Asks only about protections below protectionCount(), so a setting enabled on a higher channel
// does not switch a table to its detailed form.
bool SafetyCatProjectReport::anyEnabled(const ProtectionTest &enabled) const
{
    for (int p = 0; p < protectionCount(); ++p)
        if (enabled(p))
            return true;
    return false;
}

// The test covers all counted protections, not just those of the second table, because one enabled
// protection anywhere puts both tables into the detailed form.
bool SafetyCatProjectReport::hasSecondInterlockTable() const
{
    return protectionCount() >= 4 && anyEnabled([this](int p) { return interlockEnabled(p); });
}

bool SafetyCatProjectReport::hasSecondMutingTable() const
{
    return protectionCount() >= 4 && anyEnabled([this](int p) { return mutingEnabled(p); });
}

// Lays out one of the two tables for interlock or muting. The enabled test chooses between the
// compact and the detailed form, and the details callback appends the rows that differ between the
// two features. Only table 0 carries the main title, so the second table reads as its
// continuation.
ReportRows SafetyCatProjectReport::protectionTable(int table, const QString &title,
                                                   const ProtectionTest &enabled,
                                                   const ProtectionRows &details) const
{
    ReportRows rows;
    if (table == 0)
        addTitleRow(title, rows);
    const bool detailed = anyEnabled(enabled);
    // The compact form lists every protection as disabled, on one table.
    // The detailed form puts up to four protections on the first table and
    // the rest on the second.
    int first = 0;
    // In the compact form, table 1 gets an empty range and returns no rows.
    int last = table == 0 ? protectionCount() : 0;
    // With six protections, table 0 takes 0 to 3 and table 1 takes 4 and 5. With three, table 1
    // would run from 4 to 3, so its loop does not start and it stays empty.
    if (detailed) {
        first = table == 0 ? 0 : 4;
        last = table == 0 ? qMin(protectionCount(), 4) : protectionCount();
    }
    for (int p = first; p < last; ++p) {
        addTitleRow(RegionName::protection(p + 1), rows);
        const bool on = detailed && enabled(p);
        addRow(QObject::tr("Status"), enabledText(on), rows);
        // The callbacks depend on this condition, since it guarantees that the setting they fetch
        // exists.
        if (on)
            details(p, rows);
    }
    return rows;
}

ReportRows SafetyCatProjectReport::interlockTable(int table) const
{
    const QList<bool> hardware = sensorSettings()->sensingSetting()->interlockHardwareInputUsed();
    // The lambdas capture the local flags by reference. That holds because protectionTable calls
    // them before it returns and does not keep them.
    return protectionTable(
        table, QObject::tr("Interlock settings"), [this](int p) { return interlockEnabled(p); },
        [&](int p, ReportRows &rows) {
            const InterlockSetting *interlock = sensorSettings()->interlockSetting(p);
            // Only protections 0 and 1 have a hardware-input flag, so the others get no signal
            // source row.
            if (p <= 1)
                addRow(QObject::tr("Reset/RES_REQ signal"),
                       signalSourceTexts_.value(flagAt(hardware, p)), rows);
            addRow(QObject::tr("Start / restart"),
                   startRestartTexts_.value(interlock->startRestartMode()), rows);
            addRow(QObject::tr("Delay"), interlockDelayTexts_.value(interlock->delay()), rows);
        });
}

ReportRows SafetyCatProjectReport::mutingTable(int table) const
{
    const QList<bool> hardware = sensorSettings()->sensingSetting()->mutingHardwareInputUsed();
    const QHash<int, QString> sequences = mutingSequenceTexts_.value(0);
    return protectionTable(
        table, QObject::tr("Muting settings"), [this](int p) { return mutingEnabled(p); },
        [&](int p, ReportRows &rows) {
            const MutingSetting *muting = sensorSettings()->mutingSetting(p);
            // As for the interlock, the signal source is a choice for the first two protections
            // only.
            if (p <= 1)
                addRow(QObject::tr("MUTING/OVERRIDE %1").arg(QObject::tr("signal")),
                       signalSourceTexts_.value(flagAt(hardware, p)), rows);
            addRow(QObject::tr("Muting input sequence"), sequences.value(muting->inputSequence()),
                   rows);
            addRow(QObject::tr("Time interval between inputs"),
                   inputIntervalTexts_.value(muting->inputTimeDifference()), rows);
            addRow(QObject::tr("Maximum muting period"),
                   mutingPeriodTexts_.value(muting->maximumMutingPeriod()), rows);
            addRow(QObject::tr("Maximum override period"),
                   overridePeriodTexts_.value(muting->maximumOverridePeriod()), rows);
        });
}

// The title and the status row are there in each case. A null or disabled encoder setting ends the
// table after them, which also keeps the rows below from reading a null pointer.
ReportRows SafetyCatProjectReport::encoderInputTable(const EncoderInputSetting *encoder) const
{
    ReportRows rows;
    addTitleRow(QObject::tr("Encoder input settings"), rows);
    const bool enabled = encoder && encoder->enabled();
    addRow(QObject::tr("Status"), enabledText(enabled), rows);
    if (!enabled)
        return rows;
    addRow(QObject::tr("ENC %1").arg(tr("signal")),
           signalSourceTexts_.value(encoder->hardwareInputUsed()), rows);
    addRow(tr("Error tolerance"),
           QString::number(encoder->errorTolerance()) + separator_ + QStringLiteral("[%]"), rows);
    // Pulse counts are shown only when the encoders are wired to hardware inputs. A list with
    // fewer than two entries shows 0 for the missing one.
    if (encoder->hardwareInputUsed()) {
        const QList<int> pulses = encoder->encoderPulse();
        const QString unit = tr("[count/cm]");
        addRow(tr("Encoder1 pulse"), QString::number(pulses.value(0)) + separator_ + unit, rows);
        addRow(tr("Encoder2 pulse"), QString::number(pulses.value(1)) + separator_ + unit, rows);
    }
    return rows;
}

QString SafetyCatProjectReport::velocityText(qint64 velocity)
{
    // Both markers are filled in a single arg() call, giving for example "120 [cm/sec]" in the
    // untranslated text.
    return QStringLiteral("%1 [cm/%2]").arg(QString::number(velocity), tr("sec"));
}

// Element 0 of areas_ is the reference area, so area id 2 is found at element 3 and shown as
// number 3. When that element is null or beyond the end, the comment comes from the area
// parameters of the settings instead, or stays empty if those are missing too.
QString SafetyCatProjectReport::areaName(int areaId) const
{
    const QSharedPointer<const ReportArea> area = areas_.value(areaId + 1);
    if (area)
        return RegionName::area(areaId + 1, area->comment);
    const AreaParameterSetting *parameters = sensorSettings()->areaParameterSetting();
    return RegionName::area(areaId + 1, parameters ? parameters->comment(areaId) : QString());
}

// A static pattern lists its one area and the velocity limits, an encoder pattern a table of speed
// bands with an area each. Any other type returns no rows.
ReportRows SafetyCatProjectReport::patternSpeedTable(const EncoderPatternSetting &pattern) const
{
    ReportRows rows;
    if (pattern.type() == StaticInput) {
        addRow(tr("Select area"), areaName(pattern.staticArea()), rows);
        addRow(tr("Velocity monitoring"), enabledText(pattern.checkSpeed()), rows);
        // Limits mean nothing without velocity monitoring, so the table ends at the status.
        if (!pattern.checkSpeed())
            return rows;
        // With the independent check each encoder has its own pair of limits. Without it the first
        // pair is labelled as valid for both encoders, and the second pair is left out.
        if (pattern.checkIndepend()) {
            addRow(tr("Encoder1 From velocity"), velocityText(pattern.fromSpeed1()), rows);
            addRow(tr("Encoder1 To velocity"), velocityText(pattern.toSpeed1()), rows);
        } else {
            addRow(tr("Encoder1,2 From velocity"), velocityText(pattern.fromSpeed1()), rows);
            addRow(tr("Encoder1,2 To velocity"), velocityText(pattern.toSpeed1()), rows);
        }
        addRow(tr("Independent check"), enabledText(pattern.checkIndepend()), rows);
        if (pattern.checkIndepend()) {
            addRow(tr("Encoder2 From velocity"), velocityText(pattern.fromSpeed2()), rows);
            addRow(tr("Encoder2 To velocity"), velocityText(pattern.toSpeed2()), rows);
        }
    } else if (pattern.type() == EncoderInput) {
        // The unit sits in the column headings, so the cells of the bands below hold bare numbers.
        const QString perSecond = QStringLiteral("%1 [cm/%2]");
        addCellsRow({perSecond.arg(tr("From velocity"), tr("sec")),
                     perSecond.arg(tr("To velocity"), tr("sec")), tr("Select area")},
                    rows, 1);
        for (const EncoderSpeedArgs &band : pattern.speeds())
            addCellsRow({QString::number(band.lowSpeed), QString::number(band.highSpeed),
                         areaName(band.selectArea)},
                        rows);
    }
    return rows;
}

// Gives one of three results: nothing when the monitor is missing or off, the title alone when
// there is no reference area or it has no reference region, and otherwise the title with both
// value rows.
ReportRows SafetyCatProjectReport::referenceAreaTable() const
{
    ReportRows rows;
    const ReferenceMonitorSetting *monitor = sensorSettings()->referenceMonitorSetting();
    if (!monitor || !monitor->enabled())
        return rows;
    addTitleRow(tr("Reference area"), rows);
    // first() must not be called on an empty vector, hence the test before it; the element itself
    // may still be null.
    const ReportArea *area = areas_.isEmpty() ? nullptr : areas_.first().data();
    if (!area || area->regionCount(ReportArea::Reference) < 1)
        return rows;
    // A region missing under its id still gives its rows, without values.
    const ReportRegion *region = area->region(ReportArea::Reference, 0);
    addRow(QObject::tr("Tolerance"),
           region ? QString::number(region->tolerance) + QStringLiteral(" [mm]") : QString(), rows);
    QString response;
    if (region)
        response
            = region->responseTime == 1 ? QObject::tr("Off response time") : QObject::tr("1 sec");
    addRow(QObject::tr("Response time"), response, rows);
    return rows;
}

// The picture is zero-based and maps to element picture + 1, past the reference area at element 0.
// The title is added before the check, so an area that is not there still gets its heading.
ReportRows SafetyCatProjectReport::areaTable(int picture) const
{
    ReportRows rows;
    addTitleRow(RegionName::area(picture + 1), rows);
    const int index = picture + 1;
    // A negative picture has to be refused here: -1 would give index 0 and show the reference area
    // as a numbered one.
    if (picture < 0 || index >= areas_.size() || !areas_.at(index))
        return rows;
    const ReportArea &area = *areas_.at(index);
    addRow(QObject::tr("Area comment"), commentLines(area.comment), rows);
    addRow(QObject::tr("Scan skip count"), QString::number(area.scanSkipCount), rows);
    addRegionRows(area, ReportArea::Protection, &RegionName::protection, rows);
    addRegionRows(area, ReportArea::Warning, &RegionName::warning, rows);
    return rows;
}

// Uses j as the region id, not as a position, so rows come out in id order however the regions
// were stored. An id missing below the count gives a row with an empty value.
void SafetyCatProjectReport::addRegionRows(const ReportArea &area, int kind, QString (*name)(int),
                                           ReportRows &rows) const
{
    const QString responseTime = QObject::tr("Response time");
    for (int j = 0; j < area.regionCount(kind); ++j) {
        const ReportRegion *region = area.region(kind, j);
        // Delay code 2 appears as "80 [ms]", from 30 * 2 + 20. The second argument of tr() tells
        // translators which sense of "On" and "Off" is meant.
        QString value;
        // The two delays as a list, parted as on the screen.
        if (region)
            value = LabelText::list({LabelText::labelled(QObject::tr("On", "delay"),
                                                         onDelayTexts_.value(region->onDelay)),
                                     LabelText::labelled(QObject::tr("Off", "delay"),
                                                         offDelayTexts_.value(region->offDelay))});
        addRow(QStringLiteral("%1 %2").arg(name(j + 1), responseTime), value, rows);
    }
}

ReportRows SafetyCatProjectReport::errorLogTable() const
{
    ReportRows rows;
    if (ramErrors_.rows().isEmpty())
        return rows;
    // Empty details in the first row are the mark for a log without errors; the remaining rows are
    // then not looked at.
    if (ramErrors_.rows().first().details.isEmpty()) {
        addTitleRow(tr("Details"), rows);
        addTitleRow(tr("No Errors"), rows, 0);
        return rows;
    }
    addRow(tr("No."), tr("Details"), rows, 1);
    for (const SafetyErrorRow &entry : ramErrors_.rows())
        addRow(entry.number, entry.details, rows);
    return rows;
}

ReportRows SafetyCatProjectReport::detectionLogTable(int entry) const
{
    ReportRows rows;
    // An entry outside the log gives no table.
    if (entry < 0 || entry >= detectionLogs_.size())
        return rows;
    const DetectionLogData &log = detectionLogs_.at(entry);
    const int n = protectionCount();
    addTitleRow(tr("Log") + QString::number(entry + 1), rows);
    // The log stores an age in seconds, which is taken off the time of reading: 90 read at
    // 12:00:00 is shown as 11:58:30.
    addRow(tr("Timestamp"), log.readTime.addSecs(-log.timestamp).toString(DateTimeFormat), rows);
    // Opens the group that the Step row of the last protection closes, so IO, distances and steps
    // stay together.
    addTitleRow(QStringLiteral("IO"), rows, 1, ReportRow::OpensGroup);
    addRow(tr("Area"), QString::number(log.areaNumber), rows);
    for (int p = 0; p < n; ++p)
        addRow(protectionName(p), onOffText(log.ioFlags.value(p)), rows);
    addTitleRow(tr("Min distance"), rows);
    // The protection's IO flag goes in with the distance, because the text depends on both; the
    // steps below are handled alike.
    for (int p = 0; p < n; ++p)
        addRow(protectionName(p),
               QStringLiteral("%1 [mm]").arg(
                   rangeOrDashText(log.minDistances.value(p), log.ioFlags.value(p))),
               rows);
    addTitleRow(tr("Step"), rows);
    for (int p = 0; p < n; ++p)
        addRow(protectionName(p), rangeOrDashText(log.steps.value(p), log.ioFlags.value(p)), rows,
               0, p == n - 1 ? ReportRow::ClosesGroup : ReportRow::NoGroup);
    return rows;
}
