#ifndef SUPPORT_WINDOWLOGIN_H
#define SUPPORT_WINDOWLOGIN_H

#include <QString>

#include <functional>

class DesktopIntegration;
class DeviceWatcher;
class MainWindow;
class RowWindow;
class ScriptedPrompts;
class SensorRig;
class SourceConfiguration;

// The running function's window from rows, built with the profiles folder
// and the fakes, with the short reply time-outs and retry pauses of
// makeEmulatorWindow.
MainWindow &emulatorRowWindow(RowWindow &rows, const QString &pluginsFolder,
                              DesktopIntegration *desktop, DeviceWatcher *watcher);

// Starts the rig's emulated scanner holding source, written through the
// rig's own link, which is closed again for the window to connect.
bool loadScanner(SensorRig &rig, const SourceConfiguration &source);

// Waits until the connected window's monitor page has read the
// configuration and shows live scans; false when they did not come.
bool waitForLiveScans(MainWindow &window);

// Connects the window to the emulated scanner over loopback TCP and waits
// for the monitor page to show live scans; false when they did not come.
bool connectWindow(MainWindow &window, quint16 port);

// The same over the emulator's pty, the window's serial port.
bool connectWindowOverSerial(MainWindow &window, const QString &ptyPath);

// Waits until the window has shown a box beyond the first `told` ones and
// holds no link, with no connect running: a lost link or a failed connect
// has been told. Fails the running test when that does not come.
void waitUntilToldOffline(MainWindow &window, const ScriptedPrompts &prompts, int told);

// Asks for the window's password dialog as the user does: a new password by
// Options > Change Password, or the login by the mode selector's switch to
// the configuration, the question about reading answered No. The dialog is
// left to the test.
void askForPassword(MainWindow &window, ScriptedPrompts &prompts, bool newPassword);

// Switches the connected window to edition mode by the mode selector, the
// question about reading answered No and the right password typed into the
// dialog; waits for the setting mode and the edition page. Fails the running
// test where a step does not come.
void logInBySelector(MainWindow &window, ScriptedPrompts &prompts);

// Connects the window to the emulated scanner at port, switches to edition
// mode by the mode selector (not reading at the switch) with the login typed into the dialog,
// reads the scanner's configuration into the pages when `read` (what was
// there is not saved), and walks the editor to Confirm, whose review reaches
// the area page: the last step button is usable then. The prompts answer
// the window's questions; their record is cleared at the end. Fails the
// running test where a step does not come.
void reachTransmitStep(MainWindow &window, quint16 port, ScriptedPrompts &prompts, bool read);
// The same with the window connected by connect (false: it did not).
void reachTransmitStep(MainWindow &window, const std::function<bool()> &connect,
                       ScriptedPrompts &prompts, bool read);

// Reads the scanner's configuration into the edition page by its Read step,
// answering No to saving what the pages held; waits for the read's end.
// Fails the running test when it does not come.
void readIntoPages(MainWindow &window, ScriptedPrompts &prompts);

#endif // SUPPORT_WINDOWLOGIN_H
