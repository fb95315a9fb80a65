#ifndef SUPPORT_EMULATORWINDOW_H
#define SUPPORT_EMULATORWINDOW_H

#include "mainwindowenvironment.h"

#include <memory>

class DesktopIntegration;
class DeviceWatcher;
class MainWindow;
class Prompts;

// The environment of a main window that talks to the emulated scanner: the
// given profiles folder and fakes, no serial ports unless a listing is
// given, the C locale and the program's own name as its only argument.
MainWindowEnvironment emulatorWindowEnvironment(const QString &pluginsFolder,
                                                DesktopIntegration *desktop, DeviceWatcher *watcher,
                                                Prompts *prompts,
                                                PortListing ports = PortListing());

// A main window with short reply time-outs and retry pauses, so a silent or
// refusing emulator ends its waits quickly.
std::unique_ptr<MainWindow> makeEmulatorWindow(const MainWindowEnvironment &environment);

#endif // SUPPORT_EMULATORWINDOW_H
