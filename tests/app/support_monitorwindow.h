#ifndef SUPPORT_MONITORWINDOW_H
#define SUPPORT_MONITORWINDOW_H

#include "testprogram.h"

#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FunctionModel;
class MainWindow;
class SensorMonitorWidget;

namespace MonitorWindowSupport {

// The text of the I/O panel's label of that name; empty without one.
QString panelText(SensorMonitorWidget &page, const char *name);

// Whether the live scan draws a path of some extent.
bool scanDrawn(SensorMonitorWidget &page);

// Whether the plot area shows the contamination icon.
bool contaminationShown(SensorMonitorWidget &page);

// The value shown for the row of the function tree at that path of row
// names from the top ({"Reference monitor"}, {"Sensing", "Area input delay"},
// {"Response time", "Protection1", "OFF delay"}); every row of a matching
// name is tried at each level. "<no row a/b/c>" when there is none.
QString functionValue(FunctionModel &model, const QStringList &path);

// The rows under the function tree's last row, the response times.
int responseTimeRows(FunctionModel &model);

// The records of a log that carry ranges.
int recordsWithRanges(const QString &fileName);

// Whether a busy window (a progress box: the reconnect's, a recorder's) is
// on screen.
bool busyWindowShown();

// Watches the live view while a box is read: once the box is open the
// scanner reports area 3 (number 2), which the page must follow; the link
// must stay up and no busy window show.
struct LiveViewUnderBox
{
    static constexpr int ScansUnderBox = 20;
    int repliesAtBox = -1;
    bool linkDown = false;
    bool busy = false;
    bool followed = false;

    // Keeps the prompts' boxes open while the live view is watched, and
    // answers a box once the page has followed the new area and 20 scans
    // were answered under it; the reading time is only the bound.
    void attach(ScriptedPrompts &prompts, MainWindow &window, MeasurementScript &script);
    // What went wrong under the box; empty when the live view went on: the
    // box was read, at least 20 scans were answered meanwhile, the page
    // followed the new area, the link stayed and nothing busy showed.
    QString fault(const MeasurementScript &script) const;
};

} // namespace MonitorWindowSupport

// The main window against the emulated scanner over loopback TCP, paced
// like a real scanner (each measurement answered 30 ms late), shared by the
// monitor page's test classes: the scanner profile and a folder for logs
// last the class; each test starts without settings, with prompts answered
// by script and a scanner of its own.
class MonitorWindowFixture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these for each class built on the fixture.
    void initTestCase() { setUpClass(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

protected:
    // The application's identity and the scanner profile the window loads.
    void setUpClass();
    // No settings file, two connection retries, fresh prompts and scanner.
    void setUpTest();
    void tearDownTest();

    // Removes the settings file and allows two connection retries.
    static void startWithoutSettings();
    std::unique_ptr<MainWindow> makeWindow();
    // Waits until the scanner has answered `count` more measurement requests.
    bool waitForReplies(int count);
    // Connects to the scanner and waits until the monitor mode is chosen and
    // the monitor page has built its content.
    bool connectToScanner(MainWindow &window);
    // Connects from the welcome page and waits until the monitor page shows
    // scans and the Report button is offered.
    bool connectAndMonitor(MainWindow &window);

    QTemporaryDir m_plugins;
    QTemporaryDir m_logs;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
};

#endif // SUPPORT_MONITORWINDOW_H
