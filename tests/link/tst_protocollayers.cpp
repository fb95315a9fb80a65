/*
 * Checks how the protocol object passes on what lies below it: a dispatcher's signals become the
 * protocol's own signals, error codes become named reports, and write echoes are kept for later
 * comparison. In the tests that need no connection, a bare SafetyCatProtocol gets a dispatcher
 * through setCommand(), the test emits a dispatcher signal or feeds raw bytes by hand, and signal
 * spies show what came out. singleRequests() goes the whole way instead, from a request method
 * through an emulated scanner and back to the finishing signal. The command generator is a
 * separate part that has to be created before a request can be built.
 */
#include "safetycatcommnadgenerator.h"
#include "support_protocolharness.h"
#include "testprogram.h"

#include <QJsonArray>
#include <QMetaType>
#include <QSignalSpy>
#include <QTest>

namespace {

// The built protocol with a few of its decoders overridden, to show that
// dispatcher signals and string-based calls reach the last layer's code.
class RecordingProtocol : public SafetyCatProtocol
{
    Q_OBJECT

public:
    using SafetyCatProtocol::SafetyCatProtocol;

    // Neither this override nor the two below call the base class, so no payload is decoded. That
    // is why a test may pass free text such as "abc" where a real settings payload would stand.
    void onSensingReadCommandReady(const QByteArray &data) override
    {
        calls.append("sensing " + data);
    }
    void onProtectionZoneReadDone(const ZoneDataArgs &args) override
    {
        calls.append("protection zone " + QByteArray::number(args.areaNumber));
    }
    // The type is an enum and is written as its number, so type 64 with the data "text" is
    // recorded as "comment 64 text".
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType type) override
    {
        calls.append("comment " + QByteArray::number(type) + " " + data);
    }

    // One list for all three overrides, in order of arrival, so a single comparison checks both
    // the contents and the order of the calls.
    QList<QByteArray> calls;
};

} // namespace

// The layers above the engine: dispatcher wiring, single requests, error
// names and write confirmations.
class TestProtocolLayers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots as test functions in the order of declaration. A slot ending in
    // _data is not a test: it fills the table of rows for the slot of the same name without the
    // suffix, which then runs once per row.
    void registersAreaTypesOnFirstUse();
    void setCommandWithoutDispatcher();
    void secondDispatcherReplacesFirst();
    void reactionsReachBuiltLayer();
    void formatErrorNames_data();
    void formatErrorNames();
    void commandErrorNames_data();
    void commandErrorNames();
    void settingWriteConfirmations_data();
    void settingWriteConfirmations();
    void referenceWriteConfirmation_data();
    void referenceWriteConfirmation();
    void zoneWriteConfirmations();
    void singleRequests_data();
    void singleRequests();
    void requestsNeedGenerator();
    void mutingSettingsSwitchAreas_data();
    void mutingSettingsSwitchAreas();
    void areaModelAccess();
};

// Looks the types up by name, as a queued call does with its argument types. A protocol is built
// first because the registration is expected from its construction.
void TestProtocolLayers::registersAreaTypesOnFirstUse()
{
    SafetyCatProtocol protocol;
    QVERIFY(QMetaType::type("FromAreaType") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("EncoderParameterType") != QMetaType::UnknownType);
    QCOMPARE(protocol.versionType(), 0);
    // The constructor creates no generator. requestsNeedGenerator() builds on this state to show
    // that requests are refused.
    QVERIFY(protocol.commandGenerator() == nullptr);
    protocol.createCommandGenerator();
    QVERIFY(protocol.commandGenerator() != nullptr);
    // As a QObject child the generator is deleted together with the protocol, so the caller must
    // not delete it.
    QCOMPARE(protocol.commandGenerator()->parent(), &protocol);
}

// A null dispatcher is a permitted argument: the protocol then has no command object but still has
// to receive and check frames.
void TestProtocolLayers::setCommandWithoutDispatcher()
{
    SafetyCatProtocol protocol;
    // QOverload picks the three-argument form of errorDetected. In the spy's records, argument 0
    // is the name of the error, 1 the header and data, and 2 a further byte string.
    QSignalSpy named(&protocol, QOverload<QString, ReceivedEventArgs, QByteArray>::of(
                                    &SafetyProtocol::errorDetected));
    QSignalSpy errors(&protocol, &SafetyProtocol::error);
    protocol.setCommand(nullptr);
    QVERIFY(protocol.command() == nullptr);

    // The codec is wired all the same: a corrupt frame is named.
    QByteArray corrupt = ProtocolHarness::frame("NM0000");
    // Swaps the character for one that surely differs: '0' becomes '1', anything else becomes '0'.
    // Writing a fixed character could leave the frame unchanged, and so valid, whenever the
    // checksum happened to hold it already.
    corrupt[corrupt.size() - 2] = corrupt.at(corrupt.size() - 2) == '0' ? '1' : '0';
    protocol.ondataRecived(corrupt);
    QCOMPARE(named.count(), 1);
    QCOMPARE(named.at(0).at(0).toString(), QStringLiteral("CRCError"));
    QVERIFY(errors.count() >= 1);

    // A reply with no dispatcher to take it is a bad reply.
    protocol.ondataRecived(ProtocolHarness::frame("NM0000"));
    // The failures add up: one for the corrupt frame and one for the intact frame that nobody
    // could take.
    QCOMPARE(protocol.receptionFailures(), 2);
}

// setCommand() has to cut the connections of the dispatcher it replaces. The same three signals
// are emitted by the old dispatcher and then by the new one, and just the second set may come
// through.
void TestProtocolLayers::secondDispatcherReplacesFirst()
{
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand first;
    SafetyCatProtocolCommand second;
    protocol.setCommand(&first);
    protocol.setCommand(&second);
    QCOMPARE(protocol.command(), &second);
    QSignalSpy shifted(&protocol, &SafetyProtocol::normalModeShifted);
    QSignalSpy wrote(&protocol, &SafetyProtocol::sensingSettingWrote);
    QSignalSpy zoneFailed(&protocol, &SafetyProtocol::areasWriteFailed);
    QSignalSpy named(&protocol, QOverload<QString, ReceivedEventArgs, QByteArray>::of(
                                    &SafetyProtocol::errorDetected));

    emit first.normalModeCommandDone();
    // The second field is the sub code. "00" is the code that settingWriteConfirmations_data()
    // lists for sensingSettingWrote, the signal spied on here.
    emit first.settingWriteCommandDone({"", "00", "", "x", ""});
    emit first.areaWriteCommanderrorDetected();
    // Counts cannot be negative, so a sum of 0 means that each of the three is 0.
    QCOMPARE(shifted.count() + wrote.count() + zoneFailed.count(), 0);

    emit second.normalModeCommandDone();
    emit second.settingWriteCommandDone({"", "00", "", "x", ""});
    emit second.areaWriteCommanderrorDetected();
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(wrote.count(), 1);
    QCOMPARE(zoneFailed.count(), 1);

    // The codec's reports go out once, not once per dispatcher.
    protocol.ondataRecived(QByteArrayLiteral("\x02\x03"));
    QCOMPARE(named.count(), 1);
}

// Reaches the overridden methods in three ways: through dispatcher signals, through a direct call
// by name and through a queued call by name.
void TestProtocolLayers::reactionsReachBuiltLayer()
{
    RecordingProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    // Setting the same dispatcher again must not connect it twice, or "sensing abc" would stand in
    // the list two times.
    protocol.setCommand(&command);

    emit command.geneSettingReadCommandDone("abc");
    ZoneDataArgs zone;
    zone.areaNumber = 7;
    emit command.protectionZoneReadDone(zone);
    // invokeMethod() returns false if no invokable method matches the name and argument types, so
    // the check also guards the method's signature. Caller and protocol share a thread, so the
    // call has finished when the line is done.
    QVERIFY(QMetaObject::invokeMethod(&protocol, "onCommentReadCommandReady",
                                      Q_ARG(QByteArray, "text"), Q_ARG(FromAreaType, 64)));
    // The queued call copies its argument into an event and runs when the event loop next turns,
    // which is why its entry is the last one expected.
    QVERIFY(QMetaObject::invokeMethod(&protocol, "onSensingReadCommandReady", Qt::QueuedConnection,
                                      Q_ARG(QByteArray, "queued")));
    // QTRY_COMPARE lets the event loop run until the lists agree or its time is up. A plain
    // QCOMPARE would find three entries, as the queued call would not have run yet.
    QTRY_COMPARE(protocol.calls, QList<QByteArray>({"sensing abc", "protection zone 7",
                                                    "comment 64 text", "sensing queued"}));
}

// The last row takes a number without a name: the report is still expected to go out, with an
// empty name.
void TestProtocolLayers::formatErrorNames_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("header");
    QTest::newRow("stx") << 1 << "STXLackError";
    QTest::newRow("crc") << 2 << "CRCError";
    QTest::newRow("size") << 3 << "CommandSizeError";
    QTest::newRow("min") << 4 << "CommandMinError";
    QTest::newRow("unknown") << 7 << "";
}

void TestProtocolLayers::formatErrorNames()
{
    QFETCH(int, error);
    QFETCH(QString, header);
    SafetyCatProtocol protocol;
    QSignalSpy named(&protocol, QOverload<QString, ReceivedEventArgs, QByteArray>::of(
                                    &SafetyProtocol::errorDetected));
    // Code 0 stands for no error and must stay silent. Testing it first, on the same spy, makes
    // sure that the count of 1 further down belongs to the second call.
    protocol.onFormatErrorDetected(SafetyProtocolFormat::FormatErrorType(0), "0010NM00");
    QCOMPARE(named.count(), 0);
    protocol.onFormatErrorDetected(SafetyProtocolFormat::FormatErrorType(error), "0010NM00");
    QCOMPARE(named.count(), 1);
    QCOMPARE(named.at(0).at(0).toString(), header);
    const auto args = named.at(0).at(1).value<ReceivedEventArgs>();
    // When the start byte is missing, the eight header characters are replaced by eight asterisks;
    // for the other errors the header is passed on as it came.
    QCOMPARE(args.header, error == SafetyProtocolFormat::STXLackError ? QByteArray("********")
                                                                      : QByteArray("0010NM00"));
    QVERIFY(args.data.isEmpty());
    QVERIFY(named.at(0).at(2).toByteArray().isEmpty());
}

// Unlike the format errors, code 0 is a real error here. "No error" therefore has its own enum
// value, which the test passes by name.
void TestProtocolLayers::commandErrorNames_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("header");
    QTest::newRow("status") << 0 << "StatusError";
    QTest::newRow("length") << 1 << "CommandLengthError";
    QTest::newRow("parameter") << 2 << "ParameterWrong";
    QTest::newRow("area crc") << 3 << "MismatchAreaCrc";
    QTest::newRow("sub-header") << 4 << "UnknownSubHeader";
    QTest::newRow("command") << 5 << "UnknownCommand";
    QTest::newRow("out of range") << 7 << "";
}

void TestProtocolLayers::commandErrorNames()
{
    QFETCH(int, error);
    QFETCH(QString, header);
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    QSignalSpy named(&protocol, QOverload<QString, ReceivedEventArgs, QByteArray>::of(
                                    &SafetyProtocol::errorDetected));
    // NoError must produce no report, even with a complete set of arguments.
    emit command.errorDetected(SafetyProtocolCommand::NoError, {"NM", "00"}, "99");
    QCOMPARE(named.count(), 0);
    emit command.errorDetected(SafetyProtocolCommand::CommandErrorType(error), {"NM", "0099"},
                               "99");
    QCOMPARE(named.count(), 1);
    QCOMPARE(named.at(0).at(0).toString(), header);
    const auto args = named.at(0).at(1).value<ReceivedEventArgs>();
    // Header and data are compared joined together, so the test accepts any split of "NM" and
    // "0099" between the two.
    QCOMPARE(args.header + args.data, QByteArray("NM0099"));
    QCOMPARE(named.at(0).at(2).toByteArray(), QByteArray("99"));
}

// The signal column has three meanings: the text of the one signal expected, an empty string for a
// code that is accepted silently (02 and 18), or the word "unknown" for a code that must be
// reported as an error.
void TestProtocolLayers::settingWriteConfirmations_data()
{
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<QByteArray>("signal");

    // Keeping the SIGNAL() texts as QByteArray lets the test compare them by content. Two bare
    // character pointers would be compared by address.
    const QByteArray general = SIGNAL(generalSettingAndAreaInfoWrote());
    const QByteArray encoder = SIGNAL(encoderInputSettingWrote());
    QTest::newRow("00") << QByteArray("00") << QByteArray(SIGNAL(sensingSettingWrote()));
    QTest::newRow("01") << QByteArray("01") << general;
    QTest::newRow("02") << QByteArray("02") << QByteArray();
    QTest::newRow("03") << QByteArray("03") << general;
    QTest::newRow("04") << QByteArray("04") << QByteArray(SIGNAL(interlockSettingWrote()));
    QTest::newRow("06") << QByteArray("06") << QByteArray(SIGNAL(mutingSettingWrote()));
    QTest::newRow("07") << QByteArray("07") << general;
    for (const char *comment : {"08", "09", "0A", "0B", "0C", "0D"})
        QTest::newRow(comment) << QByteArray(comment) << general;
    QTest::newRow("10") << QByteArray("10") << QByteArray(SIGNAL(areaSequenceSettingWrote()));
    QTest::newRow("18") << QByteArray("18") << QByteArray();
    // QByteArray::number() writes lower case digits, so 0x1A gives "1a" and toUpper() makes it the
    // "1A" that the protocol knows. The loop covers 17 codes, 19 to 29 in hexadecimal.
    for (int code = 0x19; code <= 0x29; ++code) {
        const QByteArray text = QByteArray::number(code, 16).toUpper();
        QTest::newRow(text.constData()) << text << encoder;
    }
    // These are values in the gaps between the known codes, the one right after the encoder range
    // (2A), and texts of the wrong form. "1a" shows that the comparison is case-sensitive, since
    // "1A" is a known code.
    for (const char *unknown : {"05", "0E", "11", "17", "2A", "FF", "1a", "", "100"})
        QTest::addRow("unknown %s", unknown) << QByteArray(unknown) << QByteArray("unknown");
}

void TestProtocolLayers::settingWriteConfirmations()
{
    QFETCH(QByteArray, subCode);
    QFETCH(QByteArray, signal);

    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    // The list also holds signals that no row expects, such as edmSettingWrote, so that a
    // confirmation sent to the wrong signal is noticed.
    const QList<QByteArray> wroteSignals = {
        SIGNAL(sensingSettingWrote()),      SIGNAL(generalSettingAndAreaInfoWrote()),
        SIGNAL(areaSequenceSettingWrote()), SIGNAL(edmSettingWrote()),
        SIGNAL(interlockSettingWrote()),    SIGNAL(referenceMonitorSettingWrote()),
        SIGNAL(mutingSettingWrote()),       SIGNAL(masterSlaveSettingWrote()),
        SIGNAL(encoderInputSettingWrote()),
    };
    // A QSignalSpy is a QObject and cannot be copied into a list, so shared pointers hold the
    // spies and delete them at the end of the test.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const QByteArray &wrote : wroteSignals)
        spies.append(QSharedPointer<QSignalSpy>::create(&protocol, wrote.constData()));
    QSignalSpy named(&protocol, QOverload<QString, ReceivedEventArgs, QByteArray>::of(
                                    &SafetyProtocol::errorDetected));

    emit command.settingWriteCommandDone({"SW", subCode, "", "written", ""});

    // The fourth field is kept as the written data for each row, the silent and the unknown codes
    // included.
    QCOMPARE(protocol.writtenData(), QByteArray("written"));
    // An empty or "unknown" expectation equals none of the listed texts, so all the spies must
    // then be at 0.
    for (int i = 0; i < wroteSignals.size(); ++i)
        QCOMPARE(spies.at(i)->count(), wroteSignals.at(i) == signal ? 1 : 0);
    // For an unknown code the report carries the command "SW" in place of an error name, the sub
    // code as header and the written text as data.
    if (signal == "unknown") {
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toString(), QStringLiteral("SW"));
        const auto args = named.at(0).at(1).value<ReceivedEventArgs>();
        QCOMPARE(args.header, subCode);
        QCOMPARE(args.data, QByteArray("written"));
        QCOMPARE(named.at(0).at(2).toByteArray(), QByteArray("Unknown command"));
    } else {
        QCOMPARE(named.count(), 0);
    }
}

// The type id agrees with the first two digits of the sub-header: "00006401" is type 0 and "02" is
// type 2. Just the outer edge, the last of the three parts, also completes the area.
void TestProtocolLayers::referenceWriteConfirmation_data()
{
    QTest::addColumn<QByteArray>("subHeader");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("areaWrote");
    QTest::newRow("centre") << QByteArray("00006401") << 0 << false;
    QTest::newRow("inner edge") << QByteArray("01") << 1 << false;
    QTest::newRow("outer edge") << QByteArray("02") << 2 << true;
}

// Both signals append to one list, which shows that the region is reported before the area. Two
// separate spies would show the counts but not the order.
void TestProtocolLayers::referenceWriteConfirmation()
{
    QFETCH(QByteArray, subHeader);
    QFETCH(int, typeId);
    QFETCH(bool, areaWrote);
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    QList<QByteArray> order;
    connect(&protocol, &SafetyProtocol::referenceRegionWrote, this,
            [&](int id) { order.append("region " + QByteArray::number(id)); });
    connect(&protocol, &SafetyProtocol::referenceAreaWrote, this, [&] { order.append("area"); });

    // Here the written data comes from the fifth field, "echo after part", and not from the fourth
    // as with the settings.
    emit command.refAreaWriteCommandDone({"", subHeader, "", "points", "echo after part"});
    QCOMPARE(protocol.writtenData(), QByteArray("echo after part"));
    QList<QByteArray> expected{"region " + QByteArray::number(typeId)};
    if (areaWrote)
        expected.append("area");
    QCOMPARE(order, expected);
}

// All three kinds of zone confirmation are expected as warningRegionWrote, while
// protectRegionWrote and mutingRegionWrote stay silent. Code that waits for a zone write has to
// listen to that one signal.
void TestProtocolLayers::zoneWriteConfirmations()
{
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    QSignalSpy wrote(&protocol, &SafetyProtocol::warningRegionWrote);
    QSignalSpy protect(&protocol, &SafetyProtocol::protectRegionWrote);
    QSignalSpy muting(&protocol, &SafetyProtocol::mutingRegionWrote);

    emit command.protAreaWriteCommandDone({"", "0AF003020000", "", "p", "protection echo"});
    QCOMPARE(protocol.writtenData(), QByteArray("protection echo"));
    emit command.warnAreaWriteCommandDone({"", "0010FF00FFFF", "", "w", "warning echo"});
    QCOMPARE(protocol.writtenData(), QByteArray("warning echo"));
    emit command.mutAreaWriteCommandDone({"", "0050FF000000", "", "m", "muting echo"});
    QCOMPARE(protocol.writtenData(), QByteArray("muting echo"));

    QCOMPARE(wrote.count(), 3);
    // The first three hexadecimal digits of the sub-header are the index: "0AF0..." gives 0xAF,
    // "0010..." gives 1 and "0050..." gives 5. The first signal argument is -1 each time.
    QCOMPARE(wrote.at(0), QVariantList({-1, 0xAF}));
    QCOMPARE(wrote.at(1), QVariantList({-1, 1}));
    QCOMPARE(wrote.at(2), QVariantList({-1, 5}));
    QCOMPARE(protect.count() + muting.count(), 0);
}

// The request column is an index into the array of calls in singleRequests(), so rows and array
// must be changed together.
void TestProtocolLayers::singleRequests_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("flashState");
    QTest::newRow("normal mode") << 0 << QByteArray("NM00")
                                 << QByteArray(SIGNAL(normalModeShifted())) << 0;
    QTest::newRow("error log clear")
        << 1 << QByteArray("EC00") << QByteArray(SIGNAL(errorLogClearDone())) << 0;
    QTest::newRow("checksum") << 2 << QByteArray("CC00") << QByteArray(SIGNAL(crcClaculated()))
                              << 0;
    QTest::newRow("detection log clear")
        << 3 << QByteArray("DC00") << QByteArray(SIGNAL(detectionLogClearDone())) << 0;
    // The password is filled up with '0' to eight characters: "abc" is sent as "abc00000", and
    // "wrong" in the last row as "wrong000".
    QTest::newRow("password change")
        << 4 << QByteArray("UW00abc00000") << QByteArray(SIGNAL(passwordChangeDone())) << 0;
    QTest::newRow("default settings")
        << 5 << QByteArray("DS00") << QByteArray(SIGNAL(defaultParamSetDone())) << 0;
    QTest::newRow("flash start") << 6 << QByteArray("FS00")
                                 << QByteArray(SIGNAL(flashWriteStarted())) << 1;
    // Each row gets a new harness, so both flash end rows run without a flash start before them.
    // The state expected depends on the kind of ending alone.
    QTest::newRow("flash end, discard")
        << 7 << QByteArray("FE02")
        << QByteArray(SIGNAL(flashWriteEnded(SafetyProtocolCommand::ConfirmStatus))) << 4;
    QTest::newRow("flash end, confirm")
        << 8 << QByteArray("FE01")
        << QByteArray(SIGNAL(flashWriteEnded(SafetyProtocolCommand::ConfirmStatus))) << 0;
    QTest::newRow("setting mode refused")
        << 9 << QByteArray("SMwrong000") << QByteArray(SIGNAL(settingModeFailed())) << 0;
}

void TestProtocolLayers::singleRequests()
{
    QFETCH(int, request);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, signal);
    QFETCH(int, flashState);

    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    // Puts the emulator into setting mode directly. Asking for it through the protocol would add
    // an entry to the request log, which is compared as a whole below.
    harness.emulator.state().settingMode = true;
    QSignalSpy done(harness.protocol, signal.constData());
    QSignalSpy received(harness.protocol, &SafetyProtocol::allCommandsReceived);
    SafetyCatProtocol *protocol = harness.protocol;
    // The index is used without a range check, so a new data row needs its call at the same
    // position here.
    const std::function<bool()> requests[] = {
        [&] { return protocol->requestNormalMode(); },
        [&] { return protocol->requestErrorLogClear(); },
        [&] { return protocol->requestCrcCalculation(); },
        [&] { return protocol->requestDetectionLogClear(); },
        [&] { return protocol->requestPasswordChange(QStringLiteral("abc")); },
        [&] { return protocol->requestDefaultSettings(); },
        [&] { return protocol->requestFlashWriteStart(); },
        [&] { return protocol->requestFlashWriteEnd(SafetyProtocolCommand::DiscardWriting); },
        [&] { return protocol->requestFlashWriteEnd(SafetyProtocolCommand::ConfirmWriting); },
        [&] { return protocol->requestSettingMode(QStringLiteral("wrong")); },
    };
    QVERIFY(requests[request]());
    QVERIFY(harness.waitFor([&] { return done.count() == 1; }));
    QCOMPARE(received.count(), 1);
    // The log must hold exactly this one payload, which also rules out a repeated request.
    QCOMPARE(harness.emulator.requestLog(), QList<QByteArray>{payload});
    QCOMPARE(protocol->flashState(), flashState);
    QVERIFY(harness.emulator.protocolFaults().isEmpty());
}

// A request fails in two different ways here: without a generator nothing is built or queued, and
// with a generator but no connection the command is queued and not sent.
void TestProtocolLayers::requestsNeedGenerator()
{
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    QVERIFY(!protocol.requestNormalMode());
    QVERIFY(!protocol.requestErrorLogRead());
    QVERIFY(!protocol.requestDetectionLogRead());
    QVERIFY(protocol.queuesEmpty());
    protocol.createCommandGenerator();
    // Queued, though without a connection nothing goes out.
    QVERIFY(!protocol.requestDetectionLogRead());
    // The false return does not mean that the command was dropped: "DL00" is still in the queue,
    // so a caller that simply asks again has to reckon with the first one.
    QCOMPARE(protocol.sendQueue(), QList<QByteArray>{"DL00"});
}

// Record -1 matches no index, so all records are disabled. 0 and 7 are the first and the last of
// the eight records, to show that one enabled record at either end is enough.
void TestProtocolLayers::mutingSettingsSwitchAreas_data()
{
    QTest::addColumn<int>("enabledRecord");
    QTest::addColumn<bool>("mutingOn");
    QTest::newRow("all disabled") << -1 << false;
    QTest::newRow("first enabled") << 0 << true;
    QTest::newRow("last enabled") << 7 << true;
}

void TestProtocolLayers::mutingSettingsSwitchAreas()
{
    QFETCH(int, enabledRecord);
    QFETCH(bool, mutingOn);

    SafetyCatProtocol protocol;
    AreaTableModel *model = protocol.areaModel();
    QVERIFY(model->insertRows(0, 4));
    // Start from the other state, so that every area has to change.
    model->setMutingEnabled(!mutingOn);
    for (const QSharedPointer<AreaObject> &area : protocol.collectAreas(2))
        area->setMutingEnabled(!mutingOn);

    // The list holds pointers to the protocol's own records, so setEnabled() changes them in
    // place. setMutingSettings() must still be called to bring the model and the areas in line.
    QList<MutingSetting *> records = protocol.settings()->mutingSettings();
    QCOMPARE(records.size(), 8);
    for (int i = 0; i < records.size(); ++i)
        records.at(i)->setEnabled(i == enabledRecord);
    protocol.setMutingSettings(records);

    QCOMPARE(protocol.mutingSettings(), records);
    QCOMPARE(model->mutingEnabled(), mutingOn);
    const QVector<QSharedPointer<AreaObject>> areas = protocol.collectAreas(2);
    QCOMPARE(areas.size(), 4);
    for (const QSharedPointer<AreaObject> &area : areas)
        QCOMPARE(area->isMutingEnabled(), mutingOn);

    // No records at all: muting off.
    protocol.setMutingSettings({});
    QVERIFY(!model->mutingEnabled());
}

void TestProtocolLayers::areaModelAccess()
{
    SafetyCatProtocol protocol;
    // A QPointer turns null when its object is deleted, which lets the last lines tell whether the
    // first model survived being replaced.
    QPointer<AreaTableModel> own = protocol.areaModel();
    QVERIFY(own);
    QCOMPARE(own->parent(), &protocol);
    QCOMPARE(own->regionFactory(), protocol.regionFactory());
    QVERIFY(own->insertRows(0, 3));
    QCOMPARE(protocol.areaCount(), 3);
    // areaAt() gives the remote copy of an area. collectAreas(1) returns the local copies and
    // collectAreas(2) the remote ones, so the number passed decides which set is changed.
    QCOMPARE(protocol.areaAt(1), own->remoteArea(1));
    QVERIFY(protocol.areaAt(1) != own->localArea(1));
    QCOMPARE(protocol.collectAreas(1).value(2), own->localArea(2));
    QCOMPARE(protocol.collectAreas(2).value(2), own->remoteArea(2));
    // An index past the three rows gives a null pointer, which callers have to check.
    QVERIFY(protocol.areaAt(5).isNull());

    QJsonObject parameters{{"protection", QJsonArray()}};
    protocol.setRegionParametersModel(parameters);
    QCOMPARE(own->regionParametersModel(), parameters);

    // Another model is used, not owned.
    AreaTableModel other;
    protocol.setAreaModel(&other);
    QCOMPARE(protocol.areaModel(), &other);
    QCOMPARE(protocol.areaCount(), 0);
    // Replacing the model does not delete the old one; it stays a child of the protocol.
    QVERIFY(own);
    QCOMPARE(other.parent(), nullptr);
}

// The moc output is included below because classes with Q_OBJECT are defined in this source file
// and not in a header.
ZW_TEST_GUILESS_MAIN(TestProtocolLayers)
#include "tst_protocollayers.moc"
