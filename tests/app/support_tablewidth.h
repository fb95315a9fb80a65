#ifndef SUPPORT_TABLEWIDTH_H
#define SUPPORT_TABLEWIDTH_H

#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"

#include <QObject>
#include <QString>

#include <memory>

class MainWindow;
class QWidget;
class ScriptedPrompts;

// The room a cell's text keeps on each side, as the item views' style
// gives it, and the grid line.
int cellRoom(const QWidget *table);

// The rows of the table width classes: each language's locale and
// language, on the Confirm step and in report mode, with the translated
// "ON" of the delays the region rows show.
void addTableWidthRows();

// Runs the running test function's row in a process whose locale is the
// language's; true when this process is that one and runs the row itself.
// The child's pass is looked for under the test's class name.
bool runsRowHere(const QObject &test, const QString &locale);

// What the table width classes hold for each row: the fakes and the
// prompts a main window is built with, the settings cleared.
class TableWidthFixture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these for a class that does not declare its own.
    void initTestCase();
    void init();
    void cleanup();

protected:
    TableWidthFixture();
    ~TableWidthFixture() override;

    // For the init() and cleanup() of a class that declares its own.
    void startRow();
    void endRow();

    // A main window on the emulator with the profiles of pluginsFolder, in
    // the language ("ja_JP", …), shown at 1280 × 800; fails the running test
    // when it does not show.
    std::unique_ptr<MainWindow> showWindow(const QString &pluginsFolder, const QString &language);
    // Connects the window to the scanner at port and brings it to the page
    // ("confirm": the Confirm step, the scanner read in edition mode;
    // "report": report mode on its page of reportPageIndex); fails the
    // running test when it does not get there.
    void reachPage(MainWindow &window, quint16 port, const QString &page, int reportPageIndex);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

#endif // SUPPORT_TABLEWIDTH_H
