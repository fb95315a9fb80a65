/*
 * Sends one request per row along the whole path and judges the answer. The codec wraps the
 * request, a TCP connection carries it to the emulator, the returned bytes are gathered into a
 * frame, and the checker turns the parsed frame into a signal. A row passes when the expected
 * signal comes once, no error is signalled and the emulator has logged just that request without a
 * fault.
 */
#include "safetycatcommnadgenerator.h"
#include "safetycatprotocolcommand.h"
#include "safetyprotocolformat.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vethernetconnection.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The client's request builders and reply checker against the emulated
// scanner over a real TCP link: a request the scanner would not take, or a
// reply the checker would not accept, fails here.
class TestSimpleExchanges : public QObject
{
    Q_OBJECT

private slots:
    void exchange_data();
    void exchange();
};

void TestSimpleExchanges::exchange_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("inSettingMode");
    // Signals are kept as SIGNAL() text so that one column can name different signatures; the spy
    // is built from that text.
    QTest::addColumn<QByteArray>("doneSignal");
    QTest::addColumn<QVariant>("argument");

    using Command = SafetyProtocolCommand;
    QTest::newRow("normal mode") << SafetyCommandGenerator::normalModeCommand() << false
                                 << QByteArray(SIGNAL(normalModeCommandDone())) << QVariant();
    QTest::newRow("setting mode") << Command::makeSettingModeCommand(QString()) << false
                                  << QByteArray(SIGNAL(settingModeCommandDone(bool)))
                                  << QVariant(false);
    // A refusal is still a proper answer: the checker accepts the reply and reports it by a signal
    // of its own, not as a detected error.
    QTest::newRow("setting mode refused")
        << Command::makeSettingModeCommand(QStringLiteral("wrong")) << false
        << QByteArray(SIGNAL(settingModeCommandFailed())) << QVariant();
    QTest::newRow("password change")
        << Command::makePasswordChangeCommand(QStringLiteral("abc")) << true
        << QByteArray(SIGNAL(passwordChangeCommandDone())) << QVariant();
    QTest::newRow("default settings")
        << Command::makeDefaultSensorCommand() << true
        << QByteArray(SIGNAL(defaultSensorCommandDone())) << QVariant();
    QTest::newRow("flash start") << Command::makeFlashWriteStartCommand() << true
                                 << QByteArray(SIGNAL(flashStartCommandDone())) << QVariant();
    // The done signal hands the status back, so each row also checks that it is the one sent.
    for (const Command::ConfirmStatus status :
         {Command::EndWriting, Command::ConfirmWriting, Command::DiscardWriting})
        QTest::addRow("flash end %d", int(status))
            << Command::makeFlashWriteEndCommand(status) << true
            << QByteArray(SIGNAL(flashEndCommandDone(SafetyProtocolCommand::ConfirmStatus)))
            << QVariant::fromValue(status);
    QTest::newRow("error log clear") << SafetyCommandGenerator::errorClearCommand() << false
                                     << QByteArray(SIGNAL(errorClearCommandDone())) << QVariant();
    QTest::newRow("detection log clear")
        << SafetyCatCommnadGenerator().detectionLogClearCommand() << false
        << QByteArray(SIGNAL(detectionLogClearCommandDone())) << QVariant();
    QTest::newRow("checksum") << SafetyCommandGenerator::crcCalculationCommand() << false
                              << QByteArray(SIGNAL(crcCalculationCommandDone())) << QVariant();
}

void TestSimpleExchanges::exchange()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, inSettingMode);
    QFETCH(QByteArray, doneSignal);
    QFETCH(QVariant, argument);

    ScannerEmulator emulator;
    QVERIFY(emulator.listen(0));
    // The mode is set on the emulator directly, since entering it by a request would add a second
    // entry to the request log compared at the end.
    emulator.state().settingMode = inSettingMode;
    VEthernetConnection connection;
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()));

    SafetyProtocolFormat codec;
    connection.send(codec.wrap(request));
    QByteArray buffer;
    QByteArray content;
    QElapsedTimer timer;
    timer.start();
    // TCP may deliver the reply in pieces, so chunks are joined until a frame comes out. The spy
    // is emptied after each round, or the same bytes would be added twice. On a timeout the
    // content stays empty and the check after the loop fails.
    while (content.isEmpty() && timer.elapsed() < TestProgram::WaitBoundMs) {
        QTest::qWait(5);
        for (const QList<QVariant> &call : receivedSpy)
            buffer += call.at(0).toByteArray();
        receivedSpy.clear();
        content = codec.extractFrame(buffer, true);
    }
    QVERIFY(!content.isEmpty());

    SafetyCatProtocolCommand checker;
    QSignalSpy doneSpy(&checker, doneSignal.constData());
    QSignalSpy faultSpy(&checker, &SafetyProtocolCommand::errorDetected);
    QVERIFY(checker.checkReply(ReceivedEventArgs(codec.parse(content))));
    QCOMPARE(doneSpy.count(), 1);
    // Rows without an argument hold an invalid QVariant; their signals may have no parameters, and
    // at(0) would then be out of range.
    if (argument.isValid())
        QCOMPARE(doneSpy.at(0).at(0), argument);
    QCOMPARE(faultSpy.count(), 0);
    QCOMPARE(emulator.requestLog(), QList<QByteArray>{request});
    QVERIFY2(emulator.protocolFaults().isEmpty(), qPrintable(emulator.protocolFaults().join('\n')));
}

ZW_TEST_GUILESS_MAIN(TestSimpleExchanges)
#include "tst_simpleexchanges.moc"
