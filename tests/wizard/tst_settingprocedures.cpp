/*
 * Runs the login and default-restore state machines against an emulated scanner and checks how
 * each run ends. A typical test connects a SensorRig, hands its sensor to a machine, attaches
 * signal spies, starts the machine and then waits for QStateMachine::finished before reading
 * succeeded(). The login machine only asks for a password; the test itself sends it through the
 * sensor, and the scanner's answer moves the machine on. What went over the link is checked in the
 * emulator's request log, where SM, AR and DS are the prefixes looked for.
 */
#include "safetysensor.h"
#include "sensordefaultmachine.h"
#include "sensoreditionmachine.h"
#include "sensorrig.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The emulated scanner accepts this password; wrongPasswordKeepsWaiting sends a different one to
// be refused.
const QString DefaultPassword = QStringLiteral("00000000");

// Index of the last request starting with prefix, or -1.
int lastIndexOf(const QList<QByteArray> &log, const QByteArray &prefix)
{
    // An empty log starts the loop at -1, so it is skipped and -1 is returned.
    for (int i = log.size() - 1; i >= 0; --i) {
        if (log.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

// Index of the first request starting with prefix, or -1 when none does.
int firstIndexOf(const QList<QByteArray> &log, const QByteArray &prefix)
{
    for (int i = 0; i < log.size(); ++i) {
        if (log.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

} // namespace

// Each test that needs a scanner builds its own rig, so logins, fault rules and request logs do
// not carry over from one test or data row to the next.
class TestSettingProcedures : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can only record an argument whose type is registered, and loginEnds reads the
    // mode back from the spy, so this has to run before the first spy is made.
    void initTestCase() { qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode"); }
    void loginEnds_data();
    void loginEnds();
    void wrongPasswordKeepsWaiting();
    void restartWaitsForMeasurement();
    void normalModeIsNoLogin();
    void editionRunsAgain();
    void nullSensorBuildsNothing();
    void defaultRestoreAfterLastReply();
    void defaultRestoreRefused_data();
    void defaultRestoreRefused();
};

// How a login ends: by the right password, a cancel, a lost link or a
// scanner that stops answering; only the right password succeeds, and the
// procedure always reaches its end.
void TestSettingProcedures::loginEnds_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("succeeded");
    // Expected number of editModeChangeReady signals: a run that fails must not announce the edit
    // mode.
    QTest::addColumn<int>("readyCount");

    QTest::newRow("password") << "password" << true << 1;
    QTest::newRow("cancel") << "cancel" << false << 0;
    QTest::newRow("link lost") << "disconnect" << false << 0;
    QTest::newRow("silent scanner") << "silent" << false << 0;
}

void TestSettingProcedures::loginEnds()
{
    QFETCH(QString, ending);
    QFETCH(bool, succeeded);
    QFETCH(int, readyCount);

    SensorRig rig;
    QVERIFY(rig.connect());
    // Declared after the rig, the machine is destroyed first, while the sensor it was given still
    // exists.
    SensorEditionMachine machine;
    machine.setSensor(&rig.sensor);
    QVERIFY(machine.hasStates());
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);
    QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
    // QStateMachine emits finished on entering a top-level final state, not on a plain stop(), so
    // this spy shows that the procedure reached its own end.
    QSignalSpy finished(&machine, &QStateMachine::finished);
    // Added after connect(), which needs the scanner's replies, and before start(). The password
    // is still expected to be asked for in this row.
    if (ending == QLatin1String("silent"))
        QVERIFY(rig.emulator.addFaultRule(QStringLiteral(":noreply*always")));

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    // The silent row sends the right password too, so the missing reply is the only reason for its
    // failure.
    if (ending == QLatin1String("password") || ending == QLatin1String("silent"))
        QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
    else if (ending == QLatin1String("cancel"))
        emit machine.stateMachineCancelled();
    else
        rig.connection.close();

    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QCOMPARE(machine.succeeded(), succeeded);
    QCOMPARE(ready.count(), readyCount);
    QVERIFY(!machine.isRunning());
    if (succeeded) {
        QCOMPARE(qvariant_cast<VSensor::ActionMode>(ready.first().at(0)), VSensor::SettingMode);
        // Counting distinct requests keeps a request that was sent again after a late reply from
        // failing the check.
        QCOMPARE(rig.distinctRequests("SM").size(), 1);
        QVERIFY(rig.sensor.isSettingMode(0));
    }
}

// A refused password leaves the procedure waiting for the next try.
void TestSettingProcedures::wrongPasswordKeepsWaiting()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    SensorEditionMachine machine;
    machine.setSensor(&rig.sensor);
    QSignalSpy failed(&rig.sensor, &SafetySensor::settingModeChangeFailed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    QVERIFY(rig.sensor.requestSettingMode(QStringLiteral("12345678")));
    QVERIFY(SensorRig::waitFor([&] { return failed.count() == 1; }));
    // One more exchange gives a machine that wrongly reacts to the refusal time to end; without it
    // the next two checks could pass too early.
    QVERIFY(rig.roundTrip());
    QVERIFY(machine.isRunning());
    QCOMPARE(finished.count(), 0);

    QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(machine.succeeded());
    // The refused password and the accepted one make two different SM requests.
    QCOMPARE(rig.distinctRequests("SM").size(), 2);
}

// Entered while the Area step is checked: measurement is paused for the
// login and the procedure ends only once measurement runs again.
void TestSettingProcedures::restartWaitsForMeasurement()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.sensor.startMeasurement();
    QVERIFY(rig.sensor.isMeasuring());
    SensorEditionMachine machine;
    machine.setSensor(&rig.sensor);
    machine.setRestartMeasurement(true);
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);
    QSignalSpy finished(&machine, &QStateMachine::finished);

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    QVERIFY(!rig.sensor.isMeasuring());
    // Taken after the pause, so the start made by the test itself is already counted and only a
    // restart by the machine can raise the number.
    const int startsBefore = rig.signalCount(QStringLiteral("measurementStarted"));
    QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));

    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(machine.succeeded());
    QVERIFY(rig.signalCount(QStringLiteral("measurementStarted")) > startsBefore);
    QVERIFY(rig.sensor.isMeasuring());
    // The restart request holds for one run: set to true above, it reads false after the end.
    QVERIFY(!machine.restartMeasurement());
}

// A normal mode reported during the login (the late answer to a request of
// the monitoring) is no answer to it: the procedure waits on for the
// setting mode, which alone ends it and is told ready.
void TestSettingProcedures::normalModeIsNoLogin()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    SensorEditionMachine machine;
    machine.setSensor(&rig.sensor);
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);
    QSignalSpy ready(&machine, &SensorEditionMachine::editModeChangeReady);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy modes(&rig.sensor, &SafetySensor::modeChanged);

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    QVERIFY(rig.sensor.requestNormalMode());
    // Waiting for modeChanged makes sure the normal mode was really reported before the machine is
    // checked to be still running.
    QVERIFY(SensorRig::waitFor([&] { return modes.count() == 1; }));
    QVERIFY(rig.roundTrip());
    QVERIFY(machine.isRunning());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ready.count(), 0);

    QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(machine.succeeded());
    QCOMPARE(ready.count(), 1);
    // Still one prompt: the normal mode did not send the machine back to asking.
    QCOMPARE(asked.count(), 1);
}

// After an end the procedure starts again from Init, with a fresh result.
void TestSettingProcedures::editionRunsAgain()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    SensorEditionMachine machine;
    machine.setSensor(&rig.sensor);
    QSignalSpy asked(&machine, &SensorEditionMachine::passwordRequired);
    QSignalSpy finished(&machine, &QStateMachine::finished);

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(machine.succeeded());

    // The same machine is started again without another setSensor(), so its states must survive
    // the first end.
    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 2; }));
    // The first run left true here; it must be cleared by the time the password is asked for, or
    // the cancelled run would look like a success.
    QVERIFY(!machine.succeeded());
    emit machine.stateMachineCancelled();
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 2; }));
    QVERIFY(!machine.succeeded());
}

// Without a sensor no states are built, yet the edition machine still has its settings object.
void TestSettingProcedures::nullSensorBuildsNothing()
{
    SensorEditionMachine edition;
    edition.setSensor(nullptr);
    QVERIFY(!edition.hasStates());
    QVERIFY(edition.settings());
    SensorDefaultMachine restore;
    restore.setSensor(nullptr);
    QVERIFY(!restore.hasStates());
}

// While measuring, the default command goes out only after the reply to the
// last measurement request came in.
void TestSettingProcedures::defaultRestoreAfterLastReply()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
    QVERIFY(SensorRig::waitFor([&] { return rig.sensor.isSettingMode(0); }));
    rig.sensor.startMeasurement();
    // Two AR requests show that measurement is under way before the restore has to interrupt it.
    QVERIFY(SensorRig::waitFor([&] { return rig.requests("AR").size() >= 2; }));
    SensorDefaultMachine machine;
    machine.setSensor(&rig.sensor);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    QSignalSpy stopped(&rig.sensor, &SafetySensor::measurementStopped);

    machine.start();
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(machine.succeeded());
    // The test never stops the measurement itself, so this one stop comes from the restore.
    QCOMPARE(stopped.count(), 1);
    const QList<QByteArray> log = rig.emulator.requestLog();
    const int restore = firstIndexOf(log, "DS00");
    QVERIFY(restore >= 0);
    // First DS00 against last AR is the strictest pairing: a log of AR, AR, DS00 gives 2 > 1 and
    // passes, while a single AR after DS00 fails. The check before it rules out -1 for a command
    // that was never sent.
    QVERIFY(restore > lastIndexOf(log, "AR"));
    QCOMPARE(rig.distinctRequests("DS").size(), 1);
}

// Refused outside the setting mode (nothing sent), or ended by a lost link
// or a silent scanner: never a success, never a hang.
void TestSettingProcedures::defaultRestoreRefused_data()
{
    QTest::addColumn<QString>("ending");
    // Whether a DS request is expected in the log.
    QTest::addColumn<bool>("sent");

    QTest::newRow("normal mode") << "normal" << false;
    QTest::newRow("silent scanner") << "silent" << true;
    QTest::newRow("link lost") << "disconnect" << true;
}

void TestSettingProcedures::defaultRestoreRefused()
{
    QFETCH(QString, ending);
    QFETCH(bool, sent);

    SensorRig rig;
    QVERIFY(rig.connect());
    // The login comes before the fault rule because it needs a reply. The normal row skips both,
    // so the wrong mode alone makes the restore fail.
    if (ending != QLatin1String("normal")) {
        QVERIFY(rig.sensor.requestSettingMode(DefaultPassword));
        QVERIFY(SensorRig::waitFor([&] { return rig.sensor.isSettingMode(0); }));
        QVERIFY(rig.emulator.addFaultRule(QStringLiteral(":noreply*always")));
    }
    SensorDefaultMachine machine;
    machine.setSensor(&rig.sensor);
    QSignalSpy finished(&machine, &QStateMachine::finished);

    machine.start();
    // The no-reply rule holds for this row as well, so the command is still unanswered when the
    // link closes and the restore cannot succeed first.
    if (ending == QLatin1String("disconnect")) {
        QVERIFY(SensorRig::waitFor([&] { return !rig.requests("DS").isEmpty(); }));
        rig.connection.close();
    }
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QVERIFY(!machine.succeeded());
    // In the normal row the DS list is empty, so the left side is false and matches sent.
    QCOMPARE(!rig.requests("DS").isEmpty(), sent);
}

ZW_TEST_MAIN(TestSettingProcedures)
#include "tst_settingprocedures.moc"
