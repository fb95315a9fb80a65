#ifndef FAKEDESKTOPINTEGRATION_H
#define FAKEDESKTOPINTEGRATION_H

#include "desktopintegration.h"

#include <QList>

// A desktop that only remembers what it was asked, for tests of its users.
class FakeDesktopIntegration : public DesktopIntegration
{
public:
    struct Registration
    {
        QString applicationName;
        QString program;
        QStringList suffixes;
    };

    void registerFileTypes(const QString &applicationName, const QString &program,
                           const QStringList &suffixes) override
    {
        registrations.append({applicationName, program, suffixes});
    }
    bool openLocalFile(const QString &path, OpenFailed failed = {}) override
    {
        openedFiles.append(path);
        if (opens && failed)
            pendingFailures.append(failed);
        return opens;
    }
    // The opener asked last ends, as xdg-open does: with exitCode 0 all went
    // well; any other code reports each waiting failure.
    void finishOpeners(int exitCode)
    {
        const QList<OpenFailed> waiting = pendingFailures;
        pendingFailures.clear();
        if (exitCode != 0) {
            for (const OpenFailed &failed : waiting)
                failed();
        }
    }
    void showConnectionOverlay(bool connected) override { overlays.append(connected); }

    QList<Registration> registrations;
    QStringList openedFiles;
    // The failure reports of the files asked for whose opener has not ended.
    QList<OpenFailed> pendingFailures;
    QList<bool> overlays;
    // What openLocalFile answers.
    bool opens = true;
};

#endif // FAKEDESKTOPINTEGRATION_H
