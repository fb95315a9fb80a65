/*
 * Runs version reads through the harness's protocol against the emulated scanner and compares what
 * the state machine reports with what the protocol reports. Each emulator test connects first,
 * then attaches the spies and starts the read, so the counts cover that read alone. Starting and
 * stopping take effect through the event loop, which is why the tests wait for signals before they
 * check results. The finished signal ends a read whatever its outcome, so success() and the other
 * signal counts tell the outcomes apart.
 */
#include "emulatormarker.h"
#include "support_protocolharness.h"
#include "testprogram.h"
#include "versionreadmachine_t05_ver2_1_plus.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <utility>

// The version read after a connect, as the protocol starts and cancels it,
// against the emulated scanner.
class TestVersionRead : public QObject
{
    Q_OBJECT

private slots:
    void readsVersion();
    void fiveTimeoutsFail();
    void unsupportedVersionType();
    void cancelWhileAwaiting();
    void startWhileRunningRestarts();
    void nullProtocolChangesNothing();
};

namespace {

// Spies on everything the machine and the protocol report about a read.
struct VersionReadSpies
{
    // Members are initialised in the order of their declaration, so machine has to stay the first
    // one: the spies after it are built on that pointer.
    explicit VersionReadSpies(ProtocolHarness &harness)
        : machine(harness.protocol->versionReadMachine()),
          succeeded(machine, &VersionReadMachine::succeeded),
          failed(machine, &VersionReadMachine::failed),
          invalid(machine, &VersionReadMachine::versionTypeInvalid),
          finished(machine, &QStateMachine::finished),
          readDone(harness.protocol, &SafetyProtocol::versionReadDone),
          readFailed(harness.protocol, &SafetyProtocol::versionReadFailed),
          typeInvalid(harness.protocol, &SafetyProtocol::versionTypeInvalid)
    {}

    // Not owned here; it belongs to the harness's protocol, so the harness must outlive the spies.
    VersionReadMachine_t05_Ver2_1_plus *machine;
    QSignalSpy succeeded;
    QSignalSpy failed;
    QSignalSpy invalid;
    QSignalSpy finished;
    QSignalSpy readDone;
    QSignalSpy readFailed;
    QSignalSpy typeInvalid;
};

} // namespace

void TestVersionRead::readsVersion()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    VersionReadSpies spies(harness);
    QElapsedTimer clock;
    clock.start();

    QVERIFY(harness.protocol->startVersionRead());
    // The start is delayed: startVersionRead() has accepted the read, but the machine is not yet
    // running when the call returns. The 450 ms bound below checks that the pause really takes
    // place.
    QVERIFY(!spies.machine->isRunning());
    QVERIFY(harness.waitFor([&] { return spies.finished.count() == 1; }));
    QVERIFY(clock.elapsed() >= 450);

    QCOMPARE(spies.succeeded.count(), 1);
    QVERIFY(spies.machine->success());
    QCOMPARE(spies.failed.count() + spies.invalid.count() + spies.readFailed.count(), 0);
    // Exactly one request goes out when the scanner answers the first one.
    QCOMPARE(harness.emulator.requestLog(), QList<QByteArray>{"VR10"});
    const QList<QByteArray> version = spies.machine->version();
    QCOMPARE(version, harness.emulator.state().versionFields);
    QCOMPARE(version.at(3), QByteArray("0"));
    QCOMPARE(spies.readDone.count(), 1);
    QVERIFY(harness.protocol->queuesEmpty());
}

void TestVersionRead::fiveTimeoutsFail()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    // Always keeps the rule in force for every VR request, so no retry can succeed.
    harness.emulator.addFaultRule(FaultRule::make("VR", FaultRule::NoReply, FaultRule::Always));
    VersionReadSpies spies(harness);

    harness.protocol->startVersionRead();
    QVERIFY(harness.waitFor([&] { return spies.finished.count() == 1; }));
    QVERIFY(harness.protocol->queuesEmpty());
    QVERIFY(!harness.protocol->isReplyTimerActive());
    // The marker reaches the request log after anything the protocol still had to send. Counting
    // the entries ahead of it therefore shows that no sixth request followed the fifth.
    QVERIFY(harness.passMarker());

    QCOMPARE(spies.failed.count(), 1);
    QCOMPARE(spies.readFailed.count(), 1);
    QCOMPARE(spies.succeeded.count(), 0);
    QVERIFY(!spies.machine->success());
    // Five sends, then nothing before the marker.
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()).size(), 5);
}

void TestVersionRead::unsupportedVersionType()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    // The scanner answers with the "90" status and no version fields.
    harness.emulator.addFaultRule(*FaultRule::parse("VR:status=90"));
    // Works together with the status rule: one sets the status, the other cuts the data away, and
    // both apply to the same reply.
    harness.emulator.addFaultRule(*FaultRule::parse("VR:datalen=-100"));
    VersionReadSpies spies(harness);

    harness.protocol->startVersionRead();
    QVERIFY(harness.waitFor([&] { return spies.finished.count() == 1; }));

    // The unsupported type is reported by the protocol only. The machine's own versionTypeInvalid
    // stays silent, as do its succeeded and failed signals, and it just finishes.
    QCOMPARE(spies.typeInvalid.count(), 1);
    QVERIFY(!spies.machine->success());
    QCOMPARE(spies.succeeded.count() + spies.failed.count() + spies.invalid.count(), 0);
    QCOMPARE(spies.readFailed.count(), 0);
    QVERIFY(harness.protocol->queuesEmpty());
}

void TestVersionRead::cancelWhileAwaiting()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    VersionReadSpies spies(harness);
    // Cancelled once the scanner has taken the request in, before its reply
    // leaves: the reply comes after the cancel.
    QList<QByteArray> awaitingAtCancel;
    bool cancelled = false;
    connect(&harness.emulator, &ScannerEmulator::requestReceived, this, [&] {
        // Only the first request triggers the cancel; exchange() returns the old value, so the
        // first call goes on and later ones leave early.
        if (std::exchange(cancelled, true))
            return;
        // Copied before the cancel, because the cancel empties the queues and the request would no
        // longer be seen there.
        awaitingAtCancel = harness.protocol->awaitingQueue();
        harness.protocol->cancelVersionRead();
    });

    harness.protocol->startVersionRead();
    QVERIFY(harness.waitFor([&] { return spies.finished.count() == 1; }));
    QCOMPARE(awaitingAtCancel, QList<QByteArray>{"VR10"});
    // A cancelled read finishes too, so finished without success is the mark of a cancel here,
    // with none of the outcome signals sent.
    QVERIFY(!spies.machine->success());
    QVERIFY(harness.protocol->queuesEmpty());

    // The late reply is still handed on, but moves nothing.
    QVERIFY(harness.waitFor([&] { return spies.readDone.count() == 1; }));
    QVERIFY(!spies.machine->isRunning());
    QCOMPARE(spies.succeeded.count() + spies.failed.count() + spies.invalid.count(), 0);
    QVERIFY(harness.warnings.isEmpty());

    // Cancelling a stopped read does nothing.
    harness.protocol->cancelVersionRead();
    QCOMPARE(spies.finished.count(), 1);
}

void TestVersionRead::startWhileRunningRestarts()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    // Without Always the rule does not last: the first read is left hanging, while the fresh read
    // further down gets its answer.
    harness.emulator.addFaultRule(FaultRule::make("VR", FaultRule::NoReply));
    VersionReadSpies spies(harness);
    QSignalSpy stopped(spies.machine, &QStateMachine::stopped);
    QSignalSpy started(spies.machine, &QStateMachine::started);
    QElapsedTimer clock;
    qint64 stoppedAt = -1;
    qint64 restartedAt = -1;
    connect(spies.machine, &QStateMachine::stopped, this, [&] { stoppedAt = clock.elapsed(); });
    // The first start comes while stoppedAt is still -1 and is passed over, so restartedAt holds
    // the start that follows the stop. A stop at 120 ms and a start at 620 ms, for example, give a
    // gap of 500 ms.
    connect(spies.machine, &QStateMachine::started, this, [&] {
        if (stoppedAt >= 0)
            restartedAt = clock.elapsed();
    });

    clock.start();
    QVERIFY(harness.protocol->startVersionRead());
    QVERIFY(harness.waitFor([&] { return started.count() == 1; }));
    QTest::ignoreMessage(QtCriticalMsg, "versionReadMachine does not finish!");
    // The call returns false because the machine is still running, yet it is not without effect:
    // it stops the machine, which starts again by itself after the pause. The critical message has
    // to be announced before this call.
    QVERIFY(!harness.protocol->startVersionRead());
    QVERIFY(harness.waitFor([&] { return stopped.count() == 1; }));
    QVERIFY(harness.waitFor([&] { return started.count() == 2; }));
    QVERIFY2(restartedAt - stoppedAt >= 450,
             qPrintable(QStringLiteral("%1 ms").arg(restartedAt - stoppedAt)));

    // The fresh read asks again and succeeds.
    QVERIFY(harness.waitFor([&] { return spies.succeeded.count() == 1; }));
    QVERIFY(spies.machine->success());
}

void TestVersionRead::nullProtocolChangesNothing()
{
    ProtocolHarness harness;
    VersionReadMachine_t05_Ver2_1_plus *machine = harness.protocol->versionReadMachine();
    QCOMPARE(machine->protocol(), harness.protocol);
    // A null pointer is ignored, so a machine keeps the protocol it already has.
    machine->setProtocol(nullptr);
    QCOMPARE(machine->protocol(), harness.protocol);

    VersionReadMachine_t05_Ver2_1_plus detached;
    QCOMPARE(detached.protocol(), nullptr);
    // Without a protocol or a finished read, the version type is -1.
    QCOMPARE(detached.versionType(), -1);
    detached.setProtocol(nullptr);
    QCOMPARE(detached.protocol(), nullptr);
}

ZW_TEST_GUILESS_MAIN(TestVersionRead)
#include "tst_versionread.moc"
