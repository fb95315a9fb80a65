/*
 * Exercises TransmissionHandOver between the step bar, the Confirm and transmit pages and a sensor
 * object. HandOverRig brings the step bar to Confirm, clicks or silently checks the last button,
 * and logs in its steps list which step handlers ran and in which order. From there control goes
 * through the question, the start of the write and the sensor's signals to the rows, boxes and
 * transmissionFailed(). The tests compare these traces, with scripted answers in place of a user,
 * and several look at the state from inside an open box to fix what happens before and after it
 * closes.
 */
#include "areatablemodel.h"
#include "linkdropschedule.h"
#include "progressstate.h"
#include "regionobject.h"
#include "safetysensorsettings.h"
#include "sensortransmitwidget.h"
#include "sensorwritemachine.h"
#include "support_handoverrig.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <iterator>

namespace {

const QString Continue = QStringLiteral("Do you want to continue?");
// Built from Continue, which therefore has to stay above it: constants of one source file are
// initialised from top to bottom.
const QString NotVerified
    = QStringLiteral("Verification is not complete for all areas.\n") + Continue;
const QString RestartNotice = QStringLiteral("\nPlease restart the sensor.");

// Keeps an empty entry for a box without informative text, so the list lines up index by index
// with prompts.texts().
QStringList informativeTexts(const ScriptedPrompts &prompts)
{
    QStringList texts;
    for (const PromptCall &call : prompts.calls)
        texts.append(call.informativeText);
    return texts;
}

// A sensor write signal, the hand-over slot it reaches, and the transmit
// page's slot of the same name (for the write end: its status).
struct Relay
{
    const char *name;
    // A plain function pointer, so the lambdas in the table must not capture anything; the sensor
    // comes in as the argument.
    void (*emitSignal)(SafetySensor &sensor);
    // Null in the writingEnded() rows, whose page slot needs a status. The test then calls
    // completeWriteEndProcess() with endStatus.
    void (TransmitWidget::*pageSlot)();
    // The step whose failure the page reports, -1 for none.
    int failedStep;
    int endStatus = -1;
};

// Builds the status into the function, since emitSignal passes nothing but the sensor. Each status
// in the table gets its own instance.
template<int status>
void emitWritingEnded(SafetySensor &sensor)
{
    emit sensor.writingEnded(SafetyProtocolCommand::ConfirmStatus(status));
}

// A row ties a sensor signal to the page slot that has the same effect. The data function walks
// the whole table, so a relay added here is tested without further changes. The write end appears
// four times, once for each status from 0 to 3.
const Relay Relays[] = {
    {"writingStarted", [](SafetySensor &s) { emit s.writingStarted(); },
     &TransmitWidget::completeWriteStartProcess, -1},
    {"parameterWriteSucceeded", [](SafetySensor &s) { emit s.parameterWriteSucceeded(); },
     &TransmitWidget::completeParametersWrite, -1},
    {"referenceAreaWriteSucceeded", [](SafetySensor &s) { emit s.referenceAreaWriteSucceeded(); },
     &TransmitWidget::completeReferenceAreaWrite, -1},
    {"protectAreaWriteSucceeded", [](SafetySensor &s) { emit s.protectAreaWriteSucceeded(); },
     &TransmitWidget::completeProtectAreaWrite, -1},
    {"warningAreaWriteSucceeded", [](SafetySensor &s) { emit s.warningAreaWriteSucceeded(); },
     &TransmitWidget::completeWarningAreaWrite, -1},
    {"mutingAreaWriteSucceeded", [](SafetySensor &s) { emit s.mutingAreaWriteSucceeded(); },
     &TransmitWidget::completeMutingAreaWrite, -1},
    {"writingEnded(0)", emitWritingEnded<0>, nullptr, -1, 0},
    {"writingEnded(1)", emitWritingEnded<1>, nullptr, -1, 1},
    {"writingEnded(2)", emitWritingEnded<2>, nullptr, -1, 2},
    {"writingEnded(3)", emitWritingEnded<3>, nullptr, -1, 3},
    {"writingStartFailed", [](SafetySensor &s) { emit s.writingStartFailed(); },
     &TransmitWidget::failWriteStartProcess, 0},
    {"parameterWriteFailed", [](SafetySensor &s) { emit s.parameterWriteFailed(); },
     &TransmitWidget::failParametersWrite, 1},
    {"referenceAreaWriteFailed", [](SafetySensor &s) { emit s.referenceAreaWriteFailed(); },
     &TransmitWidget::failReferenceAreaWrite, 2},
    {"protectAreaWriteFailed", [](SafetySensor &s) { emit s.protectAreaWriteFailed(); },
     &TransmitWidget::failProtectAreaWrite, 3},
    {"warningAreaWriteFailed", [](SafetySensor &s) { emit s.warningAreaWriteFailed(); },
     &TransmitWidget::failWarningAreaWrite, 4},
    {"mutingAreaWriteFailed", [](SafetySensor &s) { emit s.mutingAreaWriteFailed(); },
     &TransmitWidget::failMutingAreaWrite, 5},
    {"writingEndFailed", [](SafetySensor &s) { emit s.writingEndFailed(); },
     &TransmitWidget::failWriteEndProcess, 6},
};

} // namespace

// The editor's last step against the real step bar, Confirm and transmit
// pages and a sensor object bound to the emulated scanner: the question
// before a write or a save, the write the sensor object refuses, the relays
// that follow the last step button, and the failure messages.
class TransmissionHandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void transmitQuestion_data();
    void transmitQuestion();
    void refusedWrite_data();
    void refusedWrite();
    void relaysFollowTheLastStep_data();
    void relaysFollowTheLastStep();
    void countsReachThePageOnAnyStep();
    void handedOverInAnyOrder_data();
    void handedOverInAnyOrder();
    void failureMessages_data();
    void failureMessages();
    void abortEndsOnTheGeneralStep();
    void failureOfAnEndedLinkIsLeftToItsBox_data();
    void failureOfAnEndedLinkIsLeftToItsBox();
    void lastButtonFollowsTheReview_data();
    void lastButtonFollowsTheReview();
};

void TransmissionHandOverTest::transmitQuestion_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("informative");
    // The transmit page expected in front at the end, or -1 when the wizard has to be back on
    // Confirm.
    QTest::addColumn<int>("page");
    // The handlers expected to run, in order. An accepted write logs "transmit step" twice, a save
    // to file once.
    QTest::addColumn<QStringList>("steps");

    const QString transmit = QStringLiteral("Transmission will be started.");
    const QString save = QStringLiteral("Save will be started.");
    const QString succeeded = QStringLiteral("Transmission succeeded.");
    const QStringList written{"transmit step", "transmit step", "transmit page",
                              "announce transmit"};
    const QStringList filed{"transmit step", "transmit page", "announce transmit"};
    // The last button's unchecked edge announces Transmit before the
    // Confirm step runs and announces itself.
    const QStringList back{"transmit step", "confirm step", "announce transmit", "confirm handler"};
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;

    // The success box has no informative text, hence the empty second entry beside the question's
    // own.
    QTest::newRow("connected, every area shown, Yes")
        << true << true << yes << QStringList{transmit, succeeded}
        << QStringList{Continue, QString()} << int(TransmitWidget::SensorPage) << written;
    QTest::newRow("connected, not every area shown, Yes")
        << true << false << yes << QStringList{transmit, succeeded}
        << QStringList{NotVerified, QString()} << int(TransmitWidget::SensorPage) << written;
    QTest::newRow("connected, not every area shown, No")
        << true << false << no << QStringList{transmit} << QStringList{NotVerified} << -1 << back;
    QTest::newRow("connected, every area shown, No")
        << true << true << no << QStringList{transmit} << QStringList{Continue} << -1 << back;
    // The scripted answer is No, yet the file page has to open: with no sensor and all areas shown
    // nothing is asked, so the answer is not used.
    QTest::newRow("unconnected, every area shown: no question")
        << false << true << no << QStringList() << QStringList() << int(TransmitWidget::FilePage)
        << filed;
    QTest::newRow("unconnected, not every area shown, Yes")
        << false << false << yes << QStringList{save} << QStringList{NotVerified}
        << int(TransmitWidget::FilePage) << filed;
    QTest::newRow("unconnected, not every area shown, No")
        << false << false << no << QStringList{save} << QStringList{NotVerified} << -1 << back;
}

void TransmissionHandOverTest::transmitQuestion()
{
    QFETCH(bool, connected);
    QFETCH(bool, shown);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, informative);
    QFETCH(int, page);
    QFETCH(QStringList, steps);

    HandOverRig t;
    if (connected)
        QVERIFY(t.connect());
    t.areasShown = shown;
    t.prompts.answers = {QMessageBox::StandardButton(answer)};
    SafetyData::SafetySensorSettings *settings = t.source.settings();
    // Set to a fixed value beforehand, so that the count made by the Confirm step can be told from
    // what was there.
    settings->sensingSetting()->setActiveAreas(1);
    QSignalSpy succeeded(&t.transmit, &TransmitWidget::transmissionSucceeded);
    t.reachConfirmStep();
    QVERIFY(t.process.transmitButton()->isEnabled());

    t.clickTransmit();
    // Only a connected sensor together with a Yes leads to a write; the other rows end on the file
    // page or back on Confirm.
    const bool writing = connected && answer == QMessageBox::Yes;
    if (writing) {
        // The click has started the write by the time it returns, while the success arrives later
        // through the event loop. The disabled bar is therefore checked here, before the wait.
        QCOMPARE(t.started->count(), 1);
        QVERIFY(!t.process.isEnabled());
        QVERIFY(SensorRig::waitFor([&] { return succeeded.count() == 1; },
                                   TestProgram::ExchangeBoundMs));
    }

    QCOMPARE(t.prompts.texts(), texts);
    QCOMPARE(informativeTexts(t.prompts), informative);
    // The first box is the question in each row that shows one; a success box can only follow it.
    // No is the default button, so a careless Enter starts nothing.
    if (!texts.isEmpty()) {
        const PromptCall &question = t.prompts.calls.first();
        QCOMPARE(question.kind, QStringLiteral("question"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.title, QCoreApplication::applicationName());
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::No);
    }
    QCOMPARE(t.steps, steps);
    QCOMPARE(t.started->count(), writing ? 1 : 0);
    QCOMPARE(t.failed->count(), 0);
    // Counted as the Confirm step counts them, whatever comes next.
    QCOMPARE(settings->sensingSetting()->activeAreas(), t.source.areas().size() - 1);
    if (page >= 0) {
        QCOMPARE(t.transmit.currentIndex(), page);
        // The last button stays checked after a write or a save. After a No, Confirm is checked
        // again and the last button is disabled until the areas are confirmed anew.
        QVERIFY(t.process.isTransmitChecked());
    } else {
        QVERIFY(t.process.isConfirmChecked());
        QVERIFY(!t.process.transmitButton()->isEnabled());
    }
    // Only a write keeps the bar disabled (until the window's cleanup).
    QCOMPARE(t.process.isEnabled(), !writing);
    // A reply late on a loaded machine has its request sent again.
    QCOMPARE(t.rig.distinctRequests("FS").size(), writing ? 1 : 0);
    if (writing) {
        QCOMPARE(t.rig.distinctRequests("FE"), (QList<QByteArray>{"FE00", "FE01"}));
        QCOMPARE(transmitRowStates(t.transmit),
                 QVector<int>(t.transmit.sensorPage()->rowSteps().size(), ProgressState::Success));
    }
}

void TransmissionHandOverTest::refusedWrite_data()
{
    QTest::addColumn<QString>("cause");
    // Start requests that the scanner has already received when the wizard is refused. The count
    // must be the same afterwards, which shows that the refused write sent none.
    QTest::addColumn<int>("earlierStarts");

    QTest::newRow("measurement running") << "measuring" << 0;
    QTest::newRow("another write running") << "writing" << 1;
    QTest::newRow("area without its full grid") << "coarse" << 0;
    QTest::newRow("link gone while the question is open") << "dropped" << 0;
}

// A write the sensor object does not start is no transmission: the wizard
// says so and goes back to Confirm with the bar usable.
void TransmissionHandOverTest::refusedWrite()
{
    QFETCH(QString, cause);
    QFETCH(int, earlierStarts);

    HandOverRig t;
    QVERIFY(t.connect());
    t.prompts.answers = {QMessageBox::Yes};
    if (cause == "measuring") {
        t.rig.sensor.startMeasurement();
        // Announced before the click, because the message is logged during it. QTest also fails
        // the row if the expected message does not come, so the right cause of the refusal is
        // checked as well.
        QTest::ignoreMessage(QtCriticalMsg, "writeSettings: measurement is running");
    } else if (cause == "writing") {
        // Started straight on the sensor object, past the wizard, so the hand-over has no part in
        // this write.
        QVERIFY(t.rig.sensor.writeSettings(t.source.areas(), t.source.settings()));
        QVERIFY(SensorRig::waitFor([&] { return t.rig.sensor.writeMachine()->isRunning(); }));
        // The earlier write's own start has reached the scanner: on a busy
        // machine it may still be under way when the wizard is refused.
        QVERIFY(SensorRig::waitFor(
            [&] { return t.rig.distinctRequests("FS").size() == earlierStarts; }));
        QTest::ignoreMessage(QtCriticalMsg, "m_writeMachine is running");
    } else if (cause == "coarse") {
        RegionObject *region
            = t.source.areas().at(1)->regionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(region);
        // The region has to be enabled so that its resolution matters to the write; 0.5 is the
        // value expected to be refused.
        region->setEnabled(true);
        region->setResolution(0.5);
    } else {
        // Runs while a box is open, so the link is there when the question is asked and gone when
        // the Yes is handled. A failing QVERIFY leaves just the lambda, but the row is still
        // recorded as failed.
        t.prompts.onPrompt = [&](const PromptCall &) {
            t.rig.emulator.dropConnections();
            QVERIFY(SensorRig::waitFor([&] { return !t.rig.sensor.isConnected(); }));
        };
    }
    t.reachConfirmStep();
    t.clickTransmit();
    // The hook refers to this function's objects and has done its work, so it is removed before
    // anything else can open a box.
    t.prompts.onPrompt = nullptr;

    // Both boxes belong to the one click: the question, and the refusal that follows the Yes.
    QCOMPARE(t.prompts.texts(),
             (QStringList{"Transmission will be started.", "Transmission failed."}));
    QCOMPARE(t.prompts.calls.last().icon, QMessageBox::Warning);
    QCOMPARE(t.started->count(), 0);
    QCOMPARE(t.failed->count(), 0);
    QVERIFY(t.process.isEnabled());
    QVERIFY(t.process.isConfirmChecked());
    QVERIFY(!t.process.transmitButton()->isEnabled());
    // The wizard had already moved to the transmit page when the sensor refused, so the trace
    // shows that page first and then the way back to Confirm.
    QCOMPARE(t.steps, (QStringList{"transmit step", "transmit step", "transmit page",
                                   "confirm step", "announce transmit", "confirm handler"}));
    QCOMPARE(t.rig.distinctRequests("FS").size(), earlierStarts);

    // Whatever runs on ends without moving the page.
    if (cause == "measuring") {
        // The measurement is stopped and waited for, so it does not run on into the teardown of
        // the rig.
        t.rig.sensor.pauseMeasurement();
        QVERIFY(SensorRig::waitFor([&] { return t.rig.signalCount("measurementStopped") == 1; }));
    } else if (cause == "writing") {
        QVERIFY(t.waitForWriteEnd());
        // Still two boxes: the end of the earlier write must not be taken for the end of a
        // transmission by the wizard.
        QCOMPARE(t.prompts.calls.size(), 2);
    }
}

void TransmissionHandOverTest::relaysFollowTheLastStep_data()
{
    // The row carries an index into Relays, as an int needs no meta-type registration while a
    // Relay would.
    QTest::addColumn<int>("relay");
    QTest::addColumn<bool>("lastStep");

    for (int i = 0; i < int(std::size(Relays)); ++i) {
        // Each relay is tried twice, with the last button checked and with Confirm checked. In the
        // second case the signal has to be dropped.
        for (const bool lastStep : {true, false}) {
            const QString name
                = QString::fromLatin1(Relays[i].name)
                  + (lastStep ? QStringLiteral(", last step") : QStringLiteral(", Confirm step"));
            QTest::newRow(qPrintable(name)) << i << lastStep;
        }
    }
}

// Each write signal of the sensor object moves the transmit page exactly as
// the page's own slot does, and only while the last step button is checked.
void TransmissionHandOverTest::relaysFollowTheLastStep()
{
    QFETCH(int, relay);
    QFETCH(bool, lastStep);
    const Relay &r = Relays[relay];

    HandOverRig t;
    // Long enough that the restart wait is still running when the two pages are compared; with a
    // short interval one page could finish before the other.
    t.transmit.sensorPage()->setRestartInterval(60000);
    // A second page, not wired to the sensor and driven by direct slot calls. It shows what the
    // relayed page should look like.
    TransmitWidget reference;
    reference.sensorPage()->setRestartInterval(60000);
    AreaTableModel *model = t.source.protocol->areaModel();
    t.transmit.preparePage(TransmitWidget::SensorPage, t.source.settings(), model);
    reference.preparePage(TransmitWidget::SensorPage, t.source.settings(), model);
    if (lastStep)
        t.checkTransmitSilently();
    else
        t.reachConfirmStep();

    r.emitSignal(t.rig.sensor);
    // On the Confirm step the reference stays untouched, and the comparisons below then demand
    // that the relayed page has not moved either.
    if (lastStep) {
        if (r.pageSlot)
            (reference.*r.pageSlot)();
        else
            reference.completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus(r.endStatus));
    }

    QCOMPARE(transmitRowStates(t.transmit), transmitRowStates(reference));
    QCOMPARE(t.transmit.sensorPage()->currentText(), reference.sensorPage()->currentText());
    QCOMPARE(t.transmit.sensorPage()->isRestartWaitRunning(),
             reference.sensorPage()->isRestartWaitRunning());
    QStringList texts;
    QStringList steps;
    // A failure of step 6 is handled as an abort: the plain text without the restart line, then
    // the general step. Failures of steps 0 to 5 name their step, ask for a restart and leave the
    // steps alone.
    if (lastStep && r.failedStep == 6) {
        texts << QStringLiteral("Transmission failed.");
        steps << QStringLiteral("general step");
    } else if (lastStep && r.failedStep >= 0) {
        texts << TransmissionHandOver::failureText(r.failedStep) + RestartNotice;
    }
    QCOMPARE(t.prompts.texts(), texts);
    // One transmissionFailed() for each box, and none where no box was shown.
    QCOMPARE(t.failed->count(), texts.size());
    QCOMPARE(t.steps, steps);
}

void TransmissionHandOverTest::countsReachThePageOnAnyStep()
{
    HandOverRig t;
    t.transmit.preparePage(TransmitWidget::SensorPage, t.source.settings(),
                           t.source.protocol->areaModel());
    // Row 0 is finished by hand so that row 1 is in work when the count arrives.
    t.transmit.completeWriteStartProcess();
    t.reachConfirmStep();
    // Sent while Confirm is checked. Counts are passed on regardless of the step, unlike the
    // relays above, which need the last button.
    emit t.rig.sensor.parameterCountUpdated(5);
    QCOMPARE(t.transmit.sensorPage()->rowOf(1)->value(), 5);
}

void TransmissionHandOverTest::handedOverInAnyOrder_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("count");

    QTest::newRow("sensor, then the pages")
        << QStringList{"sensor", "confirm", "transmit"} << 1 << 5;
    QTest::newRow("the pages, then the sensor")
        << QStringList{"transmit", "confirm", "sensor"} << 1 << 5;
    // Handing over the same object again must not connect it a second time; a doubled connection
    // would show up as two boxes.
    QTest::newRow("each twice") << QStringList{"sensor",   "transmit", "confirm",
                                               "transmit", "sensor",   "confirm"}
                                << 1 << 5;
    // With one end missing the signals go nowhere: no box, no transmissionFailed(), and row 1
    // stays at 0.
    QTest::newRow("no transmit page yet") << QStringList{"sensor", "confirm"} << 0 << 0;
    QTest::newRow("no sensor yet") << QStringList{"transmit", "confirm"} << 0 << 0;
}

// The editor builds its pages late: whatever was handed over first, each
// signal arrives once, and a signal with nowhere to go is dropped.
void TransmissionHandOverTest::handedOverInAnyOrder()
{
    QFETCH(QStringList, order);
    QFETCH(int, boxes);
    QFETCH(int, count);

    // Built without the parts handed over, so that the loop below decides the order.
    HandOverRig t(false);
    for (const QString &part : order) {
        if (part == "sensor")
            t.handOver->setSensor(&t.rig.sensor);
        else if (part == "confirm")
            t.handOver->setConfirmPage(&t.confirm);
        else
            t.handOver->setTransmitPage(&t.transmit);
    }
    // The page is prepared in each row, also where it was not handed over, so its row exists and
    // can be seen to stay at 0.
    t.transmit.preparePage(TransmitWidget::SensorPage, t.source.settings(),
                           t.source.protocol->areaModel());
    t.reachConfirmStep();
    QVERIFY(t.process.transmitButton()->isEnabled());
    t.checkTransmitSilently();

    // The three signals cover the two kinds of relay: the count has to reach row 1, and the
    // failure has to open one box.
    emit t.rig.sensor.writingStarted();
    emit t.rig.sensor.parameterCountUpdated(5);
    emit t.rig.sensor.parameterWriteFailed();
    QCOMPARE(t.transmit.sensorPage()->rowOf(1)->value(), count);
    QCOMPARE(t.prompts.calls.size(), boxes);
    QCOMPARE(t.failed->count(), boxes);
}

void TransmissionHandOverTest::failureMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    // -1 and 7 lie just outside the steps 0 to 6 and get the general text without a step.
    QTest::newRow("-1") << -1 << "Transmission failed.";
    QTest::newRow("0") << 0 << "Transmission failed while starting communication.";
    QTest::newRow("1") << 1 << "Transmission failed while configuring the functional settings.";
    QTest::newRow("2") << 2 << "Transmission failed while configuring the reference area.";
    QTest::newRow("3") << 3 << "Transmission failed while configuring the protection areas.";
    QTest::newRow("4") << 4 << "Transmission failed while configuring the warning areas.";
    QTest::newRow("5") << 5 << "Transmission failed while configuring the muting areas.";
    QTest::newRow("6") << 6 << "Transmission failed while finishing communication.";
    QTest::newRow("7") << 7 << "Transmission failed.";
}

// The step's text, the restart line, and transmissionFailed() only once the
// box is closed.
void TransmissionHandOverTest::failureMessages()
{
    QFETCH(int, type);
    QFETCH(QString, text);

    HandOverRig t;
    // -1 means that no box was shown; 0 is expected, so the signal had not been sent while the box
    // was open.
    int failedAtBox = -1;
    t.prompts.onPrompt = [&](const PromptCall &) {
        failedAtBox = t.failed->count();
    };
    t.handOver->failTransmission(type);

    QCOMPARE(t.prompts.texts(), QStringList{text + RestartNotice});
    const PromptCall &box = t.prompts.calls.first();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QCoreApplication::applicationName());
    QCOMPARE(failedAtBox, 0);
    QCOMPARE(t.failed->count(), 1);
    // A failure reported this way leaves the wizard on its step, in contrast to
    // abortTransmission() below.
    QVERIFY(t.steps.isEmpty());
}

void TransmissionHandOverTest::abortEndsOnTheGeneralStep()
{
    HandOverRig t;
    t.checkTransmitSilently();
    // Puts the bar into the state it has during a write, so the checks at the end can show that
    // the abort does not enable it.
    t.process.setEnabled(false);
    QStringList stepsAtBox;
    int failedAtBox = -1;
    // Copies the state while the box is open. The steps are still empty then, which proves that
    // the general step follows the closing of the box and does not come before it.
    t.prompts.onPrompt = [&](const PromptCall &) {
        stepsAtBox = t.steps;
        failedAtBox = t.failed->count();
    };
    t.handOver->abortTransmission();

    QCOMPARE(t.prompts.texts(), QStringList{"Transmission failed."});
    QCOMPARE(t.prompts.calls.first().icon, QMessageBox::Warning);
    QVERIFY(stepsAtBox.isEmpty());
    QCOMPARE(failedAtBox, 0);
    QCOMPARE(t.steps, QStringList{"general step"});
    QCOMPARE(t.failed->count(), 1);
    // The buttons are left as they were: the window's cleanup enables them.
    QVERIFY(t.process.isTransmitChecked());
    QVERIFY(!t.process.isEnabled());
}

void TransmissionHandOverTest::failureOfAnEndedLinkIsLeftToItsBox_data()
{
    QTest::addColumn<bool>("silent");
    // The request at which the link fails. "SW" strikes during the parameter writes, "FE01" at the
    // confirm.
    QTest::addColumn<QByteArray>("request");
    // The texts expected from takeFailureWithTheLink(). The advice is empty for a plain failure
    // and filled when the outcome is unconfirmed.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("advice");

    const QString parameters = TransmissionHandOver::failureText(ParametersStep);
    QTest::newRow("link closed") << false << QByteArray("SW") << parameters << QString();
    QTest::newRow("scanner silent") << true << QByteArray("SW") << parameters << QString();
    // Once the confirm is out the scanner may have stored the configuration:
    // never a plain failure.
    const QString unconfirmed = TransmissionHandOver::unconfirmedText();
    const QString readBack = TransmissionHandOver::unconfirmedAdvice();
    QTest::newRow("link closed at the confirm")
        << false << QByteArray("FE01") << unconfirmed << readBack;
    QTest::newRow("scanner silent at the confirm")
        << true << QByteArray("FE01") << unconfirmed << readBack;
}

// A write whose link ends (closed, or given up on) shows no box of its own:
// the box that tells the link's end takes the failed step's message, once,
// and transmissionFailed() follows when that box was closed.
void TransmissionHandOverTest::failureOfAnEndedLinkIsLeftToItsBox()
{
    QFETCH(bool, silent);
    QFETCH(QByteArray, request);
    QFETCH(QString, failure);
    QFETCH(QString, advice);

    HandOverRig t;
    QVERIFY(t.connect());
    t.areasShown = true;
    t.prompts.answers = {QMessageBox::Yes};
    t.reachConfirmStep();
    // No write runs yet.
    QVERIFY(t.handOver->takeFailureWithTheLink().isEmpty());
    // From the request on the scanner closes the link instead of answering,
    // or answers nothing.
    LinkDropSchedule end(t.rig.emulator, request, silent ? FaultRule::NoReply : FaultRule::Drop);
    t.clickTransmit();
    QCOMPARE(t.started->count(), 1);
    QVERIFY(t.waitForWriteEnd());

    QVERIFY(end.hasDropped());
    // Just the question: the hand-over shows no failure box itself and holds back
    // transmissionFailed() until it is told to finish.
    QCOMPARE(t.prompts.texts(), QStringList{"Transmission will be started."});
    QCOMPARE(t.failed->count(), 0);
    // Taking the failure also clears it. The second call returns an empty one, so the message
    // cannot be told twice.
    const LinkEndWriteFailure told = t.handOver->takeFailureWithTheLink();
    QCOMPARE(told.failure, failure);
    QCOMPARE(told.advice, advice);
    QVERIFY(t.handOver->takeFailureWithTheLink().isEmpty());
    // Plays the part of the link's box being closed; this call and not the taking of the text
    // sends transmissionFailed().
    t.handOver->finishFailureWithTheLink();
    QCOMPARE(t.failed->count(), 1);
    // A late report of the write tells nothing more.
    emit t.rig.sensor.parameterWriteFailed();
    QCOMPARE(t.prompts.texts().size(), 1);
    QCOMPARE(t.failed->count(), 1);
}

void TransmissionHandOverTest::lastButtonFollowsTheReview_data()
{
    QTest::addColumn<QString>("review");
    QTest::addColumn<bool>("enabled");

    // In this row nothing is done after reaching Confirm, so it fixes the starting point that the
    // other two depart from.
    QTest::newRow("area page reached") << "area" << true;
    QTest::newRow("back on the function page") << "function" << false;
    QTest::newRow("confirmed while the area step is disabled") << "reset" << false;
}

void TransmissionHandOverTest::lastButtonFollowsTheReview()
{
    QFETCH(QString, review);
    QFETCH(bool, enabled);

    HandOverRig t;
    t.reachConfirmStep();
    QVERIFY(t.process.transmitButton()->isEnabled());
    if (review == "function") {
        // Going back to the function page withdraws the review, so the button enabled a moment ago
        // has to be disabled again.
        t.confirm.switchToFunctionMode(true);
    } else if (review == "reset") {
        // The button is disabled first and the confirm signal sent afterwards. The signal alone
        // must not enable it while the area step is disabled.
        t.process.setTransmitEnabled(false);
        t.confirm.resetSteps();
        emit t.confirm.allAreasConfirmed();
    }
    QCOMPARE(t.process.transmitButton()->isEnabled(), enabled);
}

ZW_TEST_MAIN(TransmissionHandOverTest)
#include "tst_transmissionhandover.moc"
