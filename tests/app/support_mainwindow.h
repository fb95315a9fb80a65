#ifndef SUPPORT_MAINWINDOW_H
#define SUPPORT_MAINWINDOW_H

#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "mainwindowenvironment.h"
#include "portlisting.h"
#include "scriptedprompts.h"
#include "support_rowwindow.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class SplashScreen;

namespace MainWindowSupport {

// A profile of the default model with two firmware versions whose setting
// models tell each other apart.
QByteArray twoVersionProfile();

} // namespace MainWindowSupport

// The main window built offscreen, shared by the main window's test classes:
// the two-version scanner profile lasts the class; each test starts without
// settings, with one serial port listed, a fresh desktop and prompts
// answered by script.
class MainWindowFixture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these for each class built on the fixture.
    void initTestCase() { setUpClass(); }
    void cleanupTestCase() { tearDownClass(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

protected:
    // The application's identity and the scanner profile the window loads.
    void setUpClass();
    void tearDownClass();
    // No settings file, the class's profile folder, one serial port, a fresh
    // desktop and fresh prompts.
    void setUpTest();
    void tearDownTest();

    MainWindowEnvironment environment();
    std::unique_ptr<MainWindow> makeWindow(SplashScreen *splash = nullptr);
    // The window the rows of one function share; the installed prompts
    // answer it.
    MainWindow &rowWindow();

    QTemporaryDir m_plugins;
    QTemporaryDir m_emptyPlugins;
    QString m_pluginsFolder;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    SerialPortPairs m_ports;
    int m_portListings = 0;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    RowWindow m_rowWindow;
};

#endif // SUPPORT_MAINWINDOW_H
