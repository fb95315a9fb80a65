/*
 * Drives the configuration write machines over a real protocol object against an emulated scanner
 * and compares two records with literal expectations: the requests the scanner received and the
 * signals the machine emitted. The tests climb from one write-and-read-back command, through the
 * parameter sequence and the area walk, to the whole transaction framed by FS and FE requests.
 * Each test builds its own WriteRig, connects it, sets up fault rules or altered replies, and only
 * then starts a machine and waits for its finished signal. Spies and recorders must therefore be
 * attached before the start, and where late traffic matters the rig is drained before the request
 * log is read.
 */
#include "areascommandmachine.h"
#include "linkdropschedule.h"
#include "parameterscommandmachine.h"
#include "readbackalteration.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "safetysensorsettings.h"
#include "sensorwritemachine.h"
#include "singlecommandmachine.h"
#include "support_writerig.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Generator = SafetyCommandGenerator;
using Status = SafetyProtocolCommand::ConfirmStatus;
using Areas = WriteRig::Areas;
using Counts = QVector<QPair<int, int>>;

// Two failures of a kind in a row give up, to keep the failing runs short.
constexpr int RetryLimit = 2;

// The outcome signals of a write machine, by name and in order; counts as
// "name:value".
QStringList *recordWrite(SensorWriteMachine *machine, QObject *context)
{
    // The list lives on the heap because the connected lambdas outlast this function and share it
    // by pointer. Its lifetime is tied to the context: when that object is destroyed the list goes
    // too, so callers must neither delete it nor read it afterwards.
    auto *log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    // Using the context as receiver ends these connections together with the list, so a machine
    // that lives longer cannot append to a deleted log.
    const auto plain = [&](void (SensorWriteMachine::*signal)(), const QString &name) {
        QObject::connect(machine, signal, context, [log, name] { log->append(name); });
    };
    const auto counted = [&](void (SensorWriteMachine::*signal)(int), const QString &name) {
        QObject::connect(machine, signal, context, [log, name](int value) {
            log->append(name + QLatin1Char(':') + QString::number(value));
        });
    };
    using M = SensorWriteMachine;
    plain(&M::flashWriteStarted, "started");
    // The status is logged as its enum number. A good write gives "ended:0" for the FE00 reply and
    // then "ended:1" for the FE01 reply, while a discard through FE02 shows up as "ended:2".
    QObject::connect(machine, &M::flashWriteFinished, context,
                     [log](Status status) { log->append("ended:" + QString::number(status)); });
    plain(&M::parameterWriteSucceeded, "parameterOk");
    plain(&M::referenceAreaWriteSucceeded, "referenceOk");
    plain(&M::protectAreaWriteSucceeded, "protectionOk");
    plain(&M::warningAreaWriteSucceeded, "warningOk");
    plain(&M::mutingAreaWriteSucceeded, "mutingOk");
    plain(&M::flashWriteStartFailed, "startFailed");
    plain(&M::flashWriteEndFailed, "endFailed");
    plain(&M::parameterWriteFailed, "parameterFailed");
    plain(&M::referenceAreaWriteFailed, "referenceFailed");
    plain(&M::protectAreaWriteFailed, "protectionFailed");
    plain(&M::warningAreaWriteFailed, "warningFailed");
    plain(&M::mutingAreaWriteFailed, "mutingFailed");
    counted(&M::parameterCountUpdated, "parameter");
    counted(&M::referenceAreaCountUpdated, "reference");
    counted(&M::protectionAreaCountUpdated, "protection");
    counted(&M::warningAreaCountUpdated, "warning");
    counted(&M::mutingAreaCountUpdated, "muting");
    return log;
}

// Reduces a log to its outcomes. Entries with a colon are progress counts and are dropped, except
// the "ended" ones, whose number is a status: from "protection:0", "protectionOk", "ended:1" the
// last two remain.
QStringList withoutCounts(const QStringList &log)
{
    QStringList names;
    for (const QString &entry : log) {
        if (!entry.contains(QLatin1Char(':')) || entry.startsWith(QLatin1String("ended")))
            names.append(entry);
    }
    return names;
}

// The anchor and the colon keep similar names apart: asking for "parameter" finds "parameter:5"
// but not "parameterOk". The name goes into the pattern unescaped, so it must not hold regular
// expression characters.
QStringList countsOf(const QStringList &log, const QString &name)
{
    return log.filter(QRegularExpression(QStringLiteral("^%1:").arg(name)));
}

// A write machine on the rig's protocol, aborted when the link goes as the
// sensor object does it.
struct WriteSetup
{
    // The machine is created under the rig's owner object and is not deleted here, so the rig has
    // to be declared before the setup and outlive it. Settings and recorder context are members,
    // which makes them fully constructed before the body hands out their addresses.
    explicit WriteSetup(WriteRig &rig) : machine(new SensorWriteMachine(&rig.owner))
    {
        machine->buildGraph(rig.protocol);
        machine->setSettings(&settings);
        log = recordWrite(machine, &context);
        // This chains one signal to another: a lost link emits errorStateCleared, the same signal
        // the cancel tests emit by hand. Without it a run whose link drops would have no abort
        // request from outside.
        QObject::connect(&rig.connection, &VConnection::disconnected, machine,
                         &SensorWriteMachine::errorStateCleared);
    }

    // A whole write gets twice the shared bound.
    bool run(const Areas &areas, int timeoutMs = TestProgram::ExchangeBoundMs)
    {
        // Can be called again on the same setup. The spy is new in every call, so waiting for a
        // count of one also holds for a second run, and it is attached before the start so that an
        // early finish is not missed.
        machine->setAreas(areas);
        QSignalSpy finished(machine, &QStateMachine::finished);
        machine->start();
        return WriteRig::waitFor([&] { return finished.count() == 1; }, timeoutMs);
    }

    // The machine gets the address of this member, so it has to stay in place for as long as runs
    // are made. Tests change values in it between construction and run.
    SafetyData::SafetySensorSettings settings;
    SensorWriteMachine *machine;
    QObject context;
    QStringList *log = nullptr;
};

} // namespace

// The verified write of a configuration against the emulated scanner: one
// write-and-verify command, the parameter and area procedures and the whole
// flash-write transaction with its failures.
class TestConfigurationWrite : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes a slot with the suffix _data as the row
    // source of the slot it is named after, so the two names must be kept in step.
    void singleCommand_data();
    void singleCommand();
    void singleCommandTakesThePayloadsOfEachStart();
    void parametersAreWrittenInOrder();
    void parameterFailures_data();
    void parameterFailures();
    void areaWalk();
    void areaWalkEdges_data();
    void areaWalkEdges();
    void areaWithCoarseGridIsRefused();
    void referenceToleranceThatDoesNotFitIsRefused();
    void zoneTotalsCountTheWrittenAreasOnly();
    void wholeWrite();
    void writeFaults_data();
    void writeFaults();
    void endReplyOfAnotherStatusFails_data();
    void endReplyOfAnotherStatusFails();
    void cancelStopsTheParameterWrite();
    void cancelInConfirmWaitsForTheReply();
};

// The rows separate three ways to fail: a missing payload sends nothing at all, a differing
// read-back ends after one write and one read without a retry, and a missing reply repeats the
// unanswered request until the retry limit of two is reached.
void TestConfigurationWrite::singleCommand_data()
{
    QTest::addColumn<bool>("emptyWrite");
    QTest::addColumn<bool>("emptyRead");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("alterReadBack");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("requests");

    // W and R stand for the write and the read of the slave address.
    QTest::newRow("verified") << false << false << QString() << false << true
                              << QStringList{"W", "R"};
    QTest::newRow("no read payload")
        << false << true << QString() << false << false << QStringList();
    QTest::newRow("no write payload")
        << true << false << QString() << false << false << QStringList();
    QTest::newRow("read-back differs")
        << false << false << QString() << true << false << QStringList{"W", "R"};
    QTest::newRow("write unanswered") << false << false << QStringLiteral("SW:noreply*always")
                                      << false << false << QStringList{"W", "W"};
    // The write is answered here, so only the read is repeated: one W and then two R, not a second
    // write.
    QTest::newRow("read unanswered") << false << false << QStringLiteral("SR:noreply*always")
                                     << false << false << QStringList{"W", "R", "R"};
}

void TestConfigurationWrite::singleCommand()
{
    QFETCH(bool, emptyWrite);
    QFETCH(bool, emptyRead);
    QFETCH(QString, fault);
    QFETCH(bool, alterReadBack);
    QFETCH(bool, success);
    QFETCH(QStringList, requests);

    WriteRig rig;
    QVERIFY(rig.connect());
    // The expected request lists depend on this limit. With two attempts an unanswered write gives
    // exactly W, W; another limit would change the rows.
    rig.protocol->setMaxRetryCount(RetryLimit);
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setSlaveAddress(0x2A);
    SafetyCatCommnadGenerator *generator = rig.protocol->commandGenerator();
    const QByteArray write
        = generator->parameterWriteCommand(Generator::SlaveAddress, &settings, {}, false);
    const QByteArray read = generator->parameterReadCommand(Generator::SlaveAddress);
    if (!fault.isEmpty())
        QVERIFY(rig.addFaultRule(fault));
    // The alteration is keyed to the exact read telegram, so the write itself still goes through
    // and only the comparison that follows can fail.
    if (alterReadBack)
        ReadBackAlteration::install(rig.emulator, read);

    SingleCommandMachine single;
    single.buildGraph(rig.protocol);
    single.setWriteCommand(emptyWrite ? QByteArray() : write);
    single.setReadCommand(emptyRead ? QByteArray() : read);
    // One list takes all three signals so that their order can be checked as well: the outcome has
    // to be emitted before finished, and only one of the two outcomes may appear.
    QStringList order;
    connect(&single, &SingleCommandMachine::succeeded, &single, [&] { order << "succeeded"; });
    connect(&single, &SingleCommandMachine::singleCommandCancelled, &single,
            [&] { order << "cancelled"; });
    connect(&single, &QStateMachine::finished, &single, [&] { order << "finished"; });
    // The message has to be announced before the start because the start state emits it. Qt Test
    // also fails the test if an announced message never comes, so this doubles as a check that the
    // empty payload was noticed.
    if (emptyWrite || emptyRead)
        QTest::ignoreMessage(QtCriticalMsg,
                             "SingleCommandMachine::enterStartState Command not set !!!");
    single.start();
    QVERIFY(WriteRig::waitFor([&] { return order.contains("finished"); }));

    QCOMPARE(single.success(), success);
    QCOMPARE(order, success ? QStringList({"succeeded", "finished"})
                            : QStringList({"cancelled", "finished"}));
    // Turns the W and R letters of the row into the first four characters of the real telegrams,
    // so the rows need not know the parameter's number.
    QStringList expected;
    for (const QString &request : requests)
        expected.append(QString::fromLatin1(request == "W" ? write.left(4) : read.left(4)));
    QCOMPARE(rig.requestHeads(), expected);
    // Only a read-back that differs may be reported as a verification error. Timeouts and empty
    // payloads end in the same cancelled signal but must not leave this text behind.
    QCOMPARE(rig.errors.filter("Verification error:").size(), alterReadBack ? 1 : 0);
}

// Runs one machine twice with different payloads, to show that a restart uses the commands set
// last and keeps nothing from the first run.
void TestConfigurationWrite::singleCommandTakesThePayloadsOfEachStart()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    SafetyData::SafetySensorSettings settings;
    SafetyCatCommnadGenerator *generator = rig.protocol->commandGenerator();
    SingleCommandMachine single;
    single.buildGraph(rig.protocol);
    // The spy spans both runs and its count keeps growing, which is why the loop compares it with
    // the number of starts instead of with one.
    QSignalSpy finished(&single, &QStateMachine::finished);
    int runs = 0;
    for (const auto type : {Generator::SlaveAddress, Generator::Udp}) {
        ++runs;
        single.setWriteCommand(generator->parameterWriteCommand(type, &settings, {}, false));
        single.setReadCommand(generator->parameterReadCommand(type));
        single.start();
        QVERIFY(WriteRig::waitFor([&] { return finished.count() == runs; }));
        QVERIFY(single.success());
    }
    // The first run left two entries, its write and its read. Skipping them leaves the second run,
    // which has to consist of exactly the Udp pair.
    QCOMPARE(
        rig.emulator.requestLog().mid(2),
        QList<QByteArray>({generator->parameterWriteCommand(Generator::Udp, &settings, {}, false),
                           generator->parameterReadCommand(Generator::Udp)}));
}

// Checks the parameter sequence alone, without the flash-write frame around it: a write and a read
// for each step, in the order of the enum values.
void TestConfigurationWrite::parametersAreWrittenInOrder()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setSlaveAddress(7);
    settings.generalSetting()->setUserName(QStringLiteral("written"));
    ParametersCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setSettings(&settings);
    machine.setAreas(rig.makeAreas({{1, 1}}));
    QSignalSpy counts(&machine, &ParametersCommandMachine::parameterCountUpdated);
    QSignalSpy succeeded(&machine, &ParametersCommandMachine::succeeded);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));

    QVERIFY(machine.success());
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(counts.count(), ParametersCommandMachine::StepCount);
    // Progress is counted from one while the parameter types start at zero, so type 0 reports 1
    // and the last type reports StepCount.
    for (int i = 0; i < counts.count(); ++i)
        QCOMPARE(counts.at(i).at(0).toInt(), i + 1);
    const QList<QByteArray> log = rig.emulator.requestLog();
    QCOMPARE(log.size(), 2 * ParametersCommandMachine::StepCount);
    SafetyCatCommnadGenerator *generator = rig.protocol->commandGenerator();
    // Each type owns two log entries: type 3 is expected at 6 for the write and 7 for the read.
    // The write is compared by its head only, since its payload depends on the settings, whereas
    // the read carries none and is compared whole.
    for (int type = 0; type < ParametersCommandMachine::StepCount; ++type) {
        const QByteArray read = generator->parameterReadCommand(Generator::SensorParamType(type));
        QCOMPARE(log.at(2 * type).left(4), "SW" + read.mid(2, 2));
        QCOMPARE(log.at(2 * type + 1), read);
    }
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
}

// The two rows end in different signals: a read-back that differs is reported as cancelled, a
// command without reply as failed.
void TestConfigurationWrite::parameterFailures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mismatch");

    QTest::newRow("mismatch at the configuration id") << int(Generator::ConfigurationID) << true;
    QTest::newRow("no reply at the third low speed") << int(Generator::EncoderSpeedLow3) << false;
}

void TestConfigurationWrite::parameterFailures()
{
    QFETCH(int, type);
    QFETCH(bool, mismatch);

    WriteRig rig;
    QVERIFY(rig.connect());
    rig.protocol->setMaxRetryCount(RetryLimit);
    SafetyCatCommnadGenerator *generator = rig.protocol->commandGenerator();
    const QByteArray read = generator->parameterReadCommand(Generator::SensorParamType(type));
    // The write head is derived from the read command by keeping its two number characters and
    // changing the letters, so the fault rule hits just this one parameter.
    const QByteArray write = "SW" + read.mid(2, 2);
    if (mismatch)
        ReadBackAlteration::install(rig.emulator, read);
    else
        QVERIFY(rig.addFaultRule(QString::fromLatin1(write) + ":noreply*always"));

    SafetyData::SafetySensorSettings settings;
    ParametersCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setSettings(&settings);
    machine.setAreas(rig.makeAreas({{1, 0}}));
    QSignalSpy counts(&machine, &ParametersCommandMachine::parameterCountUpdated);
    QSignalSpy cancelled(&machine, &ParametersCommandMachine::cancelled);
    QSignalSpy failed(&machine, &ParametersCommandMachine::failed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));
    // The machine may finish before the line is quiet. Draining the rig first means that a request
    // sent too late would still be in the log examined below.
    QVERIFY(rig.waitUntilIdle());

    QVERIFY(!machine.success());
    QCOMPARE(cancelled.count(), mismatch ? 1 : 0);
    QCOMPARE(failed.count(), mismatch ? 0 : 1);
    // The count is published when a step begins, not when it has been verified, so the failing
    // parameter is itself the last one counted.
    QCOMPARE(counts.last().at(0).toInt(), type + 1);
    // Nothing after the failing parameter.
    const QList<QByteArray> log = rig.emulator.requestLog();
    const QByteArray last = log.last();
    // After a mismatch the last request is the read that brought the altered reply; without a
    // reply it is the repeated write, as the read is never reached.
    QVERIFY2(last.startsWith(mismatch ? read : write), last.constData());
}

// Walks two areas, the first with two protection regions and one warning region, the second with
// one protection region. The phases must follow in the order reference, protection, warning,
// muting.
void TestConfigurationWrite::areaWalk()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    AreasCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setAreas(rig.makeAreas({{2, 1}, {1, 0}}));
    QStringList log;
    using M = AreasCommandMachine;
    connect(&machine, &M::referenceAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("reference:%1").arg(value); });
    connect(&machine, &M::protectionAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("protection:%1").arg(value); });
    connect(&machine, &M::warningAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("warning:%1").arg(value); });
    connect(&machine, &M::mutingAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("muting:%1").arg(value); });
    connect(&machine, &M::referenceAreaWriteSucceeded, &machine, [&] { log << "referenceOk"; });
    connect(&machine, &M::protectAreaWriteSucceeded, &machine, [&] { log << "protectionOk"; });
    connect(&machine, &M::warningAreaWriteSucceeded, &machine, [&] { log << "warningOk"; });
    connect(&machine, &M::mutingAreaWriteSucceeded, &machine, [&] { log << "mutingOk"; });
    connect(&machine, &M::succeeded, &machine, [&] { log << "succeeded"; });
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));

    // Reference counts start at one, protection and warning counts at zero. The muting phase has
    // nothing to write here, yet it still reports success, so the chain goes on to the end.
    QCOMPARE(log, QStringList({"reference:1", "reference:2", "reference:3", "referenceOk",
                               "protection:0", "protection:1", "protection:2", "protectionOk",
                               "warning:0", "warningOk", "mutingOk", "succeeded"}));
    // Every write is followed at once by its read-back. The zone heads number the regions straight
    // through: the two of the first area are 0000 and 0010, and the one of the second area
    // continues with 0020.
    QCOMPARE(rig.requestHeads(),
             QStringList({"RW00", "RR00", "RW01", "RR01", "RW02", "RR02", "PW0000", "PR0000",
                          "PW0010", "PR0010", "PW0020", "PR0020", "WW0000", "WR0000"}));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
}

void TestConfigurationWrite::areaWalkEdges_data()
{
    // One pair for each area, protection regions first and warning regions second. The list starts
    // with area 1, because index 0 of the built areas holds the reference region.
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<bool>("referenceEnabled");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("expected");
    // Total number of requests, two for each region written and verified. The row with areas {1,
    // 1}, {0, 1}, {1, 0} has two protection and two warning regions, hence 8.
    QTest::addColumn<int>("requests");

    // A phase without work still emits its success signal: referenceOk comes with no request
    // before it, and warningOk with no count before it.
    QTest::newRow("disabled reference area")
        << Counts{{1, 0}} << false << QString()
        << QStringList{"referenceOk", "protection:0", "protectionOk",
                       "warningOk",   "mutingOk",     "succeeded"}
        << 2;
    // The walk has to step over areas that lack a region of the current kind, in the middle for
    // protection and at the end for warning, and not stop at the first gap.
    QTest::newRow("last area without warning regions")
        << Counts{{1, 1}, {0, 1}, {1, 0}} << false << QString()
        << QStringList{"referenceOk", "protection:0", "protection:1", "protectionOk", "warning:0",
                       "warning:1",   "warningOk",    "mutingOk",     "succeeded"}
        << 8;
    // Six regions with ids 0 to 5 give 12 requests but only the counts 0 to 4, so progress counts
    // cannot be used to tell how many regions were written.
    QTest::newRow("region id 5 is written without a count")
        << Counts{{6, 0}} << false << QString()
        << QStringList{"referenceOk",  "protection:0", "protection:1", "protection:2",
                       "protection:3", "protection:4", "protectionOk", "warningOk",
                       "mutingOk",     "succeeded"}
        << 12;
    // Four requests: the protection write and its read, then the warning write sent twice because
    // of the retry limit. After the failure no muting signal may follow.
    QTest::newRow("no reply in the warning phase")
        << Counts{{1, 1}} << false << QStringLiteral("WW:noreply*always")
        << QStringList{"referenceOk", "protection:0",  "protectionOk",
                       "warning:0",   "warningFailed", "failed"}
        << 4;
}

void TestConfigurationWrite::areaWalkEdges()
{
    QFETCH(Counts, counts);
    QFETCH(bool, referenceEnabled);
    QFETCH(QString, fault);
    QFETCH(QStringList, expected);
    QFETCH(int, requests);

    WriteRig rig;
    QVERIFY(rig.connect());
    rig.protocol->setMaxRetryCount(RetryLimit);
    if (!fault.isEmpty())
        QVERIFY(rig.addFaultRule(fault));
    AreasCommandMachine machine;
    machine.buildGraph(rig.protocol);
    // With the reference area disabled no RW or RR requests are sent, so the request totals of the
    // rows cover zone traffic only.
    machine.setAreas(rig.makeAreas(counts, referenceEnabled));
    QStringList log;
    using M = AreasCommandMachine;
    connect(&machine, &M::protectionAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("protection:%1").arg(value); });
    connect(&machine, &M::warningAreaCountUpdated, &machine,
            [&](int value) { log << QStringLiteral("warning:%1").arg(value); });
    connect(&machine, &M::referenceAreaWriteSucceeded, &machine, [&] { log << "referenceOk"; });
    connect(&machine, &M::protectAreaWriteSucceeded, &machine, [&] { log << "protectionOk"; });
    connect(&machine, &M::warningAreaWriteSucceeded, &machine, [&] { log << "warningOk"; });
    connect(&machine, &M::mutingAreaWriteSucceeded, &machine, [&] { log << "mutingOk"; });
    connect(&machine, &M::warningAreaWriteFailed, &machine, [&] { log << "warningFailed"; });
    connect(&machine, &M::succeeded, &machine, [&] { log << "succeeded"; });
    connect(&machine, &M::failed, &machine, [&] { log << "failed"; });
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));

    QCOMPARE(log, expected);
    QCOMPARE(rig.emulator.requestLog().size(), requests);
}

// Gives area 2 a region with too few points and expects the machine to stop there, after the
// reference phase and area 1 have already been written.
void TestConfigurationWrite::areaWithCoarseGridIsRefused()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    Areas areas = rig.makeAreas({{1, 0}, {1, 0}});
    RegionObject *region = areas.at(2)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(region);
    // Confirms the starting point: the region has the required number of points until the
    // resolution is changed, so the refusal can only come from that change.
    QCOMPARE(region->pointCount(), AreasCommandMachine::ZonePointCount);
    region->setEnabled(true);
    region->setResolution(0.5);
    QVERIFY(region->pointCount() < AreasCommandMachine::ZonePointCount);
    // The static check finds the offending area from the list alone, without a machine or a link,
    // and returns its index, here 2.
    QCOMPARE(AreasCommandMachine::coarseGridArea(areas), 2);

    AreasCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setAreas(areas);
    QSignalSpy failed(&machine, &AreasCommandMachine::protectAreaWriteFailed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));

    QCOMPARE(failed.count(), 1);
    // The list ends with the pair for area 1. The refused region is never sent, not even once, as
    // its points are examined before the request goes out.
    QCOMPARE(rig.requestHeads(),
             QStringList({"RW00", "RR00", "RW01", "RR01", "RW02", "RR02", "PW0000", "PR0000"}));
    QCOMPARE(rig.errors.filter(QRegularExpression("^Grid error: Area 2 ")).size(), 1);
}

void TestConfigurationWrite::referenceToleranceThatDoesNotFitIsRefused()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    Areas areas = rig.makeAreas({{1, 0}});
    RegionObject *reference = areas.at(0)->regionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    // 70000 lies above 65535, the largest 16-bit value. Cut down to 16 bits it would become 70000
    // - 65536 = 4464, a plausible but wrong tolerance.
    reference->setTolerance(70000);

    AreasCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setAreas(areas);
    QSignalSpy failed(&machine, &AreasCommandMachine::referenceAreaWriteFailed);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));

    // Nothing reaches the scanner: no reference write with 4464 mm in it.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(rig.requestHeads(), QStringList());
    QCOMPARE(rig.errors.filter(QRegularExpression("^Field error: Area 0 ")).size(), 1);
}

// The middle area is disabled and must vanish from both the totals and the requests: 2 + 1
// protection regions instead of 6, and 1 warning region instead of 3.
void TestConfigurationWrite::zoneTotalsCountTheWrittenAreasOnly()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    Areas areas = rig.makeAreas({{2, 1}, {3, 2}, {1, 0}});
    areas.at(2)->setEnabled(false);
    AreasCommandMachine machine;
    machine.buildGraph(rig.protocol);
    machine.setAreas(areas);
    // Both totals are already available after setAreas, before the machine is started, which
    // matters because the very first zone write has to carry them.
    QCOMPARE(machine.generator()->totalProtectionCount(), 3);
    QCOMPARE(machine.generator()->totalWarningCount(), 1);

    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(WriteRig::waitFor([&] { return finished.count() == 1; }));
    // The third protection region belongs to area 3, yet its head is 0020: the numbering runs on
    // over the regions written and leaves no hole for the disabled area.
    QCOMPARE(rig.requestHeads().filter(QRegularExpression("^(PW|WW)")),
             QStringList({"PW0000", "PW0010", "PW0020", "WW0000"}));
    // Every zone write carries the totals: three protection, one warning.
    for (const QByteArray &request : rig.emulator.requestLog()) {
        // The totals follow the six-character head, two characters for protection and two for
        // warning, giving "0301".
        if (request.startsWith("PW") || request.startsWith("WW"))
            QCOMPARE(request.mid(6, 4), QByteArray("0301"));
    }
}

// The reference run for the complete transaction. The expected list holds 81 requests: the start,
// 64 for the parameters, 14 for the areas, and the two end requests.
void TestConfigurationWrite::wholeWrite()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    WriteSetup setup(rig);
    setup.settings.generalSetting()->setSlaveAddress(0x11);
    setup.settings.generalSetting()->setUserName(QStringLiteral("Installer"));
    setup.settings.sensingSetting()->setAreaInputDelay(2);
    QVERIFY(setup.run(rig.makeAreas({{2, 1}, {1, 0}})));

    QVERIFY(setup.machine->success());
    QStringList expected{"FS00"};
    SafetyCatCommnadGenerator *generator = rig.protocol->commandGenerator();
    for (int type = 0; type < ParametersCommandMachine::StepCount; ++type) {
        const QByteArray read = generator->parameterReadCommand(Generator::SensorParamType(type));
        expected << QString::fromLatin1("SW" + read.mid(2, 2)) << QString::fromLatin1(read);
    }
    expected << "RW00"
             << "RR00"
             << "RW01"
             << "RR01"
             << "RW02"
             << "RR02"
             << "PW0000"
             << "PR0000"
             << "PW0010"
             << "PR0010"
             << "PW0020"
             << "PR0020"
             << "WW0000"
             << "WR0000"
             << "FE00"
             << "FE01";
    // The order is the point of this comparison: nothing may be written before FS00, and FE01 may
    // only follow after all regions were read back and FE00 was answered.
    QCOMPARE(rig.requestHeads(), expected);
    QCOMPARE(withoutCounts(*setup.log),
             QStringList({"started", "parameterOk", "referenceOk", "protectionOk", "warningOk",
                          "mutingOk", "ended:0", "ended:1"}));
    QCOMPARE(countsOf(*setup.log, "parameter").size(), 32);
    QCOMPARE(countsOf(*setup.log, "reference"),
             QStringList({"reference:1", "reference:2", "reference:3"}));
    QCOMPARE(countsOf(*setup.log, "protection"),
             QStringList({"protection:0", "protection:1", "protection:2"}));
    QCOMPARE(countsOf(*setup.log, "warning"), QStringList({"warning:0"}));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
    // The scanner's own state has to agree with the machine's verdict: the last end status it took
    // in is 1, the confirm.
    QCOMPARE(rig.emulator.state().lastFlashEndStatus, 1);
}

// Each row breaks the transaction at another stage. Depending on the stage an FE02 discard has to
// follow: after a failed start, parameter or region there is one, after an unanswered FE00 or a
// dropped link there is none.
void TestConfigurationWrite::writeFaults_data()
{
    QTest::addColumn<QString>("alteredRead");
    QTest::addColumn<QString>("fault");
    // Number of the request at which the link is dropped, where 0 means that it stays up.
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("discards");
    // The last progress count seen, or -1 if the run ended before any parameter was begun.
    QTest::addColumn<int>("lastParameter");

    // Rows are built before the test function creates its rig, so a generator of its own supplies
    // the telegrams.
    const SafetyCatCommnadGenerator generator;
    const auto readOf = [&](Generator::SensorParamType type) {
        return QString::fromLatin1(generator.parameterReadCommand(type));
    };
    const QString lowSpeed3 = QStringLiteral("SW") + readOf(Generator::EncoderSpeedLow3).mid(2, 2);
    QTest::newRow("mismatch at the first parameter")
        << readOf(Generator::Sensing) << QString() << 0 << "parameterFailed" << 1 << 1;
    // The last parameter already shows count 32 although it fails, which is why the count alone
    // does not prove that the parameter phase succeeded.
    QTest::newRow("mismatch at the configuration id")
        << readOf(Generator::ConfigurationID) << QString() << 0 << "parameterFailed" << 1 << 32;
    QTest::newRow("no reply at count 18")
        << QString() << lowSpeed3 + ":noreply*always" << 0 << "parameterFailed" << 1 << 18;
    QTest::newRow("flash-write start unanswered")
        << QString() << "FS00:noreply*always" << 0 << "startFailed" << 1 << -1;
    QTest::newRow("protection region mismatch")
        << QString::fromLatin1(generator.zoneReadCommand(1, RegionType::ProtectionRegion, 1))
        << QString() << 0 << "protectionFailed" << 1 << 32;
    QTest::newRow("flash-write end unanswered")
        << QString() << "FE00:noreply*always" << 0 << "endFailed" << 0 << 32;
    // FS00, 64 parameter requests, then the first reference write.
    QTest::newRow("link drops in the area write")
        << QString() << QString() << 66 << "referenceFailed" << 0 << 32;
}

void TestConfigurationWrite::writeFaults()
{
    QFETCH(QString, alteredRead);
    QFETCH(QString, fault);
    QFETCH(int, dropAt);
    QFETCH(QString, failure);
    QFETCH(int, discards);
    QFETCH(int, lastParameter);

    WriteRig rig;
    QVERIFY(rig.connect());
    rig.protocol->setMaxRetryCount(RetryLimit);
    if (!alteredRead.isEmpty())
        ReadBackAlteration::install(rig.emulator, alteredRead.toLatin1());
    if (!fault.isEmpty())
        QVERIFY(rig.addFaultRule(fault));
    // Has to stay alive until the end of the test: it acts during the run and is asked afterwards
    // whether the drop took place.
    LinkDropSchedule drop(rig.emulator, dropAt);
    WriteSetup setup(rig);
    QVERIFY(setup.run(rig.makeAreas({{2, 1}, {1, 0}})));
    // A discard reply may still be on its way.
    QVERIFY(rig.waitUntilIdle());

    QVERIFY(!setup.machine->success());
    const QStringList names = withoutCounts(*setup.log);
    QCOMPARE(names.count(failure), 1);
    // A failure must be reported once and by one stage only. Later stages that never ran may not
    // add failures of their own.
    const QStringList failures = names.filter(QRegularExpression("Failed$"));
    QCOMPARE(failures, QStringList{failure});
    QVERIFY(!names.contains("ended:1"));
    QCOMPARE(rig.requestCount("FE02"), discards);
    QCOMPARE(names.count("ended:2"), discards);
    const QStringList parameters = countsOf(*setup.log, "parameter");
    QCOMPARE(parameters.isEmpty() ? -1 : parameters.last().section(':', 1).toInt(), lastParameter);
    // Covers both sides: parameterOk has to be present when a later stage fails and absent when
    // the failure lies in the parameters, including the row that fails at count 32.
    QCOMPARE(names.contains("parameterOk"), lastParameter == 32 && failure != "parameterFailed");
    QCOMPARE(drop.hasDropped(), dropAt > 0);
}

void TestConfigurationWrite::endReplyOfAnotherStatusFails_data()
{
    // The cells are wrapped in QByteArray because Qt Test stores a bare string literal as a
    // QString, which would not match this column type.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("ends");

    // The stray reply comes ahead of the real one.
    QTest::newRow("confirm status in Complete")
        << QByteArray("FE00") << int(SafetyProtocolCommand::ConfirmWriting) << QStringList{"FE00"};
    QTest::newRow("discard status in Complete")
        << QByteArray("FE00") << int(SafetyProtocolCommand::DiscardWriting) << QStringList{"FE00"};
    QTest::newRow("end status in Confirm")
        << QByteArray("FE01") << int(SafetyProtocolCommand::EndWriting)
        << QStringList{"FE00", "FE01"};
}

// Feeds the machine an end reply with the wrong status while it waits for the right one. The run
// has to fail at that point, and the real reply that comes later must not rescue it.
void TestConfigurationWrite::endReplyOfAnotherStatusFails()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QStringList, ends);

    WriteRig rig;
    QVERIFY(rig.connect());
    WriteSetup setup(rig);
    // The stray signal is emitted from the protocol object as soon as the emulator reports the
    // request, so to the machine it looks like an ordinary reply.
    connect(&rig.emulator, &ScannerEmulator::requestReceived, setup.machine,
            [&](const QByteArray &received) {
                if (received == request)
                    emit rig.protocol->flashWriteEnded(Status(status));
            });
    QVERIFY(setup.run(rig.makeAreas({{1, 0}})));
    QVERIFY(rig.waitUntilIdle());

    QVERIFY(!setup.machine->success());
    // The filter takes in every FE request, so it also shows that no FE02 follows: once the end
    // has been requested, a failure is reported without a discard.
    QCOMPARE(rig.requestHeads().filter(QRegularExpression("^FE")), ends);
    const QStringList names = withoutCounts(*setup.log);
    QCOMPARE(names.filter(QRegularExpression("Failed$")), QStringList{"endFailed"});
}

// Cancels in the middle of the parameters and expects a discard as the last request, then reuses
// the same machine for a write that has to succeed.
void TestConfigurationWrite::cancelStopsTheParameterWrite()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    WriteSetup setup(rig);
    connect(setup.machine, &SensorWriteMachine::parameterCountUpdated, setup.machine,
            [&](int count) {
                // The cancel is emitted from within the count signal, that is, while step 5 is
                // being entered. Count 6 must therefore never appear.
                if (count == 5)
                    emit setup.machine->errorStateCleared();
            });
    const Areas areas = rig.makeAreas({{1, 0}});
    QVERIFY(setup.run(areas));
    QVERIFY(rig.waitUntilIdle());

    QVERIFY(!setup.machine->success());
    QCOMPARE(rig.requestCount("FE02"), 1);
    const QList<QByteArray> log = rig.emulator.requestLog();
    QCOMPARE(log.last(), QByteArray("FE02"));
    QVERIFY(!setup.log->contains("parameterOk"));
    QVERIFY(!setup.log->contains("parameter:6"));

    // Nothing of the aborted run is left to disturb the next one.
    disconnect(setup.machine, &SensorWriteMachine::parameterCountUpdated, setup.machine, nullptr);
    setup.log->clear();
    QVERIFY(setup.run(areas));
    QVERIFY(setup.machine->success());
    // Exactly one confirm reply has to arrive in the second run; the log was cleared before it, so
    // nothing from the first run is counted.
    QCOMPARE(setup.log->count("ended:1"), 1);
}

// Once FE01 has been sent the scanner may already have accepted the configuration, so a cancel at
// this moment must not turn into a discard. The machine waits for the reply and reports what
// really happened.
void TestConfigurationWrite::cancelInConfirmWaitsForTheReply()
{
    WriteRig rig;
    QVERIFY(rig.connect());
    WriteSetup setup(rig);
    connect(&rig.emulator, &ScannerEmulator::requestReceived, setup.machine,
            [&](const QByteArray &request) {
                if (request == "FE01")
                    emit setup.machine->errorStateCleared();
            });
    QVERIFY(setup.run(rig.makeAreas({{1, 0}})));

    QVERIFY(setup.machine->success());
    QCOMPARE(rig.requestCount("FE02"), 0);
    QVERIFY(setup.log->contains("ended:1"));
    QVERIFY(withoutCounts(*setup.log).filter(QRegularExpression("Failed$")).isEmpty());
}

// The test class is declared in a source file, so the moc output is included at the very end,
// where the class definition is already known.
ZW_TEST_MAIN(TestConfigurationWrite)
#include "tst_configurationwrite.moc"
