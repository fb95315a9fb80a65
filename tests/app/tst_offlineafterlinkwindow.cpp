// The window after the link to the scanner ends, through the main window
// against the emulated scanner (loopback TCP, and a pty for a serial cable
// pulled): whichever way the link ends, the window is at once the offline
// window of the page it shows, as entering that page offline leaves it; a
// read's result is taken only while its link is up; a question about
// something the link was needed for closes as cancelled, before the box
// that tells the link's end; and a "Yes" to saving that saved nothing stops
// the switch to the configuration.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "disconnectionmachine.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "passworddialog.h"
#include "projectfilecommands.h"
#include "safetysensor.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "serialconnectionwidget.h"
#include "settingsfile.h"
#include "support_connectionwindow.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "welcomewindowwidget.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString EditBeforeTheEnd = QStringLiteral("Edited before the end");
const QString KeptSentence = QStringLiteral("The configuration from before the read was kept.");
const QString ReadQuestion = QStringLiteral("Do you want to read settings from sensor?");
const QString ReadSaveQuestion = QStringLiteral("The application is reading settings from sensor.");
const QString DefaultQuestion = QStringLiteral("Sensor will be initialized.");

// What of the window a user can reach: the page, the mode selector, the
// menus, the connect controls and the File actions.
struct WindowControls
{
    int page = -1;
    bool selectorUsable = false;
    QString checked;
    bool configuration = false;
    bool monitor = false;
    bool report = false;
    bool editionAction = false;
    bool monitoringAction = false;
    bool reportAction = false;
    bool connections = false;
    bool options = false;
    bool connectButton = false;
    bool fileMenu = false;
    bool newAction = false;
    bool openAction = false;
    bool newButton = false;
    bool openButton = false;
    bool quit = false;

    bool operator==(const WindowControls &other) const { return describe() == other.describe(); }

    QString describe() const
    {
        QStringList on;
        const QList<std::pair<const char *, bool>> flags{{"selector", selectorUsable},
                                                         {"Configuration", configuration},
                                                         {"Monitor", monitor},
                                                         {"Report", report},
                                                         {"actionEdition", editionAction},
                                                         {"actionMonitoring", monitoringAction},
                                                         {"actionReport", reportAction},
                                                         {"Connections", connections},
                                                         {"Options", options},
                                                         {"connect", connectButton},
                                                         {"File", fileMenu},
                                                         {"New", newAction},
                                                         {"Open", openAction},
                                                         {"New button", newButton},
                                                         {"Open button", openButton},
                                                         {"Quit", quit}};
        for (const auto &[name, value] : flags)
            on << QStringLiteral("%1 %2").arg(QLatin1String(name), value ? "on" : "off");
        return QStringLiteral("page %1, %2 checked; %3").arg(page).arg(checked, on.join(", "));
    }
};

WindowControls controlsOf(MainWindow &window)
{
    Ui::MainWindow &ui = *window.form();
    ModeSelection *selector = window.modeSelector();
    WindowControls c;
    c.page = ui.stackedMode->currentIndex();
    c.selectorUsable = selector->isVisible() && selector->isEnabled();
    c.checked = selector->isConfigurationChecked() ? "Configuration"
                : selector->isMonitorChecked()     ? "Monitor"
                : selector->isReportChecked()      ? "Report"
                                                   : "none";
    c.configuration = selector->isConfigurationEnabled();
    c.monitor = selector->isMonitorEnabled();
    c.report = selector->isReportEnabled();
    c.editionAction = ui.actionEdition->isEnabled();
    c.monitoringAction = ui.actionMonitoring->isEnabled();
    c.reportAction = ui.actionReport->isEnabled();
    c.connections = ui.menuConnections->isEnabled();
    c.options = ui.menuOptions->isEnabled();
    QWidget *form = ui.actionSerial_connection->isChecked()
                        ? static_cast<QWidget *>(&window.serialConnectionForm())
                        : static_cast<QWidget *>(&window.ethernetConnectionForm());
    const auto *connect = form->findChild<QToolButton *>(QStringLiteral("connect_button_"));
    c.connectButton = connect && connect->isEnabled() && ui.connectionToolBar->isEnabled();
    c.fileMenu = ui.menu_File->isEnabled();
    c.newAction = ui.action_New->isEnabled();
    c.openAction = ui.action_Open->isEnabled();
    const QWidget *newButton = ui.managementToolBar->widgetForAction(ui.action_New);
    const QWidget *openButton = ui.managementToolBar->widgetForAction(ui.action_Open);
    c.newButton = newButton && newButton->isEnabled();
    c.openButton = openButton && openButton->isEnabled();
    c.quit = ui.action_Quit->isEnabled();
    return c;
}

// Ends the emulated scanner once the replies it owes have left: the link
// closed, nothing listening any more.
void goOnceAnswered(ScannerEmulator *emulator)
{
    if (emulator->hasOutputPending()) {
        QTimer::singleShot(0, emulator, [emulator] { goOnceAnswered(emulator); });
        return;
    }
    emulator->stopListening();
    emulator->dropConnections();
}

} // namespace

class OfflineAfterLinkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offlineWindowAtOnce_data();
    void offlineWindowAtOnce();
    void linkLostRightAfterTheLogin_data();
    void linkLostRightAfterTheLogin();
    void questionClosesWithTheLink_data();
    void questionClosesWithTheLink();
    void cancelAtTheNameDialogStopsTheSwitch();

private:
    std::unique_ptr<MainWindow> makeWindow(bool serial);
    // Connected over TCP, or over the emulator's pty as a serial scanner
    // port, and on the monitor page with live scans.
    std::unique_ptr<MainWindow> connectedWindow(bool serial);
    void makeEdit(MainWindow &window);
    // Ends the link the way named; returns once the window is offline.
    void endLink(MainWindow &window, const QString &way);
    // Starts the end of the link the way named (not the user's Disconnect),
    // waiting for nothing.
    void startLinkEnd(MainWindow &window, const QString &way);
    // A serial cable pulled is plugged in again: the port can be chosen to
    // connect to.
    void plugInAgain(const QString &way);
    // The window after the link's end is the window its page shows when
    // entered offline from the mode selector: left for the other mode and
    // entered again, nothing of it changes.
    void sameAsEnteredOffline(MainWindow &window, const WindowControls &after);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    SerialPortPairs m_ports;
};

void OfflineAfterLinkWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void OfflineAfterLinkWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    m_ports.clear();
    QVERIFY(m_rig->emulator.listen(0));
}

void OfflineAfterLinkWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
}

std::unique_ptr<MainWindow> OfflineAfterLinkWindowTest::makeWindow(bool serial)
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get(),
        serial ? PortListing([this] { return m_ports; }) : PortListing()));
    window->show();
    return window;
}

std::unique_ptr<MainWindow> OfflineAfterLinkWindowTest::connectedWindow(bool serial)
{
    auto window = makeWindow(serial);
    if (!serial) {
        if (!connectWindow(*window, m_rig->emulator.serverPort()))
            return nullptr;
        return window;
    }
    ScannerEmulator &emulator = m_rig->emulator;
    if (!emulator.openPty())
        return nullptr;
    m_ports = {{emulator.ptyPath(), ConnectionTexts::ScannerDriver}};
    window->connectToSerialSensor(emulator.ptyPath(), 115200);
    if (!SensorRig::waitFor(
            [&window] {
                return window->sensorInfoLabel().text().contains(QStringLiteral("SN"))
                       && !window->monitorPage()->isProcedureRunning()
                       && window->sensor().isMeasuring();
            },
            TestProgram::ExchangeBoundMs))
        return nullptr;
    return window;
}

void OfflineAfterLinkWindowTest::makeEdit(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    edition->generalPage()->setUserName(EditBeforeTheEnd);
    edition->generalPage()->setChangeState(true);
}

void OfflineAfterLinkWindowTest::startLinkEnd(MainWindow &window, const QString &way)
{
    ScannerEmulator &emulator = m_rig->emulator;
    if (way == QLatin1String("reconnect refused")) {
        // The scanner went: the link is opened again, in vain.
        emulator.stopListening();
        emulator.dropConnections();
    } else if (way == QLatin1String("frozen")) {
        QVERIFY(emulator.addFaultRule(QStringLiteral(":noreply*always")));
    } else if (way == QLatin1String("closed during a read")) {
        // The scanner closes the link at the first request of a read from
        // it, which the Read from sensor step starts (the edits not saved).
        QVERIFY(emulator.addFaultRule(QStringLiteral("SR:drop*always")));
        m_prompts->answers << QMessageBox::No;
        window.editionPage()->process()->readButton()->click();
    } else {
        QCOMPARE(way, QStringLiteral("unplugged"));
        // The device leaves the port listing, and the scanner answers no
        // more.
        QVERIFY(emulator.addFaultRule(QStringLiteral(":noreply*always")));
        m_ports.clear();
        m_watcher.simulateChange();
    }
}

void OfflineAfterLinkWindowTest::plugInAgain(const QString &way)
{
    if (way != QLatin1String("unplugged"))
        return;
    m_ports = {{m_rig->emulator.ptyPath(), ConnectionTexts::ScannerDriver}};
    m_watcher.simulateChange();
}

void OfflineAfterLinkWindowTest::endLink(MainWindow &window, const QString &way)
{
    const int told = m_prompts->calls.size();
    if (way != QLatin1String("disconnect")) {
        startLinkEnd(window, way);
        waitUntilToldOffline(window, *m_prompts, told);
        return;
    }
    // The user's Disconnect; in the configuration the scanner is returned
    // to normal operation first, after its box.
    const int page = window.form()->stackedMode->currentIndex();
    window.disconnectFromSensor();
    QVERIFY(SensorRig::waitFor(
        [&window] {
            const DisconnectionMachine *machine = window.disconnectionMachine();
            return !window.sensor().connection() && !(machine && machine->isRunning());
        },
        TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());
    if (page == ModeController::EditionPage) {
        QVERIFY(m_prompts->calls.size() > told);
        QCOMPARE(m_prompts->calls.at(told).text, QStringLiteral("Sensor is in setting mode."));
    }
}

void OfflineAfterLinkWindowTest::sameAsEnteredOffline(MainWindow &window, const WindowControls &after)
{
    ModeSelection *selector = window.modeSelector();
    // Edits are kept, not saved, when a page is left or a new configuration
    // made.
    m_prompts->answers.clear();
    m_prompts->answers << QMessageBox::No << QMessageBox::No;
    if (after.page == ModeController::EditionPage) {
        selector->setMonitorChecked(true, false);
        QCOMPARE(window.form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
        selector->setConfigurationChecked(true, false);
    } else {
        selector->setConfigurationChecked(true, false);
        QCOMPARE(window.form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
        selector->setMonitorChecked(true, false);
    }
    QVERIFY(TestProgram::processQueuedCalls());
    m_prompts->answers.clear();
    const WindowControls entered = controlsOf(window);
    QVERIFY2(entered == after, qPrintable("after the end: " + after.describe()
                                          + "\nentered:       " + entered.describe()));
}

void OfflineAfterLinkWindowTest::offlineWindowAtOnce_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("serial");
    for (const char *page : {"configuration", "monitor"}) {
        for (const char *way : {"reconnect refused", "disconnect"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, TCP").arg(page, way)))
                << page << way << false;
        for (const char *way : {"unplugged", "disconnect"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, serial").arg(page, way)))
                << page << way << true;
    }
    // Ends that leave the scanner to be restarted: the welcome page.
    QTest::newRow("monitor, frozen, TCP") << "monitor"
                                          << "frozen" << false;
    QTest::newRow("configuration, closed during a read, TCP") << "configuration"
                                                              << "closed during a read" << false;
}

// However the link ends, the window is the offline window of the page
// shown at once: its mode buttons, menus, connect controls and the File
// actions of that page usable, as when the page is entered offline.
void OfflineAfterLinkWindowTest::offlineWindowAtOnce()
{
    QFETCH(QString, page);
    QFETCH(QString, way);
    QFETCH(bool, serial);

    const auto window = connectedWindow(serial);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    const bool configuring = page == QLatin1String("configuration");
    if (configuring) {
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
        makeEdit(*window);
    }
    m_prompts->calls.clear();

    endLink(*window, way);
    if (QTest::currentTestFailed())
        return;
    plugInAgain(way);
    const WindowControls after = controlsOf(*window);
    if (way == QLatin1String("frozen") || way == QLatin1String("closed during a read")) {
        // The connection failed: the welcome page, with nothing of a mode
        // left on it, its connect and Quit usable.
        QVERIFY2(after.page == ModeController::WelcomePage && !window->modeSelector()->isVisible(),
                 qPrintable(after.describe()));
        WelcomeWindowWidget *welcome = window->welcomePage();
        QVERIFY(welcome->isVisible() && welcome->isEnabled());
        const auto *connect = welcome->findChild<QPushButton *>(QStringLiteral("connectButton"));
        QVERIFY(connect && connect->isEnabled());
        QVERIFY(after.quit);
        // Edits made before are kept.
        if (configuring)
            QCOMPARE(window->editionPage()->generalPage()->userName(), EditBeforeTheEnd);
        return;
    }
    const int shown = configuring ? ModeController::EditionPage : ModeController::MonitorPage;
    QVERIFY2(after.page == shown, qPrintable(after.describe()));
    QVERIFY2(after.checked == (configuring ? "Configuration" : "Monitor"),
             qPrintable(after.describe()));
    // Usable at once, without a switch of page.
    QVERIFY2(after.selectorUsable && after.configuration && after.monitor && !after.report,
             qPrintable(after.describe()));
    QVERIFY2(after.editionAction && after.monitoringAction && !after.reportAction,
             qPrintable(after.describe()));
    QVERIFY2(after.connections && after.options && after.connectButton && after.quit,
             qPrintable(after.describe()));
    if (configuring) {
        QVERIFY2(after.fileMenu && after.newAction && after.openAction && after.newButton
                     && after.openButton,
                 qPrintable(after.describe()));
        // Ctrl+O reaches the Open command: its question about the edits.
        m_prompts->calls.clear();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        m_prompts->answers << QMessageBox::Cancel;
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(!m_prompts->calls.isEmpty()
                     && m_prompts->calls.constFirst().text
                            == QStringLiteral("The application is opening file."),
                 qPrintable(m_prompts->texts().join('\n')));
        QCOMPARE(window->editionPage()->generalPage()->userName(), EditBeforeTheEnd);
    }
    sameAsEnteredOffline(*window, after);
}

void OfflineAfterLinkWindowTest::linkLostRightAfterTheLogin_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("nothing opened") << false;
    QTest::newRow("kept edits") << true;
}

// The scanner goes right after it accepted the login for the configuration
// entered with a read: the read is taken whole before the link's end is
// handled or not at all, the box tells the end over the window as it stays,
// and that window is the offline window of its page.
void OfflineAfterLinkWindowTest::linkLostRightAfterTheLogin()
{
    QFETCH(bool, edited);

    const auto window = connectedWindow(false);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    if (edited)
        makeEdit(*window);
    const QString heldName = edition->generalPage()->userName();
    const bool heldChanged = edition->isChanged();
    m_prompts->calls.clear();

    // Gone once the login's reply has left, and not to be reached again.
    ScannerEmulator *emulator = &m_rig->emulator;
    connect(emulator, &ScannerEmulator::requestReceived, window.get(),
            [emulator](const QByteArray &payload) {
                if (payload.startsWith("SM"))
                    QTimer::singleShot(0, emulator, [emulator] { goOnceAnswered(emulator); });
            });
    // What the window shows while the box that tells the end is open.
    WindowControls underTheBox;
    QString titleUnderTheBox;
    m_prompts->onPrompt = [&](const PromptCall &call) {
        if (call.kind == QLatin1String("message")) {
            underTheBox = controlsOf(*window);
            titleUnderTheBox = window->windowTitle();
        }
    };
    LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    m_prompts->answers << QMessageBox::Yes;
    if (edited)
        m_prompts->answers << QMessageBox::No;
    window->modeSelector()->setConfigurationChecked(true, false);
    waitUntilToldOffline(*window, *m_prompts, edited ? 2 : 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(typist.isDone());
    QVERIFY(!edition->isEditionMachineRunning());

    const WindowControls after = controlsOf(*window);
    const QString told = m_prompts->calls.constLast().text;
    QVERIFY2(after == underTheBox, qPrintable("under the box: " + underTheBox.describe()
                                              + "\nafter it:      " + after.describe()));
    QCOMPARE(window->windowTitle(), titleUnderTheBox);
    // Taken whole, or not at all and said so.
    const bool unchanged = told.contains(KeptSentence);
    if (unchanged) {
        QCOMPARE(edition->generalPage()->userName(), heldName);
        QCOMPARE(edition->isChanged(), heldChanged);
    } else {
        QVERIFY2(after.page == ModeController::EditionPage, qPrintable(told));
        QVERIFY2(edition->generalPage()->userName() != EditBeforeTheEnd, qPrintable(told));
    }
    if (after.page != ModeController::WelcomePage) {
        QVERIFY2(after.selectorUsable && after.configuration && after.monitor && after.connections
                     && after.options && after.connectButton,
                 qPrintable(after.describe()));
        sameAsEnteredOffline(*window, after);
    } else {
        QVERIFY(window->welcomePage()->isVisible() && window->welcomePage()->isEnabled());
    }
}

void OfflineAfterLinkWindowTest::questionClosesWithTheLink_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("serial");
    for (const char *question :
         {"read", "save before entering", "save before reading", "factory default"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, reconnect refused").arg(question)))
            << question << "reconnect refused" << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, unplugged").arg(question)))
            << question << "unplugged" << true;
    }
    // Live scans run under the questions of the monitor page: a frozen
    // scanner is noticed while they are open.
    QTest::newRow("read, frozen") << "read"
                                  << "frozen" << false;
    QTest::newRow("save before entering, frozen") << "save before entering"
                                                  << "frozen" << false;
}

// A question about a procedure the link's end made impossible closes as
// Cancel would when the link ends, and only then the box that tells the
// end shows: never one over the other. Nothing is read, nothing is logged
// in to, and the window is the offline window of the page it showed.
void OfflineAfterLinkWindowTest::questionClosesWithTheLink()
{
    QFETCH(QString, question);
    QFETCH(QString, way);
    QFETCH(bool, serial);

    const auto window = connectedWindow(serial);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    const bool fromEdition = question == QLatin1String("save before reading")
                             || question == QLatin1String("factory default");
    if (fromEdition) {
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
    }
    makeEdit(*window);
    m_prompts->calls.clear();
    const int requestsBefore = m_rig->emulator.requestLog().size();

    const QString asked = question == QLatin1String("read")              ? ReadQuestion
                          : question == QLatin1String("factory default") ? DefaultQuestion
                                                                         : ReadSaveQuestion;
    bool ended = false;
    // The user reads the question; the link ends meanwhile. The question is
    // answered only if it outlives the window's going offline.
    m_prompts->readingMs = TestProgram::ExchangeBoundMs;
    m_prompts->whileReading = [&](const PromptCall &call) {
        if (ended || (call.text != asked && call.informativeText != asked))
            return;
        ended = true;
        startLinkEnd(*window, way);
    };
    m_prompts->readUntil = [&](const PromptCall &call) {
        if (call.kind != QLatin1String("question"))
            return true;
        if (call.informativeText == ReadQuestion && question != QLatin1String("read"))
            return true;
        return !window->sensor().connection() && !window->connectionPanel().isConnecting();
    };
    // Yes to reading, where the save question is the one that stays open.
    m_prompts->answers << QMessageBox::Yes << QMessageBox::No;
    LoginTypist typist(window->passwordDialog());
    typist.answer({QString()});
    if (question == QLatin1String("factory default"))
        window->form()->actionInitialization->trigger();
    else if (fromEdition)
        edition->process()->readButton()->click();
    else
        window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor(
        [&] {
            return ended && m_prompts->openCount() == 0 && !window->sensor().connection()
                   && !window->connectionPanel().isConnecting();
        },
        TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());

    int open = -1;
    for (int i = 0; i < m_prompts->calls.size(); ++i) {
        const PromptCall &call = m_prompts->calls.at(i);
        if (call.text == asked || call.informativeText == asked)
            open = i;
    }
    QVERIFY2(open >= 0, qPrintable(m_prompts->texts().join('\n')));
    const PromptCall &closed = m_prompts->calls.at(open);
    QVERIFY2(closed.cancelled && !closed.readToTheEnd, qPrintable(closed.text));
    // The box that tells the end came after the question closed.
    QCOMPARE(m_prompts->mostOpen, 1);
    QVERIFY2(m_prompts->calls.size() > open + 1
                 && m_prompts->calls.constLast().kind == QLatin1String("message"),
             qPrintable(m_prompts->texts().join('\n')));
    // No login was asked, nothing read, the edits kept.
    QCOMPARE(typist.answered(), 0);
    for (int i = requestsBefore; i < m_rig->emulator.requestLog().size(); ++i) {
        const QByteArray request = m_rig->emulator.requestLog().at(i);
        QVERIFY2(!request.startsWith("SM") && !request.startsWith("SR")
                     && !request.startsWith("DS"),
                 request.constData());
    }
    QCOMPARE(edition->generalPage()->userName(), EditBeforeTheEnd);
    QVERIFY(edition->isChanged());

    plugInAgain(way);
    const WindowControls after = controlsOf(*window);
    if (after.page == ModeController::WelcomePage)
        return;
    const int shown = fromEdition ? ModeController::EditionPage : ModeController::MonitorPage;
    QVERIFY2(after.page == shown, qPrintable(after.describe()));
    QVERIFY2(after.checked == (fromEdition ? "Configuration" : "Monitor"),
             qPrintable(after.describe()));
    QVERIFY2(after.selectorUsable && after.configuration && after.monitor && after.connectButton,
             qPrintable(after.describe()));
    m_prompts->readingMs = 0;
    sameAsEnteredOffline(*window, after);
}

// Configuration chosen on the monitor page with edits kept, Yes to reading,
// Yes to saving, and the name dialog cancelled: the switch stops there. The
// window stays on the monitor page, no password is asked, the scanner is
// not put into its setting mode and nothing is read; the edits are kept.
void OfflineAfterLinkWindowTest::cancelAtTheNameDialogStopsTheSwitch()
{
    const auto window = connectedWindow(false);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    makeEdit(*window);
    m_prompts->calls.clear();
    const int requestsBefore = m_rig->emulator.requestLog().size();

    LoginTypist typist(window->passwordDialog());
    typist.answer({QString()});
    m_prompts->answers << QMessageBox::Yes << QMessageBox::Yes;
    // No name is given: the dialog is cancelled.
    window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY(SensorRig::waitFor([&] { return window->sensor().isMeasuring(); }));
    // The live scans go on: a request after the switch was given up shows
    // anything the switch sent.
    const int scans = m_rig->emulator.requestLog().size();
    QVERIFY(SensorRig::waitFor([&] { return m_rig->emulator.requestLog().size() > scans; }));

    QCOMPARE(m_prompts->calls.size(), 3);
    QCOMPARE(m_prompts->calls.at(0).informativeText, ReadQuestion);
    QCOMPARE(m_prompts->calls.at(1).text, ReadSaveQuestion);
    QCOMPARE(m_prompts->calls.at(2).kind, QStringLiteral("save"));
    QCOMPARE(typist.answered(), 0);
    QVERIFY(!edition->isEditionMachineRunning());
    QVERIFY(!window->sensor().isSettingMode(0));
    for (int i = requestsBefore; i < m_rig->emulator.requestLog().size(); ++i) {
        const QByteArray request = m_rig->emulator.requestLog().at(i);
        QVERIFY2(!request.startsWith("SM") && !request.startsWith("SR"), request.constData());
    }
    const WindowControls after = controlsOf(*window);
    QCOMPARE(after.page, int(ModeController::MonitorPage));
    QCOMPARE(after.checked, QStringLiteral("Monitor"));
    QCOMPARE(edition->generalPage()->userName(), EditBeforeTheEnd);
    QVERIFY(edition->isChanged());
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
}

ZW_TEST_MAIN(OfflineAfterLinkWindowTest)
#include "tst_offlineafterlinkwindow.moc"
