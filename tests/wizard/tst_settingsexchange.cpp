// The settings exchange between the editor's pages and a settings set: a
// configuration read from the emulated scanner goes over the pages and comes
// back equal, the values no page shows included; the rules of the spreading
// and collecting; the profile's descriptors reaching the Function page.
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "configurationloader.h"
#include "confirmwidget.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalsettingwidget.h"
#include "interlocksettingwidget.h"
#include "safetycommandgenerator.h"
#include "safetysensorsettings.h"
#include "sensingsettingwidget.h"
#include "sensorrig.h"
#include "settingsexchange.h"
#include "sourceconfiguration.h"
#include "testprogram.h"
#include "uneditedrecords.h"

#include <QMetaProperty>
#include <QtTest>

namespace {

using Settings = SafetyData::SafetySensorSettings;

// ZW_SEALED_PROFILES has to expand to a string literal, because it is joined with the file name at
// compile time.
const QString DefaultProfile = QStringLiteral(ZW_SEALED_PROFILES "/qxr-50ec.set");

// A missing key yields an empty object here, not an error, since toObject() on an undefined JSON
// value returns an empty one.
QJsonObject regionParameters()
{
    return loadConfiguration(DefaultProfile).value(QStringLiteral("region_parameters")).toObject();
}

// Walks settings, versions, the first version and its model. A missing key or a wrong type on the
// way ends in an empty array, so a broken profile shows up as missing editors and not as a failure
// here.
QJsonArray profileSettingsModel()
{
    const QJsonObject profile = loadConfiguration(DefaultProfile);
    const QJsonArray versions = profile.value(QStringLiteral("settings"))
                                    .toObject()
                                    .value(QStringLiteral("versions"))
                                    .toArray();
    // The check comes first because first() must not be called on an empty array.
    return versions.isEmpty()
               ? QJsonArray()
               : versions.first().toObject().value(QStringLiteral("model")).toArray();
}

// The editor's pages and its own settings set, joined by an exchange.
struct ExchangeEditor
{
    // Without the profile's descriptors the Function page has no width,
    // auxiliary output and start/restart editors.
    explicit ExchangeEditor(bool withProfile = true)
        : exchange({&general, &function, &area, nullptr}, &own)
    {
        // The Area page gets its region parameters in both modes, so withProfile = false leaves
        // out the descriptors and nothing else.
        area.setRegionParametersModel(regionParameters());
        if (withProfile)
            exchange.setDescriptors(profileSettingsModel());
    }

    // Hands the areas to the Area page as one text, joined with the page's own separator. The list
    // must include the reference area, which the page's count leaves out: three areas read give
    // setAreaCount(2) and three joined texts.
    void loadAreas(const QVector<QSharedPointer<AreaObject>> &areas)
    {
        QStringList texts;
        for (const auto &one : areas)
            texts << one->content();
        area.setAreaCount(areas.size() - 1);
        area.setAreasContent(texts.join(QLatin1String(AreaTexts::AreaSeparator)));
    }

    GeneralSettingWidget general;
    FunctionSelector function;
    AreaEditionWidget area;
    Settings own;
    // Declared last because it takes the addresses of the members above: it is built after them
    // and destroyed before them.
    SettingsExchange exchange;
};

// "name=value" for every stored property of a record.
QStringList recordValues(const QObject *record)
{
    // A null record gives an empty list, so two missing records compare equal, and a missing one
    // differs from a record with properties.
    QStringList values;
    if (!record)
        return values;
    const QMetaObject *meta = record->metaObject();
    // Starting after QObject's own properties skips objectName, so two records that differ in
    // their object name alone still compare equal.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The value passes through QVariant::toString(), which gives an empty text for types
        // without a string conversion. A difference in such a property would not show in the list.
        values << QString::fromLatin1(property.name()) + QLatin1Char('=')
                      + property.read(record).toString();
    }
    return values;
}

// The values no page shows.
QStringList uneditedValues(const Settings &settings)
{
    // The values are appended in a fixed order, so two lists can be compared entry by entry, and a
    // failing QCOMPARE reports the index of the first difference.
    QStringList values;
    values << settings.udpCommunicationSetting()->subnetMask()
           << settings.udpCommunicationSetting()->gateway();
    values << recordValues(settings.ipAddressSetting()) << recordValues(settings.auxiliarySetting())
           << recordValues(settings.laserOffModeSetting());
    // Channels count from 0, so EditedChannels is the index of the first record behind those the
    // pages edit.
    for (int channel = UneditedRecords::EditedChannels; channel < Settings::ProtectionCount;
         ++channel)
        values << recordValues(settings.interlockSetting(channel))
               << recordValues(settings.mutingSetting(channel));
    return values;
}

// A scanner configuration the pages can show whole, with values other than
// the defaults where the pages do not look. The Function page lets interlock
// and muting, muting and encoder input, encoder input and area sequence
// exclude one another: either interlock with encoder input, or muting with
// area sequence (the encoder patterns are carried either way).
void fillScannerSettings(Settings &settings, bool muting = false)
{
    // Runs before the setters, so that nothing it sets can replace the values given below.
    settings.init();
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setActiveAreas(2);
    sensing->setMinimumDetectionWidth(2);
    sensing->setAreaInputDelay(1);
    sensing->setInterlockHardwareInputUsed({true, false});
    sensing->setMutingHardwareInputUsed({false, true});
    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistance_AR02);
    udp->setInterval(40);
    udp->setPortNumber(10960);
    udp->setIpAddress(QStringLiteral("172.16.0.9"));
    // The mask and the gateway are the two UDP values that uneditedValues() picks up; the tests on
    // kept values rely on them differing from the defaults.
    udp->setSubnetMask(QStringLiteral("255.255.0.0"));
    udp->setGateway(QStringLiteral("172.16.0.1"));
    GeneralSetting *general = settings.generalSetting();
    general->setSlaveAddress(7);
    general->setProductID(QStringLiteral("Pressline4"));
    general->setUserName(QStringLiteral("Engineer"));
    for (int channel = 0; channel < 2; ++channel) {
        // The start/restart mode and the delay are set even when muting leaves the interlock off,
        // so the round trip also covers the values of a disabled record. The delays differ by
        // channel, 1 and 2, so that swapped records would be noticed.
        settings.interlockSetting(channel)->setEnabled(!muting);
        settings.interlockSetting(channel)->setStartRestartMode(1);
        settings.interlockSetting(channel)->setDelay(channel + 1);
    }
    settings.mutingSetting(0)->setEnabled(muting);
    settings.mutingSetting(0)->setInputSequence(1);
    settings.mutingSetting(0)->setMaximumMutingPeriod(2);
    // The remainders keep the indexes small while neighbouring records differ: channel 5 gets
    // delay 5 % 4 = 1 and input sequence 5 % 3 = 2, channel 6 gets 2 and 0.
    // switchesGateTheirRecords() expects the delay 1 on channel 5, so the formula cannot change
    // alone.
    for (int channel = UneditedRecords::EditedChannels; channel < Settings::ProtectionCount;
         ++channel) {
        settings.interlockSetting(channel)->setEnabled(!muting);
        settings.interlockSetting(channel)->setDelay(channel % 4);
        settings.mutingSetting(channel)->setEnabled(muting);
        settings.mutingSetting(channel)->setInputSequence(channel % 3);
    }
    // Area sequence and encoder input exclude each other as well. The
    // area-sequence page marks a row that leads to every other area as such.
    // With encoder input on, the area-sequence page holds no rows.
    if (muting) {
        settings.areaSequenceSetting()->setEnabled(true);
        // With two active areas, the single target in each row is already every other area: 0
        // leads to 1 and 1 leads to 0. That is why both rows carry true; with false the page would
        // hand back a different row than it was given.
        settings.areaSequenceSetting()->setDestination(
            {AreaSequenceDestination(nullptr, 0, {1}, true),
             AreaSequenceDestination(nullptr, 1, {0}, true)});
    }
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(!muting);
    encoder->setEncoderPulse(QList<int>{120, 130});
    encoder->setErrorTolerance(7);
    // Only the first two of the 32 patterns are filled, one of each kind; the others stay as
    // constructed and must come back that way too.
    QVector<EncoderPatternSetting> patterns(32);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(1);
    patterns[1].setType(EncoderInput);
    patterns[1].setSpeeds({EncoderSpeedArgs(-500, 100, 1), EncoderSpeedArgs(100, 900, 2)});
    // Matches the two speed entries set on the line above; change both together.
    patterns[1].setDivisorCount(2);
    encoder->setPatterns(patterns);
}

// Everything the scanner is written but the stamp: the project texts carry
// today's date and the identifiers come from the confirm step.
QList<QByteArray> writtenWithoutStamp(const SourceConfiguration &source, Settings *settings,
                                      const QVector<QSharedPointer<AreaObject>> &areas)
{
    QList<QByteArray> payloads = source.encode(settings, areas);
    // The stamped payloads are emptied and not removed: the list is indexed by command, and
    // removing one would shift those behind it.
    payloads[SafetyCommandGenerator::ProjectInfo].clear();
    payloads[SafetyCommandGenerator::ConfigurationID].clear();
    return payloads;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data only
// fills the table for its namesake, which then runs once for each row. The class has no data
// members, so no pages or settings pass from one test to the next.
class SettingsExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void scannerReadComesBackWhole_data();
    void scannerReadComesBackWhole();
    void openedSetKeepsWhatNoPageShows();
    void newConfigurationForgetsKeptValues();
    void nothingToApplyChangesNothing();
    void profileValuesKeptWithoutTheirEditors();
    void valuesWithoutCodeTakeTheWrittenRow();
    void protectionCount_data();
    void protectionCount();
    void protectionRange_data();
    void protectionRange();
    void switchesGateTheirRecords();
    void udpModes_data();
    void udpModes();
    void areaParameters();
    void collectReturnsOneSet();
    void stamp();
    void descriptors_data();
    void descriptors();
};

// The two rows cover the two halves that exclude each other on the Function page, as one
// configuration cannot hold both.
void SettingsExchangeTest::scannerReadComesBackWhole_data()
{
    QTest::addColumn<bool>("muting");
    QTest::newRow("interlock on protections 1 and 2, encoder input") << false;
    QTest::newRow("muting on protection 1, area sequence") << true;
}

// Takes the whole way round: the source goes into the emulated scanner, is read back through the
// sensor, spread over the pages, collected again and encoded. The comparison is made first by
// record and then by payload, so a failure in a record is named before it appears as differing
// bytes.
void SettingsExchangeTest::scannerReadComesBackWhole()
{
    QFETCH(bool, muting);
    SourceConfiguration source;
    // The source must be filled before the rig connects, because connectLoaded() takes it as the
    // configuration to serve.
    fillScannerSettings(*source.settings(), muting);
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    Settings *read = nullptr;
    QVector<QSharedPointer<AreaObject>> readAreas;
    // Serves as the context of both connections. It is declared after the variables the lambdas
    // capture by reference, so it is destroyed first and ends the connections while those
    // variables still exist.
    QObject receiver;
    connect(&rig.sensor, &SafetySensor::sensorSettingsReady, &receiver,
            [&read](Settings *published) { read = published; });
    connect(&rig.sensor, &SafetySensor::allAreasReady, &receiver,
            [&readAreas](const QVector<QSharedPointer<AreaObject>> &areas) { readAreas = areas; });
    rig.sensor.readSettings();
    // Only the settings are waited for, so the areas must have arrived by the time the settings
    // are published. The size check below depends on that and asks for at least one area besides
    // the reference area.
    QVERIFY(SensorRig::waitFor([&read] { return read != nullptr; }));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
    QVERIFY(readAreas.size() > 1);
    QCOMPARE(read->udpCommunicationSetting()->gateway(), QStringLiteral("172.16.0.1"));
    // Channel 6 lies past the records the pages edit. Checking it and the gateway here shows that
    // the read itself delivered them, so a later mismatch points to the exchange.
    QCOMPARE(read->interlockSetting(6)->enabled(), !muting);

    ExchangeEditor editor;
    editor.loadAreas(readAreas);
    editor.exchange.apply(read);
    QCOMPARE(editor.function.isInterlockChecked(), !muting);
    QCOMPARE(editor.function.isMutingChecked(), muting);
    Settings *collected = editor.exchange.collect();
    // collect() hands out the exchange's own set, not the one applied; otherwise the comparisons
    // below would hold a set against itself.
    QCOMPARE(collected, &editor.own);
    for (int channel = 0; channel < Settings::ProtectionCount; ++channel) {
        QCOMPARE(recordValues(collected->interlockSetting(channel)),
                 recordValues(read->interlockSetting(channel)));
        QCOMPARE(recordValues(collected->mutingSetting(channel)),
                 recordValues(read->mutingSetting(channel)));
    }

    QCOMPARE(uneditedValues(*collected), uneditedValues(*read));
    const QVector<QSharedPointer<AreaObject>> areas = editor.area.localAreas();
    // Both sides are encoded with the same collected areas, so a difference can only come from the
    // settings.
    QCOMPARE(writtenWithoutStamp(source, collected, areas),
             writtenWithoutStamp(source, read, areas));
}

void SettingsExchangeTest::openedSetKeepsWhatNoPageShows()
{
    Settings opened;
    fillScannerSettings(opened);
    // fillScannerSettings() leaves the IP address, auxiliary and laser-off records alone, so they
    // get values of their own here.
    opened.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    opened.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.1.2.254"));
    opened.auxiliarySetting()->setWarning1Enabled(true);
    opened.auxiliarySetting()->setErrorEnabled(true);
    opened.laserOffModeSetting()->setEnabled(true);
    opened.laserOffModeSetting()->setAreaNumber(3);
    Settings defaults;
    // Guards the test itself: if the opened values equalled the defaults, the comparison below
    // would also pass when nothing was kept.
    QVERIFY(uneditedValues(opened) != uneditedValues(defaults));

    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    QCOMPARE(uneditedValues(*editor.exchange.collect()), uneditedValues(opened));
    // The kept values are a copy: the opened set may go.
    opened.udpCommunicationSetting()->setGateway(QStringLiteral("1.1.1.1"));
    QCOMPARE(editor.own.udpCommunicationSetting()->gateway(), QStringLiteral("172.16.0.1"));
    // The check above reads the own set as it stands; this one collects again, to show that a new
    // collection does not go back to the opened set either.
    QCOMPARE(editor.exchange.collect()->udpCommunicationSetting()->gateway(),
             QStringLiteral("172.16.0.1"));
}

void SettingsExchangeTest::newConfigurationForgetsKeptValues()
{
    Settings opened;
    fillScannerSettings(opened);
    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    // Must come after apply(), as the test is about dropping values that are already kept.
    editor.exchange.initialize();
    Settings defaults;
    // The comparison is with a set fresh from its constructor, without init(), so initialize() has
    // to lead to the same unedited values as that constructor.
    QCOMPARE(uneditedValues(*editor.exchange.collect()), uneditedValues(defaults));
}

void SettingsExchangeTest::nothingToApplyChangesNothing()
{
    Settings opened;
    fillScannerSettings(opened);
    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    const QString product = editor.general.productId();
    // A null set is accepted and ignored: it neither clears the pages nor drops the values kept
    // from the set applied before.
    editor.exchange.apply(nullptr);
    QCOMPARE(editor.general.productId(), product);
    QCOMPARE(uneditedValues(*editor.exchange.collect()), uneditedValues(opened));
}

void SettingsExchangeTest::profileValuesKeptWithoutTheirEditors()
{
    Settings opened;
    fillScannerSettings(opened);
    // Replaces the width of 2 from fillScannerSettings(), so that the area range checked at the
    // end belongs to index 4.
    opened.sensingSetting()->setMinimumDetectionWidth(4);
    opened.sensingSetting()->setAuxOutput1(2);
    opened.sensingSetting()->setAuxOutput2(5);
    ExchangeEditor editor(false);
    // Makes sure the editors really are absent; with them present, the values could come back
    // through the page and the test would prove nothing about keeping them.
    QVERIFY(!editor.function.hasMinDetectWidthEditor());
    QVERIFY(!editor.function.hasAuxiliaryOutput2Editor());
    QVERIFY(!editor.function.hasStartRestartEditor(Settings::Protection2));
    // Protection 2 holds mode 1 from fillScannerSettings(). The mode is not compared by itself
    // after collecting; the empty list of alterations is what covers it.
    QCOMPARE(opened.interlockSetting(1)->startRestartMode(), 1);
    editor.exchange.apply(&opened);
    const QStringList named = editor.exchange.alterationsOf(opened);
    QVERIFY2(named.isEmpty(), qPrintable(named.join(QLatin1Char('\n'))));
    const SensingSetting *collected = editor.exchange.collect()->sensingSetting();
    QCOMPARE(collected->minimumDetectionWidth(), 4);
    QCOMPARE(collected->auxOutput1(), 2);
    QCOMPARE(collected->auxOutput2(), 5);
    // The Area page's range follows the width kept.
    editor.exchange.synchronizeAreaPage();
    // The range is read only after synchronizeAreaPage(), which passes the kept width on. Index 4
    // stands for 2800 and a missing width, -1, for 2100, so the second check rules out that the
    // page merely shows the fallback.
    QCOMPARE(editor.area.protectionRange(), SettingsExchange::protectionRange(4));
    QVERIFY(SettingsExchange::protectionRange(4) != SettingsExchange::protectionRange(-1));
}

void SettingsExchangeTest::valuesWithoutCodeTakeTheWrittenRow()
{
    // Indexes beyond their lists, as a damaged project holds them: no code
    // stands for them, so the set takes the row that is written in their
    // place, and the warning names each.
    Settings opened;
    fillScannerSettings(opened);
    opened.sensingSetting()->setAreaInputDelay(7);
    opened.interlockSetting(1)->setDelay(9);
    opened.mutingSetting(6)->setMaximumOverridePeriod(-1);
    // A kept scanner code stays.
    opened.mutingSetting(0)->setInputTimeDifference(SafetyCommandGenerator::UnlistedCode + 5);
    Settings handed;
    // Taken before apply(), so that the alterations are measured against the values as handed
    // over, whatever happens to the opened set afterwards.
    SettingsExchange::copyComparedValues(opened, handed);

    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    QVERIFY(editor.exchange.appliedSetAltered());
    // The whole list is compared, so order and wording count: the protections come first in
    // channel order, then the sensing values. The texts count protections from 1, so channel 1 is
    // "Protection 2" and channel 6 "Protection 7". The unlisted code on channel 0 must not appear.
    QCOMPARE(editor.exchange.alterationsOf(handed),
             (QStringList{"Protection 2: interlock delay: the value 9 is not in the list; it was "
                          "changed to 0.",
                          "Protection 7: maximum override period: the value -1 is not in the "
                          "list; it was changed to 0.",
                          "Area input delay: the value 7 is not in the list; it was changed to "
                          "0."}));
    const Settings *collected = editor.exchange.collect();
    QCOMPARE(collected->sensingSetting()->areaInputDelay(), 0);
    QCOMPARE(collected->interlockSetting(1)->delay(), 0);
    // Channel 6 has no editor on the pages, so the replacement must reach the kept records as well
    // as those the pages show.
    QCOMPARE(collected->mutingSetting(6)->maximumOverridePeriod(), 0);
    QCOMPARE(collected->mutingSetting(0)->inputTimeDifference(),
             SafetyCommandGenerator::UnlistedCode + 5);
    // The page has to show the replacement too, or the user would see something other than what is
    // collected.
    QCOMPARE(editor.function.areaInputDelay(), 0);
}

void SettingsExchangeTest::protectionCount_data()
{
    QTest::addColumn<int>("interlock");
    QTest::addColumn<int>("muting");
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<int>("expected");
    // The four rows agree with taking the largest of the area count, the index of the first
    // enabled interlock and the index of the first enabled muting, where none enabled counts as 8.
    // The third row gives max(1, 2, 0) = 2 and the fourth max(2, 0, 4) = 4.
    QTest::newRow("nothing enabled: every record") << -1 << -1 << 2 << 8;
    QTest::newRow("both first records enabled: the Area page's") << 0 << 0 << 3 << 3;
    QTest::newRow("interlock from the third record") << 2 << 0 << 1 << 2;
    QTest::newRow("muting from the fifth record") << 0 << 4 << 2 << 4;
}

void SettingsExchangeTest::protectionCount()
{
    QFETCH(int, interlock);
    QFETCH(int, muting);
    QFETCH(int, areaCount);
    QFETCH(int, expected);
    Settings settings;
    // An index of -1 enables no record of that kind, so the first row runs on an untouched set.
    if (interlock >= 0)
        settings.interlockSetting(interlock)->setEnabled(true);
    if (muting >= 0)
        settings.mutingSetting(muting)->setEnabled(true);
    QCOMPARE(SettingsExchange::protectionCountFor(settings, areaCount), expected);
}

void SettingsExchangeTest::protectionRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("range");
    // A negative index, meaning no width, is treated like index 0.
    QTest::newRow("below 0") << -1 << 2100.0;
    QTest::newRow("0") << 0 << 2100.0;
    QTest::newRow("1") << 1 << 3300.0;
    QTest::newRow("2") << 2 << 5300.0;
    QTest::newRow("3") << 3 << 5300.0;
    QTest::newRow("4") << 4 << 2800.0;
    // An index past the list gets 5300, the range of rows 2 and 3. It is not clamped to the last
    // row, which would give 2800.
    QTest::newRow("beyond") << 70 << 5300.0;
}

void SettingsExchangeTest::protectionRange()
{
    QFETCH(int, index);
    QFETCH(double, range);
    QCOMPARE(SettingsExchange::protectionRange(index), range);
}

void SettingsExchangeTest::switchesGateTheirRecords()
{
    Settings opened;
    fillScannerSettings(opened);
    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    // Shows that the interlock was on after apply(), so that finding it off below is the effect of
    // the switch.
    QVERIFY(editor.function.isInterlockEnabled(Settings::Protection1));
    editor.function.setInterlockChecked(false, false);
    editor.function.setMutingChecked(false, false);
    Settings *collected = editor.exchange.collect();
    // The main switch outranks the single records: each edited channel is collected as disabled,
    // although channels 0 and 1 were opened with their interlock enabled.
    for (int channel = 0; channel < UneditedRecords::EditedChannels; ++channel) {
        QVERIFY(!collected->interlockSetting(channel)->enabled());
        QVERIFY(!collected->mutingSetting(channel)->enabled());
    }
    // Records past the pages' five keep what was opened.
    QVERIFY(collected->interlockSetting(5)->enabled());
    // 5 % 4 = 1, the delay fillScannerSettings() gave this record.
    QCOMPARE(collected->interlockSetting(5)->delay(), 1);
}

void SettingsExchangeTest::udpModes_data()
{
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    // Off has a button of its own but no mode of its own: the record is disabled and its mode
    // still has a defined value, on request.
    QTest::newRow("off") << 0 << false << int(UdpCommunicationSetting::OnRequestMode);
    QTest::newRow("on request") << 1 << true << int(UdpCommunicationSetting::OnRequestMode);
    QTest::newRow("target") << 2 << true << int(UdpCommunicationSetting::TargetMode);
}

void SettingsExchangeTest::udpModes()
{
    QFETCH(int, buttonId);
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    ExchangeEditor editor;
    editor.function.setCommunicationMode(buttonId);
    QCOMPARE(editor.function.udpModeId(), buttonId);
    const UdpCommunicationSetting *udp = editor.exchange.collect()->udpCommunicationSetting();
    QCOMPARE(udp->enabled(), enabled);
    QCOMPARE(int(udp->communicationMode()), mode);
}

void SettingsExchangeTest::areaParameters()
{
    SourceConfiguration source;
    ExchangeEditor editor;
    // Only the reference area: empty lists.
    AreaParameterSetting *parameters = editor.exchange.collect()->areaParameterSetting();
    QVERIFY(parameters->comments().isEmpty());
    QVERIFY(parameters->responseOnDelays().isEmpty());
    QVERIFY(parameters->scanSkipCount().isEmpty());

    // The delays as the areas carry them in their text.
    QStringList texts;
    for (const auto &area : source.areas())
        texts << area->content();
    // Replaces the zero delays of one protection region, found by its Id. The text is taken by
    // value and the result is returned by value, so calls can be nested. If the region is missing
    // or its delays are not 0, the text comes back unchanged and the comparison of the delays
    // fails.
    const auto delays = [](QString text, int id, int on, int off) {
        const QString region = QStringLiteral("Type=3:Id=%1:Enabled=1:").arg(id);
        return text.replace(region + QLatin1String("OnDelay=0:OffDelay=0"),
                            region + QStringLiteral("OnDelay=%1:OffDelay=%2").arg(on).arg(off));
    };
    // Index 0 is the reference area, so area 1 is texts[1]. The inner call sets region 0 to 13 and
    // 2, the outer one region 1 to 14 and 3; the source must supply at least three areas.
    texts[1] = delays(delays(texts[1], 0, 13, 2), 1, 14, 3);
    texts[2] = delays(texts[2], 0, 15, 4);
    editor.area.setAreaCount(2);
    editor.area.setAreasContent(texts.join(QLatin1String(AreaTexts::AreaSeparator)));
    parameters = editor.exchange.collect()->areaParameterSetting();
    // The lists start with area 1 at index 0, as the reference area has no entry; two areas give
    // two comments.
    QCOMPARE(parameters->comments(), QStringList({QStringLiteral("Area 1 of the press"),
                                                  QStringLiteral("Area 2 of the press")}));
    // Area 1 has two protection regions, area 2 one: its dual delays are 0.
    QCOMPARE(
        parameters->responseOnDelays(),
        QVector<ResponseTimeSetting>({ResponseTimeSetting(13, 14), ResponseTimeSetting(15, 0)}));
    QCOMPARE(parameters->responseOffDelays(),
             QVector<ResponseTimeSetting>({ResponseTimeSetting(2, 3), ResponseTimeSetting(4, 0)}));
    QCOMPARE(parameters->scanSkipCount().size(), 2);

    // The largest table the scanner takes.
    editor.area.setAreaCount(176);
    // The count alone is raised, without new contents, so the lists must follow the number of
    // areas and not the number of texts loaded.
    QCOMPARE(editor.exchange.collect()->areaParameterSetting()->comments().size(), 176);
}

// Each collection refills the same set. A pointer from an earlier call therefore shows the newer
// values, and a caller who needs the old ones must copy them before collecting again.
void SettingsExchangeTest::collectReturnsOneSet()
{
    ExchangeEditor editor;
    editor.general.setProductId(QStringLiteral("First"));
    Settings *first = editor.exchange.collect();
    editor.general.setProductId(QStringLiteral("Second"));
    Settings *second = editor.exchange.collect();
    QCOMPARE(first, second);
    QCOMPARE(first->generalSetting()->productID(), QStringLiteral("Second"));
}

// Collecting writes its own version and today's date and empties the password, so none of these
// three is carried over from the opened set.
void SettingsExchangeTest::stamp()
{
    Settings opened;
    opened.generalSetting()->setPassword(QStringLiteral("secret"));
    opened.generalSetting()->setDate(QStringLiteral("2001/01/01"));
    ExchangeEditor editor;
    editor.exchange.apply(&opened);
    const GeneralSetting *general = editor.exchange.collect()->generalSetting();
    // The text is compared literally and has to be changed together with the version that
    // collect() writes.
    QCOMPARE(general->appVersion(), QStringLiteral("Ver_1.0.0:Rev_244"));
    QCOMPARE(general->date(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QVERIFY(general->password().isEmpty());
}

// The first delivery installs the editors; an update only refreshes the
// editors already there and installs none.
void SettingsExchangeTest::descriptors_data()
{
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<QString>("stages");
    QTest::addColumn<bool>("built");
    QJsonArray spaced = profileSettingsModel();
    for (int i = 0; i < spaced.size(); ++i) {
        QJsonObject object = spaced.at(i).toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        if (name.trimmed().toLower() == QLatin1String("sensing")) {
            object.insert(QStringLiteral("name"), QStringLiteral(" Sensing "));
            // at() returns a copy, so the changed object has to be put back into the array.
            spaced.replace(i, object);
        }
    }
    const QString both = QStringLiteral("first update");
    QTest::newRow("the profile's model") << profileSettingsModel() << both << true;
    QTest::newRow("first delivery only")
        << profileSettingsModel() << QStringLiteral("first") << true;
    QTest::newRow("update only") << profileSettingsModel() << QStringLiteral("update") << false;
    // An update that arrives too early installs nothing, but it must not keep the later first
    // delivery from installing the editors.
    QTest::newRow("update, then first delivery")
        << profileSettingsModel() << QStringLiteral("update first") << true;
    QTest::newRow("name with blanks and a capital") << spaced << both << true;
    // Each entry breaks a different assumption: not an object, a name that is a number, a known
    // name without items, and items that are not an array. All must be skipped without installing
    // an editor.
    QJsonArray odd;
    odd << 3 << QStringLiteral("sensing") << QJsonObject{{QStringLiteral("name"), 5}}
        << QJsonObject{{QStringLiteral("name"), QStringLiteral("sensing")}}
        << QJsonObject{{QStringLiteral("name"), QStringLiteral("interlock")},
                       {QStringLiteral("items"), QStringLiteral("none")}};
    QTest::newRow("non-objects, names not text, missing items") << odd << both << false;
}

void SettingsExchangeTest::descriptors()
{
    QFETCH(QJsonArray, params);
    QFETCH(QString, stages);
    QFETCH(bool, built);
    GeneralSettingWidget general;
    FunctionSelector function;
    AreaEditionWidget area;
    Settings own;
    // Wired by hand because the stages alone should deliver the descriptors; a default
    // ExchangeEditor has already made a first delivery in its constructor.
    SettingsExchange exchange({&general, &function, &area, nullptr}, &own);
    // The words are played in order, so "update first" calls updateDescriptors() and then
    // setDescriptors(). Any word other than "first" counts as an update.
    for (const QString &stage : stages.split(QLatin1Char(' '))) {
        if (stage == QLatin1String("first"))
            exchange.setDescriptors(params);
        else
            exchange.updateDescriptors(params);
    }
    const auto *form = function.form();
    // Comparing the presence with built checks both directions: editors that must exist and
    // editors that must not.
    QCOMPARE(form->sensing->minDetectWidthManager() != nullptr, built);
    QCOMPARE(form->sensing->auxOutput1Manager() != nullptr, built);
    QCOMPARE(form->sensing->auxOutput2Manager() != nullptr, built);
    for (const auto type : {Settings::Protection1, Settings::Protection2})
        QCOMPARE(form->interlock->restartManager(type) != nullptr, built);
}

// The test class is defined in a source file, so the moc output for its Q_OBJECT has to be
// included below, after the class.
ZW_TEST_MAIN(SettingsExchangeTest)
#include "tst_settingsexchange.moc"
