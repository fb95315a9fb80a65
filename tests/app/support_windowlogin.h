#ifndef SUPPORT_WINDOWLOGIN_H
#define SUPPORT_WINDOWLOGIN_H

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class DesktopIntegration;
class DeviceWatcher;
class MainWindow;
class PasswordDialog;
class RowWindow;
class ScriptedPrompts;
class SensorRig;
class SourceConfiguration;

// Answers the window's password dialog as a user does, with the keyboard:
// one entry per showing of the dialog, a password typed and OK clicked, or
// Cancel for an empty entry. The dialog runs modally, so each entry is typed
// once the dialog shows. Showings beyond the entries are left open.
class LoginTypist : public QObject
{
    Q_OBJECT

public:
    explicit LoginTypist(PasswordDialog &dialog, QObject *parent = nullptr);

    void answer(const QStringList &entries);
    // How often the dialog was answered, and whether its warning line
    // ("Password not correct!") showed each time.
    int answered() const { return m_warnings.size(); }
    QList<bool> warnings() const { return m_warnings; }
    bool isDone() const { return m_entries.isEmpty(); }

    // Called with the showing's number (from 0) once the dialog shows,
    // before the entry is typed: what happens while the user reads it.
    std::function<void(int)> onShown;

private:
    void typeNext();

    PasswordDialog &m_dialog;
    QTimer m_timer;
    QStringList m_entries;
    QList<bool> m_warnings;
};

// The running function's window from rows, built with the profiles folder
// and the fakes, with the short reply time-outs and retry pauses of
// makeEmulatorWindow.
MainWindow &emulatorRowWindow(RowWindow &rows, const QString &pluginsFolder,
                              DesktopIntegration *desktop, DeviceWatcher *watcher);

// Starts the rig's emulated scanner holding source, written through the
// rig's own link, which is closed again for the window to connect.
bool loadScanner(SensorRig &rig, const SourceConfiguration &source);

// Connects the window to the emulated scanner over loopback TCP and waits
// for the monitor page to show live scans; false when they did not come.
bool connectWindow(MainWindow &window, quint16 port);

// Connects the window to the emulated scanner at port, switches to edition
// mode by the mode selector (not reading at the switch) with the login typed into the dialog,
// reads the scanner's configuration into the pages when `read` (what was
// there is not saved), and walks the editor to Confirm, whose review reaches
// the area page: the last step button is usable then. The prompts answer
// the window's questions; their record is cleared at the end. Fails the
// running test where a step does not come.
void reachTransmitStep(MainWindow &window, quint16 port, ScriptedPrompts &prompts, bool read);

#endif // SUPPORT_WINDOWLOGIN_H
