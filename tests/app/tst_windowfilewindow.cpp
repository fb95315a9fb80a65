// The window's file through the main window against the emulated scanner
// over loopback TCP: Save and the save question's Yes write the editor's
// content only into the file it came from or was last saved to, and reach
// any other file only through a name the user gives. The monitor page's
// save writes the scanner's settings to a file of its own and leaves the
// window's file and the edits alone; a read from the scanner leaves the
// window naming no file. A close asked for during a transmission is refused
// with its reason by every way, and the refusal does not outlast the
// transmission.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "fileareamanager.h"
#include "generalsetting.h"
#include "generalsettingwidget.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "projectfilecommands.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_projecthost.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVector>
#include <QtTest>

#include <memory>

namespace {

const QString SavedEdit = QStringLiteral("EditedKept8");
const QString QuittingText = QStringLiteral("The application is quitting.");
const QString RefusalText = QStringLiteral("A transmission is running.");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user name of the settings a project file holds; empty when it does
// not open.
QString userNameIn(const QString &path)
{
    FileAreaManager dispatcher;
    // The sets the dispatcher hands out are the reader's, once it is done.
    QVector<QPointer<SafetyData::SafetySensorSettings>> sets;
    QObject::connect(&dispatcher, &FileAreaManager::sensorSettingsChanged, &dispatcher,
                     [&sets](SafetyData::SafetySensorSettings *settings) { sets << settings; });
    ProjectUnsupportErrors flags;
    const bool opened = dispatcher.openFile(path, &flags);
    QString name;
    for (const QPointer<SafetyData::SafetySensorSettings> &settings : qAsConst(sets)) {
        if (settings && settings->generalSetting())
            name = settings->generalSetting()->userName();
        delete settings.data();
    }
    return opened ? name : QString();
}

QStringList promptKinds(const ScriptedPrompts &prompts)
{
    QStringList list;
    for (const PromptCall &call : prompts.calls)
        list << (call.kind == QLatin1String("question") || call.kind == QLatin1String("message")
                     ? call.text
                     : call.kind);
    return list;
}

} // namespace

class WindowFileWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void monitorSaveThenQuitClosesWithoutAsking();
    void keptEditsAfterMonitorSaveGoToANamedFile();
    void readAfterOpenLeavesTheFileAlone();
    void readOnEnteringConfigurationKeepsTheSavedEdit();
    void closeDuringTransmissionSaysWhy_data();
    void closeDuringTransmissionSaysWhy();
    void everyWayIntoASave_data();
    void everyWayIntoASave();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Connected, logged in to the configuration and edited on the area
    // step; the scanner goes and comes back: the window is connected on the
    // monitor page again, the edit kept.
    void keepEditThroughLoss(MainWindow &window);
    // Brings the window into the state a row names (see
    // everyWayIntoASave_data), with project as the file the edits came from.
    void reachState(MainWindow &window, const QString &state, const QString &project);
    // Takes the way into a save a row names; a question on the way is
    // answered Yes.
    void takeWay(MainWindow &window, const QString &way);
    // Quits by File › Quit; true when the window closed.
    bool quit(MainWindow &window);
    int page(MainWindow &window) const { return window.form()->stackedMode->currentIndex(); }
    QString told() const { return m_prompts->texts().join('\n'); }

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    quint16 m_port = 0;
};

void WindowFileWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void WindowFileWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
    m_port = m_rig->emulator.serverPort();
}

void WindowFileWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
}

std::unique_ptr<MainWindow> WindowFileWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    return window;
}

void WindowFileWindowTest::keepEditThroughLoss(MainWindow &window)
{
    QVERIFY(connectWindow(window, m_port));
    logInBySelector(window, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    edition->generalPage()->setUserName(SavedEdit);
    edition->generalPage()->setChangeState(true);
    ArrowProcessWidget *bar = edition->process();
    for (QPushButton *button : {bar->functionButton(), bar->areaButton()}) {
        button->click();
        QVERIFY(button->isChecked());
    }
    const int told = m_prompts->calls.size();
    m_rig->emulator.stopListening();
    m_rig->emulator.dropConnections();
    waitUntilToldOffline(window, *m_prompts, told);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_rig->emulator.listen(m_port));
    QVERIFY(connectWindow(window, m_port));
    QCOMPARE(page(window), int(ModeController::MonitorPage));
    QVERIFY(edition->isChanged());
}

bool WindowFileWindowTest::quit(MainWindow &window)
{
    window.form()->action_Quit->trigger();
    return SensorRig::waitFor([&] { return !window.isVisible(); }, TestProgram::WaitBoundMs);
}

// Found: the monitor page's save made the saved file the window's, and Quit
// then offered to write the editor's blank configuration over it.
void WindowFileWindowTest::monitorSaveThenQuitClosesWithoutAsking()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window, m_port));
    QCOMPARE(page(*window), int(ModeController::MonitorPage));
    const QString title = window->windowTitle();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("s4.kzp"));
    m_prompts->calls.clear();
    m_prompts->fileNames << saved;
    QVERIFY(window->form()->action_Save->isEnabled());
    window->form()->action_Save->trigger();
    QCOMPARE(promptKinds(*m_prompts), QStringList{QStringLiteral("save")});
    const QByteArray bytes = bytesOf(saved);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!userNameIn(saved).isEmpty());

    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes;
    QVERIFY2(quit(*window), qPrintable(told()));
    QCOMPARE(m_prompts->texts(), QStringList());
    QCOMPARE(bytesOf(saved), bytes);
    // The file holds the scanner's settings, not the editor's content: the
    // window never named it.
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->windowFilePath().isEmpty());
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
}

// Edits kept through a lost link, the scanner's settings saved from the
// monitor page, then Quit → Yes: the edits go to a file named for them.
void WindowFileWindowTest::keptEditsAfterMonitorSaveGoToANamedFile()
{
    const auto window = makeWindow();
    keepEditThroughLoss(*window);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir folder;
    const QString monitorFile = folder.filePath(QStringLiteral("monitor.kzp"));
    const QString named = folder.filePath(QStringLiteral("edits.kzp"));
    m_prompts->calls.clear();
    m_prompts->fileNames << monitorFile;
    window->form()->action_Save->trigger();
    QCOMPARE(promptKinds(*m_prompts), QStringList{QStringLiteral("save")});
    const QByteArray bytes = bytesOf(monitorFile);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(userNameIn(monitorFile) != SavedEdit);
    QVERIFY(window->editionPage()->isChanged());

    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes;
    m_prompts->fileNames << named;
    QVERIFY2(quit(*window), qPrintable(told()));
    QCOMPARE(promptKinds(*m_prompts), (QStringList{QuittingText, QStringLiteral("save")}));
    QCOMPARE(bytesOf(monitorFile), bytes);
    QCOMPARE(userNameIn(named), SavedEdit);
}

// Found: after a read from the scanner the window still named the opened
// project, and Save wrote the scanner's values into it.
void WindowFileWindowTest::readAfterOpenLeavesTheFileAlone()
{
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("p.kzp"));
    QVERIFY(writeConfiguration(project, QStringLiteral("Opened project"),
                               QStringLiteral("Opened area")));
    const QByteArray bytes = bytesOf(project);
    const auto window = makeWindow();
    m_prompts->fileNames << project;
    window->welcomeOpenTriggered();
    QCOMPARE(page(*window), int(ModeController::EditionPage));
    QCOMPARE(window->projectFiles()->currentProjectFile(), project);
    QVERIFY(window->windowTitle().contains(QStringLiteral("p.kzp")));

    // Connected, then the configuration entered without a read.
    QVERIFY(connectWindow(*window, m_port));
    logInBySelector(*window, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QCOMPARE(page(*window), int(ModeController::EditionPage));
    QCOMPARE(window->projectFiles()->currentProjectFile(), project);
    m_prompts->calls.clear();
    emit edition->readFromSensorTriggered();
    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     const SensorEditionWidget::AreaList areas = edition->localAreas();
                     // The scanner's first area carries its comment in.
                     return areas.size() > 1 && areas.at(1)->comment() == "Default area"
                            && window->progressBox().isHidden()
                            && !window->collectionMachine()->isRunning();
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(told()));
    QVERIFY(edition->generalPage()->userName() != QStringLiteral("Opened project"));

    // Save asks for a name; cancelled, nothing is written.
    m_prompts->calls.clear();
    QVERIFY(window->form()->action_Save->isEnabled());
    window->form()->action_Save->trigger();
    QCOMPARE(userNameIn(project), QStringLiteral("Opened project"));
    QCOMPARE(bytesOf(project), bytes);
    QCOMPARE(promptKinds(*m_prompts), QStringList{QStringLiteral("save")});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"p.kzp"});
    // No file holds what the editor shows.
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
    QVERIFY(window->windowFilePath().isEmpty());
    QVERIFY2(!window->windowTitle().contains(QStringLiteral("p.kzp")),
             qPrintable(window->windowTitle()));
}

// Found: an edit saved by Yes before the read on entering the configuration
// was overwritten by the next Save with the scanner's values.
void WindowFileWindowTest::readOnEnteringConfigurationKeepsTheSavedEdit()
{
    const auto window = makeWindow();
    keepEditThroughLoss(*window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept8.kzp"));
    m_prompts->calls.clear();
    // Yes to reading, Yes to saving the edit first.
    m_prompts->answers << QMessageBox::Yes << QMessageBox::Yes;
    m_prompts->fileNames << kept;
    LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(SensorRig::waitFor([&] { return window->sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([&] { return !edition->isEditionMachineRunning(); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(SensorRig::waitFor([&] { return window->progressBox().isHidden(); }));
    QCOMPARE(page(*window), int(ModeController::EditionPage));
    QCOMPARE(userNameIn(kept), SavedEdit);
    const QByteArray bytes = bytesOf(kept);
    QVERIFY(edition->generalPage()->userName() != SavedEdit);

    // Save asks for a name (cancelled); so does Quit → Yes, and the window
    // stays open.
    m_prompts->calls.clear();
    window->form()->action_Save->trigger();
    QCOMPARE(userNameIn(kept), SavedEdit);
    QCOMPARE(bytesOf(kept), bytes);
    QCOMPARE(promptKinds(*m_prompts), QStringList{QStringLiteral("save")});
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes;
    window->form()->action_Quit->trigger();
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(userNameIn(kept), SavedEdit);
    QCOMPARE(bytesOf(kept), bytes);
    QCOMPARE(promptKinds(*m_prompts), (QStringList{QuittingText, QStringLiteral("save")}));
    QVERIFY(window->isVisible());
    // The read filled the editor: no file holds what it shows.
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
    QVERIFY2(!window->windowTitle().contains(QStringLiteral("kept8")),
             qPrintable(window->windowTitle()));
}

void WindowFileWindowTest::closeDuringTransmissionSaysWhy_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+Q, File › Quit greyed") << "ctrl+q";
    QTest::newRow("the close button") << "close";
}

// Found: Ctrl+Q said nothing during a Transmit, and the box the close button
// brought stayed over the transmission's result.
void WindowFileWindowTest::closeDuringTransmissionSaysWhy()
{
    QFETCH(QString, way);
    const auto window = makeWindow();
    reachTransmitStep(*window, m_port, *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    // The refusal is read until something closes it; every other box is
    // answered at once.
    m_prompts->readingMs = TestProgram::WaitBoundMs;
    m_prompts->readUntil = [](const PromptCall &call) {
        return call.text != RefusalText;
    };
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return window->transmitLock().isHeld(); }));
    QVERIFY(!window->form()->action_Quit->isEnabled());
    m_prompts->calls.clear();
    if (way == QLatin1String("ctrl+q")) {
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    } else {
        QVERIFY(!window->close());
    }
    QVERIFY2(
        SensorRig::waitFor([&] { return succeeded.count() > 0; }, TestProgram::ExchangeBoundMs),
        qPrintable(told()));
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY2(m_prompts->texts().contains(RefusalText), qPrintable(told()));
    const PromptCall refusal = m_prompts->calls.at(m_prompts->texts().indexOf(RefusalText));
    // Closed by the transmission's end, not by the reader.
    QVERIFY(refusal.cancelled);
    QVERIFY(!refusal.readToTheEnd);
    QCOMPARE(m_prompts->openCount(), 0);
    QVERIFY2(m_prompts->texts().indexOf(QStringLiteral("Transmission succeeded."))
                 > m_prompts->texts().indexOf(RefusalText),
             qPrintable(told()));
    QVERIFY(window->isVisible());
}

void WindowFileWindowTest::reachState(MainWindow &window, const QString &state,
                                      const QString &project)
{
    const bool opened = !state.startsWith(QLatin1String("new"));
    if (opened) {
        m_prompts->fileNames << project;
        window.welcomeOpenTriggered();
    } else {
        window.welcomeNewTriggered();
    }
    QCOMPARE(page(window), int(ModeController::EditionPage));
    if (state.contains(QLatin1String("read"))) {
        // Connected into the configuration, then the Read from sensor step.
        QVERIFY(connectWindow(window, m_port));
        logInBySelector(window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
        SensorEditionWidget *edition = window.editionPage();
        emit edition->readFromSensorTriggered();
        QVERIFY(SensorRig::waitFor(
            [&] {
                const SensorEditionWidget::AreaList areas = edition->localAreas();
                return areas.size() > 1 && areas.at(1)->comment() == "Default area"
                       && window.progressBox().isHidden()
                       && !window.collectionMachine()->isRunning();
            },
            TestProgram::ExchangeBoundMs));
    } else {
        SensorEditionWidget *edition = window.editionPage();
        edition->generalPage()->setUserName(SavedEdit);
        edition->generalPage()->setChangeState(true);
    }
    if (state.contains(QLatin1String("monitor page"))) {
        // Connected when a read came before: the scanner's settings saved
        // from the monitor page into a file of their own first.
        m_prompts->answers << QMessageBox::No;
        window.modeSelector()->setMonitorChecked(true, false);
        QCOMPARE(page(window), int(ModeController::MonitorPage));
        if (window.sensor().isConnected()) {
            QVERIFY(SensorRig::waitFor([&] { return window.sensor().isMeasuring(); },
                                       TestProgram::ExchangeBoundMs));
            m_prompts->fileNames << QFileInfo(project).absolutePath() + "/monitor.kzp";
            window.form()->action_Save->trigger();
            QVERIFY(QFileInfo::exists(QFileInfo(project).absolutePath() + "/monitor.kzp"));
        }
    }
    if (state.contains(QLatin1String("welcome page")))
        window.switchToWelcomeWindow();
    QVERIFY(window.editionPage()->isChanged());
}

void WindowFileWindowTest::takeWay(MainWindow &window, const QString &way)
{
    Ui::MainWindow *form = window.form();
    QAction *action = nullptr;
    if (way == QLatin1String("tool bar")) {
        QVERIFY(form->action_Save->isEnabled());
        auto *button = qobject_cast<QAbstractButton *>(
            form->managementToolBar->widgetForAction(form->action_Save));
        QVERIFY(button);
        button->click();
        return;
    }
    if (way == QLatin1String("Ctrl+S")) {
        QVERIFY(form->action_Save->isEnabled());
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        return;
    }
    if (way == QStringLiteral("File › Save"))
        action = form->action_Save;
    else if (way == QLatin1String("Save As"))
        action = form->actionSave_As;
    if (action) {
        QVERIFY(action->isEnabled());
        action->trigger();
        return;
    }
    m_prompts->answers << QMessageBox::Yes;
    if (way == QLatin1String("Quit")) {
        QVERIFY(form->action_Quit->isEnabled());
        form->action_Quit->trigger();
    } else if (way == QLatin1String("welcome Quit")) {
        window.welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
    } else if (way == QLatin1String("New")) {
        QVERIFY(form->action_New->isEnabled());
        form->action_New->trigger();
    } else if (way == QLatin1String("Open")) {
        QVERIFY(form->action_Open->isEnabled());
        form->action_Open->trigger();
    } else if (way == QLatin1String("mode switch")) {
        window.modeSelector()->setMonitorChecked(true, false);
    } else if (way == QLatin1String("Read from sensor")) {
        emit window.editionPage()->readFromSensorTriggered();
    } else {
        QFAIL(qPrintable(way));
    }
}

void WindowFileWindowTest::everyWayIntoASave_data()
{
    // Where the window stands, the way into a save, and where the edits
    // may go: "the window's file" (written without a dialog) or "a name"
    // (the dialog is asked for and cancelled: nothing is written and what
    // asked does not go on).
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("target");
    const QString held = QStringLiteral("the window's file");
    const QString name = QStringLiteral("a name");
    const QStringList saves{"tool bar", "File › Save", "Ctrl+S"};
    const QStringList questions{"Quit", "New", "Open", "mode switch", "Read from sensor"};
    const auto add = [](const QString &state, const QString &way, const QString &target) {
        QTest::newRow(qPrintable(state + ", " + way)) << state << way << target;
    };
    // Offline: an opened project edited, and a new configuration edited.
    for (const QString &way : saves + questions) {
        add("opened, edited", way, held);
        add("new, edited", way, name);
    }
    add("opened, edited", "Save As", name);
    for (const QString &way : QStringList{"File › Save", "Ctrl+S", "Quit", "welcome Quit"}) {
        add("opened, edited, welcome page", way, held);
        add("new, edited, welcome page", way, name);
    }
    for (const QString &way : QStringList{"File › Save", "Quit"})
        add("opened, edited, monitor page", way, held);
    // Connected: what a read from the scanner brought in is in no file;
    // on the monitor page Save writes the scanner's settings, to a name.
    for (const QString &way : QStringList{"File › Save", "Ctrl+S", "Save As", "Quit", "New",
                                          "mode switch", "Read from sensor"})
        add("opened, read", way, name);
    for (const QString &way : QStringList{"File › Save", "Save As", "Quit"})
        add("opened, read, monitor page", way, name);
}

void WindowFileWindowTest::everyWayIntoASave()
{
    QFETCH(QString, state);
    QFETCH(QString, way);
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("p.kzp"));
    QVERIFY(writeConfiguration(project, QStringLiteral("Opened project"),
                               QStringLiteral("Opened area")));
    const auto window = makeWindow();
    reachState(*window, state, project);
    if (QTest::currentTestFailed())
        return;
    QMap<QString, QByteArray> before;
    for (const QString &file : QDir(folder.path()).entryList(QDir::Files))
        before.insert(file, bytesOf(folder.filePath(file)));
    const int pageBefore = page(*window);
    m_prompts->calls.clear();
    takeWay(*window, way);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TestProgram::processQueuedCalls());
    const QStringList asked = promptKinds(*m_prompts);
    if (target == QLatin1String("a name")) {
        QVERIFY2(asked.endsWith(QStringLiteral("save")), qPrintable(asked.join('|')));
        QCOMPARE(asked.count(QStringLiteral("save")), 1);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(bytesOf(folder.filePath(it.key())) == it.value(), qPrintable(it.key()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before.keys());
        // What asked did not go on: the window, its page and the edits stay.
        QVERIFY(window->isVisible());
        QCOMPARE(page(*window), pageBefore);
        QVERIFY(window->editionPage()->isChanged());
    } else {
        QVERIFY2(!asked.contains(QStringLiteral("save")), qPrintable(asked.join('|')));
        QCOMPARE(userNameIn(project), SavedEdit);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before.keys());
    }
}

ZW_TEST_MAIN(WindowFileWindowTest)
#include "tst_windowfilewindow.moc"
