/*
 * Carries settings into a FunctionSelector page and back, and reports what changed on the way.
 * profileSettingsModel takes the descriptor model out of a profile, and the two feed functions
 * hand its entries to the page's init and update methods. loadIntoPage writes a settings object
 * into the page, collectFromPage reads the page into a settings object, and pageFieldDifferences
 * compares the two. Interlock and muting records are matched by protection index in all three, so
 * a field added to one of them usually needs its counterpart in the others.
 */
#include "support_functionroad.h"

#include "functionselector.h"
#include "safetysensorsettings.h"

#include <QMap>

#include <algorithm>

namespace {

using Settings = SafetyData::SafetySensorSettings;
using Protection = Settings::ProtectionType;
// Protection indices run from 0 to 4 in every loop below, and each index is also cast to a
// ProtectionType for the page.
constexpr int PageProtections = 5;

// Makes block and item names comparable whatever their case and outer spaces: " Sensing " becomes
// "sensing". A value that is not a string gives an empty text, which matches none of the names
// looked for.
QString lower(const QJsonValue &name)
{
    return name.toString().trimmed().toLower();
}

// Null records are skipped, and an empty list counts as not enabled.
template<typename Record>
bool anyEnabled(const QList<Record *> &records)
{
    return std::any_of(records.begin(), records.end(),
                       [](const Record *record) { return record && record->enabled(); });
}

// Folds the enabled flag and the mode into the single id the page works with: 0 for off, 1 for on
// request, 2 for target. The flag is checked first, so a disabled setting gives 0 whatever its
// mode. collectFromPage splits the id again.
int udpModeIdOf(const UdpCommunicationSetting &udp)
{
    if (!udp.enabled())
        return 0;
    switch (udp.communicationMode()) {
    case UdpCommunicationSetting::OnRequestMode:
        return 1;
    case UdpCommunicationSetting::TargetMode:
        return 2;
    }
    return 0;
}

// Brings the destinations into a form in which order does not matter: areas sorted by id,
// destinations sorted within each area, and rows without destinations left out. Rows 2 with (3, 1)
// and 1 with nothing become just 2 with (1, 3). If an area id occurs twice, the later row that is
// not empty wins.
QMap<int, QVector<int>> destinationsById(const Settings &settings)
{
    QMap<int, QVector<int>> byId;
    for (const AreaSequenceDestination &row : settings.areaSequenceSetting()->destination()) {
        QVector<int> destination = row.destination();
        std::sort(destination.begin(), destination.end());
        if (!destination.isEmpty())
            byId.insert(row.areaId(), destination);
    }
    return byId;
}

// Used only to print a value in a difference line. A type that QVariant cannot convert to a string
// would show as empty text.
template<typename T>
QString text(const T &value)
{
    return QVariant::fromValue(value).toString();
}

// Keeps the position of each flag: true, false, true gives "1,0,1", so two lists of different
// length never give the same text.
QString listText(const QList<bool> &values)
{
    QStringList parts;
    for (bool value : values)
        parts << (value ? QStringLiteral("1") : QStringLiteral("0"));
    return parts.join(QLatin1Char(','));
}

QString listText(const QList<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// QMap iterates in ascending key order, so equal maps give equal text, such as "1->2,3 4->1".
QString mapText(const QMap<int, QVector<int>> &map)
{
    QStringList parts;
    // QVector and QList are separate types in Qt 5, so the values are copied into the type that
    // listText takes.
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << QString::number(it.key()) + QLatin1String("->")
                     + listText(QList<int>(it.value().begin(), it.value().end()));
    return parts.join(QLatin1Char(' '));
}

QString patternText(const EncoderPatternSetting &pattern)
{
    QStringList bands;
    for (const EncoderSpeedArgs &band : pattern.speeds())
        bands << QStringLiteral("%1..%2@%3")
                     .arg(band.lowSpeed)
                     .arg(band.highSpeed)
                     .arg(band.selectArea);
    // Each arg() fills the lowest place marker still left, so the calls must stay in the order of
    // the numbers. keptPatternText cuts this text at " check ", so rewording that part changes
    // what is compared for encoder patterns.
    return QStringLiteral("type %1 static %2 speed1 %3..%4 check %5/%6 speed2 %7..%8 bands [%9]")
        .arg(int(pattern.type()))
        .arg(pattern.staticArea())
        .arg(pattern.fromSpeed1())
        .arg(pattern.toSpeed1())
        .arg(pattern.checkSpeed())
        .arg(pattern.checkIndepend())
        .arg(pattern.fromSpeed2())
        .arg(pattern.toSpeed2())
        .arg(bands.join(QLatin1Char(' ')));
}

// The part of a pattern its kind keeps: an unused pattern keeps nothing, a
// static one its area and first speed range, an encoder pattern its bands
// and second range.
QString keptPatternText(const EncoderPatternSetting &pattern)
{
    // Types other than the two named here all give the same text, so two such patterns compare as
    // equal whatever values they hold.
    switch (pattern.type()) {
    case StaticInput:
        return QStringLiteral("static area %1 speed1 %2..%3 check %4")
            .arg(pattern.staticArea())
            .arg(pattern.fromSpeed1())
            .arg(pattern.toSpeed1())
            .arg(pattern.checkSpeed());
    case EncoderInput:
        // Takes everything after the first " check ". From "... speed1 0..10 check 5/1 speed2
        // 0..30 bands [0..10@1]" it leaves "5/1 speed2 0..30 bands [0..10@1]". The static area and
        // first speed range drop out, while the two check values stay in the comparison.
        return patternText(pattern).section(QLatin1String(" check "), 1);
    default:
        return QStringLiteral("not used");
    }
}

// Gathers one line for each field that differs, in the order of the calls. Equal fields add
// nothing, so an empty list means that no compared field differs.
struct Differences
{
    template<typename T>
    void compare(const QString &field, const T &loaded, const T &pulled)
    {
        // The values themselves decide, not their text, and the type needs only an operator==. The
        // text serves the message alone.
        if (!(loaded == pulled))
            lines << field + QLatin1String(": ") + text(loaded) + QLatin1String(" != ")
                         + text(pulled);
    }
    // For values whose text form is what counts, such as lists and patterns. The text must
    // therefore contain everything that is to be compared.
    void compareText(const QString &field, const QString &loaded, const QString &pulled)
    {
        if (loaded != pulled)
            lines << field + QLatin1String(": ") + loaded + QLatin1String(" != ") + pulled;
    }

    QStringList lines;
};

} // namespace

// Sensing items go to the page one by one, picked by name, while the encoder_input and interlock
// blocks are handed over as whole item lists. Blocks and items with other names are skipped. A
// block without items still reaches the page as an empty list if it is one of those two.
void feedDescriptors(FunctionSelector &page, const QJsonArray &model)
{
    for (const QJsonValue &entry : model) {
        const QJsonObject block = entry.toObject();
        const QString name = lower(block.value(QStringLiteral("name")));
        const QJsonArray items = block.value(QStringLiteral("items")).toArray();
        if (name == QLatin1String("sensing")) {
            for (const QJsonValue &itemValue : items) {
                const QJsonObject item = itemValue.toObject();
                const QString itemName = lower(item.value(QStringLiteral("name")));
                if (itemName == QLatin1String("minimum_detection_width"))
                    page.initMinDetectWidthModel(item);
                else if (itemName == QLatin1String("auxiliary_output1"))
                    page.initAuxOutput1Model(item);
                else if (itemName == QLatin1String("auxiliary_output2"))
                    page.initAuxOutput2Model(item);
            }
        } else if (name == QLatin1String("encoder_input")) {
            page.initEncoderInputModel(items);
        } else if (name == QLatin1String("interlock")) {
            page.initInterlockModel(items);
        }
    }
}

// The blocks are shaped differently from those in feedDescriptors. Encoder items are passed singly
// here, and only two of them are known; the interlock comes as separate interlock1 and interlock2
// blocks, and a block named just "interlock" is ignored.
void feedDescriptorUpdates(FunctionSelector &page, const QJsonArray &model)
{
    for (const QJsonValue &entry : model) {
        const QJsonObject block = entry.toObject();
        const QString name = lower(block.value(QStringLiteral("name")));
        const QJsonArray items = block.value(QStringLiteral("items")).toArray();
        for (const QJsonValue &itemValue : items) {
            const QJsonObject item = itemValue.toObject();
            const QString itemName = lower(item.value(QStringLiteral("name")));
            if (name == QLatin1String("sensing")) {
                if (itemName == QLatin1String("minimum_detection_width"))
                    page.updateMinDetectWidthModel(item);
                else if (itemName == QLatin1String("auxiliary_output1"))
                    page.updateAuxOutput1Model(item);
                else if (itemName == QLatin1String("auxiliary_output2"))
                    page.updateAuxOutput2Model(item);
            } else if (name == QLatin1String("encoder_input")) {
                if (itemName == QLatin1String("input_e_enable"))
                    page.updateInputEModel(item);
                else if (itemName == QLatin1String("independent_check"))
                    page.updateIndependentCheckModel(item);
            }
        }
        // Stands after the item loop because the page takes the whole list: it is called once for
        // each block, even when the block has no items.
        if (name == QLatin1String("interlock1"))
            page.updateInterlock1Model(items);
        else if (name == QLatin1String("interlock2"))
            page.updateInterlock2Model(items);
    }
}

// The area count comes from the settings, but the protection and warning counts have to be given
// by the caller. Apart from the interlock and muting records, which are checked, every part of the
// settings is used without a null check and must exist.
void loadIntoPage(FunctionSelector &page, const Settings &settings, int protectionCount,
                  int warningCount)
{
    const SensingSetting *sensing = settings.sensingSetting();
    page.setAreaCount(sensing->activeAreas());
    page.setProtectionCount(protectionCount);
    page.setWarningCount(warningCount);
    page.setMinDetectWidth(sensing->minimumDetectionWidth());
    page.setAreaInputDelay(sensing->areaInputDelay());
    page.setUpsideDownConfig(settings.nanoSegDisplaySetting()->enabled());
    page.setAuxiliaryOutput1(sensing->auxOutput1());
    page.setAuxiliaryOutput2(sensing->auxOutput2());

    const UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    // The enabled flag has no call of its own: id 0 stands for a disabled setting.
    page.setCommunicationMode(udpModeIdOf(*udp));
    page.setDataType(udp->communicationData());
    page.setDataInterval(udp->interval());
    page.setPortNumber(udp->portNumber());
    page.setUdpIpAddress(udp->ipAddress());
    page.setUdpGateway(udp->gateway());

    // The settings store no switch for the whole group, so it is derived: on as soon as one record
    // is enabled. collectFromPage combines this switch with each protection's own state, so it
    // must be on for any of them to come back enabled.
    page.setInterlockChecked(anyEnabled(settings.interlockSettings()), false);
    // Goes down from 4 to 0, so the calls for protection 0 are the last ones the page sees. A
    // protection without a record is passed over, and the page keeps what it had for it.
    for (int type = PageProtections - 1; type >= 0; --type) {
        const InterlockSetting *record = settings.interlockSetting(type);
        if (!record)
            continue;
        // Protections 0 and 1 have an extra method on the page, which is called before the general
        // setters for the same protection.
        if (type == 0)
            page.changeInterlock1Enabled(record->enabled());
        else if (type == 1)
            page.changeInterlock2Enabled(record->enabled());
        page.setInterlockChecked(Protection(type), record->enabled());
        page.setStartRestartMode(Protection(type), record->startRestartMode());
        page.setInterlockDelay(Protection(type), record->delay());
    }
    page.setInterlockHWChecked(sensing->interlockHardwareInputUsed());
    page.setReferenceMonitorChecked(settings.referenceMonitorSetting()->enabled());

    // Follows the interlock pattern: the group switch is derived from the records, then the
    // protections are set from 4 down to 0.
    page.setMutingChecked(anyEnabled(settings.mutingSettings()), false);
    for (int type = PageProtections - 1; type >= 0; --type) {
        const MutingSetting *record = settings.mutingSetting(type);
        if (!record)
            continue;
        if (type == 0)
            page.changeMuting1Enabled(record->enabled());
        else if (type == 1)
            page.changeMuting2Enabled(record->enabled());
        page.setEachMutingChecked(Protection(type), record->enabled());
        page.setMutingInputSequence(Protection(type), record->inputSequence());
        page.setMutingInputInterval(Protection(type), record->inputTimeDifference());
        page.setMaximumMutingPeriod(Protection(type), record->maximumMutingPeriod());
        page.setMaximumOverridePeriod(Protection(type), record->maximumOverridePeriod());
    }
    page.setMutingHWChecked(sensing->mutingHardwareInputUsed());

    page.setEncoderInputSetting(settings.encoderInputSetting());
    page.setEncoderInputChecked(settings.encoderInputSetting()->enabled());
    page.setAreaSequenceChecked(settings.areaSequenceSetting()->isEnabled());
    page.setAreaSequenceSetting(settings.areaSequenceSetting()->destination());
    // Has to stay last so that it also covers whatever the setters above may have highlighted.
    page.clearHighlights();
}

// The reverse of loadIntoPage, except that the active area count and the UDP gateway are not read
// back. Those two keep whatever init() leaves in the settings.
void collectFromPage(const FunctionSelector &page, Settings &settings)
{
    // Comes before everything else: the lines below fill in only the page's fields, and a later
    // init() could overwrite them.
    settings.init();
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(page.minDetectWidth());
    sensing->setAreaInputDelay(page.areaInputDelay());
    sensing->setAuxOutput1(page.auxiliaryOutput1());
    sensing->setAuxOutput2(page.auxiliaryOutput2());
    sensing->setInterlockHardwareInputUsed(page.interlockHardwareInputs());
    sensing->setMutingHardwareInputUsed(page.mutingHardwareInputs());

    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    const int modeId = page.udpModeId();
    udp->setEnabled(modeId != 0);
    // Id 0 carries no mode, so a setting that is off is collected as OnRequestMode even if it was
    // loaded as TargetMode.
    udp->setCommunicationMode(modeId == 2 ? UdpCommunicationSetting::TargetMode
                                          : UdpCommunicationSetting::OnRequestMode);
    udp->setCommunicationData(UdpCommunicationSetting::CommunicationDataType(page.udpDataType()));
    udp->setInterval(page.udpInterval());
    udp->setIpAddress(page.udpIpAddress());
    udp->setPortNumber(page.udpPortNumber());

    settings.nanoSegDisplaySetting()->setEnabled(page.isUpsideDownChecked());
    for (int type = 0; type < PageProtections; ++type) {
        const auto protection = Protection(type);
        if (InterlockSetting *record = settings.interlockSetting(type)) {
            // A record is enabled only if both the group switch and its own switch are on. With
            // the group off and protection 2 on, record 2 becomes disabled, but its restart mode
            // and delay are still taken over.
            record->setEnabled(page.isInterlockChecked() && page.isInterlockEnabled(protection));
            record->setStartRestartMode(page.interlockStartRestartMode(protection));
            record->setDelay(page.interlockDelay(protection));
        }
    }
    settings.referenceMonitorSetting()->setEnabled(page.isReferenceMonitorChecked());
    for (int type = 0; type < PageProtections; ++type) {
        const auto protection = Protection(type);
        if (MutingSetting *record = settings.mutingSetting(type)) {
            // Combines the group switch with the protection's own switch, as for the interlock;
            // the sequence and times are copied even when the result is off.
            record->setEnabled(page.isMutingChecked() && page.isMutingEnabled(protection));
            record->setInputSequence(page.mutingInputSequence(protection));
            record->setInputTimeDifference(page.mutingInputInterval(protection));
            record->setMaximumMutingPeriod(page.maximumMutingPeriod(protection));
            record->setMaximumOverridePeriod(page.maximumOverridePeriod(protection));
        }
    }
    settings.areaSequenceSetting()->setEnabled(page.isAreaSequenceChecked());
    settings.areaSequenceSetting()->setDestination(page.areaSequenceDestinations());

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(page.isEncoderInputChecked());
    encoder->setEncoderPulse(page.encoderPulses());
    encoder->setErrorTolerance(page.errorTolerance());
    encoder->setHardwareInputUsed(page.isEncoderHardwareInputChecked());
    encoder->setPatterns(page.encoderPatterns());
}

// Returns one line for each differing field, with the loaded value on the left and the pulled one
// on the right. The active area count and the gateway, which collectFromPage does not read back,
// are not compared.
QStringList pageFieldDifferences(const Settings &loaded, const Settings &pulled)
{
    Differences d;
    const SensingSetting &a = *loaded.sensingSetting();
    const SensingSetting &b = *pulled.sensingSetting();
    d.compare(QStringLiteral("minimumDetectionWidth"), a.minimumDetectionWidth(),
              b.minimumDetectionWidth());
    d.compare(QStringLiteral("areaInputDelay"), a.areaInputDelay(), b.areaInputDelay());
    d.compare(QStringLiteral("auxOutput1"), a.auxOutput1(), b.auxOutput1());
    d.compare(QStringLiteral("auxOutput2"), a.auxOutput2(), b.auxOutput2());
    d.compareText(QStringLiteral("interlockHardwareInputUsed"),
                  listText(a.interlockHardwareInputUsed()),
                  listText(b.interlockHardwareInputUsed()));
    d.compareText(QStringLiteral("mutingHardwareInputUsed"), listText(a.mutingHardwareInputUsed()),
                  listText(b.mutingHardwareInputUsed()));

    const UdpCommunicationSetting &ua = *loaded.udpCommunicationSetting();
    const UdpCommunicationSetting &ub = *pulled.udpCommunicationSetting();
    d.compare(QStringLiteral("udp enabled"), ua.enabled(), ub.enabled());
    // As plain integers the enum values can be printed by text(), so a difference shows two
    // numbers.
    d.compare(QStringLiteral("udp mode"), int(ua.communicationMode()), int(ub.communicationMode()));
    d.compare(QStringLiteral("udp data"), int(ua.communicationData()), int(ub.communicationData()));
    d.compare(QStringLiteral("udp interval"), ua.interval(), ub.interval());
    d.compareText(QStringLiteral("udp address"), ua.ipAddress(), ub.ipAddress());
    d.compare(QStringLiteral("udp port"), ua.portNumber(), ub.portNumber());
    d.compare(QStringLiteral("upside down"), loaded.nanoSegDisplaySetting()->enabled(),
              pulled.nanoSegDisplaySetting()->enabled());
    d.compare(QStringLiteral("reference monitor"), loaded.referenceMonitorSetting()->enabled(),
              pulled.referenceMonitorSetting()->enabled());

    for (int type = 0; type < PageProtections; ++type) {
        const QString n = QString::number(type);
        // Interlock and muting records are dereferenced without a check here, unlike in loading
        // and collecting. Both settings must therefore hold a record of each kind for all indices
        // from 0 to 4.
        const InterlockSetting &ia = *loaded.interlockSetting(type);
        const InterlockSetting &ib = *pulled.interlockSetting(type);
        d.compare(QStringLiteral("interlock enabled ") + n, ia.enabled(), ib.enabled());
        d.compare(QStringLiteral("interlock startRestartMode ") + n, ia.startRestartMode(),
                  ib.startRestartMode());
        d.compare(QStringLiteral("interlock delay ") + n, ia.delay(), ib.delay());
        const MutingSetting &ma = *loaded.mutingSetting(type);
        const MutingSetting &mb = *pulled.mutingSetting(type);
        d.compare(QStringLiteral("muting enabled ") + n, ma.enabled(), mb.enabled());
        d.compare(QStringLiteral("muting inputSequence ") + n, ma.inputSequence(),
                  mb.inputSequence());
        d.compare(QStringLiteral("muting inputTimeDifference ") + n, ma.inputTimeDifference(),
                  mb.inputTimeDifference());
        d.compare(QStringLiteral("muting maximumMutingPeriod ") + n, ma.maximumMutingPeriod(),
                  mb.maximumMutingPeriod());
        d.compare(QStringLiteral("muting maximumOverridePeriod ") + n, ma.maximumOverridePeriod(),
                  mb.maximumOverridePeriod());
    }

    d.compare(QStringLiteral("area sequence"), loaded.areaSequenceSetting()->isEnabled(),
              pulled.areaSequenceSetting()->isEnabled());
    // Compared through the sorted form, so a page that returns the rows in another order, or adds
    // rows without destinations, causes no difference.
    d.compareText(QStringLiteral("area sequence destinations"), mapText(destinationsById(loaded)),
                  mapText(destinationsById(pulled)));

    const EncoderInputSetting &ea = *loaded.encoderInputSetting();
    const EncoderInputSetting &eb = *pulled.encoderInputSetting();
    d.compare(QStringLiteral("encoder enabled"), ea.enabled(), eb.enabled());
    d.compareText(QStringLiteral("encoder pulses"), listText(ea.encoderPulse()),
                  listText(eb.encoderPulse()));
    d.compare(QStringLiteral("encoder errorTolerance"), ea.errorTolerance(), eb.errorTolerance());
    d.compare(QStringLiteral("encoder hardwareInputUsed"), ea.hardwareInputUsed(),
              eb.hardwareInputUsed());
    const QVector<EncoderPatternSetting> pa = ea.patterns();
    const QVector<EncoderPatternSetting> pb = eb.patterns();
    d.compare(QStringLiteral("encoder pattern count"), pa.size(), pb.size());
    // Stops at the shorter list so that at() stays in range. With 5 loaded and 3 pulled patterns,
    // the count gives one line and only patterns 0 to 2 are compared.
    for (int i = 0; i < std::min(pa.size(), pb.size()); ++i)
        d.compareText(QStringLiteral("encoder pattern ") + QString::number(i),
                      keptPatternText(pa.at(i)), keptPatternText(pb.at(i)));
    return d.lines;
}

// Follows settings, versions, first entry, model. Qt gives an empty object or array for a key that
// is missing or of another type, so an incomplete profile ends in an empty model instead of an
// error. Versions after the first are not looked at.
QJsonArray profileSettingsModel(const QJsonObject &profile)
{
    const QJsonArray versions = profile.value(QStringLiteral("settings"))
                                    .toObject()
                                    .value(QStringLiteral("versions"))
                                    .toArray();
    // first() must not be called on an empty array, so that case is answered beforehand.
    return versions.isEmpty()
               ? QJsonArray()
               : versions.first().toObject().value(QStringLiteral("model")).toArray();
}
