#include "emulatormarker.h"
#include "support_protocolharness.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTest>

// The stop-and-wait engine against the emulated scanner over loopback TCP:
// sending, matching, resending, giving up, stale replies and the queue
// rules of the single requests.
class TestProtocolEngine : public QObject
{
    Q_OBJECT

private slots:
    void noConnectionKeepsPayloadQueued();
    void pumpHoldsWhileAwaiting();
    void fiveTimeoutsGiveUp();
    void acceptedReplyResetsReceptionCount();
    void corruptFrameCostsTimeout();
    void goodHeaderResetsTimeoutCount();
    void twoRepliesInOneChunk();
    void replySplitInThreeChunks();
    void otherHeaderRequeues();
    void staleSettingEchoIsDropped();
    void staleZoneEchoIsDropped();
    void staleReplyWhileIdle();
    void lateAnswerToTimedOutCopyIsDropped_data();
    void lateAnswerToTimedOutCopyIsDropped();
    void settingModeBehindPendingPayloads();
    void withdrawnLoginGoesOutNoMore_data();
    void withdrawnLoginGoesOutNoMore();
    void sensorDataKeepsOtherPayloads();
    void abortStopsReplyTimer();
    void handlersQueueBehindAnsweredPayload();
    void badRepliesRecover_data();
    void badRepliesRecover();
    void connectionEvents_data();
    void connectionEvents();
    void passwordsStayOutOfMessages();
    void sentRequestsAreNamedByTheirLetters();
};

namespace {

const QByteArray NormalMode = QByteArrayLiteral("NM00");

QList<QByteArray> repeatedPayloads(const QByteArray &payload, int count)
{
    QList<QByteArray> payloads;
    for (int i = 0; i < count; ++i)
        payloads.append(payload);
    return payloads;
}

QByteArray sensingWrite()
{
    return QByteArrayLiteral("SW00") + QByteArray(22, '1');
}

QByteArray areaCountWrite()
{
    return QByteArrayLiteral("SW01") + QByteArray(1056, '2');
}

QByteArray zoneWrite(int zone)
{
    return QByteArrayLiteral("PW0") + QByteArray::number(zone, 16).toUpper().rightJustified(2, '0')
           + "0" + "03020000";
}

} // namespace

void TestProtocolEngine::noConnectionKeepsPayloadQueued()
{
    ProtocolHarness harness;
    QVERIFY(harness.emulator.listen(0));
    QVERIFY(!harness.protocol->sendNextCommand());
    harness.protocol->enqueueCommand(NormalMode);
    QCOMPARE(harness.protocol->sendQueue(), QList<QByteArray>{NormalMode});
    QVERIFY(harness.protocol->awaitingQueue().isEmpty());

    // Lending a connection starts afresh: the payload is never sent.
    QVERIFY(harness.connection.open(QStringLiteral("127.0.0.1"), harness.emulator.serverPort()));
    harness.protocol->setConnection(&harness.connection);
    QVERIFY(harness.protocol->queuesEmpty());
    QVERIFY(harness.passMarker());
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), QList<QByteArray>());
}

void TestProtocolEngine::pumpHoldsWhileAwaiting()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    // The reply timer runs all through the test and never ends the wait.
    harness.protocol->setReplyTimeout(2 * TestProgram::WaitBoundMs);
    QSignalSpy sent(harness.protocol, &SafetyProtocol::allCommandsSent);

    harness.protocol->enqueueCommand(NormalMode);
    QCOMPARE(harness.protocol->awaitingQueue(), QList<QByteArray>{NormalMode});
    QVERIFY(harness.protocol->isReplyTimerActive());
    // An empty send queue reports all sent although a reply is awaited.
    QVERIFY(harness.protocol->sendNextCommand());
    QCOMPARE(sent.count(), 1);

    harness.protocol->enqueueCommand("CC00");
    harness.protocol->sendNextCommand();
    QCOMPARE(harness.protocol->sendQueue(), QList<QByteArray>{"CC00"});
    QVERIFY(harness.passMarker());
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), QList<QByteArray>{NormalMode});
}

void TestProtocolEngine::fiveTimeoutsGiveUp()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply, FaultRule::Always));
    QSignalSpy gaveUp(harness.protocol, &SafetyProtocol::retryCountError);
    QList<bool> queuesEmptyAtGiveUp;
    QList<bool> timerActiveAtGiveUp;
    connect(harness.protocol, &SafetyProtocol::retryCountError, this, [&] {
        queuesEmptyAtGiveUp.append(harness.protocol->queuesEmpty());
        timerActiveAtGiveUp.append(harness.protocol->isReplyTimerActive());
    });

    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return gaveUp.count() == 1; }));
    // Nothing is left to send and no timer to send it again.
    QCOMPARE(queuesEmptyAtGiveUp, QList<bool>{true});
    QCOMPARE(timerActiveAtGiveUp, QList<bool>{false});
    QCOMPARE(harness.warnings, QStringList({"Timeout failed count 1", "Timeout failed count 2",
                                            "Timeout failed count 3", "Timeout failed count 4"}));
    QVERIFY(harness.passMarker());

    QCOMPARE(gaveUp.count(), 1);
    // The first send and four resends; nothing after the give-up.
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), repeatedPayloads(NormalMode, 5));
    QVERIFY(harness.protocol->queuesEmpty());
    QCOMPARE(harness.protocol->timeoutFailures(), 0);
}

void TestProtocolEngine::acceptedReplyResetsReceptionCount()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(*FaultRule::parse("NM:status=99*3"));
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    QSignalSpy gaveUp(harness.protocol, &SafetyProtocol::retryCountError);

    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return shifted.count() == 1; }));
    QCOMPARE(harness.warnings, QStringList({"Reception failed count 1", "Reception failed count 2",
                                            "Reception failed count 3"}));
    QCOMPARE(harness.protocol->receptionFailures(), 0);
    QCOMPARE(harness.emulator.requestLog(), repeatedPayloads(NormalMode, 4));
    QVERIFY(harness.protocol->queuesEmpty());

    // Counting starts again from zero.
    harness.emulator.addFaultRule(*FaultRule::parse("NM:status=99*1"));
    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return shifted.count() == 2; }));
    QCOMPARE(harness.warnings.last(), QStringLiteral("Reception failed count 1"));
    QCOMPARE(gaveUp.count(), 0);
}

void TestProtocolEngine::corruptFrameCostsTimeout()
{
    ProtocolHarness harness;
    // The interval in force when the reply timer ran out.
    int timedOutAfterMs = 0;
    connect(harness.protocol, &SafetyProtocol::warning, this,
            [&](const QString &, const QString &message) {
                if (message.startsWith(QLatin1String("Timeout failed count")))
                    timedOutAfterMs = harness.protocol->replyTimeout();
            });
    // The real second is what a corrupt reply costs, timed from its coming
    // in: a test kept from running between the send and the reply cannot
    // put the time-out first. The resend's good reply is awaited for the
    // shared bound.
    harness.timeOutOnceRepliesAreIn(SafetyProtocol::ReplyTimeoutMs);
    harness.awaitPatientlyAfterTimeouts(1);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::WrongCrc));
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    // The warnings given when each request arrived: the protocol warns of
    // a time-out before it sends again.
    QList<QStringList> warningsAtRequest;
    connect(&harness.emulator, &ScannerEmulator::requestReceived, this,
            [&] { warningsAtRequest.append(harness.warnings); });
    // What the protocol holds right after it took the corrupt reply in (this
    // slot runs after the protocol's), before the timer can run out.
    QList<QByteArray> queuedAfterRefusal;
    bool timedAfterRefusal = false;
    connect(&harness.connection, &VConnection::dataReceived, this, [&] {
        if (harness.warnings.size() == 1 && queuedAfterRefusal.isEmpty()) {
            queuedAfterRefusal = harness.protocol->sendQueue();
            timedAfterRefusal = harness.protocol->isReplyTimerActive();
        }
    });

    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return !harness.warnings.isEmpty(); }));
    QCOMPARE(harness.warnings.first(), QStringLiteral("Reception failed count 1"));
    // Back at the head of the send queue, but held while the timer runs.
    QCOMPARE(queuedAfterRefusal, QList<QByteArray>{NormalMode});
    QVERIFY(timedAfterRefusal);

    QVERIFY(harness.waitFor([&] { return shifted.count() == 1; }));
    QCOMPARE(harness.warnings, QStringList({"Reception failed count 1", "Timeout failed count 1"}));
    // Sent again only once the reply timer of the real second ran out.
    QCOMPARE(timedOutAfterMs, SafetyProtocol::ReplyTimeoutMs);
    QCOMPARE(warningsAtRequest,
             QList<QStringList>({{}, {"Reception failed count 1", "Timeout failed count 1"}}));
}

void TestProtocolEngine::goodHeaderResetsTimeoutCount()
{
    ProtocolHarness harness;
    // The request sent after the second time-out, and the one the refusal
    // sends, wait for the shared bound: no third time-out comes while the
    // test looks.
    harness.awaitPatientlyAfterTimeouts(2);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply, FaultRule::Always));
    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return harness.protocol->timeoutFailures() == 2; }));

    // A well-framed reply the checker refuses, with the start of another
    // frame behind it in the same chunk.
    const QByteArray refused = ProtocolHarness::frame("NM0099");
    harness.protocol->ondataRecived(refused + ProtocolHarness::frame("NM0000").left(7));
    QCOMPARE(harness.protocol->timeoutFailures(), 0);
    QCOMPARE(harness.protocol->receptionFailures(), 1);
    QVERIFY(harness.protocol->receiveBuffer().isEmpty());
    // Sent again at once: the refusal stopped the timer.
    QVERIFY(harness.waitFor([&] { return harness.emulator.requestLog().size() == 4; }));
    QCOMPARE(harness.warnings, QStringList({"Timeout failed count 1", "Timeout failed count 2",
                                            "Reception failed count 1"}));
}

void TestProtocolEngine::twoRepliesInOneChunk()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    QStringList handled;
    connect(harness.protocol, &SafetyProtocol::normalModeShifted, this,
            [&] { handled.append("NM"); });
    connect(harness.protocol, &SafetyProtocol::crcClaculated, this, [&] { handled.append("CC"); });

    harness.protocol->enqueueCommand(NormalMode);
    harness.protocol->enqueueCommand("DS00");
    harness.protocol->ondataRecived(ProtocolHarness::frame("NM0000")
                                    + ProtocolHarness::frame("CC0000"));
    QCOMPARE(handled, QStringList({"NM", "CC"}));
    // One pump after both: the queued request went out once, and the
    // second reply did not take it for its own.
    QCOMPARE(harness.protocol->awaitingQueue(), QList<QByteArray>{"DS00"});
    QVERIFY(harness.waitFor([&] { return harness.protocol->queuesEmpty(); }));
    QCOMPARE(harness.emulator.requestLog(), QList<QByteArray>({NormalMode, "DS00"}));
    QVERIFY(harness.warnings.isEmpty());
}

void TestProtocolEngine::replySplitInThreeChunks()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    harness.protocol->enqueueCommand(NormalMode);

    const QByteArray reply = ProtocolHarness::frame("NM0000");
    harness.protocol->ondataRecived(reply.left(3));
    harness.protocol->ondataRecived(reply.mid(3, 7));
    QCOMPARE(shifted.count(), 0);
    QCOMPARE(harness.protocol->awaitingQueue(), QList<QByteArray>{NormalMode});
    harness.protocol->ondataRecived(reply.mid(10));
    QCOMPARE(shifted.count(), 1);
    QVERIFY(harness.protocol->queuesEmpty());

    // The same over the wire, cut by the scanner.
    QVERIFY(harness.waitFor([&] { return harness.emulator.requestLog().size() == 1; }));
    harness.emulator.addFaultRule(*FaultRule::parse("NM:split=3,10/30"));
    QSignalSpy chunks(&harness.connection, &VConnection::dataReceived);
    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return shifted.count() == 2; }));
    QCOMPARE(chunks.count(), 3);
    QVERIFY(harness.warnings.isEmpty());
}

void TestProtocolEngine::otherHeaderRequeues()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    QSignalSpy checksum(harness.protocol, &SafetyProtocol::crcClaculated);

    harness.protocol->enqueueCommand(NormalMode);
    harness.protocol->ondataRecived(ProtocolHarness::frame("CC0000"));
    QCOMPARE(checksum.count(), 1);
    // Sent again at once, without counting a failure.
    QVERIFY(harness.waitFor([&] { return shifted.count() == 1; }));
    QCOMPARE(harness.emulator.requestLog(), repeatedPayloads(NormalMode, 2));
    QVERIFY(harness.warnings.isEmpty());
    QCOMPARE(harness.protocol->receptionFailures(), 0);
}

void TestProtocolEngine::staleSettingEchoIsDropped()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    QCOMPARE(SafetyProtocol().replyTimeout(), SafetyProtocol::ReplyTimeoutMs);
    // The first "SW00" goes unanswered and times out; its copy sent again is
    // answered. The first answer comes late, while "SW01" awaits its own:
    // a copy of the answer the link received is handed in when the scanner
    // took "SW01" in, before it answers.
    harness.emulator.addFaultRule(FaultRule::make(sensingWrite().left(4), FaultRule::NoReply));
    harness.awaitPatientlyFromRequest(2);
    connect(&harness.emulator, &ScannerEmulator::requestReceived, this,
            [&](const QByteArray &request) {
                if (request == areaCountWrite())
                    harness.protocol->ondataRecived(harness.received);
            });
    QSignalSpy sensing(harness.protocol, &SafetyProtocol::sensingSettingWrote);
    QSignalSpy general(harness.protocol, &SafetyProtocol::generalSettingAndAreaInfoWrote);
    QSignalSpy failed(harness.protocol, &SafetyProtocol::parametersWriteFailed);
    QSignalSpy received(harness.protocol, &SafetyProtocol::allCommandsReceived);

    harness.protocol->enqueueCommand(sensingWrite());
    harness.protocol->enqueueCommand(areaCountWrite());
    QVERIFY(harness.waitFor([&] { return general.count() == 1; }));
    QVERIFY(harness.passMarkerBothWays());

    QCOMPARE(sensing.count(), 1);
    QCOMPARE(general.count(), 1);
    QCOMPARE(failed.count(), 0);
    // The queue ran empty once, for the writes; the marker's reply, an echo
    // nothing awaited, is dropped.
    QCOMPARE(received.count(), 1);
    QCOMPARE(harness.warnings, QStringList({"Timeout failed count 1", "Unexpected reply SW00"}));
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()),
             QList<QByteArray>({sensingWrite(), sensingWrite(), areaCountWrite()}));
    QCOMPARE(harness.protocol->writtenData(), areaCountWrite().mid(4));
    QVERIFY(harness.protocol->queuesEmpty());
    QVERIFY(!harness.protocol->isReplyTimerActive());
}

void TestProtocolEngine::staleZoneEchoIsDropped()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    // A second copy of the answer to the first zone write comes while the
    // second awaits its own: handed in when the scanner took the second in,
    // before it answers.
    connect(&harness.emulator, &ScannerEmulator::requestReceived, this,
            [&](const QByteArray &request) {
                if (request == zoneWrite(1))
                    harness.protocol->ondataRecived(harness.received);
            });
    QSignalSpy wrote(harness.protocol, &SafetyProtocol::warningRegionWrote);

    harness.protocol->enqueueCommand(zoneWrite(0));
    harness.protocol->enqueueCommand(zoneWrite(1));
    QVERIFY(harness.waitFor([&] { return wrote.count() == 2; }));
    QVERIFY(harness.passMarkerBothWays());

    QCOMPARE(wrote.count(), 2);
    QCOMPARE(wrote.at(0), QVariantList({-1, 0}));
    QCOMPARE(wrote.at(1), QVariantList({-1, 1}));
    QCOMPARE(harness.warnings, QStringList{"Unexpected reply PW0000"});
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()),
             QList<QByteArray>({zoneWrite(0), zoneWrite(1)}));
    QVERIFY(harness.protocol->queuesEmpty());
}

void TestProtocolEngine::staleReplyWhileIdle()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    QSignalSpy sensing(harness.protocol, &SafetyProtocol::sensingSettingWrote);
    QSignalSpy received(harness.protocol, &SafetyProtocol::allCommandsReceived);

    // An echo with nothing awaited is not handed on and counts nothing;
    // a reply without an echo is.
    harness.protocol->ondataRecived(ProtocolHarness::frame(sensingWrite() + "00"));
    QCOMPARE(sensing.count(), 0);
    QCOMPARE(harness.warnings, QStringList{"Unexpected reply SW00"});
    QCOMPARE(harness.protocol->receptionFailures(), 0);
    QCOMPARE(received.count(), 0);

    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    harness.protocol->ondataRecived(ProtocolHarness::frame("NM0000"));
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(received.count(), 1);
}

void TestProtocolEngine::lateAnswerToTimedOutCopyIsDropped_data()
{
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("while the next payload awaits") << QByteArray("CC00");
    QTest::newRow("while nothing awaits") << QByteArray();
}

void TestProtocolEngine::lateAnswerToTimedOutCopyIsDropped()
{
    QFETCH(QByteArray, next);

    ProtocolHarness harness;
    QVERIFY(harness.connect());
    // The first "NM00" goes unanswered and times out; its copy sent again is
    // answered. The first answer comes late, once that copy was answered:
    // a copy of the answer the link received is handed in while the next
    // payload awaits its own (when the scanner took it in, before it
    // answers), or once nothing awaits.
    harness.emulator.addFaultRule(FaultRule::make(NormalMode.left(2), FaultRule::NoReply));
    harness.awaitPatientlyFromRequest(2);
    QByteArray lateAnswer;
    connect(&harness.emulator, &ScannerEmulator::requestReceived, this,
            [&](const QByteArray &request) {
                if (request == next) {
                    lateAnswer = harness.received;
                    harness.protocol->ondataRecived(lateAnswer);
                }
            });
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::normalModeShifted);
    QSignalSpy checksum(harness.protocol, &SafetyProtocol::crcClaculated);

    harness.protocol->enqueueCommand(NormalMode);
    if (!next.isEmpty()) {
        harness.protocol->enqueueCommand(next);
        QVERIFY(harness.waitFor([&] { return checksum.count() == 1; }));
    } else {
        QVERIFY(harness.waitFor([&] { return harness.protocol->queuesEmpty(); }));
        lateAnswer = harness.received;
        harness.protocol->ondataRecived(lateAnswer);
    }
    QVERIFY(harness.passMarkerBothWays());

    // The late answer settles nothing and sends nothing again.
    QCOMPARE(lateAnswer, ProtocolHarness::frame("NM0000"));
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(checksum.count(), next.isEmpty() ? 0 : 1);
    QList<QByteArray> sent = repeatedPayloads(NormalMode, 2);
    if (!next.isEmpty())
        sent.append(next);
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), sent);
    QCOMPARE(harness.warnings, QStringList({"Timeout failed count 1", "Unexpected reply NM"}));
    QVERIFY(harness.protocol->queuesEmpty());

    // A later reply of that kind is handed on again.
    harness.protocol->ondataRecived(ProtocolHarness::frame("NM0000"));
    QCOMPARE(shifted.count(), 2);
}

void TestProtocolEngine::settingModeBehindPendingPayloads()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::settingModeShifted);

    harness.protocol->enqueueCommand(NormalMode);
    harness.protocol->enqueueCommand("DS00");
    harness.protocol->enqueueCommand("CC00");
    QVERIFY(harness.protocol->requestSettingMode(QStringLiteral("00000000")));
    QCOMPARE(harness.protocol->sendQueue(), QList<QByteArray>({"DS00", "CC00", "SM00000000"}));

    QVERIFY(harness.waitFor([&] { return shifted.count() == 1; }));
    QCOMPARE(harness.emulator.requestLog(),
             QList<QByteArray>({NormalMode, "DS00", "CC00", "SM00000000"}));
    QVERIFY(harness.emulator.state().settingMode);
}

void TestProtocolEngine::withdrawnLoginGoesOutNoMore_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("copiesSent");
    QTest::newRow("on the wire, never answered") << QStringLiteral("unanswered") << 1;
    QTest::newRow("on the wire, answered late") << QStringLiteral("late") << 1;
    QTest::newRow("sent again after a time-out, each copy answered late")
        << QStringLiteral("timed out") << 2;
    QTest::newRow("waiting behind another payload") << QStringLiteral("queued") << 0;
}

// A login given up leaves the queues: nothing sends it again, the payload
// behind it leaves at once, and an answer still due to a copy of it is
// dropped rather than taken for the next payload's or as a mode change.
void TestProtocolEngine::withdrawnLoginGoesOutNoMore()
{
    QFETCH(QString, where);
    QFETCH(int, copiesSent);
    const QByteArray login = QByteArrayLiteral("SM00000000");
    const auto isLogin = [](const QByteArray &payload) {
        return payload.startsWith("SM");
    };

    const bool timedOut = where == QLatin1String("timed out");
    ProtocolHarness harness(timedOut ? ProtocolHarness::ReplyTimeoutMs : TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    if (timedOut)
        harness.awaitPatientlyAfterTimeouts(1);
    // Held back until the login is given up.
    if (where == QLatin1String("queued"))
        harness.emulator.addFaultRule(FaultRule::make("CC", FaultRule::Delay));
    if (where == QLatin1String("late"))
        harness.emulator.addFaultRule(FaultRule::make("SM", FaultRule::Delay));
    else
        harness.emulator.addFaultRule(FaultRule::make("SM", FaultRule::NoReply, FaultRule::Always));
    QSignalSpy settingMode(harness.protocol, &SafetyProtocol::settingModeShifted);
    QSignalSpy normalMode(harness.protocol, &SafetyProtocol::normalModeShifted);
    QSignalSpy checksum(harness.protocol, &SafetyProtocol::crcClaculated);

    if (where == QLatin1String("queued"))
        harness.protocol->enqueueCommand("CC00");
    QVERIFY(harness.protocol->requestSettingMode(QStringLiteral("00000000")));
    QVERIFY(harness.waitFor(
        [&] { return harness.emulator.requestLog().size() == qMax(copiesSent, 1); }));

    QCOMPARE(harness.protocol->withdrawCommands(isLogin), 1);
    QCOMPARE(harness.protocol->pendingCommandCount(isLogin), 0);
    QList<QByteArray> sentAfter;
    connect(harness.protocol, &SafetyProtocol::requestSent, this,
            [&sentAfter](const QByteArray &command) { sentAfter << command; });
    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(harness.waitFor([&] { return normalMode.count() == 1; }));
    if (where == QLatin1String("late")) {
        QVERIFY(harness.waitFor(
            [&] { return harness.warnings.contains(QStringLiteral("Unexpected reply SM")); }));
    }
    if (where == QLatin1String("queued"))
        QVERIFY(harness.waitFor([&] { return checksum.count() == 1; }));
    QVERIFY(harness.passMarkerBothWays());

    // Only the payload asked for after the login went out, and the login
    // reached the scanner only as often as it had been sent.
    QCOMPARE(sentAfter, QList<QByteArray>{"NM"});
    QList<QByteArray> received = repeatedPayloads(login, copiesSent);
    if (where == QLatin1String("queued"))
        received.prepend("CC00");
    received.append(NormalMode);
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), received);
    QVERIFY(harness.protocol->queuesEmpty());
    QVERIFY(!harness.protocol->isReplyTimerActive());
    QCOMPARE(settingMode.count(), 0);

    // The answers still due to the copies sent are dropped; one more is
    // handed on again.
    const QByteArray answer = ProtocolHarness::frame(login + "00");
    if (where != QLatin1String("late")) {
        for (int copy = 0; copy < copiesSent; ++copy)
            harness.protocol->ondataRecived(answer);
    }
    QCOMPARE(settingMode.count(), 0);
    harness.protocol->ondataRecived(answer);
    QCOMPARE(settingMode.count(), 1);
}

void TestProtocolEngine::sensorDataKeepsOtherPayloads()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));

    harness.protocol->enqueueCommand(NormalMode);
    // Sent at once on an empty send queue.
    QVERIFY(harness.protocol->requestSensorData());
    QCOMPARE(harness.protocol->sendQueue(), QList<QByteArray>{"AR00"});
    QVERIFY(harness.protocol->requestErrorLogRead());
    QVERIFY(harness.protocol->requestSensorData());
    QCOMPARE(harness.protocol->sendQueue(), QList<QByteArray>({"ER02", "AR00"}));
    QCOMPARE(harness.protocol->awaitingQueue(), QList<QByteArray>{NormalMode});
}

void TestProtocolEngine::abortStopsReplyTimer()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    QSignalSpy strange(harness.protocol, &SafetyProtocol::behavingStrangeError);

    harness.protocol->enqueueCommand(NormalMode);
    harness.protocol->enqueueCommand("CC00");
    harness.protocol->abort();
    QCOMPARE(strange.count(), 1);
    QVERIFY(harness.protocol->queuesEmpty());
    QVERIFY(!harness.protocol->isReplyTimerActive());
    QVERIFY(harness.passMarker());
    // The timer never ran out (the marker's reply is none of its business).
    QVERIFY2(!harness.warnings.join('\n').contains(QLatin1String("Timeout failed")),
             qPrintable(harness.warnings.join('\n')));
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()), QList<QByteArray>{NormalMode});
}

void TestProtocolEngine::handlersQueueBehindAnsweredPayload()
{
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    QList<QByteArray> awaitingInHandler;
    connect(harness.protocol, &SafetyProtocol::normalModeShifted, this, [&] {
        awaitingInHandler = harness.protocol->awaitingQueue();
        harness.protocol->requestCrcCalculation();
    });
    QSignalSpy checksum(harness.protocol, &SafetyProtocol::crcClaculated);

    harness.protocol->requestNormalMode();
    QVERIFY(harness.waitFor([&] { return checksum.count() == 1; }));
    QCOMPARE(awaitingInHandler, QList<QByteArray>{NormalMode});
    QCOMPARE(harness.emulator.requestLog(), QList<QByteArray>({NormalMode, "CC00"}));
}

void TestProtocolEngine::badRepliesRecover_data()
{
    // How the first reply ends: taken at once ("answered"), only by its
    // time-out once it is in ("timed out once in"), or never answered
    // before the resend ("unanswered").
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("firstWarning");
    QTest::addColumn<QString>("firstReply");
    const QString failed = QStringLiteral("Reception failed count 1");
    const QString answered = QStringLiteral("answered");
    const QString timedOut = QStringLiteral("timed out once in");
    QTest::newRow("garbage ahead") << "SW00:garbage"
                                   << "" << answered;
    QTest::newRow("stray ETX ahead") << "SW00:etx"
                                     << "" << answered;
    QTest::newRow("lower-case CRC") << "SW00:lowercrc" << failed << timedOut;
    QTest::newRow("wrong LEN") << "SW00:len" << failed << timedOut;
    QTest::newRow("data too long") << "SW00:datalen=3" << failed << answered;
    QTest::newRow("data cut short") << "SW00:datalen=-5" << failed << answered;
    QTest::newRow("bad status") << "SW00:status=61" << failed << answered;
    QTest::newRow("unknown header ahead") << "SW00:unsolicited=XY0000" << failed << answered;
    QTest::newRow("truncated frame ahead") << "SW00:unsolicited=SW" << failed << timedOut;
    QTest::newRow("duplicate") << "SW00:duplicate=20"
                               << "Unexpected reply SW00" << answered;
    QTest::newRow("stale echo ahead") << "SW00:unsolicited=SW01xx"
                                      << "Unexpected reply SW01" << answered;
    QTest::newRow("merged with the next") << "SW00:merge"
                                          << "Timeout failed count 1"
                                          << "unanswered";
}

void TestProtocolEngine::badRepliesRecover()
{
    QFETCH(QString, fault);
    QFETCH(QString, firstWarning);
    QFETCH(QString, firstReply);

    // A reply taken at once is awaited for the shared bound, so that a core
    // taken away from the test cannot make a time-out come first.
    ProtocolHarness harness(firstReply == QLatin1String("unanswered")
                                ? ProtocolHarness::ReplyTimeoutMs
                                : TestProgram::WaitBoundMs);
    if (firstReply == QLatin1String("timed out once in"))
        harness.timeOutOnceRepliesAreIn();
    harness.awaitPatientlyFromRequest(2);
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    QVERIFY(harness.emulator.addFaultRule(fault));
    QSignalSpy gaveUp(harness.protocol, &SafetyProtocol::retryCountError);
    QSignalSpy received(harness.protocol, &SafetyProtocol::allCommandsReceived);

    // A sensing write and the request after it: whatever the scanner gets
    // wrong, both end answered, in order, the write confirmed once.
    QSignalSpy wrote(harness.protocol, &SafetyProtocol::sensingSettingWrote);
    harness.protocol->enqueueCommand(sensingWrite());
    harness.protocol->enqueueCommand(NormalMode);
    QVERIFY(
        harness.waitFor([&] { return harness.protocol->queuesEmpty() && received.count() > 0; }));
    // A late copy may come in behind the last answer.
    if (!firstWarning.isEmpty())
        QVERIFY(harness.waitFor([&] { return !harness.warnings.isEmpty(); }));
    QVERIFY(harness.passMarkerBothWays());
    QCOMPARE(gaveUp.count(), 0);
    QVERIFY(harness.protocol->queuesEmpty());
    QCOMPARE(wrote.count(), 1);
    QCOMPARE(EmulatorMarker::ahead(harness.emulator.requestLog()).last(), NormalMode);
    if (firstWarning.isEmpty())
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(", ")));
    else
        QCOMPARE(harness.warnings.value(0), firstWarning);
}

void TestProtocolEngine::connectionEvents_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("awaitingKept");
    QTest::addColumn<bool>("timerKept");
    QTest::addColumn<bool>("bufferKept");
    QTest::addColumn<bool>("stillLent");
    QTest::newRow("unsetConnection") << 0 << false << false << true << false;
    QTest::newRow("onConnected") << 1 << true << true << false << true;
    QTest::newRow("ondisconnected") << 2 << true << false << true << true;
}

void TestProtocolEngine::connectionEvents()
{
    QFETCH(int, event);
    QFETCH(bool, awaitingKept);
    QFETCH(bool, timerKept);
    QFETCH(bool, bufferKept);
    QFETCH(bool, stillLent);

    ProtocolHarness harness;
    // The resend after the first time-out waits for the shared bound: the
    // count stays at one while the test looks.
    harness.awaitPatientlyAfterTimeouts(1);
    QVERIFY(harness.connect());
    harness.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply, FaultRule::Always));
    harness.protocol->enqueueCommand(NormalMode);
    harness.protocol->enqueueCommand("CC00");
    // One failure of each kind: a corrupt frame, then the time-out.
    QByteArray corrupt = ProtocolHarness::frame("NM0000");
    corrupt[corrupt.size() - 2] = corrupt.at(corrupt.size() - 2) == '0' ? '1' : '0';
    harness.protocol->ondataRecived(corrupt);
    QVERIFY(harness.waitFor([&] { return harness.protocol->timeoutFailures() == 1; }));
    QCOMPARE(harness.protocol->receptionFailures(), 1);
    const QByteArray partial = ProtocolHarness::frame("NM0000").left(6);
    harness.protocol->ondataRecived(partial);
    QCOMPARE(harness.protocol->awaitingQueue(), QList<QByteArray>{NormalMode});

    switch (event) {
    case 0:
        harness.protocol->unsetConnection();
        break;
    case 1:
        harness.protocol->onConnected();
        break;
    default:
        harness.protocol->ondisconnected();
        break;
    }

    QVERIFY(harness.protocol->sendQueue().isEmpty());
    QCOMPARE(harness.protocol->awaitingQueue().isEmpty(), !awaitingKept);
    QCOMPARE(harness.protocol->isReplyTimerActive(), timerKept);
    QCOMPARE(harness.protocol->receiveBuffer() == partial, bufferKept);
    QCOMPARE(harness.protocol->receptionFailures(), 0);
    QCOMPARE(harness.protocol->timeoutFailures(), 0);
    QCOMPARE(harness.protocol->connection() != nullptr, stillLent);
}

void TestProtocolEngine::passwordsStayOutOfMessages()
{
    ProtocolHarness harness;
    QVERIFY(harness.connect());
    const QString password = QStringLiteral("Zq7xK9pw");
    harness.emulator.state().password = password.toLatin1();
    harness.emulator.state().settingMode = true;
    // A corrupt echo makes the codec quote the frame.
    harness.emulator.addFaultRule(FaultRule::make("SM", FaultRule::WrongCrc));
    harness.emulator.addFaultRule(FaultRule::make("UW", FaultRule::WrongLength));
    QSignalSpy shifted(harness.protocol, &SafetyProtocol::settingModeShifted);
    QSignalSpy changed(harness.protocol, &SafetyProtocol::passwordChangeDone);

    harness.protocol->requestSettingMode(password);
    harness.protocol->requestPasswordChange(password);
    QVERIFY(harness.waitFor([&] { return changed.count() == 1; }));
    QCOMPARE(shifted.count(), 1);

    // The tail of an echo whose head was lost.
    QSignalSpy errors(harness.protocol, &SafetyProtocol::error);
    harness.protocol->ondataRecived(password.toLatin1() + "00ABCD\x03");
    QCOMPARE(errors.count(), 1);

    QVERIFY(!harness.messages.isEmpty());
    bool quotedFrame = false;
    for (const QString &message : qAsConst(harness.messages)) {
        QVERIFY2(!message.contains(password), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Zq7x")), qPrintable(message));
        quotedFrame = quotedFrame || message.contains(QStringLiteral("SM********"));
    }
    QVERIFY(quotedFrame);
}

// Each request is reported as it goes on the wire, a copy sent again after
// a bad reply too, by its command letters alone: a request still waiting
// behind another is not, and no password is. A refused new password is
// reported as refused before its copy goes out.
void TestProtocolEngine::sentRequestsAreNamedByTheirLetters()
{
    // No reply is late enough to be sent again after a time-out.
    ProtocolHarness harness(TestProgram::WaitBoundMs);
    QVERIFY(harness.connect());
    harness.emulator.state().settingMode = true;
    QVERIFY(harness.emulator.addFaultRule(QStringLiteral("UW:status=60")));
    QSignalSpy sent(harness.protocol, &SafetyProtocol::requestSent);
    QSignalSpy refused(harness.protocol, &SafetyProtocol::passwordChangeRefused);
    QSignalSpy changed(harness.protocol, &SafetyProtocol::passwordChangeDone);
    QStringList order;
    connect(harness.protocol, &SafetyProtocol::requestSent, this,
            [&order](const QByteArray &command) { order << QString::fromLatin1(command); });
    connect(harness.protocol, &SafetyProtocol::passwordChangeRefused, this,
            [&order] { order << QStringLiteral("refused"); });

    QVERIFY(harness.protocol->requestPasswordChange(QStringLiteral("Zq7xK9pw")));
    QVERIFY(harness.protocol->requestSettingMode(QStringLiteral("00000000")));
    QCOMPARE(sent.count(), 1);
    QVERIFY(
        harness.waitFor([&] { return changed.count() == 1 && harness.protocol->queuesEmpty(); }));

    QCOMPARE(refused.count(), 1);
    QCOMPARE(order, QStringList({"UW", "refused", "UW", "SM"}));
    QCOMPARE(sent.count(), 3);
}

ZW_TEST_GUILESS_MAIN(TestProtocolEngine)
#include "tst_protocolengine.moc"
