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
    bool openLocalFile(const QString &path) override
    {
        openedFiles.append(path);
        return opens;
    }
    void showConnectionOverlay(bool connected) override { overlays.append(connected); }

    QList<Registration> registrations;
    QStringList openedFiles;
    QList<bool> overlays;
    // What openLocalFile answers.
    bool opens = true;
};

#endif // FAKEDESKTOPINTEGRATION_H
