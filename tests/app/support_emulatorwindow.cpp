#include "support_emulatorwindow.h"

#include "connectionwidget.h"
#include "mainwindow.h"
#include "sensorrig.h"

MainWindowEnvironment emulatorWindowEnvironment(const QString &pluginsFolder,
                                                DesktopIntegration *desktop, DeviceWatcher *watcher,
                                                Prompts *prompts, PortListing ports)
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = pluginsFolder;
    environment.desktop = desktop;
    environment.deviceWatcher = watcher;
    environment.portListing = ports ? std::move(ports) : [] {
        return SerialPortPairs();
    };
    environment.prompts = prompts;
    environment.systemLocale = QStringLiteral("C");
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

std::unique_ptr<MainWindow> makeEmulatorWindow(const MainWindowEnvironment &environment)
{
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, environment);
    window->sensor().setReplyTimeout(SensorRig::ReplyTimeoutMs);
    window->connectionPanel().setRetryPauses(20, 20);
    return window;
}
