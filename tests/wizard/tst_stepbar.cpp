// The step bar: which steps open and close as steps are checked, the confirm
// lock, the Function step's change mark, the relays after the bar's own
// reaction, and the texts that follow the connection.
#include "arrowprocesswidget.h"
#include "safetysensor.h"
#include "sensorrig.h"
#include "testprogram.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The enabled states of Area, Detailed Function, Confirm and the last step,
// as four letters: "AD-T" means Area, Detailed and last step enabled.
QString laterSteps(const ArrowProcessWidget &bar)
{
    // Each step keeps its position, with a dash when disabled, so a failing comparison shows
    // directly which step is wrong.
    QString text;
    text += bar.areaButton()->isEnabled() ? QLatin1Char('A') : QLatin1Char('-');
    text += bar.detailedButton()->isEnabled() ? QLatin1Char('D') : QLatin1Char('-');
    text += bar.confirmButton()->isEnabled() ? QLatin1Char('C') : QLatin1Char('-');
    text += bar.transmitButton()->isEnabled() ? QLatin1Char('T') : QLatin1Char('-');
    return text;
}

enum class Prepare { Nothing, OpenAll, LockConfirm, DisableLater, FunctionShown };

// Brings a new bar into the starting state of a test. The order of the calls matters, because
// clicks and setters change the same enabled states.
void prepare(ArrowProcessWidget &bar, Prepare how)
{
    switch (how) {
    case Prepare::Nothing:
        break;
    case Prepare::OpenAll:
        bar.setAreaEnabled(true);
        bar.setDetailedEnabled(true);
        bar.setConfirmEnabled(true);
        bar.setTransmitEnabled(true);
        break;
    case Prepare::LockConfirm:
        bar.setAreaEnabled(true);
        bar.setDetailedEnabled(true);
        // Disabling Confirm explicitly also locks it. That differs from a Confirm that was never
        // enabled, as in FunctionShown: there a click on Detailed opens it, here it stays closed.
        bar.setConfirmEnabled(false);
        break;
    case Prepare::DisableLater:
        bar.setAreaEnabled(true);
        bar.setDetailedEnabled(true);
        bar.setConfirmEnabled(true);
        // Everything is opened first, which leaves Confirm unlocked, so a Confirm that stays
        // closed afterwards is the work of disableLaterSteps(). Detailed is then enabled again
        // only because a disabled button could not be clicked.
        bar.disableLaterSteps();
        bar.setDetailedEnabled(true);
        break;
    case Prepare::FunctionShown:
        // The click comes first because the Function step's reaction closes the last step; done
        // later, it would undo setTransmitEnabled(true). The result is "AD-T".
        bar.functionButton()->click();
        bar.setAreaEnabled(true);
        bar.setDetailedEnabled(true);
        bar.setTransmitEnabled(true);
        break;
    }
}

} // namespace

// Needed to use the enum as a column type in the test data, and it must stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Prepare)

class StepBarTest : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void steps_data();
    void steps();
    void unlockingConfirm();
    void functionMark();
    void blockedCheckStillRelaysTheUnchecked();
    void reactionRunsBeforeRelay();
    void texts();
};

void StepBarTest::construction()
{
    ArrowProcessWidget bar;
    QVERIFY(bar.isGeneralChecked());
    QCOMPARE(laterSteps(bar), QStringLiteral("----"));
    QVERIFY(bar.readButton()->isEnabled());
    QVERIFY(bar.functionButton()->isEnabled());
    // Without a sensor the first and last step work on files, and their texts say so.
    QCOMPARE(bar.readButton()->text(), QStringLiteral("Load from FoE file"));
    QCOMPARE(bar.transmitButton()->text(), QStringLiteral("Save to FoE file"));
    QCOMPARE(bar.detailedButton()->text(), QStringLiteral("Detailed Function"));
    QVERIFY(bar.detailedButton()->font().bold());
    QCOMPARE(bar.generalButton()->font().pointSize(), 9);
    QCOMPARE(bar.readButton()->minimumWidth(), 170);
    QCOMPARE(bar.detailedButton()->minimumWidth(), 150);
    // Seven buttons leave six gaps, each with an arrow. The count takes in every label below the
    // bar, so another label would break it.
    QCOMPARE(bar.findChildren<QLabel *>().size(), 6);
    for (QLabel *arrow : bar.findChildren<QLabel *>())
        QVERIFY(!arrow->pixmap(Qt::ReturnByValue).isNull());
}

void StepBarTest::steps_data()
{
    QTest::addColumn<Prepare>("before");
    // The columns click and checked hold object names, not accessor names: the button behind
    // areaButton() is called "editionButton".
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("checked");
    // click() does nothing on a disabled button, so General stays checked.
    QTest::newRow("Area right after construction: disabled, nothing happens")
        << Prepare::Nothing << "editionButton"
        << "----"
        << "generalButton";
    // General is already checked after construction, so the row starts from the Function step;
    // otherwise the click would toggle nothing and no reaction would run.
    QTest::newRow("General closes every later step") << Prepare::FunctionShown << "generalButton"
                                                     << "----"
                                                     << "generalButton";
    QTest::newRow("Function closes the last step") << Prepare::OpenAll << "functionButton"
                                                   << "ADC-"
                                                   << "functionButton";
    QTest::newRow("Area closes the last step") << Prepare::OpenAll << "editionButton"
                                               << "ADC-"
                                               << "editionButton";
    // Goes from "AD-T" to "ADC-": Confirm was closed but not locked, so the reaction may open it.
    QTest::newRow("Detailed opens Confirm and closes the last step")
        << Prepare::FunctionShown << "detailedButton"
        << "ADC-"
        << "detailedButton";
    QTest::newRow("Detailed leaves a locked Confirm closed")
        << Prepare::LockConfirm << "detailedButton"
        << "AD--"
        << "detailedButton";
    QTest::newRow("Detailed after the later steps were closed leaves Confirm closed")
        << Prepare::DisableLater << "detailedButton"
        << "-D--"
        << "detailedButton";
    QTest::newRow("Confirm changes nothing") << Prepare::OpenAll << "confirmButton"
                                             << "ADCT"
                                             << "confirmButton";
}

void StepBarTest::steps()
{
    QFETCH(Prepare, before);
    QFETCH(QString, click);
    QFETCH(QString, after);
    QFETCH(QString, checked);
    ArrowProcessWidget bar;
    prepare(bar, before);
    auto *button = bar.findChild<QPushButton *>(click);
    // A wrong object name fails the row here and does not lead to a call through a null pointer.
    QVERIFY(button);
    button->click();
    QCOMPARE(laterSteps(bar), after);
    auto *shown = bar.findChild<QPushButton *>(checked);
    QVERIFY(shown && shown->isChecked());
}

void StepBarTest::unlockingConfirm()
{
    ArrowProcessWidget bar;
    prepare(bar, Prepare::LockConfirm);
    QVERIFY(bar.isConfirmLocked());
    // Enabling Confirm is what lifts the lock; the rest of the test shows that closing it through
    // General does not set the lock again.
    bar.setConfirmEnabled(true);
    QVERIFY(!bar.isConfirmLocked());
    // The General step's reaction closes Confirm but leaves the lock alone.
    bar.functionButton()->click();
    bar.generalButton()->click();
    QVERIFY(!bar.isConfirmLocked());
    // The General step has closed these two as well, and Detailed must be enabled for the click
    // below to count.
    bar.setAreaEnabled(true);
    bar.setDetailedEnabled(true);
    bar.detailedButton()->click();
    // Confirm was opened by the Detailed step's reaction, as setConfirmEnabled() has not been
    // called since General closed it.
    QVERIFY(bar.confirmButton()->isEnabled());
}

void StepBarTest::functionMark()
{
    const QString yellow = QStringLiteral("QPushButton{background-color: yellow;}");
    const QString none = QStringLiteral("QPushButton{background-color: none;}");
    ArrowProcessWidget bar;
    bar.functionButton()->click();
    // While the Function step is the checked one, a change sets no mark; the same call after
    // moving to General does.
    bar.setFunctionDirty(true);
    QCOMPARE(bar.functionButton()->styleSheet(), none);
    bar.generalButton()->click();
    bar.setFunctionDirty(true);
    QCOMPARE(bar.functionButton()->styleSheet(), yellow);
    // Going to the Function step clears the mark without a call to setFunctionDirty(false); the
    // last part of the test covers that call.
    bar.functionButton()->click();
    QCOMPARE(bar.functionButton()->styleSheet(), none);
    bar.generalButton()->click();
    bar.setFunctionDirty(true);
    bar.setFunctionDirty(false);
    QCOMPARE(bar.functionButton()->styleSheet(), none);
}

void StepBarTest::blockedCheckStillRelaysTheUnchecked()
{
    ArrowProcessWidget bar;
    prepare(bar, Prepare::FunctionShown);
    // The spies are created after prepare(), so its click on Function is not counted.
    QSignalSpy general(&bar, &ArrowProcessWidget::generalToggled);
    QSignalSpy function(&bar, &ArrowProcessWidget::functionToggled);
    // The second argument holds back General's own signal. Function still loses its check through
    // this call, and that change is relayed once, with false.
    bar.setGeneralChecked(true, true);
    QVERIFY(bar.isGeneralChecked());
    QCOMPARE(general.count(), 0);
    QCOMPARE(function.count(), 1);
    QCOMPARE(function.first().first().toBool(), false);
    // No General reaction: the later steps keep their states.
    QCOMPARE(laterSteps(bar), QStringLiteral("AD-T"));
}

void StepBarTest::reactionRunsBeforeRelay()
{
    ArrowProcessWidget bar;
    prepare(bar, Prepare::OpenAll);
    // Starts as true so that the test also fails if the relay never arrives.
    bool transmitEnabledAtRelay = true;
    connect(&bar, &ArrowProcessWidget::editionToggled, this, [&](bool toggled) {
        // The signal is also sent when the step is unchecked; only the moment of checking is of
        // interest.
        if (toggled)
            transmitEnabledAtRelay = bar.transmitButton()->isEnabled();
    });
    bar.areaButton()->click();
    QVERIFY(!transmitEnabledAtRelay);
}

void StepBarTest::texts()
{
    // Declared before the bar so that the sensor outlives the bar, which is given a pointer to it.
    SensorRig rig;
    QVERIFY(rig.connect());
    ArrowProcessWidget bar;
    bar.setSensor(&rig.sensor);
    bar.showConnectedTexts();
    QCOMPARE(bar.readButton()->text(), QStringLiteral("Read from sensor"));
    QEvent change(QEvent::LanguageChange);
    // A language change makes the bar set its texts anew. It must then choose them by the
    // connection, or the file texts would return while a sensor is connected.
    QApplication::sendEvent(&bar, &change);
    QCOMPARE(bar.readButton()->text(), QStringLiteral("Read from sensor"));
    QCOMPARE(bar.transmitButton()->text(), QStringLiteral("Transmit to sensor"));
    bar.setSensor(nullptr);
    // The event is sent again because the test expects the file texts after a new translation, not
    // from setSensor(nullptr) alone.
    QApplication::sendEvent(&bar, &change);
    QCOMPARE(bar.readButton()->text(), QStringLiteral("Load from FoE file"));
    QCOMPARE(bar.transmitButton()->text(), QStringLiteral("Save to FoE file"));
}

ZW_TEST_MAIN(StepBarTest)
#include "tst_stepbar.moc"
