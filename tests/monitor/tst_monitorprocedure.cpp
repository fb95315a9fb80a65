/*
 * Runs a sensor's monitor procedure, a state machine, against an emulated scanner and checks which
 * states it enters, which requests reach the scanner and how it ends. A test builds a rig,
 * connects it, may add a fault rule, and starts the machine; the rig's signal handlers fill the
 * state and event lists that the checks read. The machine and the replies need the event loop, so
 * the tests wait on conditions with waitUntil instead of reading the lists right after a start.
 * Failed and cancelled runs report finished too, so the last state tells the outcomes apart.
 */
#include "sensormonitormachine.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "vethernetconnection.h"

#include <QAbstractState>
#include <QSignalSpy>
#include <QTest>

namespace {

// A monitor procedure bound to a sensor object that talks to an emulated
// scanner over loopback TCP; every state entered and the order of the
// machine's end and the sensor's settings are recorded.
struct ProcedureRig
{
    ProcedureRig()
    {
        // Limits how often an unanswered request is repeated, so that the row with a silent
        // scanner can end within the time run() allows.
        sensor.setMaxRetryCount(2);
        machine.setSensor(&sensor);
        // The states are looked up as children of the machine, nested ones included, and recorded
        // by object name. Renaming a state object therefore breaks the comparisons below.
        for (QAbstractState *state : machine.findChildren<QAbstractState *>()) {
            QObject::connect(state, &QAbstractState::entered, &receiver,
                             [this, state] { states.append(state->objectName()); });
        }
        QObject::connect(&machine, &QStateMachine::finished, &receiver,
                         [this] { events.append(QStringLiteral("finished")); });
        QObject::connect(&sensor, &SafetySensor::sensorSettingsReady, &receiver,
                         [this] { events.append(QStringLiteral("sensorSettingsReady")); });
    }
    // The body runs before any member is destroyed, so the sensor lets go of the connection while
    // both still exist. The members then go in reverse order of declaration: the machine before
    // the sensor, the sensor before the connection and the emulator.
    ~ProcedureRig() { sensor.unsetConnection(); }

    // Returns true only once the emulator counts the client, so the requests of a following run
    // have a peer.
    bool connect()
    {
        // Port 0 lets the system pick a free port, which serverPort() can tell only after listen()
        // has succeeded; the left-to-right evaluation of || keeps that order.
        if (!emulator.listen(0)
            || !connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()))
            return false;
        sensor.setConnection(&connection);
        return waitUntil([this] { return emulator.clientCount() == 1; });
    }

    // The arguments become the machine's skip flags, changeMode inverted and keepSettings as it
    // is. The result is true once finished was recorded, whichever final state was reached, and
    // false if the time bound passes first. Callers therefore check the last state as well.
    bool run(bool changeMode, bool keepSettings)
    {
        // Cleared before the start so that counts cover this run alone and a finished left from an
        // earlier run cannot satisfy the wait at once.
        emulator.clearRequestLog();
        states.clear();
        events.clear();
        machine.setSkipModeChange(!changeMode);
        machine.setSkipSettingsRead(keepSettings);
        machine.start();
        return waitUntil([this] { return events.contains(QStringLiteral("finished")); },
                         TestProgram::ExchangeBoundMs);
    }

    // Matches by prefix, so "SR" counts all settings reads while "NM00" counts that one request.
    // Counting begins at the last clearing of the log.
    int requestCount(const QByteArray &prefix) const
    {
        int count = 0;
        for (const QByteArray &request : emulator.requestLog())
            count += request.startsWith(prefix) ? 1 : 0;
        return count;
    }

    QObject receiver;
    ScannerEmulator emulator;
    VEthernetConnection connection;
    SafetySensor sensor;
    SensorMonitorMachine machine;
    QStringList states;
    QStringList events;
};

} // namespace

class MonitorProcedureTest : public QObject
{
    Q_OBJECT

private slots:
    void bindsEverySignal();
    void runAgainstScanner_data();
    void runAgainstScanner();
    void skippedStepsMoveOn();
    void anyModeMovesOnReadyOnlyForNormal();
    void cancelWhileReading();
    void failuresEndInError_data();
    void failuresEndInError();
};

void MonitorProcedureTest::bindsEverySignal()
{
    SafetySensor sensor;
    SensorMonitorMachine machine;
    // A refused null must leave the machine unbound, since the real sensor has to be accepted
    // right after it.
    QVERIFY(!machine.setSensor(nullptr));
    QVERIFY(machine.setSensor(&sensor));
    QCOMPARE(machine.sensor(), &sensor);
    // Bound once.
    QVERIFY(!machine.setSensor(&sensor));
    QVERIFY(machine.settings());
}

void MonitorProcedureTest::runAgainstScanner_data()
{
    QTest::addColumn<bool>("changeMode");
    QTest::newRow("after edition") << true;
    QTest::newRow("plain") << false;
}

void MonitorProcedureTest::runAgainstScanner()
{
    QFETCH(bool, changeMode);
    ProcedureRig rig;
    QVERIFY(rig.connect());
    // Not about time-outs: a reply late on a loaded machine is never sent for
    // again, so each request is counted once.
    rig.sensor.setReplyTimeout(TestProgram::WaitBoundMs);
    QSignalSpy readStarted(&rig.machine, &SensorMonitorMachine::readSettingStarted);
    QSignalSpy ready(&rig.machine, &SensorMonitorMachine::monitorModeChangeReady);
    QVERIFY(rig.run(changeMode, false));
    // The list is the same for both rows: a skipped mode change is still entered and left, it just
    // sends no NM00 request.
    QCOMPARE(rig.states, (QStringList{"Initial", "MeasurementStop", "MonitorModeChange",
                                      "SettingRead", "MeasurementStart", "Finished"}));
    // run() returns at finished and the settings signal is expected after it, so the second event
    // needs its own wait before the order can be compared.
    QVERIFY(waitUntil([&rig] { return rig.events.size() == 2; }));
    QCOMPARE(rig.events, (QStringList{"finished", "sensorSettingsReady"}));
    QCOMPARE(readStarted.size(), 1);
    QCOMPARE(ready.size(), changeMode ? 1 : 0);

    // The measurement request of the last step leaves after the end.
    QVERIFY(waitUntil([&rig] { return rig.requestCount("AR00") > 0; }));
    const QList<QByteArray> log = rig.emulator.requestLog();
    QCOMPARE(rig.requestCount("NM00"), changeMode ? 1 : 0);
    if (changeMode)
        QVERIFY(log.first().startsWith("NM00"));
    QCOMPARE(rig.requestCount("SR"), 32);
    // Then the zone reads of the areas in use, then the measurement.
    const int settingsEnd = (changeMode ? 1 : 0) + 32;
    for (int i = (changeMode ? 1 : 0); i < settingsEnd; ++i)
        QVERIFY(log.at(i).startsWith("SR"));
    int firstMeasurement = settingsEnd;
    // The number of zone reads is not fixed here, so the loop walks over them until the first AR00
    // or the end of the log.
    while (firstMeasurement < log.size() && !log.at(firstMeasurement).startsWith("AR00")) {
        const QByteArray head = log.at(firstMeasurement).left(2);
        QVERIFY2(head == "PR" || head == "WR" || head == "MR" || head == "RR",
                 log.at(firstMeasurement).constData());
        ++firstMeasurement;
    }
    QVERIFY(rig.requestCount("PR") > 0);
    // Holds only if nothing but AR00 follows the first AR00. With 33 requests before the zone
    // reads, 6 zone reads and 2 measurement requests, the log has 41 entries and 41 - 2 = 39 is
    // the index of the first AR00.
    QCOMPARE(firstMeasurement, log.size() - rig.requestCount("AR00"));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
    // Both flags are cleared at the end.
    QVERIFY(!rig.machine.skipModeChange());
    QVERIFY(!rig.machine.skipSettingsRead());
}

void MonitorProcedureTest::skippedStepsMoveOn()
{
    ProcedureRig rig;
    QVERIFY(rig.connect());
    // Not about time-outs: a reply late on a loaded machine is never sent for
    // again, so each request is counted once.
    rig.sensor.setReplyTimeout(TestProgram::WaitBoundMs);
    // Paused beforehand, so that measuring at the end shows the MeasurementStart step took effect
    // although both steps before it were skipped.
    rig.sensor.pauseMeasurement();
    QVERIFY(!rig.sensor.isMeasuring());
    QVERIFY(rig.run(false, true));
    QCOMPARE(rig.states, (QStringList{"Initial", "MeasurementStop", "MonitorModeChange",
                                      "SettingRead", "MeasurementStart", "Finished"}));
    QCOMPARE(rig.requestCount("NM"), 0);
    QCOMPARE(rig.requestCount("SR"), 0);
    QVERIFY(rig.sensor.isMeasuring());
}

void MonitorProcedureTest::anyModeMovesOnReadyOnlyForNormal()
{
    ProcedureRig rig;
    QVERIFY(rig.connect());
    // Without a reply to NM the machine stays in MonitorModeChange until the test emits the mode
    // signal itself. The machine is started by hand below because run() would wait for the end.
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("NM:noreply*always")));
    QSignalSpy ready(&rig.machine, &SensorMonitorMachine::monitorModeChangeReady);
    rig.machine.setSkipModeChange(false);
    rig.machine.setSkipSettingsRead(true);
    rig.machine.start();
    QVERIFY(waitUntil([&rig] { return rig.states.contains(QStringLiteral("MonitorModeChange")); }));
    emit rig.sensor.modeChanged(VSensor::SettingMode, false);
    QVERIFY(waitUntil([&rig] { return rig.events.contains(QStringLiteral("finished")); }));
    QCOMPARE(rig.states.last(), QStringLiteral("Finished"));
    QCOMPARE(ready.size(), 0);
    // The machine has already ended, yet the signal is still passed on. The count is read without
    // a wait, so the relay has to happen during the emit.
    emit rig.sensor.modeChanged(VSensor::NormalMode, false);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().first().value<VSensor::ActionMode>(), VSensor::NormalMode);
}

void MonitorProcedureTest::cancelWhileReading()
{
    ProcedureRig rig;
    QVERIFY(rig.connect());
    // Unanswered PR requests hold the machine in SettingRead, which gives a steady point at which
    // to cancel.
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("PR:noreply*always")));
    rig.machine.setSkipModeChange(true);
    rig.machine.start();
    QVERIFY(waitUntil([&rig] { return rig.requestCount("PR") > 0; }));
    QCOMPARE(rig.states.last(), QStringLiteral("SettingRead"));
    emit rig.machine.stateMachineCancelled();
    QVERIFY(waitUntil([&rig] { return rig.events.contains(QStringLiteral("finished")); }));
    QCOMPARE(rig.states.last(), QStringLiteral("Cancelled"));
}

void MonitorProcedureTest::failuresEndInError_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("changeMode");
    QTest::addColumn<bool>("dropMidRead");
    QTest::addColumn<bool>("linkDown");
    // Each row turns on one cause of failure; an empty rule means that no fault rule is added.
    QTest::newRow("silent on normal mode") << "NM:noreply*always" << true << false << false;
    QTest::newRow("link dropped mid-read") << QString() << false << true << false;
    QTest::newRow("link down at start") << QString() << true << false << true;
}

void MonitorProcedureTest::failuresEndInError()
{
    QFETCH(QString, rule);
    QFETCH(bool, changeMode);
    QFETCH(bool, dropMidRead);
    QFETCH(bool, linkDown);
    ProcedureRig rig;
    QVERIFY(rig.connect());
    if (!rule.isEmpty())
        QVERIFY(rig.emulator.addFaultRule(rule));
    if (linkDown) {
        rig.emulator.dropConnections();
        // The sensor learns of the drop through the event loop; without this wait the run could
        // start while it still counts as connected.
        QVERIFY(waitUntil([&rig] { return !rig.sensor.isConnected(); }));
    }
    if (dropMidRead) {
        // The request itself triggers the drop, not a timer, so the link breaks inside the
        // settings read however fast the machine is.
        QObject::connect(&rig.emulator, &ScannerEmulator::requestReceived, &rig.receiver,
                         [&rig](const QByteArray &payload) {
                             if (payload.startsWith("SR1"))
                                 rig.emulator.dropConnections();
                         });
    }
    // A true result is required here as well: a failing procedure must still emit finished and not
    // hang.
    QVERIFY(rig.run(changeMode, false));
    QCOMPARE(rig.states.last(), QStringLiteral("Error"));
    QVERIFY(!rig.states.contains(QStringLiteral("Finished")));
}

// Q_OBJECT is used in a source file, so the moc output is included below, after the class
// definition it needs.
ZW_TEST_MAIN(MonitorProcedureTest)
#include "tst_monitorprocedure.moc"
