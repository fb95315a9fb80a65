#ifndef XDGDESKTOPINTEGRATION_H
#define XDGDESKTOPINTEGRATION_H

#include "desktopintegration.h"

// The desktop integration of freedesktop.org desktops: a hidden desktop
// entry in the user's applications folder and a MIME package in the user's
// MIME packages folder, both below the user's data home. After writing them
// it starts update-mime-database and update-desktop-database on those
// folders (when installed; detached, time-limited, their failures ignored) so
// the desktop's caches know the file types at once.
//
// Files are opened by the desktop's opener, xdg-open, started without a
// shell and not waited for: its exit status (3 when no program for the file
// was found) reaches the caller's failure report when it ends.
class XdgDesktopIntegration : public DesktopIntegration
{
public:
    // opener: the program that opens files, by name or path.
    explicit XdgDesktopIntegration(const QString &opener = QStringLiteral("xdg-open"));

    void registerFileTypes(const QString &applicationName, const QString &program,
                           const QStringList &suffixes) override;
    bool openLocalFile(const QString &path, OpenFailed failed = {}) override;
    // No task-bar overlay exists on these desktops.
    void showConnectionOverlay(bool connected) override;

    // Where the two files go, below the user's data home.
    static QString desktopEntryPath();
    static QString mimePackagePath();

private:
    QString m_opener;
};

#endif // XDGDESKTOPINTEGRATION_H
