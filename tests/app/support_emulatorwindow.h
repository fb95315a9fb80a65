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

// The pause before the version read after a connection and before the
// configuration read after the measurement stopped, for the emulator.
constexpr int ShortPauseMs = 20;

// The question asked before every transmission.
const QString TransmitQuestion = QStringLiteral("Transmission will be started.");

// Short reply time-outs and retry pauses, so a silent or refusing emulator
// ends its waits quickly, and short pauses before reads.
void shortenEmulatorWaits(MainWindow &window);

// A main window with shortenEmulatorWaits applied.
std::unique_ptr<MainWindow> makeEmulatorWindow(const MainWindowEnvironment &environment);

#endif // SUPPORT_EMULATORWINDOW_H
