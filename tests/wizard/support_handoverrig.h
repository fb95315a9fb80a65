#ifndef SUPPORT_HANDOVERRIG_H
#define SUPPORT_HANDOVERRIG_H

#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "testprogram.h"
#include "transmissionhandover.h"
#include "transmitwidget.h"

#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <optional>

// The editor's last step as the editor holds it: the step bar, the Confirm
// and transmit pages and the hand-over between them, over a sensor object
// bound to an emulated scanner in setting mode and the example
// configuration as local copies of an area model. What the hand-over asks of
// the editor is recorded in `steps` ("transmit step", "transmit page",
// "confirm step", "general step", "announce transmit"); going back to
// Confirm checks the Confirm button as the editor does, and the Confirm
// button's checked edge is recorded as "confirm handler".
class HandOverRig
{
public:
    // Without handOverAll the hand-over has no pages and no sensor object
    // yet.
    explicit HandOverRig(bool handOverAll = true);

    // Connects the emulated scanner; false when it does not answer.
    bool connect();
    // The bar at the Confirm step whose review reached the area page: the
    // last button enabled by the Confirm page's signal.
    void reachConfirmStep();
    // Checks the last step button as a click does.
    void clickTransmit();
    // Checks the last step button without running its handler.
    void checkTransmitSilently();
    // Waits until the sensor's write procedure has ended.
    bool waitForWriteEnd(int timeoutMs = TestProgram::ExchangeBoundMs);

    SensorRig rig;
    SourceConfiguration source;
    ScriptedPrompts prompts;
    ArrowProcessWidget process;
    ConfirmWidget confirm;
    TransmitWidget transmit;
    // What the Confirm step answers about the areas shown; unset: the real
    // Confirm page's answer.
    std::optional<bool> areasShown;
    QStringList steps;
    std::unique_ptr<TransmissionHandOver> handOver;
    std::unique_ptr<QSignalSpy> started;
    std::unique_ptr<QSignalSpy> failed;
    // The write procedure's ends, from the connection on.
    std::unique_ptr<QSignalSpy> writeEnds;
};

// The state of each row of the transmit page's scanner page, in row order.
QVector<int> transmitRowStates(const TransmitWidget &page);

#endif // SUPPORT_HANDOVERRIG_H
