/*
 * Builds the last wizard step around an emulated scanner and lets tests drive it. The constructor
 * gives the hand-over a set of callbacks: some answer from the rig's own configuration and pages,
 * the others write a line to steps, so a test can read the order of what was asked. A test
 * connects first if it needs the scanner, then reaches the Confirm step and clicks or checks the
 * transmit button. The spies started, failed and writeEnds collect the results.
 */
#include "support_handoverrig.h"

#include "areatablemodel.h"
#include "lnxinformation.h"
#include "progressstate.h"
#include "sensortransmitwidget.h"
#include "sensorwritemachine.h"

#include <QPushButton>
#include <QSignalBlocker>

HandOverRig::HandOverRig(bool handOverAll)
{
    rig.sensor.information()->setValue(QStringLiteral("max_regions"),
                                       QString::number(SourceConfiguration::RegionSlots));
    rig.emulator.state().settingMode = true;
    AreaTableModel *model = source.protocol->areaModel();
    for (int row = 0; row < model->rowCount(); ++row)
        model->resetArea(row);
    transmit.setSensor(&rig.sensor);
    transmit.sensorPage()->setRestartInterval(2);
    confirm.setSensor(&rig.sensor);
    process.setSensor(&rig.sensor);

    // The callbacks capture this, so they are valid only as long as the rig lives.
    TransmissionHandOver::Editor editor;
    editor.collectSettings = [this] {
        return source.settings();
    };
    editor.localAreas = [this] {
        return source.areas();
    };
    editor.areaModel = [this] {
        return source.protocol->areaModel();
    };
    editor.allAreasShown = [this] {
        // A value set by the test wins over the page: with areasShown set to false the answer is
        // false even after a full review.
        return areasShown.value_or(confirm.allAreasShown());
    };
    editor.enterTransmitStep = [this] {
        steps << QStringLiteral("transmit step");
    };
    editor.showTransmitPage = [this] {
        steps << QStringLiteral("transmit page");
    };
    editor.backToConfirmStep = [this] {
        steps << QStringLiteral("confirm step");
        process.setConfirmChecked(true, false);
        process.setTransmitEnabled(false);
    };
    editor.returnToGeneralStep = [this] {
        steps << QStringLiteral("general step");
    };
    editor.announceTransmitStep = [this] {
        steps << QStringLiteral("announce transmit");
    };
    handOver = std::make_unique<TransmissionHandOver>(&process, editor, nullptr);
    if (handOverAll) {
        handOver->setConfirmPage(&confirm);
        handOver->setTransmitPage(&transmit);
        handOver->setSensor(&rig.sensor);
    }
    QObject::connect(&process, &ArrowProcessWidget::transmitToggled, handOver.get(),
                     &TransmissionHandOver::transitionToTransmitMode);
    // The handler runs on both edges of the button, and only the checked one is recorded.
    QObject::connect(&process, &ArrowProcessWidget::confirmToggled, handOver.get(),
                     [this](bool checked) {
                         if (checked)
                             steps << QStringLiteral("confirm handler");
                     });
    started
        = std::make_unique<QSignalSpy>(handOver.get(), &TransmissionHandOver::transmissionStarted);
    failed
        = std::make_unique<QSignalSpy>(handOver.get(), &TransmissionHandOver::transmissionFailed);
}

void HandOverRig::reachConfirmStep()
{
    process.setAreaEnabled(true);
    process.setDetailedEnabled(true);
    process.setConfirmEnabled(true);
    // Confirm has to be enabled and checked before the review is walked through General, Function
    // and Area, in the order a user would take.
    process.setConfirmChecked(true, true);
    confirm.resetSteps();
    confirm.startReview();
    confirm.switchToFunctionMode(true);
    confirm.switchToAreaMode(true);
}

void HandOverRig::clickTransmit()
{
    process.transmitButton()->click();
}

void HandOverRig::checkTransmitSilently()
{
    process.setTransmitEnabled(true);
    // Blocks the button's own signals until the method returns, so its checked state changes
    // without starting the hand-over.
    const QSignalBlocker blocker(process.transmitButton());
    process.transmitButton()->setChecked(true);
}

bool HandOverRig::connect()
{
    if (!rig.connect() || !rig.sensor.writeMachine())
        return false;
    // The spy can be made only now, as it needs the write machine, and it misses ends from before
    // this call.
    writeEnds = std::make_unique<QSignalSpy>(rig.sensor.writeMachine(), &QStateMachine::finished);
    return true;
}

bool HandOverRig::waitForWriteEnd(int timeoutMs)
{
    // Without a successful connect() there is no spy and the answer is false at once. Exactly one
    // end is expected.
    return writeEnds && SensorRig::waitFor([this] { return writeEnds->count() == 1; }, timeoutMs);
}

QVector<int> transmitRowStates(const TransmitWidget &page)
{
    QVector<int> states;
    for (StateType step : page.sensorPage()->rowSteps())
        states.append(page.sensorPage()->rowOf(step)->currentIndex());
    return states;
}
