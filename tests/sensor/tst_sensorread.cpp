/*
 * Drives a whole sensor read from start to end and checks the machine's states, the signals it
 * sends, and the records it publishes. Half of the work is done offline: an emulator that gives no
 * replies holds the read still while the test emits the protocol's signals by hand. The rest runs
 * against an emulator loaded with a source configuration, and the published records are encoded
 * again and compared with that source. Faults, a lost link or a second request are injected while
 * such a read is under way, and afterwards a new read on the same rig has to succeed.
 */
#include "safetycatprotocol.h"
#include "sensorreadmachine.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "testprogram.h"

#include "areatableitem.h"
#include "regionobject.h"
#include "regiontype.h"

#include <algorithm>

#include <QSignalSpy>
#include <QTest>

namespace {

// What the test itself does to a running read, as opposed to a fault rule in the emulator. Restart
// acts when SR10 is requested, Unbind and Close at the first PR request.
enum class Twist { None, Unbind, Close, Restart };

// Used as filters on the rig's signal list, and the results are compared in order. ReadOutcome
// leaves out readingStarted, so a read that was restarted, and so started twice, can be held
// against the same list as an undisturbed one.
const QStringList ReadSignals{"readingStarted",      "retryCountError", "allAreasReady",
                              "sensorSettingsReady", "readingFailed",   "readingEnded"};
const QStringList ReadOutcome{"retryCountError", "allAreasReady", "sensorSettingsReady",
                              "readingFailed", "readingEnded"};

QString stateName(const SensorReadMachine &machine)
{
    // A set has no order, so taking its first element gives a definite name only while a single
    // state is active. With no active state the name is empty, which matches none of the names the
    // tests compare with.
    const QSet<QAbstractState *> active = machine.configuration();
    return active.isEmpty() ? QString() : (*active.begin())->objectName();
}

// What the sensor published at the end of a read.
struct Published
{
    explicit Published(SafetySensor &sensor)
    {
        // The member receiver is the context object, so both connections end with this struct and
        // the lambdas cannot run on a dead this. Create it before the read starts, or the signals
        // pass unseen.
        QObject::connect(
            &sensor, &SafetySensor::allAreasReady, &receiver,
            [this](const QVector<QSharedPointer<AreaObject>> &published) { areas = published; });
        QObject::connect(
            &sensor, &SafetySensor::sensorSettingsReady, &receiver,
            [this](SafetyData::SafetySensorSettings *published) { settings = published; });
    }

    QObject receiver;
    QVector<QSharedPointer<AreaObject>> areas;
    // Not a copy and not owned: it is the read machine's own record, so a later read can change
    // what it points to. Null means that no read has published yet, which the failing rows rely
    // on.
    SafetyData::SafetySensorSettings *settings = nullptr;
};

// A whole read gets twice the shared bound.
bool readToTheEnd(SensorRig &rig, int timeoutMs = TestProgram::ExchangeBoundMs)
{
    // Counted before the read starts, so an earlier readingEnded still in the list cannot satisfy
    // the wait, while an end that comes inside readSettings() itself still does.
    const int before = rig.signalCount(QStringLiteral("readingEnded"));
    rig.sensor.readSettings();
    return SensorRig::waitFor(
        [&rig, before] { return rig.signalCount(QStringLiteral("readingEnded")) > before; },
        timeoutMs);
}

} // namespace

// Needed for Twist as a test data column and in QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Twist)

// The read procedure through the sensor object: the states it passes, what
// it publishes and when, and how it ends.
class SensorReadTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the
    // rows of its namesake. Each test builds its own rig, so none depends on another having run.
    void stepsThroughItsStates();
    void otherSignalsDoNotMoveSettingRead();
    void readWithoutZonesEnds();
    void protocolFailureEnds_data();
    void protocolFailureEnds();
    void clearedReadDropsItsRequestsOnly();
    void stopMachinesEndsWithoutRestart();
    void readSettingsRestartsRunningRead();
    void fullReadPublishesTheScannersConfiguration();
    void faults_data();
    void faults();
};

// A sensor whose read runs against a scanner that answers nothing: the
// protocol's signals are emitted by the test.
class OfflineRead
{
public:
    OfflineRead()
    {
        // The order matters. The no-reply rule comes after connecting, so it does not apply while
        // the link is set up, and the signal list is emptied before the read so that
        // readingStarted is its first entry of interest.
        rig.connect();
        rig.emulator.addFaultRule(QStringLiteral(":noreply*always"));
        rig.signalNames.clear();
        rig.sensor.readSettings();
        SensorRig::waitFor([this] { return stateName(*machine()) == "SettingRead"; });
    }
    QStringList readSignals() const { return rig.signalsAmong(ReadSignals); }
    SensorReadMachine *machine() const { return rig.sensor.readMachine(); }
    SafetyCatProtocol *protocol() const { return rig.sensor.currentProtocol(); }
    // Lets the configuration id answer the last setting read.
    void answerLastSettingRead()
    {
        // The queue has to be empty first: while setting reads still wait, a configuration id is
        // taken as the answer to an older request and does not move the machine.
        protocol()->clearQueues();
        emit protocol()->configurationIdReady(protocol()->settings()->generalSetting());
    }

    SensorRig rig;
};

void SensorReadTest::stepsThroughItsStates()
{
    OfflineRead read;
    QCOMPARE(stateName(*read.machine()), QStringLiteral("SettingRead"));
    QVERIFY(read.protocol()->isReplyLogActive());
    QCOMPARE(read.readSignals(), QStringList({"readingStarted"}));

    // The state is compared straight after the emit, with no turn of the event loop, so the
    // transition to AllAreasRead has to happen within the signal.
    read.answerLastSettingRead();
    QCOMPARE(stateName(*read.machine()), QStringLiteral("AllAreasRead"));
    // The machine's record is looked at, not the protocol's that was emitted: merging puts 0x
    // before an id that lacks it.
    QVERIFY(read.machine()->settings()->generalSetting()->configurationID().startsWith("0x"));

    // In AllAreasRead this signal completes the read, whereas in SettingRead it has no effect. The
    // machine may stop at a later turn of the event loop, hence the wait.
    emit read.protocol()->allCommandsReceived();
    QVERIFY(SensorRig::waitFor([&read] { return !read.machine()->isRunning(); }));
    QCOMPARE(read.machine()->outcome(), SensorReadMachine::Completed);
    QCOMPARE(read.readSignals(), QStringList({"readingStarted", "allAreasReady",
                                              "sensorSettingsReady", "readingEnded"}));
    QVERIFY(!read.protocol()->isReplyLogActive());
    // The log serves a single read: it is switched off and emptied at the end, so the next read
    // does not start with old replies.
    QVERIFY(read.protocol()->replyLog().isEmpty());
}

void SensorReadTest::otherSignalsDoNotMoveSettingRead()
{
    OfflineRead read;
    // Setting reads still wait: the id answers an older request.
    read.protocol()->enqueueCommand("SR05");
    // Both signals that carry a read forward are sent too early here. Neither may be remembered
    // and acted on later, which is why the queued calls are processed before the state is checked.
    emit read.protocol()->configurationIdReady(read.protocol()->settings()->generalSetting());
    emit read.protocol()->allCommandsReceived();
    // Whatever the signals queued is dealt with before a marker queued
    // after them.
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(stateName(*read.machine()), QStringLiteral("SettingRead"));
    QVERIFY(read.machine()->isRunning());
    QCOMPARE(read.readSignals(), QStringList({"readingStarted"}));
}

void SensorReadTest::readWithoutZonesEnds()
{
    // No reference monitor and no area in use: there is no zone to ask for,
    // so no reply will ever come to end the area read.
    OfflineRead read;
    // Unlike in stepsThroughItsStates, allCommandsReceived is not emitted by the test: the machine
    // has to finish without that help.
    read.answerLastSettingRead();
    QVERIFY(SensorRig::waitFor([&read] { return !read.machine()->isRunning(); }));
    // Whatever the read sent has come in by the marker.
    QVERIFY(read.rig.passMarker());
    QVERIFY(read.rig.requests("PR").isEmpty());
    QVERIFY(read.rig.requests("RR").isEmpty());
    QCOMPARE(read.machine()->outcome(), SensorReadMachine::Completed);
    QCOMPARE(read.readSignals(), QStringList({"readingStarted", "allAreasReady",
                                              "sensorSettingsReady", "readingEnded"}));
}

void SensorReadTest::protocolFailureEnds_data()
{
    QTest::addColumn<bool>("inAreaRead");
    QTest::addColumn<bool>("strange");

    // The four rows cross the two failure signals with the two states, since each state needs its
    // own way out for both of them.
    QTest::newRow("retries in settings") << false << false;
    QTest::newRow("retries in areas") << true << false;
    QTest::newRow("abort in settings") << false << true;
    QTest::newRow("abort in areas") << true << true;
}

void SensorReadTest::protocolFailureEnds()
{
    QFETCH(bool, inAreaRead);
    QFETCH(bool, strange);

    OfflineRead read;
    if (inAreaRead)
        read.answerLastSettingRead();
    // Drops what was sent before the failure, so the comparison below sees only its consequences.
    read.rig.signalNames.clear();

    if (strange)
        emit read.protocol()->behavingStrangeError();
    else
        emit read.protocol()->retryCountError();

    QVERIFY(SensorRig::waitFor([&read] { return !read.machine()->isRunning(); }));
    QCOMPARE(read.machine()->outcome(), SensorReadMachine::Failed);
    // The filter omits retryCountError, which belongs to only one of the two failures, so one
    // expected list fits all four rows. Nothing may be published from an unfinished read.
    QCOMPARE(read.rig.signalsAmong(
                 {"allAreasReady", "sensorSettingsReady", "readingFailed", "readingEnded"}),
             QStringList({"readingFailed", "readingEnded"}));
    QVERIFY(!read.protocol()->isReplyLogActive());
    QVERIFY(read.protocol()->replyLog().isEmpty());
}

void SensorReadTest::clearedReadDropsItsRequestsOnly()
{
    OfflineRead read;
    // Starts from an empty queue, so the exact comparison below depends only on the five payloads
    // added here.
    read.protocol()->clearQueues();
    for (const QByteArray &payload : {QByteArray("SR03"), QByteArray("NM00"), QByteArray("PR000"),
                                      QByteArray("RR00"), QByteArray("AR00")})
        read.protocol()->enqueueCommand(payload);

    emit read.machine()->errorStateCleared();

    // Ended at once, not at the next turn of the event loop.
    QVERIFY(!read.machine()->isRunning());
    QCOMPARE(read.machine()->outcome(), SensorReadMachine::Cleared);
    QCOMPARE(read.readSignals(), QStringList({"readingStarted", "readingFailed", "readingEnded"}));
    // The SR, PR and RR requests belong to the read and are dropped. NM00 and AR00 belong to
    // others and have to stay, in their old order.
    QCOMPARE(read.protocol()->sendQueue(), QList<QByteArray>({"NM00", "AR00"}));
    QVERIFY(!read.protocol()->isReplyLogActive());
}

void SensorReadTest::stopMachinesEndsWithoutRestart()
{
    OfflineRead read;

    read.rig.sensor.stopMachines();

    QVERIFY(SensorRig::waitFor([&read] { return !read.machine()->isRunning(); }));
    // Nothing restarts it: a marker queued after the stop comes first.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY(!read.machine()->isRunning());
    QCOMPARE(read.readSignals(), QStringList({"readingStarted", "readingFailed", "readingEnded"}));
}

void SensorReadTest::readSettingsRestartsRunningRead()
{
    OfflineRead read;
    read.answerLastSettingRead();
    read.protocol()->enqueueCommand("PR000");
    read.protocol()->enqueueCommand("EC00");

    // Has to be announced before the call that logs it. Qt Test also fails the test if the message
    // does not come, so this checks that the running read was noticed.
    QTest::ignoreMessage(QtCriticalMsg, "read machine is running");
    read.rig.sensor.readSettings();

    // One start comes from the OfflineRead constructor, the second from the restart. The new read
    // begins only after the old machine has stopped, so it is waited for.
    QVERIFY(SensorRig::waitFor([&read] { return read.rig.signalCount("readingStarted") == 2; }));
    QCOMPARE(stateName(*read.machine()), QStringLiteral("SettingRead"));
    // The stopped read's requests are gone; other requests stay.
    QVERIFY(read.protocol()->sendQueue().contains("EC00"));
    QVERIFY(!read.protocol()->sendQueue().contains("PR000"));
    // A replaced read does not report an end. Callers that wait for readingEnded, such as
    // readToTheEnd(), therefore get the end of the new read.
    QVERIFY(!read.rig.signalNames.contains(QStringLiteral("readingEnded")));
}

void SensorReadTest::fullReadPublishesTheScannersConfiguration()
{
    SourceConfiguration source;
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    Published published(rig.sensor);
    QSignalSpy progress(&rig.sensor, &SafetySensor::zoneReadReady);

    QVERIFY(readToTheEnd(rig));

    QCOMPARE(rig.signalsAmong(ReadOutcome),
             QStringList({"allAreasReady", "sensorSettingsReady", "readingEnded"}));
    QCOMPARE(published.settings, rig.sensor.readMachine()->settings());
    QCOMPARE(published.areas.size(), 3);
    // Both sides pass through the same encoding, so one comparison covers settings and areas
    // together.
    QCOMPARE(source.encode(published.settings, published.areas), source.encoded());
    // The parts the comparison above rests on.
    QVERIFY(published.settings->referenceMonitorSetting()->enabled());
    QVERIFY(published.settings->mutingSetting(2)->enabled());
    QCOMPARE(published.settings->generalSetting()->configurationID(), QStringLiteral("0x0A0B0C0D"));
    const RegionObject *centre
        = published.areas.at(0)->regionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(centre);
    QCOMPARE(centre->points(),
             source.areas().at(0)->regionObject(RegionType::ReferenceRegion, 0)->points());
    QCOMPARE(published.areas.at(1)->regionCount(RegionType::MutingRegion), 2);
    QCOMPARE(published.areas.at(2)->regionCount(RegionType::WarningRegion), 2);

    // Repeated requests count once, so a retry does not upset these numbers. Three areas with one
    // RR, PR, WR and MR request each give 3 * 4 = 12 zones, and zoneReadReady is expected once for
    // each of them.
    QCOMPARE(rig.distinctRequests("SR").size(), 32);
    QCOMPARE(rig.distinctRequests("RR").size(), 3);
    QCOMPARE(rig.distinctRequests("PR").size(), 3);
    QCOMPARE(rig.distinctRequests("WR").size(), 3);
    QCOMPARE(rig.distinctRequests("MR").size(), 3);
    QCOMPARE(progress.count(), 12);
    QVERIFY(!rig.sensor.currentProtocol()->isReplyLogActive());
    QVERIFY(rig.sensor.currentProtocol()->replyLog().isEmpty());
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
}

void SensorReadTest::faults_data()
{
    // A rule is a request prefix, a colon and the fault. Without *always the fault strikes once
    // and a retry gets through, while with it every attempt fails and the read gives up.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("retries");
    QTest::addColumn<Twist>("twist");
    QTest::addColumn<QStringList>("outcome");

    const QStringList completed{"allAreasReady", "sensorSettingsReady", "readingEnded"};
    const QStringList gaveUp{"retryCountError", "readingFailed", "readingEnded"};
    QTest::newRow("one reply lost") << "SR05:noreply" << 5 << Twist::None << completed;
    QTest::newRow("one bad CRC") << "SR07:crc" << 5 << Twist::None << completed;
    QTest::newRow("one zone reply lost") << "WR:noreply" << 5 << Twist::None << completed;
    QTest::newRow("never answered") << "SR03:noreply*always" << 2 << Twist::None << gaveUp;
    // A link that drops by itself ends like exhausted retries, with retryCountError. The two rows
    // below, where the owner gives up the link, expect no such error.
    QTest::newRow("link dropped in the area read") << "PR:drop" << 2 << Twist::None << gaveUp;
    QTest::newRow("owner unbinds")
        << "" << 5 << Twist::Unbind << QStringList({"readingFailed", "readingEnded"});
    QTest::newRow("link closed by its owner")
        << "" << 5 << Twist::Close << QStringList({"readingFailed", "readingEnded"});
    QTest::newRow("read asked again") << "" << 5 << Twist::Restart << completed;
}

void SensorReadTest::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, retries);
    QFETCH(Twist, twist);
    QFETCH(QStringList, outcome);

    SourceConfiguration source;
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    rig.sensor.setMaxRetryCount(retries);
    if (!fault.isEmpty())
        QVERIFY(rig.emulator.addFaultRule(fault));
    Published published(rig.sensor);
    int restartedAt = -1;
    bool endedWithUnbinding = false;
    if (twist == Twist::Restart) {
        // A second request while the settings are being read.
        connect(&rig.emulator, &ScannerEmulator::requestReceived, this,
                [&](const QByteArray &payload) {
                    // The restarted read asks for SR10 again, and so does the read at the end of
                    // the test. The check for a negative restartedAt lets only the first one
                    // trigger a restart.
                    if (restartedAt < 0 && payload == "SR10") {
                        restartedAt = rig.emulator.requestLog().size();
                        QTest::ignoreMessage(QtCriticalMsg, "read machine is running");
                        rig.sensor.readSettings();
                    }
                });
    }
    if (twist == Twist::Unbind || twist == Twist::Close) {
        connect(&rig.emulator, &ScannerEmulator::requestReceived, this,
                [&, unbound = false](const QByteArray &payload) mutable {
                    if (payload.startsWith("PR") && !unbound) {
                        unbound = true;
                        if (twist == Twist::Unbind)
                            rig.sensor.unsetConnection();
                        else
                            rig.connection.close();
                        // Taken right after the call returns, before the event loop can turn, so
                        // it is true only if the read ended inside the call.
                        endedWithUnbinding = rig.signalCount(QStringLiteral("readingEnded")) == 1;
                    }
                });
    }

    // The part before the colon, so "SR03:noreply*always" gives SR03 and "PR:drop" gives PR.
    const QByteArray faultedRequest = fault.section(QLatin1Char(':'), 0, 0).toLatin1();
    QVERIFY2(readToTheEnd(rig), qPrintable(rig.signalNames.join(' ') + rig.messages.join('|')));

    QCOMPARE(rig.signalsAmong(ReadOutcome), outcome);
    const bool succeeded = outcome.contains(QStringLiteral("allAreasReady"));
    if (succeeded)
        QCOMPARE(source.encode(published.settings, published.areas), source.encoded());
    else
        QVERIFY(!published.settings && published.areas.isEmpty());
    // Losing the link ends the read before the call returns.
    const bool linkLost = twist == Twist::Unbind || twist == Twist::Close;
    QCOMPARE(endedWithUnbinding, linkLost);
    if (!succeeded && !linkLost) {
        // The read gave up on the faulted request: nothing else was asked
        // after it first went out, and it went out no more often than the
        // retries allow.
        const QList<QByteArray> log = rig.emulator.requestLog();
        const auto first = std::find_if(log.begin(), log.end(), [&](const QByteArray &payload) {
            return payload.startsWith(faultedRequest);
        });
        QVERIFY(first != log.end());
        const QList<QByteArray> after = log.mid(int(first - log.begin()));
        QVERIFY2(std::all_of(
                     after.begin(), after.end(),
                     [&](const QByteArray &payload) { return payload.startsWith(faultedRequest); }),
                 after.join(' ').constData());
        // The first sending plus the retries: with 2 retries the faulted request may appear at
        // most 3 times.
        QVERIFY2(after.size() <= retries + 1, after.join(' ').constData());
    }
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    QVERIFY(!protocol->isReplyLogActive());
    QVERIFY(protocol->replyLog().isEmpty());
    // Kept now because the emulator's log is cleared before the next read, and the restart check
    // needs both logs.
    const QList<QByteArray> faultedLog = rig.emulator.requestLog();

    // Afterwards a new read succeeds.
    rig.emulator.clearFaultRules();
    if (!rig.connection.isConnected()) {
        // The link has to be open again before it is handed to the sensor, or the new read would
        // have nothing to talk to.
        QVERIFY(rig.connection.open(QStringLiteral("127.0.0.1"), rig.emulator.serverPort()));
        rig.sensor.setConnection(&rig.connection);
    }
    // From here on the logs hold the second read only, which makes its request log the model of
    // one complete read.
    rig.emulator.clearRequestLog();
    rig.signalNames.clear();
    rig.messages.clear();
    QVERIFY(readToTheEnd(rig));
    QVERIFY2(rig.signalsAmong(ReadOutcome)
                 == QStringList({"allAreasReady", "sensorSettingsReady", "readingEnded"}),
             qPrintable(rig.signalNames.join(' ') + rig.messages.join('|')));
    QCOMPARE(source.encode(published.settings, published.areas), source.encoded());

    if (twist == Twist::Restart) {
        // After the restart the scanner saw at most the request that was on
        // the wire, then one complete read.
        QVERIFY(restartedAt > 0);
        const QList<QByteArray> complete = rig.emulator.requestLog();
        QCOMPARE(complete.value(0), QByteArray("SR00"));
        // The search starts at restartedAt because the first read began with SR00 too. With
        // restartedAt at 11, for example, SR00 has to be at index 11 or 12, and a result of -1
        // fails the first condition.
        const int restarted = faultedLog.indexOf("SR00", restartedAt);
        QVERIFY(restarted >= restartedAt && restarted <= restartedAt + 1);
        // Equality to the end of the log shows that no request of the abandoned read slipped in
        // between those of the new one.
        QCOMPARE(faultedLog.mid(restarted), complete);
    }
}

ZW_TEST_GUILESS_MAIN(SensorReadTest)
#include "tst_sensorread.moc"
