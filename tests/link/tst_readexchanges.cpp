/*
 * Fills an emulated scanner with known data, lets the protocol fetch and decode it, and compares
 * the result with the settings, areas and log entries that should come out, and often with the
 * list of requests the emulator saw. A connected test sets up the area rows if it needs them,
 * starts its reads and waits until the protocol's queues are empty or a signal has come, because
 * replies arrive through the event loop. Zone data is placed in regions that must exist
 * beforehand, which is the task of setUpAreas(). Other tests need no connection: they call the
 * decoding slots directly with payloads made by hand, or build a transfer image and load it again.
 */
#include "areacomment.h"
#include "areaobject.h"
#include "areasettingreplydecoder.h"
#include "emulatormarker.h"
#include "payloadfields.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "support_protocolharness.h"
#include "testprogram.h"
#include "transferimageformat.h"

#include <QSignalSpy>
#include <QTest>

using SafetyData::SafetySensorSettings;

namespace {

QByteArray hex(qint64 value, int width)
{
    return PayloadFields::hex(value, width);
}

QByteArray repeated(const QByteArray &field, int count)
{
    return PayloadFields::repeated(field, count);
}

// Zone data and points: the given steps set, every other one empty.
QByteArray zoneWithPoints(const QHash<int, int> &pointsByStep)
{
    // Eight header digits come first, then 1081 points of four digits each, 8 + 4324 = 4332
    // characters in all. Callers that need the points alone or a different header cut the first
    // eight off with mid(8).
    QByteArray zone = "00000000";
    for (int step = 0; step < 1081; ++step)
        zone += hex(pointsByStep.value(step, 0), 4);
    return zone;
}

// Keeps the order of the log, so callers can check the sequence of the requests and not just their
// number.
QList<QByteArray> requestsStartingWith(const QList<QByteArray> &log, const QByteArray &command)
{
    QList<QByteArray> requests;
    for (const QByteArray &request : log) {
        if (request.startsWith(command))
            requests.append(request);
    }
    return requests;
}

// A configuration written by hand in the scanner's layouts.
void writeHandConfiguration(ConfigurationImage &image)
{
    // Each key is the two-digit code that follows "SR" in a read request. In this block the fifth
    // field, "03", is the number of active areas, which handWrittenConfiguration() expects as 3.
    image.settings.insert("00", "0A"
                                "09"
                                "0"
                                "1"
                                "03"
                                "00"
                                "00"
                                "00"
                                "0000"
                                "1100");
    // Areas 1 to 3: 2, 1 and 1 protection regions, 1, 0, 0 warning regions.
    image.settings.insert("01", "020101" + repeated("01", 173) + "01" + repeated("00", 175)
                                    + repeated("00", 176));
    image.settings.insert("02", "1"
                                "0"
                                "1"
                                "05"
                                "2AFC"
                                "010000000005"
                                "255000000000"
                                "010000000001");
    // Eight records of four two-digit fields. The first four differ in their second and third
    // fields, to cover the combinations that decide the restart mode. The last four end in 99, a
    // delay code without a meaning of its own.
    image.settings.insert("04", "01"
                                "01"
                                "01"
                                "22"
                                "01"
                                "01"
                                "00"
                                "22"
                                "01"
                                "00"
                                "00"
                                "22"
                                "01"
                                "00"
                                "01"
                                "22" + repeated("00010099", 4));
    // The block holds 32 comments, here the one for area 1 and 31 empty ones. The accented letters
    // check that text outside ASCII is decoded properly.
    image.settings.insert("08", PayloadFields::text(QStringLiteral("Zone \u00e9t\u00e9"))
                                    + repeated(PayloadFields::text({}), 31));
    // After the leading "01" each of the 176 areas has ten two-digit fields, 2 + 176 * 20 = 3522
    // digits in all. Just the blocks at index 1 and 3 differ from FF, and the test expects exactly
    // two destinations from the whole block.
    QByteArray sequence = "01";
    for (int area = 0; area < 176; ++area)
        sequence += repeated(area == 1 || area == 3 ? "FE" : "FF", 10);
    image.settings.insert("10", sequence);
    // Two fields of eight characters. The first is bare digits and comes out with a prefix, as
    // "0x0012ABCD"; the second already has its "0x" and comes out unchanged, as "0x00ABCD".
    image.settings.insert("18", "0012ABCD"
                                "0x00ABCD");
}

} // namespace

// Reading a scanner's configuration, its zones, its measurements and its
// logs with the protocol, against the emulated scanner over loopback TCP.
class TestReadExchanges : public QObject
{
    Q_OBJECT

private slots:
    void readAllSettingsInOrder();
    void handWrittenConfiguration();
    void writtenSettingsReadBack();
    void referenceZonesOnlyWithMonitoring_data();
    void referenceZonesOnlyWithMonitoring();
    void zonesPlacedByCounting();
    void zoneCountsStartOverWhenTheAreasChange_data();
    void zoneCountsStartOverWhenTheAreasChange();
    void noMutingReadsWithoutMutingRecord();
    void monitoringAtTheScannersPace();
    void logs();
    void transferImageOfTheProtocol();
    void areaCountsAreOneChangePerArea();
    void shortPayloadsThroughTheSlots();
    void storedCommentsReadBackUnchanged_data();
    void storedCommentsReadBackUnchanged();

private:
    // Reads the settings and waits for the configuration id.
    static bool readSettings(ProtocolHarness &harness);
    // Sets up rows 0 to counts.size() with the given protection regions.
    static void setUpAreas(ProtocolHarness &harness, const QVector<int> &protectionCounts);
};

// The configuration id is the last thing a full read asks for, as readAllSettingsInOrder() shows,
// so its signal means that the other settings have been handled. The second wait lets the protocol
// empty its queues before the caller goes on. The result is false if either wait runs out of time.
bool TestReadExchanges::readSettings(ProtocolHarness &harness)
{
    QSignalSpy done(harness.protocol, &SafetyProtocol::configurationIdReady);
    harness.protocol->readAllSettings();
    return done.wait(TestProgram::WaitBoundMs)
           && harness.waitFor([&] { return harness.protocol->queuesEmpty(); });
}

void TestReadExchanges::setUpAreas(ProtocolHarness &harness, const QVector<int> &protectionCounts)
{
    AreaTableModel *model = harness.protocol->areaModel();
    // Row 0 belongs to the reference area, hence one row more than there are counts: {2, 1, 1}
    // gives four rows, with areas 1 to 3 in rows 1 to 3.
    model->setItemCount(protectionCounts.size() + 1);
    for (int row = 1; row <= protectionCounts.size(); ++row) {
        const QSharedPointer<AreaObject> area = harness.protocol->areaAt(row);
        area->setProtectionCount(protectionCounts.at(row - 1));
        // Without warning regions a zone read asks for no warning zones.
        // referenceZonesOnlyWithMonitoring() relies on this when it counts the zones received.
        area->setWarningCount(0);
    }
}

// The rows are texts that a careless round trip would change: spaces that trimming would remove, a
// text that almost equals a default one, and 70 characters without a gap.
void TestReadExchanges::storedCommentsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("two words") << "Dock one";
    QTest::newRow("the scanner's own, one letter more") << "Default areaX";
    QTest::newRow("spaces at the ends") << "  Dock one  ";
    QTest::newRow("spaces inside") << "A  B";
    QTest::newRow("longest") << QString(70, QLatin1Char('k'));
}

// A comment as the editor and the files store it comes back from the
// scanner as it was written.
void TestReadExchanges::storedCommentsReadBackUnchanged()
{
    QFETCH(QString, comment);
    // The comparison uses the form that AreaComment::stored() returns, as that is what the area
    // object holds, and not the text as typed.
    const QString stored = AreaComment::stored(comment);
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1});
    protocol->areaAt(1)->setComment(stored);
    // The set from collectAreas(2) includes the area changed just above, since areaAt() gives the
    // remote copies too. Passing the local copies would send a different comment.
    protocol->enqueueCommand(protocol->commandGenerator()->parameterWriteCommand(
        SafetyCommandGenerator::Comment, protocol->settings(), protocol->collectAreas(2), false));
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    // Overwrites the comment on this side, so that the final comparison can succeed only if the
    // read really brought the text back.
    protocol->areaAt(1)->setComment(QStringLiteral("other"));
    QVERIFY(readSettings(harness));
    QCOMPARE(protocol->areaAt(1)->comment(), stored);
    QVERIFY(harness.emulator.protocolFaults().isEmpty());
}

// Pins both the order of the requests and the order in which the protocol reports the finished
// settings, which code waiting for the signals may depend on.
void TestReadExchanges::readAllSettingsInOrder()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    QStringList order;
    SafetyProtocol *protocol = harness.protocol;
    // Builds one slot per signal. The name is captured by value because the parameter is gone once
    // record() has returned, while the list is captured by reference so that all the slots append
    // to the same one.
    const auto record = [&order](const char *name) {
        return [&order, name] {
            order.append(QLatin1String(name));
        };
    };
    connect(protocol, &SafetyProtocol::sensingSettingReady, this, record("sensing"));
    connect(protocol, &SafetyProtocol::referenceMonitorReady, this, record("reference"));
    connect(protocol, &SafetyProtocol::laserOffModeReady, this, record("laser off"));
    connect(protocol, &SafetyProtocol::nanoSegDisplayReady, this, record("segments"));
    connect(protocol, &SafetyProtocol::UdpCommunicationReady, this, record("udp"));
    connect(protocol, &SafetyProtocol::interlockReady, this, record("interlock"));
    connect(protocol, &SafetyProtocol::mutingReady, this, record("muting"));
    connect(protocol, &SafetyProtocol::generalSettingReady, this, record("general"));
    connect(protocol, &SafetyProtocol::areaSequenceReady, this, record("sequence"));
    connect(protocol, &SafetyProtocol::encoderInputReady, this, record("encoder"));
    connect(protocol, &SafetyProtocol::configurationIdReady, this, record("id"));
    QSignalSpy sensing(protocol, &SafetyProtocol::sensingSettingReady);

    QVERIFY(readSettings(harness));
    const QList<QByteArray> requests = harness.emulator.requestLog();
    QCOMPARE(requests.size(), 32);
    QCOMPARE(requests.first(), QByteArray("SR00"));
    // Positions 14 to 30 are the 17 encoder codes, 19 to 29 in hexadecimal. SR18 holds the
    // configuration id and is read after them at position 31, although its number is lower.
    QCOMPARE(requests.at(14), QByteArray("SR19"));
    QCOMPARE(requests.at(31), QByteArray("SR18"));
    // There are 32 replies but 11 entries: the encoder signal, for instance, comes once for its
    // whole group of requests, not once per reply.
    QCOMPARE(order, (QStringList{"reference", "sensing", "laser off", "segments", "udp",
                                 "interlock", "muting", "general", "sequence", "encoder", "id"}));
    // The signal carries a pointer to the protocol's own settings object, not a copy, so a
    // receiver sees later reads change it.
    QCOMPARE(sensing.first().first().value<SensingSetting *>(),
             protocol->settings()->sensingSetting());
    // Each decoder keeps its payload for the verification of writes.
    QCOMPARE(protocol->readBackData(), QByteArray("1A2B3C4D00000000"));
    QVERIFY(harness.emulator.protocolFaults().isEmpty());
}

// The payloads were written by hand and not by the protocol's own encoder. A mistake made the same
// way in encoding and decoding would pass a round trip but fails here.
void TestReadExchanges::handWrittenConfiguration()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    writeHandConfiguration(harness.emulator.state().image);
    QVERIFY(readSettings(harness));
    SafetyCatProtocol *protocol = harness.protocol;
    const SafetySensorSettings *settings = protocol->settings();

    QCOMPARE(settings->sensingSetting()->activeAreas(), 3);
    // Three active areas and the reference row make four rows. The sensing read alone sizes the
    // table, as this test does not call setUpAreas().
    QCOMPARE(protocol->areaModel()->rowCount(), 4);
    QVERIFY(!protocol->areaModel()->mutingEnabled());
    QCOMPARE(protocol->areaLimit(), 3);
    QCOMPARE(settings->sensingSetting()->areaInputDelay(), 2);
    QVERIFY(settings->nanoSegDisplaySetting()->enabled());
    QCOMPARE(settings->sensingSetting()->mutingHardwareInputUsed(), (QList<bool>{true, true}));

    // The counts come from block 01, which lists the protection counts of all the areas first and
    // then the warning counts. It starts with "020101", so area 1 has 2 protection regions and
    // areas 2 and 3 have 1 each.
    QCOMPARE(protocol->areaAt(1)->regionCount(RegionType::ProtectionRegion), 2);
    QCOMPARE(protocol->areaAt(1)->regionCount(RegionType::WarningRegion), 1);
    QCOMPARE(protocol->areaAt(3)->regionCount(RegionType::ProtectionRegion), 1);
    QCOMPARE(protocol->areaAt(1)->comment(), QStringLiteral("Zone \u00e9t\u00e9"));

    const UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    QCOMPARE(udp->ipAddress(), QStringLiteral("10.0.0.5"));
    QCOMPARE(udp->subnetMask(), QStringLiteral("255.0.0.0"));
    QCOMPARE(udp->gateway(), QStringLiteral("10.0.0.1"));

    // The mode follows from the second and third fields of each record: 01 01 gives 1, 01 00 gives
    // 0, 00 00 gives 2 and 00 01 gives 0. Two different pairs thus lead to mode 0.
    const QVector<int> modes{1, 0, 2, 0};
    for (int n = 0; n < 4; ++n)
        QCOMPARE(settings->interlockSetting(n)->startRestartMode(), modes.at(n));
    // Code 0x99 is in no map: kept as it came.
    QCOMPARE(settings->interlockSetting(5)->delay(), SafetyCommandGenerator::UnlistedCode + 0x99);

    QVector<AreaSequenceDestination> sequence = settings->areaSequenceSetting()->destination();
    QCOMPARE(sequence.size(), 2);
    QCOMPARE(sequence.at(0), AreaSequenceDestination(nullptr, 1, {3}, true));
    QCOMPARE(sequence.at(1), AreaSequenceDestination(nullptr, 3, {1}, true));

    QCOMPARE(settings->generalSetting()->configurationID(), QStringLiteral("0x0012ABCD"));
    QCOMPARE(settings->generalSetting()->configurationIDNotFull(), QStringLiteral("0x00ABCD"));
    // The hand-written blocks contain no product id, so this text comes from the image the
    // emulator starts with. It shows that blocks left alone are read as well.
    QCOMPARE(settings->generalSetting()->productID(), QStringLiteral("Emulated scanner"));
}

// A full round trip with two separate settings objects: "written" is the source, and
// protocol->settings() is filled by the read. Comparing the two would prove nothing if they were
// the same object.
void TestReadExchanges::writtenSettingsReadBack()
{
    // A settings set with a value other than the default in every field
    // that the layouts carry.
    SafetySensorSettings written;
    written.init();
    SensingSetting *sensing = written.sensingSetting();
    sensing->setMinimumDetectionWidth(70);
    sensing->setAreaInputDelay(3);
    sensing->setAuxOutput1(4);
    sensing->setAuxOutput2(5);
    // The two inputs get different values, and the interlock pair below is the reverse of this
    // one, so swapped inputs or swapped pairs would be noticed.
    sensing->setMutingHardwareInputUsed({true, false});
    sensing->setInterlockHardwareInputUsed({false, true});
    written.nanoSegDisplaySetting()->setEnabled(true);
    written.referenceMonitorSetting()->setEnabled(true);
    UdpCommunicationSetting *udp = written.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
    udp->setInterval(20);
    udp->setPortNumber(10941);
    udp->setIpAddress(QStringLiteral("172.16.0.9"));
    udp->setSubnetMask(QStringLiteral("255.255.0.0"));
    udp->setGateway(QStringLiteral("172.16.0.1"));
    GeneralSetting *general = written.generalSetting();
    general->setSlaveAddress(0x1234);
    general->setProductID(QStringLiteral("Presse \u00e9"));
    general->setDate(QStringLiteral("2026-12-14"));
    general->setUserName(QStringLiteral("Ren\u00e9"));
    general->setConfigurationID(QStringLiteral("0x0A0B0C0D"));
    general->setConfigurationIDNotFull(QStringLiteral("0x01020304"));
    // The values change from record to record, so that records stored in the wrong place do not
    // pass. Record 5, for example, is disabled, with restart mode 2 and delay 5.
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        written.interlockSetting(n)->setEnabled(n % 2 == 0);
        written.interlockSetting(n)->setStartRestartMode(n % 3);
        written.interlockSetting(n)->setDelay(n % 6);
        MutingSetting *muting = written.mutingSetting(n);
        // One enabled record out of the eight is enough for the area model to report muting as
        // enabled after the read.
        muting->setEnabled(n == 2);
        muting->setInputSequence(n);
        muting->setInputTimeDifference(n % 4);
        // Runs 3, 2, 1, 0 while the time difference above runs 0, 1, 2, 3. The two are never equal
        // within a record, so exchanging the fields would show.
        muting->setMaximumMutingPeriod(3 - n % 4);
        muting->setMaximumOverridePeriod(n % 3);
    }
    written.areaSequenceSetting()->setEnabled(true);
    // Both destinations refer to areas 1 and 2, the two that setUpAreas() creates below. The last
    // argument differs, so that both of its values make the trip.
    written.areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, 1, {2}, false),
                                                   AreaSequenceDestination(nullptr, 2, {1}, true)});
    EncoderInputSetting *encoder = written.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(false);
    encoder->setEncoderPulse(QList<int>{120, 130});
    encoder->setErrorTolerance(7);
    // Of the 32 patterns only two are filled: the first, and one further in to check the position.
    // They use different types, and negative speeds show that the sign survives.
    QVector<EncoderPatternSetting> patterns(32);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(2);
    patterns[0].setFromSpeed1(-300);
    patterns[0].setToSpeed1(400);
    patterns[5].setType(EncoderInput);
    patterns[5].setCheckIndepend(true);
    patterns[5].setFromSpeed2(-1500);
    patterns[5].setSpeeds({EncoderSpeedArgs(-500, 100, 1), EncoderSpeedArgs(100, 900, 2)});
    encoder->setPatterns(patterns);

    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    SafetyCatProtocol *protocol = harness.protocol;
    // The number of active areas is not set on "written"; the 2 expected after the read matches
    // the two areas created here.
    setUpAreas(harness, {1, 1});
    protocol->areaAt(1)->setComment(QStringLiteral("Entr\u00e9e"));
    const auto areas = protocol->collectAreas(2);
    // Runs over the whole enum, so each kind of parameter is written once. The image must hold 32
    // blocks afterwards, as many as a full read requests.
    for (int type = 0; type < SafetyCommandGenerator::TotalCount; ++type)
        protocol->enqueueCommand(protocol->commandGenerator()->parameterWriteCommand(
            SafetyCommandGenerator::SensorParamType(type), &written, areas, false));
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    QCOMPARE(harness.emulator.state().image.settings.size(), 32);

    // Clears the comment on this side, so that the text found at the end must come from the
    // scanner.
    protocol->areaAt(1)->setComment(QString());
    QVERIFY(readSettings(harness));
    const SafetySensorSettings *read = protocol->settings();
    const SensingSetting *readSensing = read->sensingSetting();
    QCOMPARE(readSensing->minimumDetectionWidth(), 70);
    QCOMPARE(readSensing->areaInputDelay(), 3);
    QCOMPARE(readSensing->activeAreas(), 2);
    QCOMPARE(readSensing->auxOutput1(), 4);
    QCOMPARE(readSensing->auxOutput2(), 5);
    QCOMPARE(readSensing->mutingHardwareInputUsed(), sensing->mutingHardwareInputUsed());
    QCOMPARE(readSensing->interlockHardwareInputUsed(), sensing->interlockHardwareInputUsed());
    QVERIFY(read->nanoSegDisplaySetting()->enabled());
    QVERIFY(read->referenceMonitorSetting()->enabled());
    const UdpCommunicationSetting *readUdp = read->udpCommunicationSetting();
    QCOMPARE(readUdp->enabled(), true);
    QCOMPARE(readUdp->communicationMode(), udp->communicationMode());
    QCOMPARE(readUdp->communicationData(), udp->communicationData());
    QCOMPARE(readUdp->interval(), 20);
    QCOMPARE(readUdp->portNumber(), 10941);
    QCOMPARE(readUdp->ipAddress(), udp->ipAddress());
    QCOMPARE(readUdp->subnetMask(), udp->subnetMask());
    QCOMPARE(readUdp->gateway(), udp->gateway());
    const GeneralSetting *readGeneral = read->generalSetting();
    QCOMPARE(readGeneral->slaveAddress(), 0x1234);
    QCOMPARE(readGeneral->productID(), general->productID());
    QCOMPARE(readGeneral->date(), general->date());
    QCOMPARE(readGeneral->userName(), general->userName());
    QCOMPARE(readGeneral->configurationID(), general->configurationID());
    QCOMPARE(readGeneral->configurationIDNotFull(), general->configurationIDNotFull());
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        QCOMPARE(read->interlockSetting(n)->enabled(), written.interlockSetting(n)->enabled());
        QCOMPARE(read->interlockSetting(n)->startRestartMode(),
                 written.interlockSetting(n)->startRestartMode());
        QCOMPARE(read->interlockSetting(n)->delay(), written.interlockSetting(n)->delay());
        const MutingSetting *readMuting = read->mutingSetting(n);
        const MutingSetting *writtenMuting = written.mutingSetting(n);
        QCOMPARE(readMuting->enabled(), writtenMuting->enabled());
        QCOMPARE(readMuting->inputSequence(), writtenMuting->inputSequence());
        QCOMPARE(readMuting->inputTimeDifference(), writtenMuting->inputTimeDifference());
        QCOMPARE(readMuting->maximumMutingPeriod(), writtenMuting->maximumMutingPeriod());
        QCOMPARE(readMuting->maximumOverridePeriod(), writtenMuting->maximumOverridePeriod());
    }
    QVERIFY(protocol->areaModel()->mutingEnabled());
    QCOMPARE(read->areaSequenceSetting()->isEnabled(), true);
    QCOMPARE(read->areaSequenceSetting()->destination(),
             written.areaSequenceSetting()->destination());
    const EncoderInputSetting *readEncoder = read->encoderInputSetting();
    QCOMPARE(readEncoder->enabled(), true);
    QCOMPARE(readEncoder->hardwareInputUsed(), false);
    QCOMPARE(readEncoder->encoderPulse(), encoder->encoderPulse());
    QCOMPARE(readEncoder->errorTolerance(), 7);
    // Just the two patterns that were filled are compared, and of those the fields that were set.
    const QVector<EncoderPatternSetting> readPatterns = readEncoder->patterns();
    QCOMPARE(readPatterns.at(0).type(), StaticInput);
    QCOMPARE(readPatterns.at(0).staticArea(), 2);
    QCOMPARE(readPatterns.at(0).fromSpeed1(), -300);
    QCOMPARE(readPatterns.at(0).toSpeed1(), 400);
    QCOMPARE(readPatterns.at(5).type(), EncoderInput);
    QVERIFY(readPatterns.at(5).checkIndepend());
    QCOMPARE(readPatterns.at(5).fromSpeed2(), -1500);
    QCOMPARE(readPatterns.at(5).speeds(), patterns.at(5).speeds());
    QCOMPARE(protocol->areaAt(1)->comment(), QStringLiteral("Entr\u00e9e"));
    // Not carried by the layouts: the laser-off flag (always sent as 0),
    // the reference tolerance and response time (they travel with the
    // reference zone), and the record fields that are the application's
    // own (visibility, limits, the scanner's model and versions).
    QVERIFY(harness.emulator.protocolFaults().isEmpty());
}

void TestReadExchanges::referenceZonesOnlyWithMonitoring_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<bool>("referenceRegion");
    QTest::newRow("monitoring off") << false << true;
    QTest::newRow("monitoring on") << true << true;
    // A zone for a region that is not there stores nothing.
    QTest::newRow("monitoring on, no reference region") << true << false;
}

// The emulator holds reference zones in each row, so a difference in the result comes from what
// the protocol asks for and where it puts it, not from missing data.
void TestReadExchanges::referenceZonesOnlyWithMonitoring()
{
    QFETCH(bool, monitoring);
    QFETCH(bool, referenceRegion);
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1});
    // The raw pointer stays usable as long as the model keeps row 0, and nothing below resizes the
    // table.
    AreaObject *referenceArea = protocol->areaAt(0).data();
    // Brings the region to the state the row asks for, whether or not the model has created one of
    // its own.
    if (referenceRegion && !referenceArea->regionObject(RegionType::ReferenceRegion, 0))
        referenceArea->addRegion(RegionType::ReferenceRegion);
    if (!referenceRegion && referenceArea->regionObject(RegionType::ReferenceRegion, 0))
        referenceArea->removeRegion(RegionType::ReferenceRegion, 0);
    ConfigurationImage &image = harness.emulator.state().image;
    // The centre zone has its own header of six digits in place of the usual eight. Its "0064" is
    // the tolerance, 100, checked at the end. In the point for step 3, the bit 0x8000 is the
    // control flag and the remaining 800 is the distance.
    image.referenceZones[0] = "006401" + zoneWithPoints({{3, 0x8000 | 800}}).mid(8);
    // The two edge zones have other distances at the same step. The region must still show 800
    // afterwards, so the edges may not overwrite the centre line.
    image.referenceZones[1] = zoneWithPoints({{3, 700}}).mid(8);
    image.referenceZones[2] = zoneWithPoints({{3, 900}}).mid(8);
    // Sets the flag directly, because this test reads no settings that could switch it.
    protocol->setReferenceMonitorFlag(monitoring);
    QSignalSpy completed(protocol, &SafetyProtocol::referenceAreaReadCompleted);
    QSignalSpy zones(protocol, &SafetyProtocol::zoneReadReady);

    protocol->readAllZones();
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    const QList<QByteArray> log = harness.emulator.requestLog();
    QCOMPARE(requestsStartingWith(log, "RR"),
             monitoring ? (QList<QByteArray>{"RR00", "RR01", "RR02"}) : QList<QByteArray>());
    QCOMPARE(requestsStartingWith(log, "PR"), QList<QByteArray>{"PR0000"});
    // One protection zone, and with monitoring three reference zones more. The signal is expected
    // for the reference zones even when there is no region to store them in.
    QCOMPARE(zones.size(), monitoring ? 4 : 1);
    QCOMPARE(completed.size(), monitoring ? 1 : 0);
    const RegionObject *reference = referenceArea->regionObject(RegionType::ReferenceRegion, 0);
    QCOMPARE(reference != nullptr, referenceRegion);
    if (!reference)
        return;
    // With monitoring off the distance stays 0, although the emulator would have had 800 to give.
    QCOMPARE(reference->regionPoint(3).distance, monitoring ? 800 : 0);
    if (monitoring) {
        QCOMPARE(reference->tolerance(), 100);
        QVERIFY(reference->regionPoint(3).control);
    }
}

// A zone's number is its position among the regions of the areas in use, and nothing in the
// settings says which area it belongs to. Here area 1 takes zones 0 and 1, area 2 is switched off,
// and area 3 takes zone 2.
void TestReadExchanges::zonesPlacedByCounting()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {2, 1, 1});
    protocol->areaModel()->setEnabled(2, false);
    harness.emulator.state().image.zones[ConfigurationImage::Protection] = {
        {0, zoneWithPoints({{0, 1000}})},
        {1, zoneWithPoints({{0, 1100}})},
        {2, zoneWithPoints({{0, 0x8000}, {1, 0x81F4}})},
    };
    protocol->readAllZones();
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    // The first three digits are the zone number, so "PR0010" asks for zone 1. There is no fourth
    // request, as the region of the disabled area does not count.
    QCOMPARE(requestsStartingWith(harness.emulator.requestLog(), "PR"),
             (QList<QByteArray>{"PR0000", "PR0010", "PR0020"}));
    // The index has moved on once per zone placed, so it ends at 3, the number a further zone
    // would have.
    QCOMPARE(protocol->protectionZoneIndex(), 3);
    QCOMPARE(
        protocol->areaAt(1)->regionObject(RegionType::ProtectionRegion, 1)->regionPoint(0).distance,
        1100);
    // Area 2 is not in use: zone 2 is area 3's first region.
    const RegionObject *landed = protocol->areaAt(3)->regionObject(RegionType::ProtectionRegion, 0);
    // Point 0 was sent as 0x8000, the control flag with distance 0, and the flag is dropped when
    // there is no distance. Point 1 was sent as 0x81F4: 0x8000 is the flag and 0x1F4 is 500.
    QCOMPARE(landed->regionPoint(0).distance, 0);
    QVERIFY(!landed->regionPoint(0).control);
    QCOMPARE(landed->regionPoint(1).distance, 500);
    QVERIFY(landed->regionPoint(1).control);
    QCOMPARE(
        protocol->areaAt(2)->regionObject(RegionType::ProtectionRegion, 0)->regionPoint(0).distance,
        0);
}

// The second payload is as long as a full block of counts: 2 + 1054 = 1056 digits, which is three
// columns of 176 areas with two digits each.
void TestReadExchanges::zoneCountsStartOverWhenTheAreasChange_data()
{
    QTest::addColumn<bool>("sensing");
    QTest::addColumn<QByteArray>("payload");
    // No areas in use: the table keeps the reference row only.
    QTest::newRow("sensing read") << true << QByteArray(64, '0');
    // Area 1 keeps 1 protection region, the others none.
    QTest::newRow("area counts") << false << QByteArray("01") + QByteArray(1054, '0');
}

// Zones read earlier counted regions that a settings read may take away.
void TestReadExchanges::zoneCountsStartOverWhenTheAreasChange()
{
    QFETCH(bool, sensing);
    QFETCH(QByteArray, payload);
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    SafetyCatProtocol *protocol = harness.protocol;
    // Four regions in all, 2 + 1 + 1, so reading the four zones moves the zone index to 4.
    setUpAreas(harness, {2, 1, 1});
    harness.emulator.state().image.zones[ConfigurationImage::Protection] = {
        {0, zoneWithPoints({{0, 1000}})},
        {1, zoneWithPoints({{0, 1100}})},
        {2, zoneWithPoints({{0, 1200}})},
        {3, zoneWithPoints({{0, 1300}})},
    };
    protocol->readAllZones();
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    QCOMPARE(protocol->protectionZoneIndex(), 4);

    // The slots are called directly, as if a reply had come. They finish before they return, so no
    // wait is needed before the checks.
    if (sensing)
        protocol->onSensingReadCommandReady(payload);
    else
        protocol->onAreaCountReadCommandReady(payload);

    // Counts the regions that are left, from row 1 on to pass over the reference row: none after
    // the sensing payload and 1 after the area counts. The old index of 4 would now point past the
    // last region, hence the restart at 0.
    int regions = 0;
    for (int row = 1; row < protocol->areaCount(); ++row)
        regions += protocol->areaAt(row)->regionCount(RegionType::ProtectionRegion);
    QVERIFY(regions < 4);
    QCOMPARE(protocol->protectionZoneIndex(), 0);
    QCOMPARE(protocol->warningZoneIndex(), 0);
    QCOMPARE(protocol->mutingZoneIndex(), 0);
}

// A muting region alone does not cause a read; a muting record must be enabled as well. The first
// half has just the region, the second half has both.
void TestReadExchanges::noMutingReadsWithoutMutingRecord()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1});
    SafetySensorSettings *settings = protocol->settings();
    protocol->setMutingSettings(settings->mutingSettings());
    // Has to come after setMutingSettings(), which sets the areas' muting to match the records and
    // would switch it off again.
    protocol->areaAt(1)->setMutingEnabled(true);
    QCOMPARE(protocol->areaAt(1)->regionCount(RegionType::MutingRegion), 1);

    protocol->readAllZones();
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    QVERIFY(requestsStartingWith(harness.emulator.requestLog(), "MR").isEmpty());

    settings->mutingSetting(3)->setEnabled(true);
    // Enabling the record changes the settings object alone. This call makes the protocol take
    // notice of it before the next zone read.
    protocol->setMutingSettings(settings->mutingSettings());
    harness.emulator.clearRequestLog();
    protocol->readAllZones();
    QVERIFY(harness.waitFor([&] { return protocol->queuesEmpty(); }));
    QCOMPARE(requestsStartingWith(harness.emulator.requestLog(), "MR"),
             QList<QByteArray>{"MR0000"});
}

void TestReadExchanges::monitoringAtTheScannersPace()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    MeasurementScript &script = harness.emulator.state().measurement;
    script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
    // 0xFFFF is the largest four-digit value. It must arrive as 65535 in the measured ranges,
    // neither cut off nor turned negative.
    script.ranges[0] = 0xFFFF;
    script.encoderSpeed = -100;
    script.lastErrorNumber = 0xC0;
    SafetyCatProtocol *protocol = harness.protocol;
    constexpr int scans = 25;
    QList<MeasurementResponse> responses;
    QList<SafetyData::SafetyOperatingStatus> statuses;
    connect(
        protocol, &SafetyProtocol::sensorDataReady, this,
        [&](const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status) {
            responses.append(response);
            statuses.append(status);
            // As the sensor object does: the next request from inside
            // the handling of each reply.
            if (responses.size() < scans)
                protocol->requestSensorData();
        });
    // Starts the chain. The handler above sends the other 24 requests, one for each reply until
    // the 25th, so exactly 25 are expected.
    protocol->requestSensorData();
    QVERIFY(harness.waitFor([&] { return responses.size() == scans; }));
    QVERIFY(harness.passMarker());
    QCOMPARE(responses.size(), scans);
    // Having 25 replies would not show a request too many, so the log is counted once passMarker()
    // has returned.
    QCOMPARE(
        requestsStartingWith(EmulatorMarker::ahead(harness.emulator.requestLog()), "AR").size(),
        scans);
    QCOMPARE(responses.last().ranges.size(), 1081);
    QCOMPARE(responses.last().ranges.at(0), 65535);
    QCOMPARE(responses.last().ranges.at(1), 3000);
    QVERIFY(responses.last().rangesValid);
    QCOMPARE(statuses.first().encoderSpeed, -100);
    // The script's 0xC0 is expected as error number 0 in the status, not as 192.
    QCOMPARE(statuses.first().lastErrorNumber, 0);
    QCOMPARE(statuses.first().ossdStatus.mid(0, 3), (QList<bool>{true, true, false}));
    // The emulator's timestamp goes up by one per scan, so 25 scans lie 24 apart. A lost or
    // doubled scan would change the difference.
    QCOMPARE(statuses.last().timestamp - statuses.first().timestamp, qint64(scans - 1));
}

void TestReadExchanges::logs()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    LogScript &logs = harness.emulator.state().logs;
    logs.currentErrors = {0x12};
    logs.pastErrors = {0x34, 0x41};
    // More entries than the log can hold, each with its own time. Of the 35, the first six fall
    // out, and entries 6 to 34 remain.
    for (int i = 0; i < 35; ++i) {
        DetectionEntry entry;
        entry.areaNumber = 1 + i % 4;
        entry.steps = {7, 0, 0, 0, 0};
        entry.time = quint32(i);
        logs.detections.append(entry);
    }
    SafetyCatProtocol *protocol = harness.protocol;
    // Each raw time is multiplied by this factor, so entry 6 is expected at 60 and entry 34 at
    // 340.
    protocol->setTimestampMultiple(10);
    QSignalSpy errors(protocol, &SafetyProtocol::errorLogReady);
    QSignalSpy detections(protocol, &SafetyProtocol::detectionLogReady);
    // Both requests are made without waiting in between. The wait below needs both signals, since
    // the second reply comes after the first has been handled.
    protocol->requestErrorLogRead();
    protocol->requestDetectionLogRead();
    QVERIFY(harness.waitFor([&] { return errors.size() == 1 && detections.size() == 1; }));

    const ErrorLogData errorLog = errors.first().first().value<ErrorLogData>();
    // List 0 holds the current errors and list 1 the past ones. The numbers are shown 64 higher
    // than the scanner sends them: 0x12 is 18 and becomes 82, 0x41 is 65 and becomes 129.
    QCOMPARE(errorLog.errorLists.value(0).size(), 1);
    QCOMPARE(errorLog.errorLists.value(0).first().errorNumber, 0x12 + 64);
    QCOMPARE(errorLog.errorLists.value(1).size(), 2);
    QCOMPARE(errorLog.errorLists.value(1).last().errorNumber, 0x41 + 64);
    QVERIFY(errorLog.updateTime.isValid());

    const auto detected = detections.first().first().value<QVector<DetectionLogData>>();
    // The ring keeps the newest 29, oldest first.
    QCOMPARE(detected.size(), 29);
    QCOMPARE(detected.first().timestamp, qint64(6 * 10));
    QCOMPARE(detected.last().timestamp, qint64(34 * 10));
    QCOMPARE(detected.last().areaNumber, 1 + 34 % 4);
    QCOMPARE(detected.first().steps.value(0), 7);
}

// Builds the image and loads it again with the same protocol object. No connection is made, as
// nothing here is sent to a scanner.
void TestReadExchanges::transferImageOfTheProtocol()
{
    ProtocolHarness harness;
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1});
    protocol->setSdCardInfo({"SN00001", "pass0001"});
    SafetyProtocolFormat codec;
    // The protocol hands over bare payloads and leaves the framing to this function, which wraps
    // each one and joins the frames in the order given.
    const auto frames = [&codec](const QList<QByteArray> &payloads) {
        QByteArray joined;
        for (const QByteArray &payload : payloads)
            joined += codec.wrap(payload);
        return joined;
    };
    const auto devices = [](const QList<QByteArray> &info) {
        return TransferImageFormat::deviceRecords({{info.value(0), info.value(1)}});
    };
    QList<QByteArray> sent;
    // Keeps a copy of the payloads passed to the callback, to compare their number with the frames
    // found after loading.
    const QByteArray image = protocol->buildTransferImage(
        [&](const QList<QByteArray> &payloads) {
            sent = payloads;
            return frames(payloads);
        },
        devices, false);
    QVERIFY(!image.isEmpty());
    const SDCardSettings loaded = protocol->loadSdCardData(image);
    QCOMPARE(loaded.devices, (QVector<TransferImageFormat::Device>{{"SN00001", "pass0001"}}));
    // The loaded list has one frame fewer than there were payloads. It begins with the flash
    // start, FS00, and ends with the confirmed flash end, FE01.
    QCOMPARE(loaded.frames.size(), sent.size() - 1);
    QCOMPARE(loaded.frames.first(), codec.wrap("FS00"));
    QCOMPARE(loaded.frames.last(), codec.wrap("FE01"));
    QCOMPARE(protocol->makeVersionCommand(), QByteArray("VX100") + QByteArray(10, '0'));

    QList<QByteArray> parameters;
    protocol->buildParameterCommands(
        [&](const QList<QByteArray> &payloads) {
            parameters = payloads;
            return frames(payloads);
        },
        protocol->settings(), protocol->collectAreas(1));
    // One fewer than the 32 blocks that a full read of the settings fetches.
    QCOMPARE(parameters.size(), 31);
}

void TestReadExchanges::areaCountsAreOneChangePerArea()
{
    ProtocolHarness harness;
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1, 2});
    // Area 1 gets 3 protection and 44 warning regions and skips 2 scans;
    // area 2 keeps what it has.
    QByteArray payload;
    // The payload goes column by column: the protection counts of all the areas, then the warning
    // counts, then the scans to skip. Areas past the second get 0 from value(). The 44 is written
    // as "2c", so the decoder has to accept lower case digits.
    const QVector<QVector<int>> columns = {{3, 2}, {44, 0}, {2, 0}};
    for (const QVector<int> &column : columns) {
        for (int area = 1; area <= AreaSettingReplyDecoder::CarriedAreaCount; ++area)
            payload += QByteArray::number(column.value(area - 1), 16).rightJustified(2, '0');
    }
    const QSharedPointer<AreaObject> first = protocol->areaAt(1);
    const QSharedPointer<AreaObject> second = protocol->areaAt(2);
    const QString secondText = second->content();
    // The spies are created after setUpAreas(), so the changes made there are not counted.
    QSignalSpy firstChanged(first.data(), &AreaObject::areaChanged);
    QSignalSpy secondChanged(second.data(), &AreaObject::areaChanged);

    protocol->onAreaCountReadCommandReady(payload);

    QCOMPARE(first->regionCount(RegionType::ProtectionRegion), 3);
    QCOMPARE(first->regionCount(RegionType::WarningRegion), 44);
    QCOMPARE(first->scanSkipCount(), 2);
    // Dozens of regions are added to area 1, but its listeners are told once, when all the new
    // counts are in place.
    QCOMPARE(firstChanged.count(), 1);
    // The scanner's copies keep no undo history: no text is written for one.
    QVERIFY(first->undoStates().isEmpty());
    // The payload gives area 2 the counts it already has, so no change may be reported and its
    // text must stay the same.
    QCOMPARE(secondChanged.count(), 0);
    QCOMPARE(second->content(), secondText);
}

// The payloads are empty, not hexadecimal, or far too short. Each slot has to return normally, and
// the checks at the end show what must remain intact.
void TestReadExchanges::shortPayloadsThroughTheSlots()
{
    ProtocolHarness harness;
    SafetyCatProtocol *protocol = harness.protocol;
    setUpAreas(harness, {1, 1});
    QSignalSpy encoder(protocol, &SafetyProtocol::encoderInputReady);
    QSignalSpy scans(protocol, &SafetyProtocol::sensorDataReady);
    for (const QByteArray &payload : {QByteArray(), QByteArray("zz"), QByteArray("01FE")}) {
        protocol->onAreaCountReadCommandReady(payload);
        protocol->onCommentReadCommandReady(payload, 0);
        protocol->onUdpReadCommandReady(payload);
        protocol->onSlaveAddressCommandReady(payload);
        protocol->onInterlockReadCommandReady(payload);
        protocol->onMutingReadCommandReady(payload);
        protocol->onProjInfoReadCommandReady(payload, 0);
        protocol->onAreaSeqReadCommandReady(payload);
        protocol->onConfigurationIdReadCommandReady(payload);
        // These 18 calls with different types give one encoderInputReady per round, which is why
        // three are expected after the three payloads.
        for (int type = 0; type <= 17; ++type)
            protocol->onEncoderReadCommandReady(payload, type);
        protocol->onRespTimeReadCommandDone(payload);
        ZoneDataArgs zone;
        zone.header = payload;
        zone.points = payload;
        protocol->onProtectionZoneReadDone(zone);
        protocol->onReferenceZoneReadDone(zone);
        protocol->fetchSensorReadData(payload);
        protocol->onError02ReadCommandDone(payload);
        protocol->fetchDetectionLogData(payload);
        // Comes last for two reasons. It reduces the table to the reference row, so in the first
        // round the slots above still run with two areas present. It is also the last to store its
        // payload, which readBackData() must then return.
        protocol->onSensingReadCommandReady(payload);
        QCOMPARE(protocol->readBackData(), payload);
        QCOMPARE(protocol->areaModel()->rowCount(), 1); // no active area read
    }
    QCOMPARE(encoder.size(), 3);
    // A measurement reply is reported even if it cannot be decoded, with an empty list of ranges.
    // Receivers must therefore check the list before they use it.
    QCOMPARE(scans.size(), 3);
    QVERIFY(scans.last().first().value<MeasurementResponse>().ranges.isEmpty());
    // Short payloads must not shorten the list of records: all eight are still there for code that
    // goes through them by index.
    QCOMPARE(protocol->settings()->interlockSettingCount(), 8);
}

ZW_TEST_MAIN(TestReadExchanges)
#include "tst_readexchanges.moc"
