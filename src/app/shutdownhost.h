#ifndef SHUTDOWNHOST_H
#define SHUTDOWNHOST_H

class QString;

// The window side of the shutdown: the save question, the final close and a
// second close once the scanner has been left.
class ShutdownHost
{
public:
    ShutdownHost() = default;
    ShutdownHost(const ShutdownHost &) = delete;
    ShutdownHost &operator=(const ShutdownHost &) = delete;
    virtual ~ShutdownHost();

    // True while a transmission to the scanner runs; the window has then
    // told the user why it stays.
    virtual bool refuseDuringTransmission() = 0;
    // Whether the close may go on (unsaved edits saved or given up).
    virtual bool askToSaveChanges(const QString &text, const QString &informativeText) = 0;
    // The window hidden before the link is closed.
    virtual void hideWindow() = 0;
    virtual void saveSettings() = 0;
    // Asks the window to close again.
    virtual void closeAgain() = 0;
};

#endif // SHUTDOWNHOST_H
