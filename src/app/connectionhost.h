#ifndef CONNECTIONHOST_H
#define CONNECTIONHOST_H

#include "linkendwritefailure.h"

class QString;
struct SensorVersion;

// The window side of the connection handling: the steps that touch pages,
// actions and the mode selector. The main window implements it; the
// connection controller calls it at the moments the connection begins, is
// accepted and ends.
class ConnectionHost
{
public:
    // The checked button of the mode selector.
    enum class Mode : int { Configuration, Monitor, Report };

    ConnectionHost() = default;
    ConnectionHost(const ConnectionHost &) = delete;
    ConnectionHost &operator=(const ConnectionHost &) = delete;
    virtual ~ConnectionHost();

    virtual Mode checkedMode() const = 0;
    virtual bool isTransmitStepChecked() const = 0;
    virtual bool isAreaStepChecked() const = 0;
    // Whether the edition page runs a procedure on the scanner (the login,
    // a default restore).
    virtual bool isEditionProcedureRunning() const = 0;
    virtual bool hasCloseButton() const = 0;
    // Whether the incomplete-configuration warning was shown since the last
    // login of this connection.
    virtual bool isIncompleteWarningShown() const = 0;
    // Whether the welcome page shows (no mode entered since the start or
    // the last return to it).
    virtual bool isWelcomePageShown() const = 0;

    // Checks the tool-bar action of the connection kind; its toggle drops
    // the current link and shows the matching form.
    virtual void selectConnectionKind(bool serial) = 0;
    // After a connect requested by the welcome page: the monitor button
    // checked, the disconnect action on.
    virtual void finishWelcomeConnect() = 0;
    // The link is bound: pages get the sensor, teaching and recorders on,
    // sensor information shown, the version tool bar off.
    virtual void sensorBound() = 0;
    // The menu of interfaces and the two connection-kind actions.
    virtual void setConnectionKindsEnabled(bool enabled) = 0;
    // The version passed both checks: the selector shows the connected
    // version.
    virtual void selectConnectedVersion() = 0;
    // Then the mode is re-entered, an incomplete configuration warned of and
    // the selector enabled.
    virtual void acceptConnectedSensor(const SensorVersion &version) = 0;
    // Every end of a link: the window is offline from now on.
    virtual void linkEnded() = 0;
    // The link ends: a switch to the edition mode still waiting on its
    // questions or its login is given up, the mode selector showing the
    // mode of the page shown again.
    virtual void giveUpPendingSwitch() = 0;
    // The link has ended and its cleanup ran: the window is the offline
    // window of the page shown, usable at once.
    virtual void settleOfflineWindow() = 0;
    // A link that ended with the scanner reachable until the end: each page
    // leaves its connected state for the checked mode.
    virtual void leaveConnectedMode(Mode mode) = 0;
    // A connect that failed or a device that vanished: each page settles in
    // its offline state for the checked mode.
    virtual void settleOffline(Mode mode) = 0;
    // The pages' own procedures stopped.
    virtual void stopPageProcedures() = 0;
    // Actions, pages, sensor information and flags as before the connect.
    virtual void resetAfterDisconnection() = 0;
    // The file actions New, Open, Save and Save As.
    virtual void setFileActionsEnabled(bool enabled) = 0;
    // The sensor-information dialog shows the disconnected state.
    virtual void sensorReleased() = 0;
    // The serial scanner was unplugged: the edition page leaves its connected
    // state.
    virtual void deviceUnplugged() = 0;
    virtual void rescanPorts() = 0;
    virtual void switchToWelcomeWindow() = 0;
    // No mode chosen on the selector, as at the start.
    virtual void clearModeChoice() = 0;
    virtual void restoreCloseButton() = 0;
    // What a write to the scanner that the link's end stops leaves to say,
    // for the box that tells that end: the step a running transmission
    // failed in, a default restore sent and not answered, and a new
    // password sent and not answered; empty when none. Taken once: the
    // write does not tell its failure itself any more.
    virtual LinkEndWriteFailure takeWriteFailure() = 0;
    // The box holding the taken failure was closed.
    virtual void finishWriteFailure() = 0;
    // For the box that tells the end of the link: true once when a read
    // from the scanner into the editor ended, or is ending, with the link
    // without changing the editor's content.
    virtual bool takeUnappliedRead() = 0;
};

#endif // CONNECTIONHOST_H
