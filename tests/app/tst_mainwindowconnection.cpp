/*
 * Drives the whole main window through connecting, login, reading, editing, reports and closing,
 * and judges the outcome by its widgets, by the requests recorded in m_wire and by the prompts
 * recorded in m_prompts. Before a test function runs, init() makes a new emulator and prompt
 * script; the test then builds its own window with makeWindow() and usually settles the link with
 * connectWindow(). Much of the work runs through the event loop, so the tests wait for a state
 * with SensorRig::waitFor. Where a test compares the recorded requests exactly, it first lets
 * earlier traffic end and clears m_wire.
 */
#include "sensorrig.h"
#include "support_configfiles.h"
#include "support_connectionwindow.h"
#include "support_messagelog.h"
#include "testprogram.h"

#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "arrowprocesswidget.h"
#include "detectionlogmodel.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "errorlogmodel.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "plotareaform.h"
#include "reportwidget.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorinformation.h"
#include "sensormonitorwidget.h"
#include "settingscollectionmachine.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_pdftext.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace ConnectionTexts;

namespace {

// The default model's profile with a single firmware version.
QByteArray scannerProfile()
{
    // Value 0 is also the default_version below, and connectReadsVersion expects the window's
    // version selector to end up on that same 0.
    const QJsonObject version{
        {"value", 0}, {"title", QJsonObject{{"en", "current"}}}, {"model", QJsonArray()}};
    // The product must equal the name the emulator reports, or connecting ends as in
    // wrongModelLeavesWindowOffline. initTestCase() writes this document into the plug-in folder.
    return QJsonDocument(
               QJsonObject{{"product", "QXR-50EC"},
                           {"order", 1},
                           {"title", "scanner"},
                           {"version", "1.0.0"},
                           {"min_revision", 244},
                           {"supported", true},
                           {"information", QJsonArray{QJsonObject{{"name", "product_name"},
                                                                  {"value", "QXR-50EC"}}}},
                           {"region_parameters", QJsonObject{{"params", QJsonArray()}}},
                           {"settings", QJsonObject{{"widget_type", "combobox"},
                                                    {"default_version", 0},
                                                    {"versions", QJsonArray{version}}}}})
        .toJson();
}

// Errors since and before power-on and one detection: area 2 whose first
// output went off at 1500 mm.
void scriptLogs(ScannerEmulator &scanner)
{
    // The tests read these values back: reportModeReadsBothLogs expects area 2 with 1500 as its
    // first distance, and reportModeWritesTheLogsReport looks for 1500 in the PDF text. Changing a
    // number here means changing it there.
    DetectionEntry entry;
    entry.areaNumber = 2;
    entry.outputBits = 0x00;
    entry.distances = {1500, 0, 0, 0, 0};
    entry.steps = {300, 0, 0, 0, 0};
    // Two current errors and one past error give the two models different contents, so a mix-up of
    // the two lists would show.
    scanner.state().logs.currentErrors = {0x05, 0x17};
    scanner.state().logs.pastErrors = {0x8E};
    scanner.state().logs.detections = {entry};
}

// Counts by prefix, so "ER" finds requests with whatever digits follow the command. The "<closed>"
// marker that init() adds to the same list begins with none of the command letters asked for.
int requestCount(const QList<QByteArray> &wire, const QByteArray &prefix)
{
    int found = 0;
    for (const QByteArray &request : wire)
        found += request.startsWith(prefix) ? 1 : 0;
    return found;
}

} // namespace

// The main window with its page stand-ins, connected to the emulated scanner
// over loopback TCP (or its pty), the prompts answered by a script.
class MainWindowConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectReadsVersion();
    void oneAddressAndPortForWelcomeAndToolBar();
    void informationFromTheHelpMenu();
    void wrongModelLeavesWindowOffline();
    void loginThroughTheDialog();
    void readFillsTheEditionPage();
    void disconnectInEdition();
    void shutdownInConnectedEdition();
    void closeWithUnsavedEditsAsks();
    void unplugOverPty();
    void transmissionLocksTheClose();
    void factoryDefaultRestore_data();
    void factoryDefaultRestore();
    void incompleteFlashUpdate();
    void endOfEditionProcedure_data();
    void endOfEditionProcedure();
    void reportModeReadsBothLogs();
    void reportModeClearsTheScannerLogs();
    void reportModeWritesTheLogsReport();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Connects from the welcome page and waits for the version's acceptance.
    bool connectWindow(MainWindow &window);
    // A window connected to the scanner with its logs scripted, then switched
    // to report mode from the menu; null when a step failed.
    std::unique_ptr<MainWindow> reportWindow();

    // Lives as long as the test object, so the profile written once by initTestCase() serves the
    // windows of all tests.
    QTemporaryDir m_plugins;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    // The window's environment gets a function that returns this list, not the list itself, so a
    // change made here during a test is seen at the next query. unplugOverPty relies on that.
    SerialPortPairs m_ports;
    // Windows receive this as a plain pointer. It has to outlive them, which holds because a
    // test's window is a local and cleanup() runs after the test function has returned.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
    // The emulator's requests, live measurement left out, and the link's end.
    QList<QByteArray> m_wire;
};

// Needs init() to have run, since the pointer to the prompts is taken here and not looked up again
// later by this function.
std::unique_ptr<MainWindow> MainWindowConnectionTest::makeWindow()
{
    return makeEmulatorWindow(emulatorWindowEnvironment(
        m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get(), [this] { return m_ports; }));
}

// The two address forms have to mirror each other in both directions. Each direction is tested by
// editing one form and reading the other, with a real connection in between to prove that the
// mirrored values are the ones dialled.
void MainWindowConnectionTest::oneAddressAndPortForWelcomeAndToolBar()
{
    const auto window = makeWindow();
    EthernetConnectionWidget &toolBar = window->ethernetConnectionForm();
    EthernetConnectionWidget &welcome = window->welcomePage()->ethernetForm();
    QCOMPARE(welcome.port(), toolBar.port());
    QCOMPARE(welcome.address(), toolBar.address());

    // Typed into the tool bar: the welcome page shows it, and its big
    // Connect button dials it.
    toolBar.setAddress(QStringLiteral("127.0.0.1"));
    // The port is set on the spin box itself, the way a user's edit arrives, so the mirroring must
    // follow from the widget's change and not only from a setter of the form.
    toolBar.findChild<QSpinBox *>()->setValue(m_scanner->serverPort());
    QCOMPARE(welcome.address(), QStringLiteral("127.0.0.1"));
    QCOMPARE(welcome.port(), m_scanner->serverPort());
    window->welcomePage()->setCurrentDevice(false);
    window->welcomePage()->findChild<QPushButton *>(QStringLiteral("connectButton"))->click();
    QVERIFY(SensorRig::waitFor([&window] {
        return window->sensorInfoLabel().text().contains(QStringLiteral("SN000123"));
    }));
    // One click must give one connection, although two forms hold the same address.
    QCOMPARE(m_scanner->clientCount(), 1);
    window->disconnectFromSensor();
    // Disconnecting takes a while, so the forms are edited again only once the sensor has no
    // connection left.
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().connection(); }));

    // Typed into the welcome page: the tool bar shows it.
    welcome.findChild<QSpinBox *>()->setValue(10941);
    welcome.findChild<QLineEdit *>()->setText(QStringLiteral("10.0.0.9"));
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(int(toolBar.port()), 10941);
    QCOMPARE(toolBar.address(), QStringLiteral("10.0.0.9"));
}

// Returns false when either wait runs out, so callers wrap it in QVERIFY. The serial number in the
// status label marks the version as accepted. A scanner that is refused never gets that far, so
// tests of a refusal call connectToEthernetSensor() themselves.
bool MainWindowConnectionTest::connectWindow(MainWindow &window)
{
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    if (!SensorRig::waitFor([&window] {
            return window.sensorInfoLabel().text().contains(QStringLiteral("SN000123"));
        }))
        return false;
    // Connecting enters monitoring: its procedure reads the scanner before
    // the test goes on.
    return SensorRig::waitFor([&window] {
        // Both conditions are needed: that no procedure is running would also hold for a window
        // that has not begun one yet.
        return !window.monitorPage()->isProcedureRunning() && window.sensor().isMeasuring();
    });
}

// Returns null and does not use QVERIFY, because that macro leaves the function with a plain
// return, which a function with a result cannot do. Callers verify the pointer first.
std::unique_ptr<MainWindow> MainWindowConnectionTest::reportWindow()
{
    // The logs are in place before the window connects, so whichever read comes first already
    // finds them.
    scriptLogs(*m_scanner);
    auto window = makeWindow();
    if (!connectWindow(*window) || !window->modeSelector()->isMonitorChecked())
        return nullptr;
    // Drops the requests made while connecting, so that the tests of the report mode see only what
    // followed the switch.
    m_wire.clear();
    window->onReportActionTriggered();
    return window;
}

// Runs once before all tests. The profile must be on disk before the first window is made, as
// makeWindow() passes only the folder's path.
void MainWindowConnectionTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), scannerProfile());
}

// Runs before each test, and before each row of a data-driven one, so no row sees the settings,
// prompts or requests of the row before.
void MainWindowConnectionTest::init()
{
    QFile::remove(settingsFilePath());
    // Set after the file is removed, since a removal afterwards could take the value with it. The
    // temporary QSettings writes its change out when it is destroyed at the end of the statement.
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The tests ask
    // serverPort() for the number.
    QVERIFY(m_scanner->listen(0));
    m_wire.clear();
    // The connections end with the emulator that sends the signals. As cleanup() destroys it, they
    // do not pile up from test to test and no request is recorded twice.
    connect(m_scanner.get(), &ScannerEmulator::requestReceived, this,
            [this](const QByteArray &payload) {
                // Live measurement repeats for as long as the window monitors. Recording it would
                // make exact comparisons of the list depend on timing.
                if (!payload.startsWith("AR"))
                    m_wire << payload;
            });
    // The end of the link goes into the same list as the requests, so one comparison proves the
    // order too: {"NM00", "<closed>"} means the command arrived before the link was closed.
    connect(m_scanner.get(), &ScannerEmulator::clientDisconnected, this,
            [this] { m_wire << "<closed>"; });
}

void MainWindowConnectionTest::cleanup()
{
    m_scanner.reset();
    m_prompts.reset();
}

// The undisturbed connection: the version is asked for and shown, monitoring begins, and neither a
// prompt nor a protocol fault occurs. The other tests build on this state.
void MainWindowConnectionTest::connectReadsVersion()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    QVERIFY(m_wire.contains("VR10"));
    const QString status = window->sensorInfoLabel().text();
    QVERIFY2(status.contains("QXR-50EC") && status.contains("2.4.0"), qPrintable(status));
    QCOMPARE(window->versionSelector().versionType(), VersionType(0));
    QVERIFY(window->modeSelector()->isMonitorChecked());
    QVERIFY(SensorRig::waitFor([this] { return m_wire.contains("NM00"); }));
    // While a connection stands, no other interface can be chosen. disconnectInEdition checks that
    // the menu is given back afterwards.
    QVERIFY(!window->form()->menuInterfaces->isEnabled());
    QCOMPARE(window->reportPage()->sensor(), &window->sensor());
    QVERIFY(m_prompts->calls.isEmpty());
    QVERIFY(m_scanner->protocolFaults().isEmpty());
}

// The menu entry follows the connection: disabled before, enabled after. The dialog already exists
// once connected but stays hidden until the entry is triggered.
void MainWindowConnectionTest::informationFromTheHelpMenu()
{
    const auto window = makeWindow();
    QAction *information = window->form()->actionInformation;
    QVERIFY(window->form()->menuHelp->actions().contains(information));
    QVERIFY(!information->isEnabled());
    QCOMPARE(information->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+I")));

    QVERIFY(connectWindow(*window));
    QVERIFY(information->isEnabled());
    auto *dialog = window->findChild<SensorInformation *>();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    information->trigger();
    QVERIFY(dialog->isVisible());
    // The texts of all labels are joined, so the check does not depend on which label holds which
    // value. The line breaks keep neighbouring texts from running together into a false match.
    QString shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        shown += label->text() + QLatin1Char('\n');
    QVERIFY2(shown.contains(QStringLiteral("QXR-50EC")) && shown.contains(QStringLiteral("2.4.0"))
                 && shown.contains(QStringLiteral("SN000123")),
             qPrintable(shown));
    dialog->close();
}

void MainWindowConnectionTest::wrongModelLeavesWindowOffline()
{
    QList<QByteArray> &fields = m_scanner->state().versionFields;
    // Padded on the left to the old width, so the version reply keeps its length and only the name
    // is wrong. In a field of 10 characters, the 7 of "QXR-20P" would follow 3 spaces.
    fields[0] = QByteArray("QXR-20P").rightJustified(fields.at(0).size(), ' ');
    const auto window = makeWindow();
    // connectWindow() would wait here for a serial number that is not going to be shown, so the
    // test waits for the prompt instead.
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(SensorRig::waitFor([this] { return !m_prompts->calls.isEmpty(); }));
    QCOMPARE(m_prompts->texts(), QStringList{NotSupportedModel});
    QVERIFY(!window->sensor().connection());
    QVERIFY(SensorRig::waitFor([this] { return m_scanner->clientCount() == 0; }));
    // The interfaces are offered again: on the welcome page inside the
    // disabled Connections menu, as at the start, and usable as soon as that
    // menu is.
    QVERIFY(!window->form()->menuConnections->isEnabled());
    QVERIFY(!window->form()->menuInterfaces->isEnabled());
    window->form()->menuConnections->setEnabled(true);
    QVERIFY(window->form()->menuInterfaces->isEnabled());
    QVERIFY(window->form()->actionEthernet_connection->isEnabled());
    QVERIFY(!window->sensorInfoLabel().text().contains("QXR-20P"));
    // The refusal comes before monitoring starts: the NM00 that connectReadsVersion expects must
    // not reach a scanner of the wrong model.
    QVERIFY(!m_wire.contains("NM00"));
}

// Follows a password from the keyboard to the scanner: typed into the real dialog, sent behind
// "SM", accepted by the emulator, and absent from the message log.
void MainWindowConnectionTest::loginThroughTheDialog()
{
    // Created first, so that messages from the making of the window onwards are covered by the
    // search for the password at the end.
    MessageLog log;
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    window->modeSelector()->setConfigurationChecked(true, true);
    PasswordDialog &dialog = window->passwordDialog();
    bool typed = false;
    const DialogAnsweredByTheTest answeredHere(dialog);
    // Queued before the signal is emitted, because the emit below does not return until the dialog
    // is answered. The timer fires in the event loop that runs meanwhile. With the dialog as
    // context, the timer is dropped if the dialog is destroyed.
    QTimer::singleShot(0, &dialog, [&dialog, &typed] {
        auto *edit = dialog.findChild<QLineEdit *>("password");
        typed = dialog.isVisible();
        QTest::keyClicks(edit, "00000000");
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    emit window->editionPage()->loginPasswordRequired();
    // Checked directly after the emit, which proves that the dialog was on the screen during the
    // emit and not at some later time.
    QVERIFY(typed);
    // What was typed did not arrive (the dialog shown again, or left open):
    // the test has failed, with nothing more to wait for.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    QVERIFY(m_wire.contains("SM00000000"));
    QVERIFY(m_scanner->state().settingMode);
    for (const QString &line : log.all())
        QVERIFY2(!line.contains("00000000"), qPrintable(line));
}

void MainWindowConnectionTest::readFillsTheEditionPage()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    window->modeSelector()->setConfigurationChecked(true, true);
    SensorEditionWidget *edition = window->editionPage();
    // Unlocked on purpose: otherwise the later check that reading locks the Confirm step again
    // would pass even if reading did nothing to it.
    edition->process()->setConfirmEnabled(true);
    m_wire.clear();
    emit edition->readFromSensorTriggered();
    // The scanner's first area carries its comment into the page.
    QVERIFY(SensorRig::waitFor(
        [edition] {
            const SensorEditionWidget::AreaList areas = edition->localAreas();
            // Entry 0 is the reference area, so the scanner's first area is at index 1. The size
            // is tested first because at() must not be called with an index out of range.
            return areas.size() > 1 && areas.at(1)->comment() == QLatin1String("Default area");
        },
        TestProgram::ExchangeBoundMs));
    int settingReads = 0;
    for (const QByteArray &request : qAsConst(m_wire))
        settingReads += request.startsWith("SR") ? 1 : 0;
    // One complete read takes 32 requests. disconnectInEdition waits for the same number, so both
    // change together when the read does.
    QCOMPARE(settingReads, 32);
    // The step bar starts over: Confirm locked, General shown.
    QVERIFY(!edition->process()->confirmButton()->isEnabled());
    QVERIFY(edition->process()->isConfirmLocked());
    QVERIFY(edition->process()->isGeneralChecked());
    QVERIFY(window->progressBox().isHidden());
    QCOMPARE(window->welcomePage()->projectType(), WelcomeWindowWidget::SensorProject);
}

void MainWindowConnectionTest::disconnectInEdition()
{
    const auto window = makeWindow();
    // Created before connecting, so that a reading that ends early is still counted.
    QSignalSpy readEnded(&window->sensor(), &SafetySensor::readingEnded);
    QVERIFY(connectWindow(*window));
    window->modeSelector()->setConfigurationChecked(true, true);
    // Puts the emulator into the setting mode directly, without the login that
    // loginThroughTheDialog covers.
    m_scanner->state().settingMode = true;
    // The settings collection and read that follow the connect end first.
    QVERIFY(SensorRig::waitFor([this, &window, &readEnded] {
        // All three must hold: the requests have gone out, the collection has stopped and the
        // reading has been reported as ended. A late request would otherwise land in m_wire after
        // the clear below and break the exact comparison with {"NM00", "<closed>"}.
        return requestCount(m_wire, "SR") == 32 && !window->collectionMachine()->isRunning()
               && !readEnded.isEmpty();
    }));
    m_wire.clear();
    // The information dialog, open: while the scanner is returned to normal
    // operation it is still connected; afterwards nothing is reported.
    SensorInformation &information = window->sensorInformationDialog();
    window->form()->actionInformation->trigger();
    const auto shown = [&information] {
        QStringList values;
        for (const char *name :
             {"productNameLabel", "serialNumberLabel", "firmwareVersionLabel", "sensorStatusLabel"})
            values << information.findChild<QLabel *>(name)->text();
        return values;
    };
    const QStringList connected{"QXR-50EC", "SN000123", "2.4.0", "Connected"};
    QCOMPARE(shown(), connected);
    QStringList shownAtTheReturn;
    // Takes the labels at the moment the command reaches the emulator. A look after the wait would
    // find the connection gone already, and could not tell whether the dialog was emptied too
    // early.
    connect(m_scanner.get(), &ScannerEmulator::requestReceived, window.get(),
            [&shown, &shownAtTheReturn](const QByteArray &payload) {
                if (payload.startsWith("NM"))
                    shownAtTheReturn = shown();
            });
    window->ethernetConnectionForm().disconnectIfEnabled();
    QVERIFY(SensorRig::waitFor([this] { return m_scanner->clientCount() == 0; }));
    QCOMPARE(m_prompts->texts(), QStringList{SettingModeBox});
    // The whole list is compared, so the scanner must get the return to normal operation first,
    // then the end of the link, and nothing else.
    QCOMPARE(m_wire, (QList<QByteArray>{"NM00", "<closed>"}));
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().connection(); }));
    QVERIFY(!window->sensorInfoLabel().text().contains("QXR-50EC"));
    QVERIFY(window->sensorInfoLabel().text().contains("--"));
    QVERIFY(window->form()->menuInterfaces->isEnabled());
    QCOMPARE(shownAtTheReturn, connected);
    QCOMPARE(shown(),
             (QStringList{"Not Available", "Not Available", "Not Available", "Disconnected"}));
    QVERIFY(information.isVisible());
}

// With the scanner in the setting mode, closing takes two steps. The first close() is refused
// while the scanner is returned to normal operation, and the window then hides by itself once that
// is done.
void MainWindowConnectionTest::shutdownInConnectedEdition()
{
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window));
    window->modeSelector()->setConfigurationChecked(true, true);
    window->editionPage()->generalPage()->setChangeState(true);
    m_scanner->state().settingMode = true;
    // Only the question about unsaved edits gets an answer. The box about the setting mode follows
    // it without one.
    m_prompts->answers << QMessageBox::No;
    m_wire.clear();
    bool secondCloseIgnored = false;
    // Tries a second close in the middle of the return. It must be refused as well and ask nothing
    // again, which the two expected prompts below confirm.
    connect(m_scanner.get(), &ScannerEmulator::requestReceived, window.get(),
            [&window, &secondCloseIgnored](const QByteArray &payload) {
                if (payload.startsWith("NM"))
                    secondCloseIgnored = !window->close();
            });
    // Removed just before the close, so that finding it at the end proves that closing wrote it.
    QFile::remove(settingsFilePath());
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(SensorRig::waitFor([&window] { return window->isHidden(); }));
    QVERIFY(secondCloseIgnored);
    QCOMPARE(m_prompts->texts(), (QStringList{Quitting, SettingModeBox}));
    QVERIFY(SensorRig::waitFor([this] { return m_scanner->clientCount() == 0; }));
    QCOMPARE(m_wire, (QList<QByteArray>{"NM00", "<closed>"}));
    QVERIFY(QFile::exists(settingsFilePath()));
}

// Without a connection the answer alone decides: Cancel keeps the window open, and No closes it
// within the same call, unlike the two steps of shutdownInConnectedEdition.
void MainWindowConnectionTest::closeWithUnsavedEditsAsks()
{
    const auto window = makeWindow();
    window->show();
    window->editionPage()->generalPage()->setChangeState(true);
    m_prompts->answers << QMessageBox::Cancel;
    QVERIFY(!window->close());
    QCOMPARE(m_prompts->texts(), QStringList{Quitting});
    QVERIFY(window->isVisible());
    m_prompts->answers << QMessageBox::No;
    QVERIFY(window->close());
    QVERIFY(window->isHidden());
}

void MainWindowConnectionTest::unplugOverPty()
{
    QVERIFY2(m_scanner->openPty(), qPrintable(m_scanner->errorString()));
    const QString path = m_scanner->ptyPath();
    // The pseudo terminal is listed as a port with the scanner's driver, so the window treats it
    // like a plugged-in device.
    m_ports = {{path, ScannerDriver}};
    const auto window = makeWindow();
    window->connectToSerialSensor(path, 115200);
    QVERIFY(SensorRig::waitFor([&window] {
        return window->sensorInfoLabel().text().contains(QStringLiteral("SN000123"));
    }));
    QVERIFY(window->sensor().isConnected());
    // The port has to be gone before the change is announced, because the window looks at the list
    // again when told of it. The checks below do not wait: the prompt and the end of the
    // connection come within simulateChange().
    m_ports.clear();
    m_watcher.simulateChange();
    QCOMPARE(m_prompts->texts(), QStringList{"The sensor is unplugged from the computer.\n"
                                             "The application is closing the connection."});
    QVERIFY(!window->sensor().connection());
    QVERIFY(!window->connectionPanel().serialConnection()->isConnected());
    // The welcome page listed the ports again.
    QVERIFY(window->welcomePage()->serialDevices().isEmpty());
}

void MainWindowConnectionTest::transmissionLocksTheClose()
{
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window));
    window->modeSelector()->setConfigurationChecked(true, true);
    SensorEditionWidget *edition = window->editionPage();
    // The editor's own question and write are tested with the editor; here
    // only the window's lock while the editor reports a transfer matters.
    edition->process()->setTransmitEnabled(true);
    {
        // Checks the button without its signals, so the editor does not begin a real write. The
        // block ends with the braces, and the button works normally afterwards.
        const QSignalBlocker quiet(edition->process()->transmitButton());
        edition->process()->transmitButton()->setChecked(true);
    }
    QVERIFY(edition->isTransmitStepChecked());
    // The close button goes and comes back on the window as it stands on the
    // screen: a window unmapped and mapped again may come back without its
    // frame under some window managers.
    const QPointer<QWindow> shownWindow = window->windowHandle();
    QVERIFY(shownWindow);
    // Counts each change of visibility. A hide followed at once by a show would leave isVisible()
    // true, but not this count at 0.
    QSignalSpy visibility(shownWindow.data(), &QWindow::visibleChanged);
    emit edition->transmissionStarted();
    QCOMPARE(window->windowHandle(), shownWindow.data());
    QCOMPARE(visibility.count(), 0);
    // The flag is checked on the native window and on the widget, since a change to only one of
    // them would leave the two disagreeing.
    QVERIFY(!shownWindow->flags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(window->isVisible());
    QVERIFY(!window->form()->action_Save->isEnabled());
    QVERIFY(!window->modeSelector()->isEnabled());
    // A close while the transfer runs is refused, saying why and until
    // when.
    QVERIFY(!window->close());
    QCOMPARE(m_prompts->texts(), QStringList{QStringLiteral("A transmission is running.")});
    QCOMPARE(m_prompts->calls.constLast().informativeText,
             QStringLiteral("The application can be closed when it has ended."));
    QVERIFY(window->isVisible());
    QVERIFY(window->sensor().isConnected());
    // Emptied so that the check after the discarded write sees only prompts from that write.
    m_prompts->calls.clear();

    // A discarded flash write ends the connection without the box.
    emit window->sensor().writingEnded(SafetyProtocolCommand::ConfirmWriting);
    // A confirmed write keeps the connection; only the discarded one that follows ends it, and
    // does so before the emit returns.
    QVERIFY(window->sensor().isConnected());
    emit window->sensor().writingEnded(SafetyProtocolCommand::DiscardWriting);
    QVERIFY(!window->sensor().connection());
    QVERIFY(m_prompts->calls.isEmpty());
    // The editor is back on its General step.
    QVERIFY(edition->process()->isGeneralChecked());
    QVERIFY(edition->isGeneralPageShown());
    QCOMPARE(edition->currentType(), SensorEditionWidget::General);

    emit edition->transmissionSucceeded();
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The frame with its title bar again, which holds the close button.
    QVERIFY(!window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(window->isVisible());
    // Still the same native window with a count of 0, now after both the removal and the return of
    // the close button.
    QCOMPARE(window->windowHandle(), shownWindow.data());
    QCOMPARE(visibility.count(), 0);
    QVERIFY(shownWindow->flags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!shownWindow->flags().testFlag(Qt::CustomizeWindowHint));
}

void MainWindowConnectionTest::factoryDefaultRestore_data()
{
    // The answer travels as an int and is cast back to a button in the test. The texts are the
    // prompts in order, so their number also says how many boxes must appear.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("login");
    QTest::addColumn<QStringList>("texts");
    const QString question = QStringLiteral("Sensor will be initialized.");
    QTest::newRow("declined") << int(QMessageBox::No) << true << QStringList{question};
    QTest::newRow("restored") << int(QMessageBox::Yes) << true
                              << QStringList{question, "Sensor is initialized."};
    QTest::newRow("refused outside the setting mode")
        << int(QMessageBox::Yes) << false
        << QStringList{question, "Sensor initialization process failed."};
}

// Traced by row: "declined" sends nothing and stays connected; "restored" sends DS00 and ends the
// connection with an information box; "refused outside the setting mode" sends no DS00, yet also
// ends the connection, with a warning.
void MainWindowConnectionTest::factoryDefaultRestore()
{
    QFETCH(int, answer);
    QFETCH(bool, login);
    QFETCH(QStringList, texts);
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    if (login) {
        // The call only starts the login. The mode counts once the scanner's reply has arrived,
        // hence the wait.
        QVERIFY(window->sensor().requestSettingMode(QStringLiteral("00000000")));
        QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    }
    m_wire.clear();
    m_prompts->answers << QMessageBox::StandardButton(answer);
    window->defaultSensorClicked();
    const bool started = answer == QMessageBox::Yes;
    QCOMPARE(window->progressBox().isVisible(), started && login);
    if (started && login) {
        // The box names the operation and keeps the sensor picture: the
        // connected product's name does not choose it.
        QCOMPARE(window->progressBox().operationText(),
                 QStringLiteral("Initializing in factory default state..."));
        QCOMPARE(window->progressBox().sourcePicture(), QStringLiteral(":/sensors/tlm_50p"));
    }
    QVERIFY(SensorRig::waitFor([this, &texts] { return m_prompts->calls.size() == texts.size(); }));
    QCOMPARE(m_prompts->texts(), texts);
    // No is preselected, so pressing Enter by accident does not reset the scanner.
    QCOMPARE(m_prompts->calls.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(m_wire.contains("DS00"), started && login);
    QVERIFY(SensorRig::waitFor(
        [&window, started] { return window->sensor().isConnected() == !started; }));
    QVERIFY(window->progressBox().isHidden());
    // A second prompt exists only after Yes, so at(1) must not be reached for the declined row.
    if (started)
        QCOMPARE(m_prompts->calls.at(1).icon,
                 login ? QMessageBox::Information : QMessageBox::Warning);
}

void MainWindowConnectionTest::incompleteFlashUpdate()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    // The signal is emitted by the test in the sensor's place, so no scripted fault in the
    // emulator is needed.
    emit window->sensor().flashUpdateIncompleted();
    // The window is never shown in this test, so isVisible() would be false for any child.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(!window->incompleteConfigurationLabel().isHidden());
    QCOMPARE(window->incompleteConfigurationLabel().text(),
             QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device."));
    QVERIFY(!window->modeSelector()->isMonitorEnabled());
    QVERIFY(!window->form()->actionInitialization->isEnabled());
    QCOMPARE(window->currentMode(), int(ModeSelection::MONITORING));
    // The end of the connection hides the label again.
    window->disconnectFromSensor();
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().connection(); }));
    QVERIFY(window->incompleteConfigurationLabel().isHidden());
    QVERIFY(window->modeSelector()->isMonitorEnabled());
}

void MainWindowConnectionTest::endOfEditionProcedure_data()
{
    // The first three columns are the input, the last three the expected result. Page 0 is the one
    // the test sets beforehand, so 0 means the page was left alone.
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("projectType");
    QTest::addColumn<bool>("toGeneral");
    QTest::addColumn<bool>("newProject");
    QTest::addColumn<int>("page");
    QTest::newRow("nothing asked") << false << false << 0 << false << false << 0;
    QTest::newRow("read") << true << true << 0 << true << false << 1;
    // Differs from the next row only in the project type: a project already begun keeps its step
    // and its areas, while type 0 gets a new project.
    QTest::newRow("project already started") << false << true << 2 << false << false << 0;
    QTest::newRow("new sensor project") << false << true << 0 << true << true << 1;
}

void MainWindowConnectionTest::endOfEditionProcedure()
{
    QFETCH(bool, reading);
    QFETCH(bool, asked);
    QFETCH(int, projectType);
    QFETCH(bool, toGeneral);
    QFETCH(bool, newProject);
    QFETCH(int, page);
    const auto window = makeWindow();
    window->welcomePage()->setProjectType(WelcomeWindowWidget::ProjectType(projectType));
    SensorEditionWidget *edition = window->editionPage();
    // Two active areas and the reference area make 3, so a new project, which has 2, can be told
    // from a kept one. The step, the user name and the page below are likewise set to values that
    // the signal must change or leave.
    edition->setEditActiveAreaCount(2);
    edition->selectEditionType(SensorEditionWidget::Function);
    edition->process()->setTransmitEnabled(true);
    edition->generalPage()->setUserName(QStringLiteral("Before"));
    window->form()->stackedMode->setCurrentIndex(0);
    emit edition->editionModeMachineFinished(reading, asked);
    QVERIFY(!edition->process()->transmitButton()->isEnabled());
    QCOMPARE(edition->process()->isGeneralChecked(), toGeneral);
    // A new project starts from an empty, default configuration: the
    // reference area and one area.
    QCOMPARE(edition->localAreas().size(), newProject ? 2 : 3);
    if (newProject)
        QVERIFY(edition->localAreas().at(1)->isDefault());
    // The expected default name comes from a fresh settings object, so the test need not repeat
    // it.
    const SafetyData::SafetySensorSettings defaults;
    QCOMPARE(edition->generalPage()->userName(),
             newProject ? defaults.generalSetting()->userName() : QStringLiteral("Before"));
    QCOMPARE(window->form()->stackedMode->currentIndex(), page);
    QCOMPARE(window->currentMode(), int(ModeSelection::EDITION));
    QVERIFY(window->progressBox().isHidden());
    if (page == 1)
        QVERIFY(window->modeSelector()->isConfigurationChecked());
}

void MainWindowConnectionTest::reportModeReadsBothLogs()
{
    const auto window = reportWindow();
    QVERIFY(window);
    ReportWidget *page = window->reportPage();
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::ReportPage));
    QPushButton *refreshErrors = page->button(QStringLiteral("refreshErrorLog"));
    QPushButton *refreshDetections = page->button(QStringLiteral("refreshDetectionLog"));
    // Both requests are out; their buttons wait for the replies.
    QVERIFY(!refreshErrors->isEnabled());
    QVERIFY(!refreshDetections->isEnabled());
    QVERIFY(SensorRig::waitFor(
        [&] { return refreshErrors->isEnabled() && refreshDetections->isEnabled(); }));
    QVERIFY(m_wire.contains("ER02"));
    // Errors are asked for before detections. The check above comes first because indexOf() gives
    // -1 for a missing entry, and a missing ER02 would let this comparison pass.
    QVERIFY(m_wire.indexOf("DL00") > m_wire.indexOf("ER02"));

    // Scanner codes count from 0: 05 is catalogue code 45, 8E is CE.
    const ErrorLogModel *ram = page->ramErrorModel();
    // Both scripted codes, 0x05 and 0x17, become rows in the order given. The shift to catalogue
    // codes is 0x40: 0x05 + 0x40 = 0x45 and 0x8E + 0x40 = 0xCE.
    QCOMPARE(ram->rowCount(), 2);
    QCOMPARE(ram->index(0, 0).data().toString(), QStringLiteral("45"));
    QCOMPARE(ram->index(1, 1).data().toString(),
             QStringLiteral("Normal and inverted area input signals mismatch.\n"
                            "Check the area input signals."));
    QCOMPARE(page->flashErrorModel()->index(0, 0).data().toString(), QStringLiteral("CE"));

    QCOMPARE(page->detectionLogs().size(), 1);
    QCOMPARE(page->detectionLogs().first().areaNumber, 2);
    QCOMPARE(page->detectionLogs().first().minDistances.value(0), 1500L);
    DetectionLogReportWidget *logs = page->detectionLogPage();
    QCOMPARE(logs->view()->detectionModel()->highlightedRow(), 0);
    QVERIFY(!logs->plot()->isHidden());
    QVERIFY(m_prompts->calls.isEmpty());
    QVERIFY(m_scanner->protocolFaults().isEmpty());
}

// Clears the error log and then the detection log, and reads each once more: the page being empty
// shows that the display was cleared, and a fresh read that is still empty shows that the
// scanner's own log was.
void MainWindowConnectionTest::reportModeClearsTheScannerLogs()
{
    const auto window = reportWindow();
    QVERIFY(window);
    ReportWidget *page = window->reportPage();
    QPushButton *refresh = page->button(QStringLiteral("refreshErrorLog"));
    QVERIFY(SensorRig::waitFor(
        [&] { return refresh->isEnabled() && !page->detectionLogs().isEmpty(); }));

    page->setCurrentIndex(1);
    // Waits again after the change of page, so the clear is not clicked while a read still has the
    // button locked.
    QVERIFY(SensorRig::waitFor([&] { return refresh->isEnabled(); }));
    page->button(QStringLiteral("clearErrorLog"))->click();
    QVERIFY(SensorRig::waitFor([&] { return page->ramErrorModel()->isEmpty(); }));
    QVERIFY(m_wire.contains("EC00"));
    // An empty model still answers for row 0, with a text in place of an error. That is why
    // emptiness is asked through isEmpty() and not read from the first row.
    QCOMPARE(page->ramErrorModel()->index(0, 0).data().toString(), QStringLiteral("No Errors"));
    QCOMPARE(page->flashErrorModel()->index(0, 0).data().toString(), QStringLiteral("No Errors"));
    // Refresh comes back after the scanner's clear, by itself.
    QVERIFY(!refresh->isEnabled());
    QVERIFY(SensorRig::waitFor([&] { return refresh->isEnabled(); }));
    // Counted just before the click, as reads have already happened. Expecting exactly one more
    // also catches a click that is handled twice.
    const int reads = requestCount(m_wire, "ER");
    refresh->click();
    QVERIFY(SensorRig::waitFor(
        [&] { return requestCount(m_wire, "ER") == reads + 1 && refresh->isEnabled(); }));
    QVERIFY(page->ramErrorModel()->isEmpty());

    page->setCurrentIndex(2);
    QPushButton *refreshLogs = page->button(QStringLiteral("refreshDetectionLog"));
    QVERIFY(SensorRig::waitFor([&] { return refreshLogs->isEnabled(); }));
    // Clearing the errors must leave the detections alone.
    QVERIFY(!page->detectionLogs().isEmpty());
    page->button(QStringLiteral("clearDetectionLog"))->click();
    QVERIFY(SensorRig::waitFor([&] { return page->detectionLogs().isEmpty(); }));
    QVERIFY(m_wire.contains("DC00"));
    QVERIFY(page->detectionLogPage()->plot()->isHidden());
    QVERIFY(!refreshLogs->isEnabled());
    QVERIFY(SensorRig::waitFor([&] { return refreshLogs->isEnabled(); }));
    const int logReads = requestCount(m_wire, "DL");
    refreshLogs->click();
    QVERIFY(SensorRig::waitFor(
        [&] { return requestCount(m_wire, "DL") == logReads + 1 && refreshLogs->isEnabled(); }));
    QVERIFY(page->detectionLogs().isEmpty());
    QVERIFY(page->detectionLogPage()->plot()->isHidden());
    QVERIFY(m_scanner->protocolFaults().isEmpty());
}

void MainWindowConnectionTest::reportModeWritesTheLogsReport()
{
    const auto window = reportWindow();
    QVERIFY(window);
    ReportWidget *page = window->reportPage();
    QVERIFY(SensorRig::waitFor([&] {
        return page->button(QStringLiteral("refreshErrorLog"))->isEnabled()
               && !page->detectionLogs().isEmpty();
    }));
    QTemporaryDir folder;
    // Given without a suffix on purpose: the file is expected as Report.pdf, so the window has to
    // add the ending.
    m_prompts->fileNames << folder.filePath(QStringLiteral("Report"));
    page->button(QStringLiteral("outputPDF"))->click();
    QCOMPARE(m_prompts->calls.first().kind, QStringLiteral("save"));
    const QString written = folder.filePath(QStringLiteral("Report.pdf"));
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(written)));
    const QString text = pdfText(written);
    QVERIFY2(text.contains(QStringLiteral("Normal and inverted area input signals mismatch.")),
             qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("1500")));
    // The cover names the model, as the Confirm step's report does.
    QVERIFY2(text.section(QLatin1Char('\f'), 0, 0).contains(QStringLiteral("QXR-50EC")),
             qPrintable(text.section(QLatin1Char('\f'), 0, 0)));
    // The identity of the scanner the window read.
    const QList<QByteArray> &version = m_scanner->state().versionFields;
    // The expected values are read from the emulator, not written out here. They are trimmed
    // because the fields may be padded with spaces, as wrongModelLeavesWindowOffline does with
    // field 0.
    for (const int field : {0, 1, 5}) {
        const QString value = QString::fromLatin1(version.at(field).trimmed());
        QVERIFY2(text.contains(value), qPrintable(value + " in " + text.left(800)));
    }
}

// The class with Q_OBJECT is declared in a source file, not a header, so its generated meta-object
// code has to be included at the end, after the class.
ZW_TEST_MAIN(MainWindowConnectionTest)
#include "tst_mainwindowconnection.moc"
