#ifndef SUPPORT_TRANSMITSCENE_H
#define SUPPORT_TRANSMITSCENE_H

#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "portlisting.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_rowwindow.h"

#include <QPointer>
#include <QString>

#include <memory>

class MainWindow;

// What the transmission window tests share: an emulated scanner holding the
// example configuration without encoder input (the pages keep muting only
// without it, and the muting zones are written only with muting on), the
// scripted prompts, and one window for all rows of a test function, at the
// Transmit step with the scanner's configuration read into its pages once.
class TransmitScene
{
public:
    // From the test's init(): false when the scanner could not be loaded.
    bool start();
    // In place of start(): the scanner is also served on a pty, whose path
    // is ptyPath; false when it could not be loaded or no pty was had.
    bool startWithPty();
    // From the test's cleanup().
    void stop();

    // The test function's window with the given sealed profiles.
    MainWindow &window(const QString &pluginsFolder);
    // A shown window of the test's own with the given sealed profiles and
    // short waits, whose listing of the machine's serial ports is ports.
    std::unique_ptr<MainWindow> shownWindow(const QString &pluginsFolder, PortListing ports);
    // Brings the window to the Transmit step; the first time also reads the
    // scanner's configuration into its pages. Fails the test when it cannot.
    void reachTransmitStep(MainWindow &window);

    FakeDesktopIntegration desktop;
    FakeDeviceWatcher watcher;
    RowWindow rowWindow;
    std::unique_ptr<ScriptedPrompts> prompts;
    QString ptyPath;
    std::unique_ptr<SourceConfiguration> source;
    std::unique_ptr<SensorRig> rig;

private:
    // The window whose pages hold the scanner's configuration.
    QPointer<MainWindow> m_readInto;
};

#endif // SUPPORT_TRANSMITSCENE_H
