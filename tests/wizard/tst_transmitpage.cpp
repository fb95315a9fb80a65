/*
 * Drives the sensor page of the transmission widget through its complete, update and fail slots
 * and compares the row states, titles, bars, signals and prompts that follow. PreparedPage builds
 * an area configuration and a page prepared for it; from then on the test functions play the part
 * of the write and read the outcome back through the page's accessors. Steps are numbers from 0
 * (write start) to 7 (sensor restart), and a row exists only where the configuration needs that
 * step, so a row's position and its step number can differ. The restart wait is either ticked by
 * hand or left to its timer.
 */
#include "progressstate.h"
#include "scriptedprompts.h"
#include "sensor/support_translator.h"
#include "sensortransmitwidget.h"
#include "support_wizardareas.h"
#include "testprogram.h"
#include "transmitplan.h"
#include "transmitwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using Steps = QVector<StateType>;

// Lists the states from the top row down, so the result lines up with rowSteps() and not with step
// numbers. The expectations below spell them as numbers: 0 waiting, 1 loading, 2 success, 3
// failure. For the rows 0, 1, 3, 6, 7 the list {2, 2, 2, 1, 0} thus says that step 6 is running
// and step 7 still waits.
QVector<int> pageRowStates(const SensorTransmitWidget &page)
{
    QVector<int> states;
    for (StateType step : page.rowSteps())
        states.append(page.rowOf(step)->currentIndex());
    return states;
}

// The contrast of two colours as the web content guidelines count it, from
// 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        // Undoes the gamma curve of a channel given from 0 to 1. The weighted sum below counts
        // light, so it has to work on linear values and not on the stored ones.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
               + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger luminance as the dividend makes the order of the arguments irrelevant. The
    // 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Same order as pageRowStates, so both lists can be compared with expectations written from the
// top row down.
QStringList rowTitles(const SensorTransmitWidget &page)
{
    QStringList titles;
    for (StateType step : page.rowSteps())
        titles.append(page.rowOf(step)->title());
    return titles;
}

// A page prepared for areas with these regions, the reference monitor as
// asked.
struct PreparedPage
{
    // The areas have to be filled in before preparePage, which takes its settings and model from
    // them and lays out the rows by them. Changing the areas later calls for another preparePage,
    // as some tests do.
    PreparedPage(bool reference, int warning, bool muting, int protection = 2)
    {
        areas.setReferenceMonitoring(reference);
        areas.setArea(1, protection, warning, muting);
        // A short interval keeps a restart wait that runs on its timer from holding up a test. A
        // test that ticks the wait by hand has to set a long one first.
        page.sensorPage()->setRestartInterval(1);
        page.preparePage(TransmitWidget::SensorPage, areas.settings(), &areas.model());
    }
    SensorTransmitWidget &sensorPage() { return *page.sensorPage(); }

    // Declared before the page, so it is destroyed after it: the page was handed a pointer to the
    // model in here.
    WizardAreas areas;
    TransmitWidget page;
};

} // namespace

// The transmission page driven by direct calls of its slots: which rows a
// configuration gets, how each step moves them, the restart wait, the
// write end's statuses and a language change in the middle of a write.
class TransmitPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row its _data slot adds and pairs the two by name, so a
    // test and its _data slot have to be renamed together.
    void rowsFollowTheConfiguration_data();
    void rowsFollowTheConfiguration();
    void nextStepAfterEachCompletion_data();
    void nextStepAfterEachCompletion();
    void overallBarCountsDoneStepsAndTheRunningShare();
    void overallBarFollowsTheRunningRow_data();
    void overallBarFollowsTheRunningRow();
    void progressOnlyMovesShownBars();
    void confirmedEndWaitsForTheRestart();
    void otherWriteEndStatuses_data();
    void otherWriteEndStatuses();
    void failureAndDiscardInEitherOrder();
    void failedWriteEndEmitsNothing();
    void oddRowsAreDark();
    void waitingRowsStayReadable();
    void languageChangeDuringAWrite();
    void stepsWithoutRowsAndCallsAfterAFailure();
    void aNewTransmissionStartsFromCleanRows();
};

void TransmitPageTest::rowsFollowTheConfiguration_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("protection");
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QVector<int>>("maxima");

    // The maxima stand in the order of the steps. Here the two protection regions give row 3 a
    // maximum of 2, while the rows 0, 1, 6 and 7 have 100, 32, 1 and 10 in each configuration.
    QTest::newRow("protection only")
        << false << 2 << 0 << false << Steps{0, 1, 3, 6, 7} << QVector<int>{100, 32, 2, 1, 10};
    QTest::newRow("everything") << true << 3 << 2 << true << Steps{0, 1, 2, 3, 4, 5, 6, 7}
                                << QVector<int>{100, 32, 3, 3, 2, 3, 1, 10};
    QTest::newRow("warning, no reference") << false << 1 << 4 << false << Steps{0, 1, 3, 4, 6, 7}
                                           << QVector<int>{100, 32, 1, 4, 1, 10};
    // The protection row is there even with no region to write, with a maximum of 0. The muting
    // row's maximum goes with the protection regions: 0 here, and 3 in the case above that has
    // three of them.
    QTest::newRow("muting without protection regions")
        << false << 0 << 0 << true << Steps{0, 1, 3, 5, 6, 7} << QVector<int>{100, 32, 0, 0, 1, 10};
}

// Checks the page as preparePage leaves it: the first row is loading and enabled, the others are
// waiting and disabled, and each title is already the running text of its step.
void TransmitPageTest::rowsFollowTheConfiguration()
{
    QFETCH(bool, reference);
    QFETCH(int, protection);
    QFETCH(int, warning);
    QFETCH(bool, muting);
    QFETCH(Steps, steps);
    QFETCH(QVector<int>, maxima);

    PreparedPage prepared(reference, warning, muting, protection);
    SensorTransmitWidget &page = prepared.sensorPage();
    QCOMPARE(page.rowSteps(), steps);
    // Each row is worth StepScale on the overall bar whatever its own maximum is, so five rows
    // make 5 * StepScale and a row of 100 weighs no more than a row of 1.
    QCOMPARE(page.overallMaximum(), steps.size() * SensorTransmitWidget::StepScale);
    QCOMPARE(page.overallValue(), 0);
    QVector<int> shownMaxima;
    QVector<int> expectedStates;
    QStringList expectedTitles;
    for (StateType step : steps) {
        shownMaxima.append(page.rowOf(step)->maximum());
        expectedStates.append(step == 0 ? ProgressState::Loading : ProgressState::Waiting);
        expectedTitles.append(SensorTransmitWidget::runningText(step));
        QCOMPARE(page.rowOf(step)->isEnabled(), step == 0);
    }
    QCOMPARE(shownMaxima, maxima);
    QCOMPARE(pageRowStates(page), expectedStates);
    QCOMPARE(rowTitles(page), expectedTitles);
    QCOMPARE(page.currentText(), QStringLiteral("Initiating the transmission process..."));
    QCOMPARE(page.findChild<QTableWidget *>("progressTable")->horizontalHeaderItem(0)->text(),
             QStringLiteral("Details"));

    // A second preparation starts over with new rows.
    page.completeWriteStartProcess();
    // One step is completed first, so that the second preparation has something to undo. The old
    // pointer is kept for the comparison alone and must not be dereferenced once the page has been
    // prepared again.
    ProgressState *first = page.rowOf(0);
    prepared.page.preparePage(TransmitWidget::SensorPage, prepared.areas.settings(),
                              &prepared.areas.model());
    QVERIFY(page.rowOf(0) != first);
    QCOMPARE(pageRowStates(page), expectedStates);
    QCOMPARE(page.overallValue(), 0);
}

// Each case names one completion slot, the step it finishes and the step that has to start next.
// The next step depends on the configuration: after protection it is 4 with warning regions, 5
// with muting alone and 6 with neither.
void TransmitPageTest::nextStepAfterEachCompletion_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("next");

    QTest::newRow("parameters, reference off")
        << false << 0 << false << "completeParametersWrite" << 1 << 3;
    QTest::newRow("parameters, reference on")
        << true << 0 << false << "completeParametersWrite" << 1 << 2;
    // Muting is on as well, which shows that the warning step goes before it.
    QTest::newRow("protection, warning")
        << false << 1 << true << "completeProtectAreaWrite" << 3 << 4;
    QTest::newRow("protection, muting only")
        << false << 0 << true << "completeProtectAreaWrite" << 3 << 5;
    QTest::newRow("protection, neither")
        << false << 0 << false << "completeProtectAreaWrite" << 3 << 6;
    QTest::newRow("warning, muting") << false << 2 << true << "completeWarningAreaWrite" << 4 << 5;
    QTest::newRow("warning, no muting")
        << false << 2 << false << "completeWarningAreaWrite" << 4 << 6;
    QTest::newRow("muting") << false << 0 << true << "completeMutingAreaWrite" << 5 << 6;
}

// The slot is called on a freshly prepared page, without the steps before it. A completion
// therefore has to act on its own step and choose the next one from the configuration, not from
// what was done earlier.
void TransmitPageTest::nextStepAfterEachCompletion()
{
    QFETCH(bool, reference);
    QFETCH(int, warning);
    QFETCH(bool, muting);
    QFETCH(QString, slot);
    QFETCH(int, done);
    QFETCH(int, next);

    PreparedPage prepared(reference, warning, muting);
    SensorTransmitWidget &page = prepared.sensorPage();
    // invokeMethod finds the slot by its name at run time and returns false if there is none, so a
    // renamed slot shows up here and not at compile time. The temporary Latin-1 bytes live until
    // the whole call is over.
    QVERIFY(QMetaObject::invokeMethod(&prepared.page, slot.toLatin1().constData()));
    QCOMPARE(page.rowOf(done)->currentIndex(), int(ProgressState::Success));
    QCOMPARE(page.rowOf(done)->title(), SensorTransmitWidget::completionText(done));
    QVERIFY(!page.rowOf(done)->successIconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(page.rowOf(next)->currentIndex(), int(ProgressState::Loading));
    QVERIFY(page.rowOf(next)->isEnabled());
    QCOMPARE(page.currentText(), SensorTransmitWidget::runningText(next));
    // The label puts a prefix before the text, while currentText() returns it without one.
    QCOMPARE(page.findChild<QLabel *>("stateLabel")->text(),
             QStringLiteral("Progress: ") + SensorTransmitWidget::runningText(next));
}

// Uses the configuration with all eight rows, so each of the six completions has a row of its own
// and moves the bar by one whole step. No progress is reported in between, so the step just
// started adds nothing.
void TransmitPageTest::overallBarCountsDoneStepsAndTheRunningShare()
{
    PreparedPage prepared(true, 1, true);
    TransmitWidget &page = prepared.page;
    SensorTransmitWidget &sensorPage = prepared.sensorPage();
    const int step = SensorTransmitWidget::StepScale;
    // The order has to be that of the rows, since the value is read after each call and compared
    // by position.
    const QVector<void (TransmitWidget::*)()> steps{
        &TransmitWidget::completeWriteStartProcess,  &TransmitWidget::completeParametersWrite,
        &TransmitWidget::completeReferenceAreaWrite, &TransmitWidget::completeProtectAreaWrite,
        &TransmitWidget::completeWarningAreaWrite,   &TransmitWidget::completeMutingAreaWrite};
    QVector<int> values;
    for (auto complete : steps) {
        (page.*complete)();
        values.append(sensorPage.overallValue());
    }
    QCOMPARE(values, (QVector<int>{step, 2 * step, 3 * step, 4 * step, 5 * step, 6 * step}));
}

// The share is what the count should add on top of the finished start step: a quarter of the
// parameters adds a quarter of StepScale.
void TransmitPageTest::overallBarFollowsTheRunningRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("share");
    const int parameters = TransmitPlan::ParameterCount;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("a quarter") << parameters / 4 << SensorTransmitWidget::StepScale / 4;
    QTest::newRow("all") << parameters << SensorTransmitWidget::StepScale;
    // A count beyond the row's maximum still adds one full step and no more, so a running step
    // can't reach into the share of the one after it.
    QTest::newRow("beyond the row") << parameters + 5 << SensorTransmitWidget::StepScale;
}

// The parameter row at a share of its writes: the overall bar holds the
// finished start step and the same share of the next one; a row still
// waiting moves nothing.
void TransmitPageTest::overallBarFollowsTheRunningRow()
{
    QFETCH(int, count);
    QFETCH(int, share);
    PreparedPage prepared(true, 1, true);
    SensorTransmitWidget &page = prepared.sensorPage();
    prepared.page.completeWriteStartProcess();
    prepared.page.updateParametersProgress(count);
    QCOMPARE(page.overallValue(), SensorTransmitWidget::StepScale + share);
    // The reference row exists but has not started, so its progress must not be added while the
    // parameters are being written.
    prepared.page.updateReferenceAreasProgress(1);
    QCOMPARE(page.overallValue(), SensorTransmitWidget::StepScale + share);
}

// A row's bar moves only if the row exists, is running and the count fits its maximum. The same
// count of 5 is therefore sent twice, before the parameter step starts and after.
void TransmitPageTest::progressOnlyMovesShownBars()
{
    PreparedPage prepared(false, 0, false);
    SensorTransmitWidget &page = prepared.sensorPage();
    // No warning row, and the parameter row still waiting.
    prepared.page.updateWarningAreasProgress(1);
    prepared.page.updateParametersProgress(5);
    QCOMPARE(page.rowOf(1)->value(), 0);

    prepared.page.completeWriteStartProcess();
    prepared.page.updateParametersProgress(5);
    QCOMPARE(page.rowOf(1)->value(), 5);
    // Past the maximum the bar stays where it was.
    prepared.page.updateParametersProgress(33);
    // A count that is too high is dropped, not cut down to the maximum: after 33 of 32 the bar
    // still shows 5, not 32. The next valid count is taken as usual.
    QCOMPARE(page.rowOf(1)->value(), 5);
    prepared.page.updateParametersProgress(32);
    QCOMPARE(page.rowOf(1)->value(), 32);
}

// Follows a confirmed write through the restart wait to the success signal, first with ticks made
// by hand so that each one can be checked, then with the timer.
void TransmitPageTest::confirmedEndWaitsForTheRestart()
{
    PreparedPage prepared(false, 0, false);
    SensorTransmitWidget &page = prepared.sensorPage();
    // Long enough that the timer does not tick in between; a tick of its own would shift the bar
    // values counted below.
    page.setRestartInterval(60000);
    for (auto step :
         {&TransmitWidget::completeWriteStartProcess, &TransmitWidget::completeParametersWrite,
          &TransmitWidget::completeProtectAreaWrite})
        (prepared.page.*step)();
    QSignalSpy waiting(&prepared.page, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&prepared.page, &TransmitWidget::transmissionSucceeded);
    ScriptedPrompts prompts;
    // Starts at -1 so that a prompt that never came differs from a prompt that came before the
    // signal, which leaves 0.
    int succeededAtBox = -1;
    prompts.onPrompt = [&](const PromptCall &) {
        succeededAtBox = succeeded.count();
    };

    // This status leaves the end step running and the restart row waiting. Only the confirmation
    // that follows finishes the step and starts the wait.
    prepared.page.completeWriteEndProcess(SafetyProtocolCommand::EndWriting);
    QCOMPARE(pageRowStates(page), (QVector<int>{2, 2, 2, 1, 0}));
    prepared.page.completeWriteEndProcess(SafetyProtocolCommand::ConfirmWriting);
    QCOMPARE(waiting.count(), 1);
    QVERIFY(page.isRestartWaitRunning());
    QCOMPARE(pageRowStates(page), (QVector<int>{2, 2, 2, 2, 1}));

    QVector<int> bar;
    // The restart row has a maximum of 10, so ten ticks fill its bar. That alone does not end the
    // wait: the eleventh tick does, which is why neither signal nor prompt may have come by then.
    for (int tick = 1; tick <= 10; ++tick) {
        page.countSensorWaitInterval();
        bar.append(page.rowOf(7)->value());
    }
    QCOMPARE(bar, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(succeeded.count(), 0);
    QVERIFY(prompts.calls.isEmpty());
    page.countSensorWaitInterval();
    QCOMPARE(succeeded.count(), 1);
    // The prompt comes first and the signal after it: no success had been counted when the box was
    // shown.
    QCOMPARE(succeededAtBox, 0);
    QCOMPARE(prompts.texts(), QStringList{"Transmission succeeded."});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Information);
    QVERIFY(!page.isRestartWaitRunning());
    QCOMPARE(pageRowStates(page), (QVector<int>{2, 2, 2, 2, 2}));
    QCOMPARE(page.rowOf(7)->title(), QStringLiteral("Sensor is restarted."));
    // The restart counts as a step like the others, so the bar is full only now, with all five
    // rows done.
    QCOMPARE(page.overallValue(), 5 * SensorTransmitWidget::StepScale);

    // The timer runs the same wait on its own.
    prepared.page.preparePage(TransmitWidget::SensorPage, prepared.areas.settings(),
                              &prepared.areas.model());
    // The wait has to end on its own before QTRY_COMPARE gives up, by default after five seconds.
    // The spy still holds the first success, hence the count of 2.
    page.setRestartInterval(1);
    prepared.page.completeWriteEndProcess(SafetyProtocolCommand::ConfirmWriting);
    QTRY_COMPARE(succeeded.count(), 2);
}

// The status is kept as a plain int and cast in the test, so that values such as 3 and -1 can be
// passed too. They have to leave the page as it was.
void TransmitPageTest::otherWriteEndStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("discarded");
    QTest::newRow("first end") << 0 << false;
    QTest::newRow("discarded") << 2 << true;
    QTest::newRow("3") << 3 << false;
    QTest::newRow("-1") << -1 << false;
}

// Compares the page before and after the status. The start step is completed first, so that there
// is a finished row and a share of the overall bar that could get lost.
void TransmitPageTest::otherWriteEndStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, discarded);
    PreparedPage prepared(false, 0, false);
    SensorTransmitWidget &page = prepared.sensorPage();
    prepared.page.completeWriteStartProcess();
    const QVector<int> before = pageRowStates(page);
    const QStringList titlesBefore = rowTitles(page);
    const QString textBefore = page.currentText();
    QSignalSpy waiting(&prepared.page, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&prepared.page, &TransmitWidget::transmissionSucceeded);
    QSignalSpy failed(&prepared.page, &TransmitWidget::transmissionFailed);

    prepared.page.completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus(status));
    // Counts can't be negative, so a sum of 0 means that none of the three signals came. A discard
    // is silent as well: it shows in the rows only.
    QCOMPARE(waiting.count() + succeeded.count() + failed.count(), 0);
    QVERIFY(!page.isRestartWaitRunning());
    // The start step stays counted as done.
    QCOMPARE(page.overallValue(), SensorTransmitWidget::StepScale);
    if (!discarded) {
        QCOMPARE(pageRowStates(page), before);
        QCOMPARE(rowTitles(page), titlesBefore);
        QCOMPARE(page.currentText(), textBefore);
        return;
    }
    // The end row tells of the failure with its running text; the restart
    // is not awaited.
    QCOMPARE(page.rowOf(6)->currentIndex(), int(ProgressState::Failure));
    QCOMPARE(page.rowOf(6)->title(), QStringLiteral("Completing the transmission process."));
    QCOMPARE(page.rowOf(7)->currentIndex(), int(ProgressState::Waiting));
    QCOMPARE(page.rowOf(7)->title(), QStringLiteral("Sensor restart was suspended."));
    QCOMPARE(page.currentText(), QStringLiteral("Sensor restart was suspended."));
}

// Both orders have to end in the same rows, titles and single failure signal, so neither call may
// rely on the other having come first.
void TransmitPageTest::failureAndDiscardInEitherOrder()
{
    // A failed step, then the discard the write sends; and a cancel, whose
    // discard comes before the step's failure.
    PreparedPage failing(true, 1, true);
    PreparedPage cancelled(true, 1, true);
    // Brings both pages to the same point, with the protection step running, so that only the
    // order of the last two calls differs.
    for (PreparedPage *prepared : {&failing, &cancelled}) {
        prepared->page.completeWriteStartProcess();
        prepared->page.completeParametersWrite();
        prepared->page.completeReferenceAreaWrite();
    }
    QSignalSpy failed(&failing.page, &TransmitWidget::transmissionFailed);
    failing.page.failProtectAreaWrite();
    failing.page.completeWriteEndProcess(SafetyProtocolCommand::DiscardWriting);
    QSignalSpy cancelFailed(&cancelled.page, &TransmitWidget::transmissionFailed);
    cancelled.page.completeWriteEndProcess(SafetyProtocolCommand::DiscardWriting);
    cancelled.page.failProtectAreaWrite();

    QCOMPARE(failed.count(), 1);
    // The signal's first argument is the number of the failed step, here 3 for protection. The
    // discard adds no signal of its own, so the count stays at 1 in both orders.
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
    QCOMPARE(cancelFailed.count(), 1);
    QCOMPARE(cancelFailed.at(0).at(0).toInt(), 3);
    // With all eight rows, positions and step numbers agree: protection (3) and the write end (6)
    // have failed, and warning, muting and restart were never started.
    const QVector<int> expected{2, 2, 2, 3, 0, 0, 3, 0};
    QCOMPARE(pageRowStates(failing.sensorPage()), expected);
    QCOMPARE(pageRowStates(cancelled.sensorPage()), expected);
    QCOMPARE(rowTitles(failing.sensorPage()), rowTitles(cancelled.sensorPage()));
    // The three steps finished before the failure stay counted; the two failed rows add nothing.
    QCOMPARE(failing.sensorPage().overallValue(), 3 * SensorTransmitWidget::StepScale);
    QVERIFY(!failing.sensorPage().rowOf(3)->warnIconLabel()->pixmap(Qt::ReturnByValue).isNull());
}

// A failed write end marks its row and sets the current text but sends no transmissionFailed,
// unlike a failed parameter or protection step.
void TransmitPageTest::failedWriteEndEmitsNothing()
{
    PreparedPage prepared(false, 0, false);
    QSignalSpy failed(&prepared.page, &TransmitWidget::transmissionFailed);
    QSignalSpy succeeded(&prepared.page, &TransmitWidget::transmissionSucceeded);
    prepared.page.completeWriteStartProcess();
    prepared.page.failWriteEndProcess();
    QCOMPARE(failed.count() + succeeded.count(), 0);
    SensorTransmitWidget &page = prepared.sensorPage();
    QCOMPARE(page.rowOf(6)->currentIndex(), int(ProgressState::Failure));
    QCOMPARE(page.currentText(), QStringLiteral("Completing the transmission process."));
    QCOMPARE(page.overallValue(), SensorTransmitWidget::StepScale);
}

void TransmitPageTest::oddRowsAreDark()
{
    PreparedPage prepared(true, 1, true);
    SensorTransmitWidget &page = prepared.sensorPage();
    // Returns a bool and leaves the QVERIFY to the caller, because a QVERIFY that fails returns
    // from the function it stands in, which here would be the lambda and not the test.
    const auto check = [&] {
        const QVector<StateType> steps = page.rowSteps();
        for (int row = 0; row < steps.size(); ++row) {
            const QPalette palette = page.rowOf(steps.at(row))->palette();
            const bool dark = palette.color(QPalette::Active, QPalette::Base)
                              == palette.color(QPalette::Active, QPalette::Dark);
            // The shade goes by the position in the table, not by the step number. Even rows must
            // not have the dark base, so a page with all rows dark fails as well.
            if (dark != (row % 2 == 1))
                return false;
        }
        return true;
    };
    QVERIFY(check());
    prepared.page.completeWriteStartProcess();
    prepared.page.completeParametersWrite();
    // Checked again after two completions, since a change of state must not cost a row its shade.
    QVERIFY(check());
}

// A waiting row is disabled; its texts still read on its background, dark
// or not, as plain text does (a contrast of at least 4.5).
void TransmitPageTest::waitingRowsStayReadable()
{
    PreparedPage prepared(true, 1, true);
    SensorTransmitWidget &page = prepared.sensorPage();
    const auto *table = page.findChild<QTableWidget *>();
    QVERIFY(table);
    prepared.page.completeWriteStartProcess();
    int waiting = 0;
    for (StateType step : page.rowSteps()) {
        const ProgressState *row = page.rowOf(step);
        if (row->currentIndex() != ProgressState::Waiting)
            continue;
        QVERIFY(!row->isEnabled());
        // A row that fills its own background shows its disabled colour, as the row is disabled.
        // Otherwise the table's viewport shows through, and that one is taken as active.
        const QColor background
            = row->autoFillBackground()
                  ? row->palette().color(QPalette::Disabled, row->backgroundRole())
                  : table->viewport()->palette().color(QPalette::Active, QPalette::Base);
        const QList<QLabel *> labels = row->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            const QColor text = label->palette().color(QPalette::Disabled, QPalette::WindowText);
            QVERIFY2(contrast(text, background) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2 in row %3")
                                    .arg(text.name(), background.name())
                                    .arg(page.rowSteps().indexOf(step))));
        }
        ++waiting;
    }
    // Keeps the loop from passing without having checked a row. With eight rows, one done and one
    // running, six are waiting here.
    QVERIFY(waiting >= 4);
}

// Changes the language while the protection step runs, so that finished, running and waiting rows
// all have to renew their titles, each according to its state.
void TransmitPageTest::languageChangeDuringAWrite()
{
    PreparedPage prepared(false, 1, false);
    SensorTransmitWidget &page = prepared.sensorPage();
    prepared.page.completeWriteStartProcess();
    prepared.page.completeParametersWrite();
    const QString current = page.currentText();

    MarkingTranslator translator({"SensorTransmitWidget", "ProgressState"});
    QCoreApplication::installTranslator(&translator);
    // Lets the language change events reach the widgets before the texts are read. The same is
    // needed after the translator is removed.
    QCoreApplication::processEvents();
    // The texts are copied while the translator is installed and compared after its removal, so
    // the later checks see the page back in its source language.
    const QStringList titles = rowTitles(page);
    const QString label = page.findChild<QLabel *>("stateLabel")->text();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    // The two finished rows show their completion texts; the running row and the three waiting
    // ones show their running texts.
    QCOMPARE(titles, (QStringList{"[xx] Transmission process initiated.",
                                  "[xx] Functional settings transmission completed.",
                                  "[xx] Transmitting and verifying protection areas...",
                                  "[xx] Transmitting and verifying warning areas...",
                                  "[xx] Completing the transmission process.",
                                  "[xx] Restarting the sensor. Please wait."}));
    // The current text keeps the language it was set in.
    QCOMPARE(label, QStringLiteral("[xx] Progress: ") + current);
    // Read after the removal, so these texts have to be free of the mark again.
    QCOMPARE(page.findChild<QPushButton *>("cancelButton")->text(), QStringLiteral("Cancel"));
    QCOMPARE(page.rowOf(4)->findChild<QLabel *>("waitingLabel")->text(), QStringLiteral("Waiting"));
    // The next step shows the new language's texts.
    prepared.page.completeProtectAreaWrite();
    QCOMPARE(page.rowOf(4)->title(), QStringLiteral("Transmitting and verifying warning areas..."));
}

void TransmitPageTest::stepsWithoutRowsAndCallsAfterAFailure()
{
    PreparedPage prepared(false, 0, false);
    SensorTransmitWidget &page = prepared.sensorPage();
    const QVector<int> before = pageRowStates(page);
    // None of these three steps has a row in this configuration. The odd counts, below zero and
    // far too high, must not matter either.
    prepared.page.updateReferenceAreasProgress(2);
    prepared.page.updateMutingAreasProgress(-5);
    prepared.page.updateWarningAreasProgress(1000);
    QCOMPARE(pageRowStates(page), before);

    // A step without a row changes nothing, not even the next row.
    const QString text = page.currentText();
    prepared.page.completeReferenceAreaWrite();
    prepared.page.failWarningAreaWrite();
    QCOMPARE(pageRowStates(page), before);
    QCOMPARE(page.currentText(), text);

    // Calls after a failure are applied as they come.
    QSignalSpy failed(&prepared.page, &TransmitWidget::transmissionFailed);
    // The start step was never completed, so its row is still loading while the parameters fail.
    prepared.page.failParametersWrite();
    prepared.page.completeProtectAreaWrite();
    prepared.page.failMutingAreaWrite();
    // Only the parameter failure is reported. The muting step has no row, so its failure sends
    // nothing.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 1);
    // From the top: the start step still runs, the parameters failed, protection is done and has
    // started the write end, and the restart waits.
    QCOMPARE(pageRowStates(page), (QVector<int>{1, 3, 2, 1, 0}));
    // The protection row completed after the failure counts.
    QCOMPARE(page.overallValue(), SensorTransmitWidget::StepScale);
}

// A transmission that ended half way, then a new one: only the new rows are
// left in the table, each showing its step's running text, without waiting
// for the event loop to clear the old ones away.
void TransmitPageTest::aNewTransmissionStartsFromCleanRows()
{
    PreparedPage prepared(true, 1, true);
    SensorTransmitWidget &page = prepared.sensorPage();
    prepared.page.completeWriteStartProcess();
    prepared.page.completeParametersWrite();
    prepared.page.failReferenceAreaWrite();
    // Makes sure the row really had its completion text, or the check for running texts at the end
    // would prove little.
    QCOMPARE(page.rowOf(WriteStartStep)->title(),
             SensorTransmitWidget::completionText(WriteStartStep));

    prepared.page.preparePage(TransmitWidget::SensorPage, prepared.areas.settings(),
                              &prepared.areas.model());
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("progressTable"));
    QVERIFY(table);
    QList<ProgressState *> current;
    for (StateType step : page.rowSteps())
        current.append(page.rowOf(step));
    // The search goes through all descendants of the table, so an old row that was still its child
    // would turn up here. No events are processed before it, which is the point of the test.
    QList<ProgressState *> held = table->findChildren<ProgressState *>();
    // The two lists may hold the rows in different orders, so both are sorted by pointer and
    // compared as sets.
    std::sort(held.begin(), held.end());
    std::sort(current.begin(), current.end());
    QCOMPARE(held, current);
    QStringList running;
    for (StateType step : page.rowSteps())
        running.append(SensorTransmitWidget::runningText(step));
    QCOMPARE(rowTitles(page), running);
    QCOMPARE(page.runningStep(), WriteStartStep);
    QCOMPARE(page.currentText(), SensorTransmitWidget::runningText(WriteStartStep));
}

// The test class has Q_OBJECT and is defined in a .cpp file, so its moc output has to be included
// here, after the class; without it the program would not link.
ZW_TEST_MAIN(TransmitPageTest)
#include "tst_transmitpage.moc"
