// The user's work in the main window against the emulated scanner over
// loopback TCP. Edits kept through a lost link are asked about before the
// read on entering the configuration from a reconnect replaces them, and can
// be saved from the monitor page they come back to; at the start, after an
// FoE save, a transmission or a lost link, Quit and Ctrl+Q close the window on
// every page (the start page included), connected or not, asking where edits
// are kept; loading the FoE files of a folder leaves
// no earlier project file in the title.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "filetransmitwidget.h"
#include "foedevicetext.h"
#include "generalsettingwidget.h"
#include "inputhold.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "projectfilecommands.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"
#include "welcomewindowwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

const QString ReadOverEdit = QStringLiteral("Kept for the question");
const QString KeptSaveQuestion = QStringLiteral("Do you want to save your changes?");
const QString QuitQuestion = QStringLiteral("The application is quitting.");

} // namespace

class KeptWorkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readOnEnteringConfigurationAsksFirst_data();
    void readOnEnteringConfigurationAsksFirst();
    void keptEditsSavedFromTheMonitorPage();
    void quitClosesOnEveryPage_data();
    void quitClosesOnEveryPage();
    void foeLoadNamesNoEarlierProject();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Connected, logged in to the configuration and edited.
    void editConnected(MainWindow &window);
    // The scanner goes; waits until the window has told the loss and holds
    // no link.
    void loseLink(MainWindow &window);
    // Back from the welcome page, connected into the monitor page.
    void reconnect(MainWindow &window);
    // Offline: a new configuration walked to the Transmit step and saved as
    // the FoE pair into folder; the window is back on the welcome page.
    void saveFoe(MainWindow &window, const QString &folder);
    // A project file holding the scanner's configuration (zones in its
    // areas), written once through a window and shared by the tests.
    QString zonedProject();
    // Offline: the zoned project opened and walked to the Transmit step,
    // which shows the FoE page.
    void reachFoeStep(MainWindow &window);
    // The configuration page entered from the start page and walked to the
    // Transmit step, connected there (asking nothing), then the monitor page
    // chosen: the Transmit step stays checked.
    void connectInConfiguration(MainWindow &window);
    // A transmission to the scanner that succeeds; the scanner restarts and
    // the link ends.
    void transmit(MainWindow &window);
    int page(MainWindow &window) const { return window.form()->stackedMode->currentIndex(); }

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    quint16 m_port = 0;
    bool m_listening = false;
    QTemporaryDir m_shared;
};

void KeptWorkWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void KeptWorkWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
    m_port = m_rig->emulator.serverPort();
    m_listening = true;
}

void KeptWorkWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
}

std::unique_ptr<MainWindow> KeptWorkWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    return window;
}

void KeptWorkWindowTest::editConnected(MainWindow &window)
{
    QVERIFY(connectWindow(window, m_port));
    logInBySelector(window, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    edition->generalPage()->setUserName(ReadOverEdit);
    edition->generalPage()->setChangeState(true);
    QVERIFY(edition->isChanged());
    // Lost on the area step, the window goes back to the welcome page.
    ArrowProcessWidget *bar = edition->process();
    for (QPushButton *button : {bar->functionButton(), bar->areaButton()}) {
        button->click();
        QVERIFY(button->isChecked());
    }
}

void KeptWorkWindowTest::loseLink(MainWindow &window)
{
    const int told = m_prompts->calls.size();
    m_rig->emulator.stopListening();
    m_listening = false;
    m_rig->emulator.dropConnections();
    waitUntilToldOffline(window, *m_prompts, told);
}

void KeptWorkWindowTest::reconnect(MainWindow &window)
{
    if (!std::exchange(m_listening, true))
        QVERIFY(m_rig->emulator.listen(m_port));
    QVERIFY(connectWindow(window, m_port));
    QCOMPARE(page(window), int(ModeController::MonitorPage));
}

QString KeptWorkWindowTest::zonedProject()
{
    const QString path = m_shared.filePath(QStringLiteral("zoned.kzp"));
    if (QFileInfo::exists(path))
        return path;
    const auto window = makeWindow();
    reachTransmitStep(*window, m_port, *m_prompts, true);
    m_prompts->fileNames << path;
    window->form()->actionSave_As->trigger();
    m_prompts->calls.clear();
    return QFileInfo(path).size() > 0 ? path : QString();
}

void KeptWorkWindowTest::reachFoeStep(MainWindow &window)
{
    const QString project = zonedProject();
    QVERIFY(!project.isEmpty());
    m_prompts->fileNames << project;
    window.welcomeOpenTriggered();
    SensorEditionWidget *edition = window.editionPage();
    QCOMPARE(page(window), int(ModeController::EditionPage));
    ArrowProcessWidget *bar = edition->process();
    for (QPushButton *button :
         {bar->functionButton(), bar->areaButton(), bar->detailedButton(), bar->confirmButton()}) {
        button->click();
        QVERIFY2(button->isChecked(),
                 qPrintable(button->objectName() + ": " + m_prompts->texts().join('\n')));
    }
    ConfirmWidget *confirm = edition->confirmPage();
    confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
    confirm->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QVERIFY(bar->transmitButton()->isEnabled());
    // Areas not looked at on Confirm: the save is asked for.
    m_prompts->answers << QMessageBox::Yes;
    bar->transmitButton()->click();
    QVERIFY2(edition->isTransmitStepChecked(), qPrintable(m_prompts->texts().join('\n')));
}

void KeptWorkWindowTest::saveFoe(MainWindow &window, const QString &folder)
{
    reachFoeStep(window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    FileTransmitWidget *foe = edition->transmitPage()->filePage();
    QApplication::clipboard()->setText(FoeDeviceText::clipboardText({{"V1234567", "12345678"}}));
    foe->pasteFromClipBoard();
    m_prompts->calls.clear();
    m_prompts->fileNames << folder;
    foe->saveSDCardInfo();
    QCOMPARE(m_prompts->texts().value(m_prompts->calls.size() - 1),
             QStringLiteral("Transmission succeeded."));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/foe_config.kzf")));
    QCOMPARE(page(window), int(ModeController::WelcomePage));
}

void KeptWorkWindowTest::connectInConfiguration(MainWindow &window)
{
    reachFoeStep(window);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page(window), int(ModeController::EditionPage));
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_port);
    SensorEditionWidget *edition = window.editionPage();
    QVERIFY(SensorRig::waitFor(
        [&] {
            return window.sensor().isConnected() && !window.connectionPanel().isConnecting()
                   && !edition->isEditionMachineRunning();
        },
        TestProgram::ExchangeBoundMs));
    window.modeSelector()->setMonitorChecked(true, false);
    QVERIFY(SensorRig::waitFor([&] { return window.sensor().isMeasuring(); },
                               TestProgram::ExchangeBoundMs));
    QCOMPARE(page(window), int(ModeController::MonitorPage));
    // The step stays checked behind the other pages.
    QVERIFY(edition->isTransmitStepChecked());
}

void KeptWorkWindowTest::transmit(MainWindow &window)
{
    reachTransmitStep(window, m_port, *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(
        SensorRig::waitFor([&] { return succeeded.count() > 0; }, TestProgram::ExchangeBoundMs));
    QVERIFY(SensorRig::waitFor(
        [&] { return !window.sensor().connection() && !window.connectionPanel().isConnecting(); },
        TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(page(window), int(ModeController::WelcomePage));
}

void KeptWorkWindowTest::readOnEnteringConfigurationAsksFirst_data()
{
    // The answer to the save question that follows Yes to the read.
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel: the edit kept, nothing read") << int(QMessageBox::Cancel);
    QTest::newRow("No: the read replaces the edit") << int(QMessageBox::No);
    QTest::newRow("Yes: saved, then read") << int(QMessageBox::Yes);
}

void KeptWorkWindowTest::readOnEnteringConfigurationAsksFirst()
{
    QFETCH(int, answer);
    const auto window = makeWindow();
    editConnected(*window);
    loseLink(*window);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page(*window), int(ModeController::WelcomePage));
    reconnect(*window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(edition->isChanged());

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("kept.kzp"));
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes << QMessageBox::StandardButton(answer);
    if (answer == QMessageBox::Yes)
        m_prompts->fileNames << saved;
    LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    // As the mode selector's button does.
    window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(SensorRig::waitFor([&] { return window->sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([&] { return !edition->isEditionMachineRunning(); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(SensorRig::waitFor([&] { return window->progressBox().isHidden(); }));
    QCOMPARE(page(*window), int(ModeController::EditionPage));

    // The read question, then the save question before anything is read.
    QVERIFY2(m_prompts->calls.size() >= 2, qPrintable(m_prompts->texts().join('\n')));
    QCOMPARE(m_prompts->calls.at(0).informativeText,
             QStringLiteral("Do you want to read settings from sensor?"));
    const PromptCall &asked = m_prompts->calls.at(1);
    QCOMPARE(asked.text, QStringLiteral("The application is reading settings from sensor."));
    QCOMPARE(asked.informativeText, KeptSaveQuestion);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(asked.defaultButton, QMessageBox::Cancel);

    const QString shown = edition->generalPage()->userName();
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(shown, ReadOverEdit);
        QVERIFY(edition->isChanged());
    } else {
        QVERIFY2(shown != ReadOverEdit, qPrintable(shown));
    }
    if (answer == QMessageBox::Yes) {
        // The read replaced what was saved: the window names no file now.
        QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
        QVERIFY(QFileInfo(saved).size() > 0);
        // What was saved is the edit: opening the file brings it back.
        m_prompts->answers << QMessageBox::No;
        QVERIFY(window->projectFiles()->openProjectFile(saved));
        QCOMPARE(edition->generalPage()->userName(), ReadOverEdit);
    }
}

void KeptWorkWindowTest::keptEditsSavedFromTheMonitorPage()
{
    const auto window = makeWindow();
    editConnected(*window);
    loseLink(*window);
    reconnect(*window);
    if (QTest::currentTestFailed())
        return;
    Ui::MainWindow *form = window->form();
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(form->action_Save->isEnabled());
    QVERIFY(form->actionSave_As->isEnabled());

    // The second loss leaves the window offline on the monitor page.
    loseLink(*window);
    if (QTest::currentTestFailed())
        return;
    const int shown = page(*window);
    QCOMPARE(shown, int(ModeController::MonitorPage));
    QVERIFY(edition->isChanged());
    QVERIFY(form->menu_File->isEnabled());
    QVERIFY(form->action_Save->isEnabled());
    QVERIFY(form->actionSave_As->isEnabled());
    QVERIFY(form->action_Quit->isEnabled());

    // Save As writes the edits, then the File menu is as the page allows.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("from monitor.kzp"));
    m_prompts->calls.clear();
    m_prompts->fileNames << path;
    form->actionSave_As->trigger();
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(!edition->isChanged());
    QCOMPARE(page(*window), shown);
    QVERIFY(!form->action_Save->isEnabled());
    QVERIFY(!form->actionSave_As->isEnabled());
    window->welcomeNewTriggered();
    QVERIFY(edition->generalPage()->userName() != ReadOverEdit);
    QVERIFY(window->projectFiles()->openProjectFile(path));
    QCOMPARE(edition->generalPage()->userName(), ReadOverEdit);
}

void KeptWorkWindowTest::quitClosesOnEveryPage_data()
{
    // What was done first, the page Quit is chosen on, whether an edit is
    // kept (then the question comes and No lets the window close) and how
    // Quit is chosen.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("shortcut");
    const struct
    {
        const char *name;
        int page;
    } pages[] = {
        {"welcome", ModeController::WelcomePage},
        {"configuration offline", ModeController::EditionPage},
        {"monitor connected", ModeController::MonitorPage},
        {"report connected", ModeController::ReportPage},
    };
    for (const char *before : {"FoE save", "transmission"}) {
        for (const auto &shown : pages) {
            // The start page has its own Quit button (chosen for "Quit"); its
            // File menu is closed, but Ctrl+Q works there.
            for (const bool shortcut : {false, true}) {
                QTest::addRow("%s, %s, %s", before, shown.name, shortcut ? "Ctrl+Q" : "Quit")
                    << before << shown.page << false << shortcut;
            }
        }
    }
    QTest::newRow("plain start, welcome, Ctrl+Q")
        << "plain start" << int(ModeController::WelcomePage) << false << true;
    // The edit made connected is kept through the loss; the page is the
    // welcome page.
    QTest::newRow("lost link, welcome, edit kept, Ctrl+Q")
        << "lost link" << int(ModeController::WelcomePage) << true << true;
    QTest::newRow("lost link, welcome, edit kept, Quit")
        << "lost link" << int(ModeController::WelcomePage) << true << false;
    // Connected from the configuration page the FoE save was made from.
    QTest::newRow("FoE save, connected in the configuration, monitor, Quit")
        << "FoE save, configuration" << int(ModeController::MonitorPage) << false << false;
    QTest::newRow("FoE save, connected in the configuration, report, Ctrl+Q")
        << "FoE save, configuration" << int(ModeController::ReportPage) << false << true;
    QTest::newRow("FoE save, monitor connected, edit kept, Quit")
        << "FoE save" << int(ModeController::MonitorPage) << true << false;
    QTest::newRow("FoE save, report connected, edit kept, Ctrl+Q")
        << "FoE save" << int(ModeController::ReportPage) << true << true;
}

void KeptWorkWindowTest::quitClosesOnEveryPage()
{
    QFETCH(QString, before);
    QFETCH(int, page);
    QFETCH(bool, edited);
    QFETCH(bool, shortcut);
    const auto window = makeWindow();
    QTemporaryDir folder;
    if (before.startsWith(QLatin1String("FoE save"))) {
        saveFoe(*window, folder.path());
    } else if (before == QLatin1String("transmission")) {
        transmit(*window);
    } else if (before == QLatin1String("lost link")) {
        editConnected(*window);
        loseLink(*window);
    }
    if (QTest::currentTestFailed())
        return;
    if (page == ModeController::EditionPage) {
        window->welcomeNewTriggered();
    } else if (page != ModeController::WelcomePage) {
        if (before.endsWith(QLatin1String("configuration")))
            connectInConfiguration(*window);
        else
            reconnect(*window);
        if (QTest::currentTestFailed())
            return;
        if (page == ModeController::ReportPage) {
            QVERIFY(SensorRig::waitFor([&] { return window->form()->actionReport->isEnabled(); },
                                       TestProgram::ExchangeBoundMs));
            window->form()->actionReport->trigger();
            QVERIFY(SensorRig::waitFor([&] { return window->progressBox().isHidden(); }));
        }
    }
    QCOMPARE(this->page(*window), page);
    if (edited && before != QLatin1String("lost link")) {
        SensorEditionWidget *edition = window->editionPage();
        edition->generalPage()->setUserName(ReadOverEdit);
        edition->generalPage()->setChangeState(true);
    }
    QVERIFY(window->editionPage() ? window->editionPage()->isChanged() == edited : !edited);
    // Connected with the Transmit step left checked: no write runs, so
    // Quit closes as on any page.
    if (before.endsWith(QLatin1String("configuration")))
        QVERIFY(window->editionPage()->isTransmitStepChecked() && window->sensor().isConnected());
    // The start page greys its File menu, unless kept edits open it to be
    // saved; Ctrl+Q works either way.
    if (page == ModeController::WelcomePage)
        QCOMPARE(window->form()->menu_File->isEnabled(), edited);

    // The user quits once nothing waits for the scanner (the Report page's
    // log reads): under a wait the window takes no key.
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }, TestProgram::ExchangeBoundMs));
    QAction *quit = window->form()->action_Quit;
    const auto chooseQuit = [&] {
        if (shortcut) {
            // A key press at the window, as the user's: the shortcut is
            // live though the start page greys the File menu.
            QApplication::setActiveWindow(window.get());
            QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        } else if (page == ModeController::WelcomePage) {
            window->welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
        } else {
            quit->trigger();
        }
    };
    if (shortcut || page != ModeController::WelcomePage)
        QVERIFY(quit->isEnabled());
    if (edited) {
        // Cancel keeps the window and the edit.
        m_prompts->calls.clear();
        m_prompts->answers << QMessageBox::Cancel;
        chooseQuit();
        QVERIFY(TestProgram::processQueuedCalls());
        QCOMPARE(m_prompts->texts(), QStringList{QuitQuestion});
        QVERIFY(window->isVisible());
        QCOMPARE(this->page(*window), page);
        QVERIFY(window->editionPage()->isChanged());
        QVERIFY(quit->isEnabled());
    }
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::No;
    chooseQuit();
    // The start page's button ends the run itself, past the window's close.
    QWidget *closed = page == ModeController::WelcomePage && !shortcut
                          ? static_cast<QWidget *>(window->welcomePage())
                          : window.get();
    QVERIFY2(SensorRig::waitFor([&] { return !closed->isVisible(); }, TestProgram::WaitBoundMs),
             qPrintable(m_prompts->texts().join('\n')));
    QCOMPARE(m_prompts->texts(), edited ? QStringList{QuitQuestion} : QStringList());
    if (edited)
        QCOMPARE(m_prompts->calls.constFirst().informativeText, KeptSaveQuestion);
    QVERIFY(SensorRig::waitFor([&] { return m_rig->emulator.clientCount() == 0; },
                               TestProgram::WaitBoundMs));
}

void KeptWorkWindowTest::foeLoadNamesNoEarlierProject()
{
    const auto window = makeWindow();
    QTemporaryDir folder;
    saveFoe(*window, folder.path());
    if (QTest::currentTestFailed())
        return;
    // A project opened, then the FoE pair loaded over it offline.
    const QString project = folder.filePath(QStringLiteral("earlier project.kzp"));
    window->welcomeNewTriggered();
    m_prompts->fileNames << project;
    window->form()->actionSave_As->trigger();
    QVERIFY(window->windowTitle().contains(QStringLiteral("earlier project.kzp")));
    SensorEditionWidget *edition = window->editionPage();
    m_prompts->calls.clear();
    m_prompts->fileNames << folder.path();
    emit edition->readFromSensorTriggered();
    QCOMPARE(m_prompts->calls.value(0).kind, QStringLiteral("folder"));
    QCOMPARE(page(*window), int(ModeController::EditionPage));
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
    QVERIFY2(!window->windowTitle().contains(QStringLiteral("earlier project")),
             qPrintable(window->windowTitle()));
    QVERIFY(window->windowFilePath().isEmpty());
}

ZW_TEST_MAIN(KeptWorkWindowTest)
#include "tst_keptworkwindow.moc"
