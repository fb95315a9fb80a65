/*
 * Builds main windows that talk to the emulated scanner without long waits. The environment is
 * filled in first and passed to the window's constructor; the waits are shortened afterwards,
 * because they are set on the sensor, panel and collection machine of a finished window.
 */
#include "support_emulatorwindow.h"

#include "connectionwidget.h"
#include "mainwindow.h"
#include "safetycatprotocol.h"
#include "sensorrig.h"
#include "settingscollectionmachine.h"

MainWindowEnvironment emulatorWindowEnvironment(const QString &pluginsFolder,
                                                DesktopIntegration *desktop, DeviceWatcher *watcher,
                                                Prompts *prompts, PortListing ports)
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = pluginsFolder;
    environment.desktop = desktop;
    environment.deviceWatcher = watcher;
    // An empty listing is replaced by one that returns no pairs, so the window always has
    // something to call.
    environment.portListing = ports ? std::move(ports) : [] {
        return SerialPortPairs();
    };
    environment.prompts = prompts;
    environment.systemLocale = QStringLiteral("C");
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

void shortenEmulatorWaits(MainWindow &window)
{
    // Call this before connecting, so that the first connection already uses the short waits.
    window.sensor().setReplyTimeout(SensorRig::ReplyTimeoutMs);
    window.connectionPanel().setRetryPauses(20, 20);
    // The emulator answers at once: the pauses a real scanner is given
    // after a connection and after its measurement stops only add time.
    window.sensor().currentProtocol()->setVersionReadDelay(ShortPauseMs);
    window.collectionMachine()->setReadDelay(ShortPauseMs);
}

std::unique_ptr<MainWindow> makeEmulatorWindow(const MainWindowEnvironment &environment)
{
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, environment);
    shortenEmulatorWaits(*window);
    return window;
}
