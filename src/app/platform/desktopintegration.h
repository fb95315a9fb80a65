#ifndef DESKTOPINTEGRATION_H
#define DESKTOPINTEGRATION_H

#include <QString>
#include <QStringList>

#include <functional>

// What the main window asks of the desktop it runs on: its file types made
// known, a local file opened with the user's viewer, and the connection
// state shown on its task-bar entry.
class DesktopIntegration
{
public:
    virtual ~DesktopIntegration();

    // Makes the program the opener of the given suffixes (".kzp" and the
    // like); failures are not reported.
    virtual void registerFileTypes(const QString &applicationName, const QString &program,
                                   const QStringList &suffixes)
        = 0;
    // Reports, once, that the desktop's opener could not open a file: no
    // program for it, or the program failed.
    using OpenFailed = std::function<void()>;

    // Opens the file with the desktop's default application. False when the
    // desktop could not be asked at all; a failure the desktop reports
    // later reaches failed (when given), on the GUI thread.
    virtual bool openLocalFile(const QString &path, OpenFailed failed = {}) = 0;
    // Shows whether a scanner is connected on the task-bar entry, where the
    // desktop offers one.
    virtual void showConnectionOverlay(bool connected) = 0;
};

#endif // DESKTOPINTEGRATION_H
