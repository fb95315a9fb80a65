// The main window's link to the emulated scanner over loopback TCP: an
// address and port typed on the welcome page reach it on any port; when it
// goes away in each mode, the window lands on a working page with the
// action set of that mode offline, and once it is back and the connection
// panel has brought the link back the mode the selector shows runs again.
#include "applicationidentity.h"
#include "connectionwidget.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_logintypist.h"
#include "support_rowwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "welcomewindowwidget.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// What the user can do right after the link went.
struct OfflineState
{
    int page = -1;
    int mode = -1;
    bool configurationChecked = false;
    bool monitorChecked = false;
    bool reportButton = false;
    bool edition = false;
    bool monitoring = false;
    bool report = false;
    bool newOpen = false;
    bool editMenu = false;
    bool versionBar = false;

    static OfflineState of(MainWindow &window)
    {
        Ui::MainWindow *ui = window.form();
        OfflineState state;
        state.page = ui->stackedMode->currentIndex();
        state.mode = window.currentMode();
        state.configurationChecked = window.modeSelector()->isConfigurationChecked();
        state.monitorChecked = window.modeSelector()->isMonitorChecked();
        state.reportButton = window.modeSelector()->isReportEnabled();
        state.edition = ui->actionEdition->isEnabled();
        state.monitoring = ui->actionMonitoring->isEnabled();
        state.report = ui->actionReport->isEnabled();
        state.newOpen = ui->action_New->isEnabled() || ui->action_Open->isEnabled();
        state.editMenu = ui->menuEdition->isEnabled();
        state.versionBar = ui->versionToolBar->isEnabled();
        return state;
    }
};

} // namespace

class EmulatorLinkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedPortReachesTheEmulator();
    void linkLostInEachMode_data();
    void linkLostInEachMode();

private:
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    RowWindow m_rowWindow;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
};

void EmulatorLinkWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void EmulatorLinkWindowTest::init()
{
    m_rowWindow.drop();
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 20);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    SourceConfiguration source;
    QVERIFY(loadScanner(*m_rig, source));
}

void EmulatorLinkWindowTest::cleanup()
{
    m_rowWindow.drop();
    m_prompts.reset();
    m_rig.reset();
}

// The emulator listens on a port the system chose; the user types it with
// the address on the welcome page, and the window reads and monitors the
// scanner there. The port is remembered for the next start.
void EmulatorLinkWindowTest::typedPortReachesTheEmulator()
{
    const quint16 port = m_rig->emulator.serverPort();
    QVERIFY(port != EthernetConnectionWidget::DefaultPort);
    MainWindow &window = emulatorRowWindow(m_rowWindow, QStringLiteral(ZW_SEALED_PROFILES),
                                           &m_desktop, &m_watcher);
    window.show();
    WelcomeWindowWidget *welcome = window.welcomePage();
    QVERIFY(welcome->isVisible());
    welcome->setCurrentDevice(false);
    auto *form = welcome->findChild<EthernetConnectionWidget *>(QStringLiteral("ethernetWidget"));
    QVERIFY(form);
    auto *address = form->findChild<QLineEdit *>(QStringLiteral("address_lineedit_"));
    auto *portBox = form->findChild<QSpinBox *>(QStringLiteral("port_spinbox_"));
    QVERIFY(address && portBox);
    QVERIFY(portBox->isVisible());
    QCOMPARE(portBox->value(), int(EthernetConnectionWidget::DefaultPort));
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("127.0.0.1"));
    portBox->selectAll();
    QTest::keyClicks(portBox, QString::number(port));
    m_rig->emulator.clearRequestLog();
    welcome->findChild<QPushButton *>(QStringLiteral("connectButton"))->click();

    QVERIFY(SensorRig::waitFor([&window] {
        return window.sensor().isConnected() && window.sensor().isMeasuring()
               && !window.monitorPage()->isProcedureRunning();
    }));
    QCOMPARE(window.form()->stackedMode->currentIndex(), 2);
    // The version, the monitor procedure's read and the live scans.
    QVERIFY(SensorRig::waitFor([this] { return !m_rig->requests("AR").isEmpty(); }));
    for (const QByteArray request : {"VR10", "SR18"})
        QVERIFY2(!m_rig->requests(request).isEmpty(), request.constData());
    QVERIFY(m_prompts->calls.isEmpty());
    // The tool bar's form shows where the window is connected.
    QVERIFY(window.ethernetFormAction()->isVisible());
    QCOMPARE(int(window.ethernetConnectionForm().port()), int(port));
    QCOMPARE(readSettingsValue(QStringLiteral("LastSelectedIPPort"), 0).toInt(), int(port));
    QCOMPARE(readSettingsValue(QStringLiteral("LastSelectedIPAdress"), QString()).toString(),
             QStringLiteral("127.0.0.1"));
    window.switchToWelcomeWindow();
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
    // A window of the next start offers the same port.
    m_rowWindow.drop();
    MainWindow &next = emulatorRowWindow(m_rowWindow, QStringLiteral(ZW_SEALED_PROFILES),
                                         &m_desktop, &m_watcher);
    QCOMPARE(next.welcomePage()
                 ->findChild<EthernetConnectionWidget *>(QStringLiteral("ethernetWidget"))
                 ->port(),
             port);
}

void EmulatorLinkWindowTest::linkLostInEachMode_data()
{
    QTest::addColumn<QString>("mode");
    // The page and the remembered mode the window lands on.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("currentMode");
    QTest::addColumn<bool>("editMenu");

    // Monitoring and report end on the monitor page offline: edition and
    // monitoring offered, report, New and Open off, the edit menu and the
    // version tool bar off.
    QTest::newRow("monitor") << "monitor" << 2 << int(ModeSelection::MONITORING) << false;
    // Nothing is sent on the report page: only the closed link tells.
    QTest::newRow("report") << "report" << 2 << int(ModeSelection::MONITORING) << false;
    // The editor stays, offline, with its edit menu; logged in and idle,
    // it sends nothing either.
    QTest::newRow("edition") << "edition" << 1 << int(ModeSelection::EDITION) << true;
}

void EmulatorLinkWindowTest::linkLostInEachMode()
{
    QFETCH(QString, mode);
    QFETCH(int, page);
    QFETCH(int, currentMode);
    QFETCH(bool, editMenu);

    MainWindow &window = emulatorRowWindow(m_rowWindow, QStringLiteral(ZW_SEALED_PROFILES),
                                           &m_desktop, &m_watcher);
    window.show();
    QVERIFY(connectWindow(window, m_rig->emulator.serverPort()));
    if (mode == "report") {
        QVERIFY(SensorRig::waitFor([&window] { return window.form()->actionReport->isEnabled(); }));
        window.form()->actionReport->trigger();
        QCOMPARE(window.form()->stackedMode->currentIndex(), 3);
    } else if (mode == "edition") {
        logInBySelector(window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
    }

    OfflineState offline;
    bool seen = false;
    const quint16 port = m_rig->emulator.serverPort();
    QMetaObject::Connection lost
        = connect(&window.connectionPanel(), &ConnectionWidget::connexionLost, this, [&] {
              if (std::exchange(seen, true))
                  return;
              offline = OfflineState::of(window);
          });
    // The panel tries to connect again while the scanner is away; after the
    // first refused attempt the scanner is back.
    int refused = 0;
    bool back = false;
    QMetaObject::Connection attempts = connect(
        window.connectionPanel().ethernetConnection(), &VConnection::connectionFailed, this, [&] {
            if (window.connectionPanel().isConnecting() && ++refused == 1)
                back = m_rig->emulator.listen(port);
        });
    // After the link is back in edition mode: no read, the login typed.
    m_prompts->answers << QMessageBox::No;
    LoginTypist typist(window.passwordDialog(), QStringLiteral("00000000"));
    if (mode != "edition")
        typist.answer({});
    m_rig->emulator.clearRequestLog();
    // The scanner goes away: it closes the link and takes no new one.
    m_rig->emulator.stopListening();
    m_rig->emulator.dropConnections();
    // The window notices by itself.
    QVERIFY(SensorRig::waitFor([&seen] { return seen; }));
    disconnect(lost);

    QCOMPARE(offline.page, page);
    QCOMPARE(offline.mode, currentMode);
    QCOMPARE(offline.configurationChecked, mode == "edition");
    QCOMPARE(offline.monitorChecked, mode != "edition");
    QVERIFY(offline.edition);
    QVERIFY(offline.monitoring);
    QVERIFY(!offline.report);
    QVERIFY(!offline.reportButton);
    // New and Open are the edition page's at once, as entering it offline
    // gives them; the monitor page offers neither.
    QCOMPARE(offline.newOpen, mode == "edition");
    QCOMPARE(offline.editMenu, editMenu);
    QVERIFY(!offline.versionBar);

    // The panel brings the link back and the selector's mode runs again:
    // monitoring with its live scans, or the editor in setting mode.
    if (mode == "edition") {
        QVERIFY(SensorRig::waitFor([&] {
            return window.sensor().isConnected() && window.sensor().isSettingMode(0)
                   && !window.editionPage()->isEditionMachineRunning();
        }));
        QCOMPARE(window.form()->stackedMode->currentIndex(), 1);
        QVERIFY(!m_rig->requests("SM").isEmpty());
    } else {
        QVERIFY(SensorRig::waitFor([&] {
            return window.sensor().isConnected() && window.sensor().isMeasuring()
                   && !window.monitorPage()->isProcedureRunning();
        }));
        QCOMPARE(window.form()->stackedMode->currentIndex(), 2);
        QVERIFY(window.modeSelector()->isMonitorChecked());
        QCOMPARE(window.currentMode(), int(ModeSelection::MONITORING));
        QVERIFY(SensorRig::waitFor([this] { return !m_rig->requests("AR").isEmpty(); }));
        // Report is offered again after its wait.
        QVERIFY(SensorRig::waitFor([&window] { return window.form()->actionReport->isEnabled(); }));
    }
    disconnect(attempts);
    QCOMPARE(refused, 1);
    QVERIFY(back);
    // Neither a failed connection nor a silent scanner was reported.
    for (const QString &text : m_prompts->texts()) {
        QVERIFY2(!text.startsWith(QStringLiteral("Connection failed.")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("could not connect")), qPrintable(text));
    }
    QVERIFY(m_rig->emulator.protocolFaults().isEmpty());
    window.switchToWelcomeWindow();
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
}

ZW_TEST_MAIN(EmulatorLinkWindowTest)
#include "tst_emulatorlinkwindow.moc"
