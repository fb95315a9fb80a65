/*
 * Runs the write of a scanner configuration end to end against an emulated scanner and checks it
 * from both sides. A SensorRig holds the sensor object, the emulator and the link between them; a
 * SourceConfiguration supplies the areas and settings to send. A test calls writeSettings, lets
 * the write machine run in the event loop until it finishes, then compares the relayed signals
 * with the FE requests the emulator logged. Faults and interruptions are put in from signal
 * handlers or emulator fault rules, which have to be in place before the write starts. The last
 * two tests leave the link out and check the configuration file helpers and the detection range
 * outline.
 */
#include "areascommandmachine.h"
#include "emulatormarker.h"
#include "faultrule.h"
#include "linkdropschedule.h"
#include "regionobject.h"
#include "safetycatprotocol.h"
#include "sensorrig.h"
#include "sensorwritemachine.h"
#include "sourceconfiguration.h"
#include "testprogram.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {

// Names passed to signalsAmong to pick the write's signals out of all that the rig recorded. The
// failure names belong here too: left out, an unexpected failure would not show in the compared
// list.
const QStringList WriteOutcome{"writingStarted",
                               "parameterWriteSucceeded",
                               "referenceAreaWriteSucceeded",
                               "protectAreaWriteSucceeded",
                               "warningAreaWriteSucceeded",
                               "mutingAreaWriteSucceeded",
                               "writingEnded",
                               "writingStartFailed",
                               "writingEndFailed",
                               "parameterWriteFailed",
                               "referenceAreaWriteFailed",
                               "protectAreaWriteFailed",
                               "warningAreaWriteFailed",
                               "mutingAreaWriteFailed"};

// A sensor bound to an emulated scanner in setting mode, holding nothing.
bool connectForWriting(SensorRig &rig)
{
    rig.sensor.information()->setValue(QStringLiteral("max_regions"),
                                       QString::number(SourceConfiguration::RegionSlots));
    // Set before connecting, so the emulator is already in this mode when the sensor first talks
    // to it.
    rig.emulator.state().settingMode = true;
    return rig.connect();
}

// A whole transmission gets twice the shared bound.
bool writeToTheEnd(SensorRig &rig, const SourceConfiguration &source)
{
    // The spy exists before the write starts, so an early finish is counted too. True means only
    // that the machine came to its end, which a discarded write does as well; callers check
    // success() or the signals for the outcome.
    SensorWriteMachine *machine = rig.sensor.writeMachine();
    QSignalSpy finished(machine, &QStateMachine::finished);
    if (!rig.sensor.writeSettings(source.areas(), source.settings()))
        return false;
    return SensorRig::waitFor([&] { return finished.count() == 1; }, TestProgram::ExchangeBoundMs);
}

// Turns a polar position into path coordinates, with zero degrees along positive x and angles
// growing counterclockwise on screen. The y value is negated because Qt's y axis points down: 135
// degrees at radius 100 gives about (-70.7, -70.7), up and to the left.
QPointF pathPoint(double degrees, double radius)
{
    return QPointF(radius * qCos(qDegreesToRadians(degrees)),
                   -radius * qSin(qDegreesToRadians(degrees)));
}

} // namespace

// The write of a configuration through the sensor object: what it relays,
// when it refuses, how a discard, an abort and a lost link end it, and the
// file helpers around a configuration.
class SensorWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenConfigurationReadsBack();
    void refusals();
    void discardOutsideAWriteSendsItself();
    void discardDuringAWriteSendsOnce();
    void unbindingEndsTheWrite();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row, so the two names have to change together.
    void confirmWithoutItsAnswer_data();
    void confirmWithoutItsAnswer();
    void foeFileRoundTrip();
    void detectionFanFollowsTheInformation();
};

// Writes the source once, checks the order of the relayed signals, then reads the scanner and
// compares both configurations in encoded form. writingEnded is expected twice in a full write, so
// its first arrival does not mean that the write is over.
void SensorWriteTest::writtenConfigurationReadsBack()
{
    SensorRig rig;
    SourceConfiguration source;
    QVERIFY(connectForWriting(rig));
    QSignalSpy counts(&rig.sensor, &SafetySensor::parameterCountUpdated);
    QVERIFY(writeToTheEnd(rig, source));

    QVERIFY2(rig.signalsAmong(WriteOutcome)
                 == QStringList({"writingStarted", "parameterWriteSucceeded",
                                 "referenceAreaWriteSucceeded", "protectAreaWriteSucceeded",
                                 "warningAreaWriteSucceeded", "mutingAreaWriteSucceeded",
                                 "writingEnded", "writingEnded"}),
             qPrintable(rig.signalNames.join(' ') + rig.messages.join('|')));
    QCOMPARE(counts.count(), 32);
    // FE00 followed by FE01 and no FE02, the request a discard sends.
    QCOMPARE(rig.distinctRequests("FE"), QList<QByteArray>({"FE00", "FE01"}));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());

    // A read of the scanner gives back what was written.
    SafetyData::SafetySensorSettings *readSettings = nullptr;
    QVector<QSharedPointer<AreaObject>> readAreas;
    // Both handlers are connected before readSettings, and their results are used only after
    // readingEnded has arrived.
    connect(&rig.sensor, &SafetySensor::sensorSettingsReady, this,
            [&](SafetyData::SafetySensorSettings *settings) { readSettings = settings; });
    connect(&rig.sensor, &SafetySensor::allAreasReady, this,
            [&](const QVector<QSharedPointer<AreaObject>> &areas) { readAreas = areas; });
    rig.sensor.readSettings();
    QVERIFY(SensorRig::waitFor([&] { return rig.signalCount("readingEnded") == 1; },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(readSettings);
    QCOMPARE(source.encode(readSettings, readAreas), source.encoded());
}

// Goes through four reasons for writeSettings to return false: no connection, a running
// measurement, a region that fails the grid check and a write already under way. Each obstacle is
// cleared before the next, so a refusal can be put down to one cause.
void SensorWriteTest::refusals()
{
    SensorRig rig;
    SourceConfiguration source;
    QVERIFY(!rig.sensor.writeSettings(source.areas(), source.settings()));
    QVERIFY(connectForWriting(rig));

    rig.sensor.startMeasurement();
    // The expected message is announced before the call that logs it; Qt Test also fails the test
    // if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, "writeSettings: measurement is running");
    QVERIFY(!rig.sensor.writeSettings(source.areas(), source.settings()));
    rig.sensor.pauseMeasurement();
    QVERIFY(SensorRig::waitFor([&] { return rig.signalCount("measurementStopped") == 1; }));

    // Copying the vector copies shared pointers, not areas, so the edit below changes the shared
    // AreaObject itself. The valid write further down therefore takes its areas from a fresh
    // SourceConfiguration.
    QVector<QSharedPointer<AreaObject>> coarse = source.areas();
    RegionObject *region = coarse.at(1)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(region);
    region->setEnabled(true);
    region->setResolution(0.5);
    // Emptied here so that the check below proves the refused write sent nothing at all to the
    // scanner.
    rig.emulator.clearRequestLog();
    QVERIFY(!rig.sensor.writeSettings(coarse, source.settings()));
    QCOMPARE(rig.messages.filter(QRegularExpression("^Grid error:: Area 1 ")).size(), 1);
    // The checksum of a configuration that fails the grid check comes back as a pair of empty
    // strings.
    QCOMPARE(rig.sensor.configurationCrc(source.settings(), coarse), (QPair<QString, QString>()));
    QVERIFY(rig.emulator.requestLog().isEmpty());

    SourceConfiguration whole;
    QVERIFY(rig.sensor.writeSettings(whole.areas(), whole.settings()));
    QTest::ignoreMessage(QtCriticalMsg, "m_writeMachine is running");
    // A state machine starts through the event loop, so it may not be running yet when
    // writeSettings returns. Without this wait the second call could come too early to meet a
    // running machine.
    QVERIFY(SensorRig::waitFor([&] { return rig.sensor.writeMachine()->isRunning(); }));
    QVERIFY(!rig.sensor.writeSettings(whole.areas(), whole.settings()));
    // The refused second call must leave the first write undisturbed, which still has to end in
    // success.
    QVERIFY(SensorRig::waitFor([&] { return !rig.sensor.writeMachine()->isRunning(); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(rig.sensor.writeMachine()->success());
}

// With no write running, the discard itself has to send FE02 and have its end reported through
// writingEnded.
void SensorWriteTest::discardOutsideAWriteSendsItself()
{
    SensorRig rig;
    QVERIFY(connectForWriting(rig));
    QVERIFY(rig.sensor.discardFlashWrite());
    QVERIFY(SensorRig::waitFor([&] { return rig.signalCount("writingEnded") == 1; }));
    QCOMPARE(rig.distinctRequests("FE"), QList<QByteArray>{"FE02"});
}

// Discards from inside a progress signal, at count 10, while the parameters are still being sent.
// FE02 must then be the only FE request: FE00 has not gone out by that point and must not follow.
void SensorWriteTest::discardDuringAWriteSendsOnce()
{
    SensorRig rig;
    SourceConfiguration source;
    QVERIFY(connectForWriting(rig));
    connect(&rig.sensor, &SafetySensor::parameterCountUpdated, this, [&](int count) {
        if (count == 10)
            rig.sensor.discardFlashWrite();
    });
    QVERIFY(writeToTheEnd(rig, source));
    // The marker is passed after the machine has finished, and the last check looks at the
    // requests ahead of it, so a parameter request sent after the discard would show up behind
    // FE02.
    QVERIFY(rig.passMarker());

    QVERIFY(!rig.sensor.writeMachine()->success());
    QCOMPARE(rig.distinctRequests("FE"), QList<QByteArray>{"FE02"});
    QCOMPARE(rig.signalCount("parameterWriteFailed"), 1);
    QCOMPARE(rig.signalCount("parameterWriteSucceeded"), 0);
    // Nothing of the parameter write after the discard.
    QCOMPARE(EmulatorMarker::ahead(rig.emulator.requestLog()).last(), QByteArray("FE02"));
}

// Takes the connection away at count 3, from within the signal the running write emits. The run
// must end as one failed parameter write, with neither writingEnded nor a success reported.
void SensorWriteTest::unbindingEndsTheWrite()
{
    SensorRig rig;
    SourceConfiguration source;
    QVERIFY(connectForWriting(rig));
    SensorWriteMachine *machine = rig.sensor.writeMachine();
    QSignalSpy finished(machine, &QStateMachine::finished);
    connect(&rig.sensor, &SafetySensor::parameterCountUpdated, this, [&](int count) {
        if (count == 3)
            rig.sensor.unsetConnection();
    });
    QVERIFY(rig.sensor.writeSettings(source.areas(), source.settings()));
    // It ends on the unbinding, not by giving up after the reply time-outs.
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 1; }));
    QCOMPARE(rig.signalCount("retryCountError"), 0);
    QVERIFY(!machine->success());
    QCOMPARE(rig.signalCount("parameterWriteFailed"), 1);
    QCOMPARE(rig.signalsAmong({"writingEnded", "parameterWriteSucceeded"}), QStringList());
}

void SensorWriteTest::confirmWithoutItsAnswer_data()
{
    QTest::addColumn<QString>("end");
    // The expected success() of the machine; the test also expects isConfirmUnanswered() to be its
    // opposite.
    QTest::addColumn<bool>("stored");
    // The link ends while the scanner holds the confirm: nothing can answer
    // it any more, and whether the scanner stored the configuration is not
    // known. An abort on a live link waits for the answer.
    QTest::newRow("unbound, as an unplugged cable") << "unbind" << false;
    QTest::newRow("closed by the scanner") << "close" << false;
    QTest::newRow("frozen until the time-outs") << "freeze" << false;
    QTest::newRow("aborted on a live link") << "abort" << true;
    // The window lets the link go as soon as it hears the answer (the
    // scanner restarts): the answer still counts.
    QTest::newRow("released on the answer") << "release" << true;
}

// Interrupts the write at FE01 in the way the row names, checks how the machine reports it, then
// writes again with the same sensor and machine to show that no state is left over.
void SensorWriteTest::confirmWithoutItsAnswer()
{
    QFETCH(QString, end);
    QFETCH(bool, stored);
    SensorRig rig;
    SourceConfiguration source;
    QVERIFY(connectForWriting(rig));
    SensorWriteMachine *machine = rig.sensor.writeMachine();
    QSignalSpy finished(machine, &QStateMachine::finished);
    std::unique_ptr<LinkDropSchedule> drop;
    // Both "unbind" and "freeze" reach the last branch, where FE01 gets no reply; they differ in
    // that the handler below also unbinds for the former. "abort" delays the reply so that the
    // cancel comes while it is outstanding, and "release" needs no fault.
    if (end == QLatin1String("close"))
        drop = std::make_unique<LinkDropSchedule>(rig.emulator, "FE01", FaultRule::Drop);
    else if (end == QLatin1String("abort"))
        QVERIFY(rig.emulator.addFaultRule(QStringLiteral("FE01:delay=400")));
    else if (end != QLatin1String("release"))
        QVERIFY(rig.emulator.addFaultRule(QStringLiteral("FE01:noreply*always")));
    const QMetaObject::Connection onTheAnswer = connect(
        &rig.sensor, &SafetySensor::writingEnded, this,
        [&](SafetyProtocolCommand::ConfirmStatus status) {
            // writingEnded also comes earlier in the write, so the status decides whether this is
            // the answer to the confirm. Releasing the link on the earlier one would break off the
            // write before FE01.
            if (end == QLatin1String("release") && status == SafetyProtocolCommand::ConfirmWriting)
                rig.sensor.unsetConnection();
        });
    const QMetaObject::Connection atTheConfirm = connect(
        &rig.emulator, &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
            if (payload != "FE01")
                return;
            if (end == QLatin1String("unbind"))
                rig.sensor.unsetConnection();
            else if (end == QLatin1String("abort"))
                rig.sensor.cancelWriting();
        });
    QVERIFY(rig.sensor.writeSettings(source.areas(), source.settings()));
    QVERIFY(
        SensorRig::waitFor([&] { return finished.count() == 1; }, TestProgram::ExchangeBoundMs));

    QVERIFY(!machine->isRunning());
    QCOMPARE(machine->success(), stored);
    QCOMPARE(machine->isConfirmUnanswered(), !stored);
    QCOMPARE(rig.signalCount("writingEndFailed"), stored ? 0 : 1);
    // The confirm was the last flash-write end: no discard follows it.
    QCOMPARE(rig.distinctRequests("FE"), QList<QByteArray>({"FE00", "FE01"}));

    // Nothing of the ended run holds the next write back, on a new link.
    disconnect(atTheConfirm);
    disconnect(onTheAnswer);
    drop.reset();
    rig.emulator.clearFaultRules();
    rig.emulator.clearRequestLog();
    if (!rig.sensor.isConnected()) {
        // Only rows that lost the link come here. The emulator must have let go of the old client
        // before the new connection opens.
        QVERIFY(SensorRig::waitFor([&] { return rig.emulator.clientCount() == 0; }));
        QVERIFY(rig.connection.open(QStringLiteral("127.0.0.1"), rig.emulator.serverPort()));
        rig.sensor.setConnection(&rig.connection);
    }
    QVERIFY(writeToTheEnd(rig, source));
    QVERIFY(machine->success());
    QCOMPARE(rig.distinctRequests("FE"), QList<QByteArray>({"FE00", "FE01"}));
}

// Saves the card information, parses the file back and loads it, then loads a damaged copy. Saving
// into a folder that does not exist must fail.
void SensorWriteTest::foeFileRoundTrip()
{
    SensorRig rig;
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    rig.sensor.setSdCardInfo({"SN00001pass0001"});
    QTemporaryDir dir;
    QVERIFY(!rig.sensor.saveFoeFile(dir.filePath(QStringLiteral("missing/foe_config.foe")), false));
    const QString fileName = dir.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(rig.sensor.saveFoeFile(fileName, false));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray body = file.readAll();
    file.close();
    // The single entry set above comes back as two parts, split after its seventh character.
    QCOMPARE(rig.sensor.parseSdCardInfo(body).devices,
             (QVector<QPair<QByteArray, QByteArray>>{{"SN00001", "pass0001"}}));
    QVERIFY(protocol);

    QSignalSpy ready(&rig.sensor, &SafetySensor::sdCardInfoReady);
    QVERIFY(rig.sensor.loadSdCardInfo(fileName));
    QCOMPARE(ready.count(), 1);
    QByteArray damaged = body;
    // Flips one bit of the middle byte, so the length stays the same and only the content differs;
    // 0x41 would become 0x45.
    damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x04);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();
    QVERIFY(!rig.sensor.loadSdCardInfo(fileName));
    // Still one signal, the one from the good load: a rejected file must not announce any card
    // information.
    QCOMPARE(ready.count(), 1);
}

// A field of view of 270 degrees reaches 270 / 2 = 135 to either side of zero, so points at 135
// and -135 belong to the fan and one at 136 does not.
void SensorWriteTest::detectionFanFollowsTheInformation()
{
    SensorRig rig;
    LnxInformation *info = rig.sensor.information();
    info->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    info->setValue(QStringLiteral("area_max_range"), QStringLiteral("1000"));
    info->setValue(QStringLiteral("min_range"), QStringLiteral("100"));
    const double outer = info->areaMaxRange();
    const double inner = info->minRange();
    QVERIFY(outer > inner && inner > 0);
    const QPainterPath fan = rig.sensor.detectionRangePath();
    // Halfway between the two radii, 550 for 1000 and 100, so the angle alone decides whether
    // these points are inside.
    const double middle = (outer + inner) / 2;
    QVERIFY(fan.contains(pathPoint(135, middle)));
    QVERIFY(fan.contains(pathPoint(-135, middle)));
    QVERIFY(!fan.contains(pathPoint(136, middle)));
    // Straight ahead but closer than the minimum range, where the fan has to leave a gap around
    // the scanner.
    QVERIFY(!fan.contains(pathPoint(0, inner / 2)));
}

ZW_TEST_MAIN(SensorWriteTest)
#include "tst_sensorwrite.moc"
