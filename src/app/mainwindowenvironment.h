#ifndef MAINWINDOWENVIRONMENT_H
#define MAINWINDOWENVIRONMENT_H

#include "portlisting.h"

#include <QString>
#include <QStringList>

class DesktopIntegration;
class DeviceWatcher;
class Prompts;

// What the main window takes from the system it runs on. A default-built
// environment is the real one; tests replace single pieces.
struct MainWindowEnvironment
{
    MainWindowEnvironment();

    // The folder of the sensor profiles ("plugins" beside the executable).
    QString pluginsFolder;
    // The desktop that learns the file types and opens local files; not
    // owned. Null: the freedesktop.org integration of the window's own.
    DesktopIntegration *desktop = nullptr;
    // Reports changes of the machine's serial devices; not owned. Null: a
    // polling watcher of the window's own over portListing.
    DeviceWatcher *deviceWatcher = nullptr;
    // The present serial ports, for the connection panel and the watcher.
    PortListing portListing;
    // The message boxes and file dialogs; not owned. Null: the installed
    // prompts.
    Prompts *prompts = nullptr;
    // The locale name the language falls back on when none is stored.
    QString systemLocale;
    // The program's arguments, its own name first.
    QStringList arguments;
    // The program's folder: the help documents and the templates lie there.
    QString applicationFolder;
};

#endif // MAINWINDOWENVIRONMENT_H
