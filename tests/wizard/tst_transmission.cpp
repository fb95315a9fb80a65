/*
 * Runs configuration writes from a sensor object to an emulated scanner and compares what the
 * transmission page shows with what the scanner was asked. TransmissionRig builds and wires the
 * parts, its start() prepares the page, connects and begins the write, and the sensor's signals
 * then move the rows while the test waits. The outcome is read from three places: the row states,
 * the page's signals and the rig's log of requests. A full write is also repeated on a second rig
 * without a page, to show that the page does not change the traffic.
 */
#include "areatablemodel.h"
#include "lnxinformation.h"
#include "progressstate.h"
#include "readbackalteration.h"
#include "safetycatprotocol.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "sensorwritemachine.h"
#include "sourceconfiguration.h"
#include "support_transmitwiring.h"
#include "testprogram.h"
#include "transmitwidget.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Reads the state of each step's row as a number, in the order of rowSteps(). In the expectations
// below 0 is a row not reached, 1 the row in work, 2 a finished row and 3 a failed one.
QVector<int> rowStates(const SensorTransmitWidget &page)
{
    QVector<int> states;
    for (StateType step : page.rowSteps())
        states.append(page.rowOf(step)->currentIndex());
    return states;
}

// The write payloads of a request log, in order.
QList<QByteArray> writes(const QList<QByteArray> &requests)
{
    // A request counts as a write by its first two bytes, so "FS00" or "FE01" is left out. A new
    // write command has to be added here or the size comparisons miss it.
    static const QList<QByteArray> WriteCommands{"SW", "RW", "PW", "WW", "MW"};
    QList<QByteArray> found;
    for (const QByteArray &request : requests) {
        if (WriteCommands.contains(request.left(2)))
            found.append(request);
    }
    return found;
}

// A scanner in setting mode reached over loopback TCP, the example
// configuration as the wizard's editor holds it (local copies), and the
// transmission page wired to the sensor as the wizard wires it.
struct TransmissionRig
{
    TransmissionRig()
    {
        // The plain rig in the full write test gets the same value; the two request logs are
        // comparable only while both stay equal.
        sensor().information()->setValue(QStringLiteral("max_regions"),
                                         QString::number(SourceConfiguration::RegionSlots));
        rig.emulator.state().settingMode = true;
        AreaTableModel *model = source.protocol->areaModel();
        for (int row = 0; row < model->rowCount(); ++row)
            model->resetArea(row);
        page.setSensor(&rig.sensor);
        // A successful write has to sit through the restart wait before the page reports success,
        // so the interval is kept short.
        page.sensorPage()->setRestartInterval(2);
        // Wired in the constructor, before a test can connect slots of its own. Direct connections
        // run in the order they were made, which lets a test's slot see the rows already moved.
        wireTransmission(rig.sensor, page);
    }

    SafetySensor &sensor() { return rig.sensor; }
    AreaTableModel *model() const { return source.protocol->areaModel(); }
    // Returns false when the connection fails or the sensor refuses the write. The page is
    // prepared first, so its rows are ready for the first signal of the write.
    bool start(const QVector<QSharedPointer<AreaObject>> &areas)
    {
        page.preparePage(TransmitWidget::SensorPage, source.settings(), model());
        if (!rig.connect())
            return false;
        // Created before writeSettings(), as a spy counts only what is emitted after its creation.
        finished
            = std::make_unique<QSignalSpy>(rig.sensor.writeMachine(), &QStateMachine::finished);
        return rig.sensor.writeSettings(areas, source.settings());
    }
    bool start() { return start(source.areas()); }
    // Returns false if start() did not get as far as creating the spy, or if the machine has not
    // finished within the bound.
    bool waitForTheEnd()
    {
        return SensorRig::waitFor([this] { return finished && finished->count() == 1; },
                                  TestProgram::ExchangeBoundMs);
    }

    // Members are destroyed in reverse order: the spy goes first, and the page goes before the
    // sensor it was given.
    SensorRig rig;
    SourceConfiguration source;
    TransmitWidget page;
    ScriptedPrompts prompts;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

// The transmission page following real writes of the sensor object to the
// emulated scanner: a full write with the restart wait, a zone that reads
// back altered, and a cancel during the parameter writes.
class TransmissionTest : public QObject
{
    Q_OBJECT

private slots:
    void fullWriteMovesEveryRowInTurn();
    void alteredZoneFailsTheProtectionRow();
    void cancelDuringTheParameters();
};

void TransmissionTest::fullWriteMovesEveryRowInTurn()
{
    TransmissionRig t;
    SensorTransmitWidget &page = *t.page.sensorPage();
    QSignalSpy waiting(&t.page, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&t.page, &TransmitWidget::transmissionSucceeded);
    QSignalSpy failed(&t.page, &TransmitWidget::transmissionFailed);

    // After each step signal (the page's slot ran first) the rows as shown.
    QList<QVector<int>> seen;
    const auto snapshot = [&] {
        seen.append(rowStates(page));
    };
    using S = SafetySensor;
    // These six signals give one snapshot each, and the two writingEnded() signals below add one
    // each, which makes the eight entries compared later.
    for (auto signal : {&S::writingStarted, &S::parameterWriteSucceeded,
                        &S::referenceAreaWriteSucceeded, &S::protectAreaWriteSucceeded,
                        &S::warningAreaWriteSucceeded, &S::mutingAreaWriteSucceeded})
        connect(&t.sensor(), signal, this, snapshot);
    // Starts at -1 so that a confirm signal that does not come is told apart from one that comes
    // before the wait has started.
    int waitingAtConfirm = -1;
    connect(&t.sensor(), &S::writingEnded, this, [&](SafetyProtocolCommand::ConfirmStatus status) {
        snapshot();
        if (status == SafetyProtocolCommand::ConfirmWriting)
            waitingAtConfirm = waiting.count();
    });
    bool grabbed = false;
    connect(&t.sensor(), &S::protectionAreaCountUpdated, this, [&] {
        // Takes one picture in the middle of the protection areas. The flag holds the result of
        // save(), so a failed save is tried again at the next count.
        if (!grabbed)
            grabbed = t.page.grab().save(QCoreApplication::applicationDirPath()
                                         + QStringLiteral("/wizard-transmit.png"));
    });
    int succeededAtBox = -1;
    t.prompts.onPrompt = [&](const PromptCall &) {
        succeededAtBox = succeeded.count();
    };

    QVERIFY(t.start());
    QCOMPARE(page.rowSteps(), (QVector<StateType>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(page.overallMaximum(), 8 * SensorTransmitWidget::StepScale);
    // Waits for the page's signal and not for the end of the write: the last row is still in work
    // when the second writingEnded() arrives.
    QVERIFY(
        SensorRig::waitFor([&] { return succeeded.count() == 1; }, TestProgram::ExchangeBoundMs));

    QCOMPARE(failed.count(), 0);
    // The sixth and seventh entries are equal because the first writingEnded() leaves row 6 in
    // work; the second one finishes it and sets row 7, the restart wait, going.
    QCOMPARE(seen, (QList<QVector<int>>{{2, 1, 0, 0, 0, 0, 0, 0},
                                        {2, 2, 1, 0, 0, 0, 0, 0},
                                        {2, 2, 2, 1, 0, 0, 0, 0},
                                        {2, 2, 2, 2, 1, 0, 0, 0},
                                        {2, 2, 2, 2, 2, 1, 0, 0},
                                        {2, 2, 2, 2, 2, 2, 1, 0},
                                        {2, 2, 2, 2, 2, 2, 1, 0},
                                        {2, 2, 2, 2, 2, 2, 2, 1}}));
    QCOMPARE(waitingAtConfirm, 1);
    // The box was shown while the success signal had not yet been emitted, so listeners hear of
    // the success after the box.
    QCOMPARE(succeededAtBox, 0);
    QCOMPARE(t.prompts.texts(), QStringList{"Transmission succeeded."});
    QCOMPARE(rowStates(page), QVector<int>(8, ProgressState::Success));
    QCOMPARE(page.overallValue(), page.overallMaximum());
    // Row 1 has counted 32 parameter writes, the number the cancel test stays below.
    QCOMPARE(page.rowOf(1)->value(), 32);
    QVERIFY(grabbed);

    // The scanner got what the same write gets without the page.
    const QList<QByteArray> requests = t.rig.distinctRequests();
    QCOMPARE(requests.first(), QByteArray("FS00"));
    QCOMPARE(t.rig.distinctRequests("FE"), (QList<QByteArray>{"FE00", "FE01"}));
    SensorRig plain;
    plain.sensor.information()->setValue(QStringLiteral("max_regions"),
                                         QString::number(SourceConfiguration::RegionSlots));
    plain.emulator.state().settingMode = true;
    QVERIFY(plain.connect());
    QSignalSpy plainEnd(&plain.sensor, &SafetySensor::writingEnded);
    QVERIFY(plain.sensor.writeSettings(t.source.areas(), t.source.settings()));
    // A complete write emits writingEnded() twice, matching the requests FE00 and FE01.
    QVERIFY(
        SensorRig::waitFor([&] { return plainEnd.count() == 2; }, TestProgram::ExchangeBoundMs));
    QCOMPARE(requests, plain.distinctRequests());
    QCOMPARE(writes(requests).size(), t.source.writePayloads().size());
}

void TransmissionTest::alteredZoneFailsTheProtectionRow()
{
    TransmissionRig t;
    // Installed before start(), because the read back takes place within the write itself.
    ReadBackAlteration::install(t.rig.emulator, "PR0010");
    QSignalSpy failed(&t.page, &TransmitWidget::transmissionFailed);
    QSignalSpy succeeded(&t.page, &TransmitWidget::transmissionSucceeded);
    QVERIFY(t.start());
    QVERIFY(t.waitForTheEnd());
    QVERIFY(t.rig.roundTrip());

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
    QCOMPARE(succeeded.count(), 0);
    // Row 3 fails and rows 4 and 5 are not begun. Row 6 is marked failed as well, since the write
    // is closed with FE02 in place of FE00 and FE01.
    QCOMPARE(rowStates(*t.page.sensorPage()), (QVector<int>{2, 2, 2, 3, 0, 0, 3, 0}));
    QCOMPARE(t.rig.distinctRequests("FE"), (QList<QByteArray>{"FE02"}));
}

void TransmissionTest::cancelDuringTheParameters()
{
    TransmissionRig t;
    QSignalSpy cancelled(&t.page, &TransmitWidget::cancelTriggered);
    QSignalSpy failed(&t.page, &TransmitWidget::transmissionFailed);
    // Cancels from inside the count signal, so the write is certain to be among the parameters and
    // does not depend on timing.
    connect(&t.sensor(), &SafetySensor::parameterCountUpdated, this, [&](int count) {
        if (count == 5)
            t.page.sensorPage()->triggerCancel();
    });
    QVERIFY(t.start());
    QVERIFY(t.waitForTheEnd());
    QVERIFY(t.rig.roundTrip());

    QCOMPARE(cancelled.count(), 1);
    // A cancel is reported twice, as cancelTriggered() and as a failure of step 1, the step it
    // interrupted.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 1);
    QCOMPARE(t.rig.distinctRequests("FE"), (QList<QByteArray>{"FE02"}));
    QCOMPARE(rowStates(*t.page.sensorPage()), (QVector<int>{2, 3, 0, 0, 0, 0, 3, 0}));
    // The parameters alone would make 32 writes, so a smaller total shows that the cancel stopped
    // the rest.
    QVERIFY(writes(t.rig.distinctRequests()).size() < 32);
}

ZW_TEST_MAIN(TransmissionTest)
#include "tst_transmission.moc"
