#include "disconnectionmachine.h"
#include "sensorrig.h"
#include "settingscollectionmachine.h"
#include "sourceconfiguration.h"
#include "testprogram.h"

#include "areaobject.h"
#include "regionfactory.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QString stateName(const QStateMachine &machine)
{
    const QSet<QAbstractState *> active = machine.configuration();
    return active.isEmpty() ? QString() : (*active.begin())->objectName();
}

bool waitForState(const QStateMachine &machine, const QString &name)
{
    return SensorRig::waitFor([&] { return stateName(machine) == name; });
}

// The wait for a stop or a mode change that a test lets run out: short, as
// the scanner answers nothing there.
constexpr int RunOutMs = 300;

// One machine of either kind on the rig's sensor, with the short delays a
// test can afford and its runs' ends counted. Its waits for the scanner's
// answers are far beyond what a loaded machine takes, so a run that gets
// its answers completes; a test of a wait that runs out shortens it.
template<typename Machine>
struct MachineRun
{
    explicit MachineRun(SafetySensor *sensor)
    {
        machine.setStopTimeout(TestProgram::WaitBoundMs);
        Machine::build(&machine, sensor);
    }

    // Starts the machine and waits for the end of this run.
    bool runToTheEnd()
    {
        const int before = finished.count();
        machine.start();
        return SensorRig::waitFor([this, before] { return finished.count() > before; });
    }

    Machine machine;
    QSignalSpy finished{&machine, &QStateMachine::finished};
};

struct CollectionRun : MachineRun<SettingsCollectionMachine>
{
    explicit CollectionRun(SafetySensor *sensor, int readDelayMs = 20) : MachineRun(sensor)
    {
        machine.setReadDelay(readDelayMs);
    }

    QSignalSpy errors{&machine, &SettingsCollectionMachine::errorOccurred};
    QSignalSpy jumps{&machine, &SettingsCollectionMachine::jumpToNextTarget};
};

struct DisconnectionRun : MachineRun<DisconnectionMachine>
{
    explicit DisconnectionRun(SafetySensor *sensor) : MachineRun(sensor)
    {
        machine.setModeTimeout(TestProgram::WaitBoundMs);
    }
};

enum class Ending { ReadingEnded, ReadingFailed, RetryCount, Strange, Cancel, Disconnect };

// Emits what ends a machine's wait, as the sensor or the owner would.
void end(SafetySensor &sensor, Ending ending, SettingsCollectionMachine *collection = nullptr)
{
    switch (ending) {
    case Ending::ReadingEnded:
        emit sensor.readingEnded();
        break;
    case Ending::ReadingFailed:
        emit sensor.readingFailed();
        emit sensor.readingEnded();
        break;
    case Ending::RetryCount:
        emit sensor.retryCountError();
        break;
    case Ending::Strange:
        emit sensor.behavingStrangeError();
        break;
    case Ending::Cancel:
        if (collection)
            emit collection->stateMachineCancelled();
        break;
    case Ending::Disconnect:
        emit sensor.disconnected();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Ending)

// The main window's two machines against a sensor object and the emulated
// scanner: what each run asks of the scanner, how it ends and that no wait
// lasts for ever.
class SettingsMachinesTest : public QObject
{
    Q_OBJECT

private slots:
    void collectionReadsTheScannersConfiguration_data();
    void collectionReadsTheScannersConfiguration();
    void collectionPreparesTheHandedAreas();
    void collectionEndings_data();
    void collectionEndings();
    void collectionStoppedBeforeItsReadAsksNothing();
    void collectionDroppedLinkIsAnError();
    void collectionMeasurementStopIsBounded();
    void collectionWithoutConnectedSensorFails();
    void collectionRunsAgain();
    void collectionWithoutAreaTableHasNoAreas();

    void disconnectionRequestsTheNormalMode_data();
    void disconnectionRequestsTheNormalMode();
    void disconnectionWaitsForItsOwnAnswer();
    void disconnectionEndings_data();
    void disconnectionEndings();
    void disconnectionWaitsAreBounded_data();
    void disconnectionWaitsAreBounded();
    void disconnectionWithoutConnectionFails();
};

void SettingsMachinesTest::collectionReadsTheScannersConfiguration_data()
{
    QTest::addColumn<bool>("measuring");

    QTest::newRow("measurement off") << false;
    QTest::newRow("measurement running") << true;
}

void SettingsMachinesTest::collectionReadsTheScannersConfiguration()
{
    QFETCH(bool, measuring);

    SourceConfiguration source;
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    if (measuring) {
        rig.sensor.startMeasurement();
        QVERIFY(rig.sensor.isMeasuring());
    }
    CollectionRun run(&rig.sensor);
    QVERIFY(run.runToTheEnd());

    QVERIFY(run.machine.collected());
    QCOMPARE(run.errors.count(), 0);
    // A stopped measurement skips the wait for its stop.
    QCOMPARE(run.jumps.count(), measuring ? 0 : 1);
    QVERIFY(!rig.sensor.isMeasuring());
    QCOMPARE(source.encode(run.machine.sensorSettings(), run.machine.areas()), source.encoded());
    // The scanner copies in the sensor's area table are the same areas.
    QCOMPARE(source.encode(run.machine.sensorSettings(), run.machine.allAreas()), source.encoded());
    if (measuring) {
        // The read starts only once the measurement has stopped.
        const QStringList order = rig.signalsAmong(
            {QStringLiteral("measurementStopped"), QStringLiteral("readingStarted")});
        QCOMPARE(order.value(0), QStringLiteral("measurementStopped"));
        QVERIFY(order.contains(QStringLiteral("readingStarted")));
    }
}

void SettingsMachinesTest::collectionPreparesTheHandedAreas()
{
    RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 1; id <= 2; ++id) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setId(id);
        area->setProtectionCount(1);
        area->setEnabled(true);
        area->setMutingEnabled(true);
        area->setRegionsEnabled(true);
        area->setProtectionRange(1000.0);
        areas.append(area);
    }

    // No sensor: the areas are prepared, then the run fails for want of one.
    CollectionRun run(nullptr);
    run.machine.setAllAreas(areas);
    QVERIFY(run.runToTheEnd());

    for (const QSharedPointer<AreaObject> &area : qAsConst(areas)) {
        QVERIFY(!area->isEnabled());
        QVERIFY(!area->isMutingEnabled());
        QVERIFY(!area->isEmpty());
        for (const auto &region : qAsConst(*area)) {
            QVERIFY(!region->isEnabled());
            QCOMPARE(region->maxRange(), SettingsCollectionMachine::CollectedProtectionRange);
        }
    }
    QVERIFY(!run.machine.collected());
    QCOMPARE(run.errors.count(), 1);
}

void SettingsMachinesTest::collectionEndings_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("finalState");
    QTest::addColumn<bool>("collected");

    QTest::newRow("read ended") << Ending::ReadingEnded << "finished" << true;
    QTest::newRow("read failed, then ended") << Ending::ReadingFailed << "error" << false;
    QTest::newRow("retry count") << Ending::RetryCount << "error" << false;
    QTest::newRow("strange behaviour") << Ending::Strange << "error" << false;
    QTest::newRow("cancelled") << Ending::Cancel << "cancelled" << false;
    QTest::newRow("disconnected") << Ending::Disconnect << "error" << false;
}

void SettingsMachinesTest::collectionEndings()
{
    QFETCH(Ending, ending);
    QFETCH(QString, finalState);
    QFETCH(bool, collected);

    SensorRig rig;
    QVERIFY(rig.connect());
    // The read itself is not due during the test: the sensor's signals are
    // given by hand.
    CollectionRun run(&rig.sensor, 60000);
    QString reached;
    for (QAbstractState *state : run.machine.findChildren<QAbstractState *>())
        connect(state, &QAbstractState::entered, &run.machine,
                [&reached, state] { reached = state->objectName(); });
    run.machine.start();
    QVERIFY(waitForState(run.machine, QStringLiteral("settingRead")));

    end(rig.sensor, ending, &run.machine);
    QVERIFY(SensorRig::waitFor([&run] { return run.finished.count() == 1; }));
    QCOMPARE(reached, finalState);
    QCOMPARE(run.machine.collected(), collected);
    QCOMPARE(run.errors.count(), finalState == QLatin1String("error") ? 1 : 0);
    QVERIFY(rig.requests("SR").isEmpty());
}

void SettingsMachinesTest::collectionStoppedBeforeItsReadAsksNothing()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    CollectionRun run(&rig.sensor, 100);
    run.machine.start();
    QVERIFY(waitForState(run.machine, QStringLiteral("settingRead")));
    run.machine.stop();
    QVERIFY(SensorRig::waitFor([&run] { return !run.machine.isRunning(); }));

    // A read still due would have been sent before a timer of twice its
    // delay, started now, fires; and it would reach the scanner before a
    // measurement request sent then.
    bool fired = false;
    QTimer::singleShot(200, &rig, [&fired] { fired = true; });
    QVERIFY(SensorRig::waitFor([&fired] { return fired; }));
    QVERIFY(rig.sentBeforeNowReceived());
    QVERIFY(rig.requests("SR").isEmpty());
    QCOMPARE(rig.signalCount(QStringLiteral("readingStarted")), 0);
    QCOMPARE(run.finished.count(), 0);
    QVERIFY(!run.machine.collected());
}

void SettingsMachinesTest::collectionDroppedLinkIsAnError()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.sensor.setMaxRetryCount(1);
    CollectionRun run(&rig.sensor);
    connect(&rig.sensor, &SafetySensor::readingStarted, &rig.emulator,
            [&rig] { rig.emulator.dropConnections(); });
    QVERIFY(run.runToTheEnd());

    QVERIFY(!run.machine.collected());
    QCOMPARE(run.errors.count(), 1);
}

void SettingsMachinesTest::collectionMeasurementStopIsBounded()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.sensor.startMeasurement();
    // The scanner answers no measurement request: no stop is reported.
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("AR:noreply*always")));
    CollectionRun run(&rig.sensor);
    run.machine.setStopTimeout(RunOutMs);
    QVERIFY(run.runToTheEnd());

    QVERIFY(!run.machine.collected());
    QCOMPARE(run.errors.count(), 1);
    QVERIFY(rig.requests("SR").isEmpty());
}

void SettingsMachinesTest::collectionWithoutConnectedSensorFails()
{
    SensorRig rig;
    CollectionRun run(&rig.sensor);
    QVERIFY(run.runToTheEnd());
    QVERIFY(!run.machine.collected());
    QCOMPARE(run.errors.count(), 1);
}

void SettingsMachinesTest::collectionRunsAgain()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    CollectionRun run(&rig.sensor, 60000);
    run.machine.start();
    QVERIFY(waitForState(run.machine, QStringLiteral("settingRead")));
    emit rig.sensor.readingEnded();
    QVERIFY(SensorRig::waitFor([&run] { return run.finished.count() == 1; }));
    QVERIFY(run.machine.collected());

    // A new run clears the last result before it reads.
    run.machine.start();
    QVERIFY(waitForState(run.machine, QStringLiteral("settingRead")));
    QVERIFY(!run.machine.collected());
    emit rig.sensor.retryCountError();
    QVERIFY(SensorRig::waitFor([&run] { return run.finished.count() == 2; }));
    QVERIFY(!run.machine.collected());
}

void SettingsMachinesTest::collectionWithoutAreaTableHasNoAreas()
{
    CollectionRun run(nullptr);
    QVERIFY(run.machine.allAreas().isEmpty());
}

void SettingsMachinesTest::disconnectionRequestsTheNormalMode_data()
{
    QTest::addColumn<bool>("pauseFirst");
    QTest::addColumn<bool>("measuring");

    QTest::newRow("no pause") << false << false;
    QTest::newRow("no pause, measuring") << false << true;
    QTest::newRow("pause, measurement off") << true << false;
    QTest::newRow("pause, measuring") << true << true;
}

void SettingsMachinesTest::disconnectionRequestsTheNormalMode()
{
    QFETCH(bool, pauseFirst);
    QFETCH(bool, measuring);

    SensorRig rig;
    QVERIFY(rig.connect());
    rig.emulator.state().settingMode = true;
    if (measuring)
        rig.sensor.startMeasurement();
    DisconnectionRun run(&rig.sensor);
    run.machine.setPauseFirst(pauseFirst);
    QVERIFY(run.runToTheEnd());

    QVERIFY(run.machine.completed());
    QVERIFY(!run.machine.pauseFirst());
    QCOMPARE(rig.distinctRequests("NM").size(), 1);
    QCOMPARE(rig.sensor.isMeasuring(), measuring && !pauseFirst);
    const QStringList order
        = rig.signalsAmong({QStringLiteral("measurementStopped"), QStringLiteral("modeChanged")});
    QCOMPARE(order.contains(QStringLiteral("measurementStopped")), measuring && pauseFirst);
    QCOMPARE(order.last(), QStringLiteral("modeChanged"));
}

// A normal-mode request still unanswered when the run starts (its first copy
// lost, so it is sent again) is answered first: the run ends only on the
// answer to its own request, with nothing left to send.
void SettingsMachinesTest::disconnectionWaitsForItsOwnAnswer()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.emulator.state().settingMode = true;
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("NM:noreply")));
    QVERIFY(rig.sensor.requestNormalMode());
    DisconnectionRun run(&rig.sensor);
    int sentAtTheEnd = -1;
    QObject::connect(&run.machine, &QStateMachine::finished, &run.machine,
                     [&rig, &sentAtTheEnd] { sentAtTheEnd = rig.requests("NM").size(); });
    QVERIFY(run.runToTheEnd());

    QVERIFY(run.machine.completed());
    // The lost first copy, its second sending and the run's own request.
    QCOMPARE(sentAtTheEnd, 3);
    QCOMPARE(rig.sensor.pendingNormalModeRequests(), 0);
    QVERIFY(!rig.emulator.state().settingMode);
}

void SettingsMachinesTest::disconnectionEndings_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("completed");

    QTest::newRow("retry count") << Ending::RetryCount << false;
    QTest::newRow("strange behaviour") << Ending::Strange << false;
    QTest::newRow("disconnected") << Ending::Disconnect << false;
}

void SettingsMachinesTest::disconnectionEndings()
{
    QFETCH(Ending, ending);
    QFETCH(bool, completed);

    SensorRig rig;
    QVERIFY(rig.connect());
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("NM:noreply*always")));
    DisconnectionRun run(&rig.sensor);
    run.machine.setModeTimeout(60000);
    run.machine.setPauseFirst(true);
    run.machine.start();
    QVERIFY(waitForState(run.machine, QStringLiteral("normalMode")));

    end(rig.sensor, ending);
    QVERIFY(SensorRig::waitFor([&run] { return run.finished.count() == 1; }));
    QCOMPARE(run.machine.completed(), completed);
    QVERIFY(!run.machine.pauseFirst());
}

void SettingsMachinesTest::disconnectionWaitsAreBounded_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("measuring");

    QTest::newRow("no measurement stop") << "AR:noreply*always" << true;
    QTest::newRow("no normal mode") << "NM:noreply*always" << false;
}

void SettingsMachinesTest::disconnectionWaitsAreBounded()
{
    QFETCH(QString, fault);
    QFETCH(bool, measuring);

    SensorRig rig;
    QVERIFY(rig.connect());
    if (measuring)
        rig.sensor.startMeasurement();
    QVERIFY(rig.emulator.addFaultRule(fault));
    DisconnectionRun run(&rig.sensor);
    run.machine.setStopTimeout(RunOutMs);
    run.machine.setModeTimeout(RunOutMs);
    run.machine.setPauseFirst(true);
    QVERIFY(run.runToTheEnd());
    QVERIFY(!run.machine.completed());
    QCOMPARE(rig.signalCount(QStringLiteral("modeChanged")), 0);
}

void SettingsMachinesTest::disconnectionWithoutConnectionFails()
{
    SensorRig rig;
    DisconnectionRun run(&rig.sensor);
    QVERIFY(run.runToTheEnd());
    QVERIFY(!run.machine.completed());
}

ZW_TEST_MAIN(SettingsMachinesTest)
#include "tst_settingsmachines.moc"
