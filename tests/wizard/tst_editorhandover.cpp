// The sensor editor page's last step as the window reaches it: the
// unconnected save leading to the FoE page, the sensor object's
// write progress reaching the transmit page only while the last step button
// is checked, and a failed step ending in the page's own signal.
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "progressstate.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensortransmitwidget.h"
#include "support_wizardareas.h"
#include "testprogram.h"
#include "transmitwidget.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// Drives a SensorEditionWidget joined to a SafetySensor object and checks what comes out at the
// other end. Each test builds its own objects, sets the step buttons up, then triggers one event
// by a button click or by emitting a signal by hand. The outcome is read from the page's state,
// from signal spies and from the boxes that ScriptedPrompts records. The tests share no state, so
// their order does not matter.
class EditorHandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void unconnectedWithEveryAreaShownOpensTheFilePage();
    void writeProgressFollowsTheLastStep_data();
    void writeProgressFollowsTheLastStep();
    void failedStepEndsInThePageSignal();
};

void EditorHandOverTest::unconnectedWithEveryAreaShownOpensTheFilePage()
{
    // Declared before the page, so it is there before any box can open and is destroyed after the
    // page.
    ScriptedPrompts prompts;
    SafetySensor sensor;
    SensorEditionWidget page;
    page.setSensor(&sensor);
    QSignalSpy announced(&page, &SensorEditionWidget::editionTypeChanged);
    QSignalSpy started(&page, &SensorEditionWidget::transmissionStarted);
    page.setProcessEnabled(true);
    ArrowProcessWidget *process = page.process();
    process->setConfirmEnabled(true);
    process->setConfirmChecked(true, true);
    process->setTransmitEnabled(true);

    process->transmitButton()->click();

    // The Confirm page has no area left to show: no question.
    QVERIFY(page.confirmPage()->allAreasShown());
    QVERIFY(prompts.calls.isEmpty());
    QCOMPARE(page.stack()->currentIndex(), int(SensorEditionWidget::TransmitPage));
    QCOMPARE(page.transmitPage()->currentIndex(), int(TransmitWidget::FilePage));
    QCOMPARE(page.currentType(), SensorEditionWidget::Transmit);
    QVERIFY(!announced.isEmpty());
    // Only the last announcement is checked, as the setup steps above may announce types of their
    // own.
    QCOMPARE(announced.last().at(0).value<SensorEditionWidget::ConfigurationTypes>(),
             SensorEditionWidget::ConfigurationTypes(SensorEditionWidget::Transmit));
    QCOMPARE(started.count(), 0);
    QVERIFY(process->isEnabled());
}

// Qt Test runs the test of the same name once per row; the column names must match its QFETCH
// variables.
void EditorHandOverTest::writeProgressFollowsTheLastStep_data()
{
    QTest::addColumn<bool>("lastStep");
    QTest::addColumn<int>("firstRow");

    QTest::newRow("last step checked") << true << int(ProgressState::Success);
    QTest::newRow("Confirm step checked") << false << int(ProgressState::Loading);
}

void EditorHandOverTest::writeProgressFollowsTheLastStep()
{
    QFETCH(bool, lastStep);
    QFETCH(int, firstRow);

    SafetySensor sensor;
    SensorEditionWidget page;
    page.setSensor(&sensor);
    WizardAreas areas;
    TransmitWidget *transmit = page.transmitPage();
    transmit->preparePage(TransmitWidget::SensorPage, areas.settings(), &areas.model());
    ArrowProcessWidget *process = page.process();
    process->setTransmitEnabled(true);
    {
        // Checking the button must only set the state: with its signals blocked, nothing connected
        // to it can react. The block ends with this scope, before the sensor's signals are
        // emitted.
        const QSignalBlocker blocker(process->transmitButton());
        if (lastStep)
            process->transmitButton()->setChecked(true);
        else
            process->setConfirmChecked(true, true);
    }

    // No event loop runs between these emits and the checks, so the page has to react
    // synchronously.
    emit sensor.writingStarted();
    emit sensor.parameterCountUpdated(4);

    SensorTransmitWidget *rows = transmit->sensorPage();
    QCOMPARE(rows->rowOf(0)->currentIndex(), firstRow);
    // The counts go to the page whichever step is shown; the bar shows once
    // its row runs.
    QCOMPARE(rows->rowOf(1)->value(), lastStep ? 4 : 0);
}

void EditorHandOverTest::failedStepEndsInThePageSignal()
{
    ScriptedPrompts prompts;
    SafetySensor sensor;
    SensorEditionWidget page;
    page.setSensor(&sensor);
    QSignalSpy failed(&page, &SensorEditionWidget::transmissionFailed);
    // -1 means no box was shown, which keeps that case apart from a box shown before the signal,
    // recorded as 0.
    int failedAtBox = -1;
    prompts.onPrompt = [&](const PromptCall &) {
        failedAtBox = failed.count();
    };

    emit page.transmitPage()->transmissionFailed(3);

    QCOMPARE(prompts.texts(),
             QStringList{"Transmission failed while configuring the protection areas.\n"
                         "Please restart the sensor."});
    // The box comes first and the page's signal follows: the count is 0 while the box is open and
    // 1 afterwards.
    QCOMPARE(failedAtBox, 0);
    QCOMPARE(failed.count(), 1);
}

ZW_TEST_MAIN(EditorHandOverTest)
#include "tst_editorhandover.moc"
