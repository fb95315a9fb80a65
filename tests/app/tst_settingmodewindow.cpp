// The setting-mode login through the main window against the emulated
// scanner over loopback TCP, the password typed into the window's dialog:
// right and wrong passwords, a user who gives up, a scanner that refuses
// every password, falls silent or goes away, and the procedure started
// again or moved on while the dialog is open (a Cancel that nothing waits for
// keeps the link, and a later login works); and a link that goes while the
// user is asked to transmit. Every run ends; nothing is left waiting.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "safetycatprotocol.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_messagelog.h"
#include "support_rowwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString Right = QStringLiteral("00000000");
const QString Wrong = QStringLiteral("12345678");
const QString Cancel;

} // namespace

class SettingModeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginThroughTheDialog_data();
    void loginThroughTheDialog();
    void linkDroppedWhileAskingToTransmit();

private:
    // The function's window (one for all its rows).
    MainWindow &window();

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    RowWindow m_rowWindow;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
};

void SettingModeWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void SettingModeWindowTest::init()
{
    m_rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
}

void SettingModeWindowTest::cleanup()
{
    m_rowWindow.dropUnlessSameFunction();
    m_prompts.reset();
    m_rig.reset();
}

MainWindow &SettingModeWindowTest::window()
{
    // The application's own sealed profiles.
    return emulatorRowWindow(m_rowWindow, QStringLiteral(ZW_SEALED_PROFILES), &m_desktop,
                             &m_watcher);
}

void SettingModeWindowTest::loginThroughTheDialog_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("entries");
    // What happens while the dialog is open the first time.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("logins");
    // Whether the dialog said "Password not correct!" at each showing.
    QTest::addColumn<QList<bool>>("warnings");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("ready");
    QTest::addColumn<bool>("settingMode");
    // The boxes after the question about reading.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("measuring");
    // Whether the link is still up once the entries are done, and whether
    // the user then logs in afresh.
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("loginAgain");

    const QList<bool> once{false};
    // <port> stands for the emulator's port.
    const auto restart = [](const char *why) {
        return QStringLiteral("Connection failed.\nThe connection to the sensor at 127.0.0.1, port "
                              "<port> was lost: ")
               + QLatin1String(why) + QStringLiteral("\nPlease restart the sensor.");
    };
    // A login sent and left unanswered may have put the scanner into its
    // setting mode: the box says so, and what to do.
    const QString unansweredLogin
        = QStringLiteral("The sensor did not answer the login to its setting mode: it may or may "
                         "not be in setting mode.\nThe connection to the sensor at 127.0.0.1, port "
                         "<port> was lost: the sensor stopped answering.\nRestart the sensor: it "
                         "then returns to normal operation with its previous settings.");

    QTest::newRow("right password") << QString() << QStringList{Right} << QString() << 1 << once
                                    << 1 << 1 << true << QStringList() << false << true << false;
    QTest::newRow("wrong password, then the right one")
        << QString() << QStringList{Wrong, Right} << QString() << 2 << QList<bool>{false, true} << 1
        << 1 << true << QStringList() << false << true << false;
    QTest::newRow("cancelled") << QString() << QStringList{Cancel} << QString() << 0 << once << 0
                               << 0 << false << QStringList() << true << true << true;
    QTest::newRow("every password refused, then cancelled")
        << "SM:status=60*always" << QStringList{Right, Wrong, Right, Cancel} << QString() << 3
        << QList<bool>{false, true, true, true} << 0 << 0 << false << QStringList() << true << true
        << false;
    QTest::newRow("started again while the dialog is open")
        << QString() << QStringList{Right} << "start again" << 1 << once << 1 << 1 << true
        << QStringList() << false << true << false;
    // A normal mode reported while the dialog is open (the late answer to
    // an earlier request) is no answer to the login: the procedure waits
    // on, and the Cancel that follows gives it up; the link stays.
    QTest::newRow("normal mode while the dialog is open")
        << QString() << QStringList{Cancel} << "normal mode" << 0 << once << 0 << 0 << false
        << QStringList() << true << true << true;
    // The window ends the connection before the procedure sees the
    // scanner fall silent: stopped, it announces no end.
    QTest::newRow("scanner silent at the login")
        << "SM:noreply*always" << QStringList{Right} << QString() << -1 << once << 0 << 0 << false
        << QStringList{unansweredLogin} << false << false << false;
    // A closed link is noticed when the login cannot go out: as a silent
    // scanner.
    QTest::newRow("link dropped while the dialog is open")
        << QString() << QStringList{Right} << "drop" << 0 << once << 0 << 0 << false
        << QStringList{restart("the sensor closed the connection.")} << false << false << false;
}

void SettingModeWindowTest::loginThroughTheDialog()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, entries);
    QFETCH(QString, meanwhile);
    QFETCH(int, logins);
    QFETCH(QList<bool>, warnings);
    QFETCH(int, finished);
    QFETCH(int, ready);
    QFETCH(bool, settingMode);
    QFETCH(QStringList, boxes);
    QFETCH(bool, measuring);
    QFETCH(bool, connected);
    QFETCH(bool, loginAgain);

    for (QString &box : boxes)
        box.replace(QStringLiteral("<port>"), QString::number(m_rig->emulator.serverPort()));
    MainWindow &window = this->window();
    // A reply late on a loaded machine brings a resend, counted once.
    m_rig->countTimeoutsOf(window.sensor());
    window.show();
    QVERIFY(connectWindow(window, m_rig->emulator.serverPort()));
    SensorEditionWidget *edition = window.editionPage();
    if (!fault.isEmpty())
        QVERIFY(m_rig->emulator.addFaultRule(fault));
    m_rig->emulator.clearRequestLog();

    QSignalSpy ended(edition, &SensorEditionWidget::editionModeMachineFinished);
    QSignalSpy readied(edition, &SensorEditionWidget::editModeChangeReady);
    LoginTypist typist(window.passwordDialog());
    typist.onShown = [&](int showing) {
        if (showing != 0)
            return;
        if (meanwhile == "start again") {
            edition->startEditionModeMachine(window.monitorPage()->allAreas(),
                                             window.monitorPage()->sensorSettings(), true, true);
        } else if (meanwhile == "normal mode") {
            QSignalSpy modes(&window.sensor(), &SafetySensor::modeChanged);
            QVERIFY(window.sensor().requestNormalMode());
            QVERIFY(SensorRig::waitFor([&modes] { return modes.count() == 1; }));
            QVERIFY(TestProgram::processQueuedCalls());
            QVERIFY(edition->isEditionMachineRunning());
            QVERIFY(window.passwordDialog().isVisible());
        } else if (meanwhile == "drop") {
            m_rig->emulator.dropConnections();
            QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
        }
    };
    typist.answer(entries);
    m_prompts->answers << QMessageBox::No;
    MessageLog log;
    // As the mode selector's button does.
    window.modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([&] { return typist.isDone(); }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QVERIFY(TestProgram::processQueuedCalls());

    // A silent scanner is asked again by the link itself.
    if (logins < 0)
        QVERIFY(!m_rig->requests("SM").isEmpty());
    else
        QCOMPARE(m_rig->distinctRequests("SM").size(), logins);
    QCOMPARE(log.criticals().contains(QStringLiteral("edition machine is running")),
             meanwhile == "start again");
    QCOMPARE(typist.warnings(), warnings);
    QCOMPARE(ended.count(), finished);
    if (finished) {
        // Not reading, asked about it.
        QCOMPARE(ended.first(), (QVariantList{false, true}));
    }
    QCOMPARE(readied.count(), ready);
    QCOMPARE(window.sensor().isSettingMode(0), settingMode);
    QCOMPARE(m_prompts->texts(),
             QStringList{"The application is transitioning to setting mode."} + boxes);
    QVERIFY(window.passwordDialog().isHidden());
    // Entered from the General step, measurement stays paused; a login
    // given up goes back to the live scans.
    QCOMPARE(window.sensor().isMeasuring(), measuring);
    // Without live scans nothing waits for a reply any more.
    SafetyCatProtocol *protocol = window.sensor().currentProtocol();
    QVERIFY(measuring || !protocol || protocol->queuesEmpty());
    // A cancel with no procedure running does nothing (the live scans go
    // on as they were).
    const auto exchanges = [this] {
        QList<QByteArray> sent = m_rig->requests();
        sent.erase(std::remove_if(sent.begin(), sent.end(),
                                  [](const QByteArray &request) { return request == "AR00"; }),
                   sent.end());
        return sent;
    };
    const QList<QByteArray> before = exchanges();
    edition->cancelReadOperation();
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(ended.count(), finished);
    QCOMPARE(exchanges(), before);
    QCOMPARE(window.sensor().isMeasuring(), measuring);
    // No password reaches a log line.
    for (const QString &line : log.all()) {
        QVERIFY2(!line.contains(Right) && !line.contains(Wrong), qPrintable(line));
    }
    QCOMPARE(window.sensor().isConnected(), connected);

    // The window is still usable: edition asked for again logs in.
    if (loginAgain) {
        const int asked = m_rig->distinctRequests("SM").size();
        // Configuration chosen anew from Monitor.
        window.modeSelector()->setMonitorChecked(true, false);
        logInBySelector(window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_rig->distinctRequests("SM").size(), asked + 1);
        QCOMPARE(readied.count(), ready + 1);
        QVERIFY(window.sensor().isConnected());
    }

    // The next row starts from the welcome page, disconnected.
    window.switchToWelcomeWindow();
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
}

// The link goes while the user reads the question whether to transmit: the
// question closes with the link, unanswered, and its end is told after it,
// naming the link and why; nothing starts and nothing more is said, and the
// window is left on the welcome page, nothing locked.
void SettingModeWindowTest::linkDroppedWhileAskingToTransmit()
{
    // A rig of the function's own: the scanner holds the example
    // configuration, which the window reads.
    m_rig = std::make_unique<SensorRig>();
    SourceConfiguration source;
    QVERIFY(loadScanner(*m_rig, source));
    MainWindow &window = this->window();
    // A reply late on a loaded machine brings a resend, counted once.
    m_rig->countTimeoutsOf(window.sensor());
    reachTransmitStep(window, m_rig->emulator.serverPort(), *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    m_rig->emulator.clearRequestLog();
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy started(edition, &SensorEditionWidget::transmissionStarted);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    // The scanner goes while the question is on the screen. Yes is the
    // answer only of a question that outlives the window's going offline.
    bool dropped = false;
    const auto linkGone = [&window] {
        return !window.sensor().connection() && !window.connectionPanel().isConnecting();
    };
    m_prompts->readingMs = TestProgram::ExchangeBoundMs;
    m_prompts->whileReading = [this, &dropped](const PromptCall &call) {
        if (call.text != TransmitQuestion || dropped)
            return;
        dropped = true;
        m_rig->emulator.dropConnections();
    };
    m_prompts->readUntil = [&](const PromptCall &call) {
        return call.text != TransmitQuestion || (dropped && linkGone());
    };
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return dropped && linkGone() && m_prompts->openCount() == 0; },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());
    m_prompts->readingMs = 0;
    m_prompts->whileReading = nullptr;
    m_prompts->readUntil = nullptr;

    const QString lost = QStringLiteral("Connection failed.\nThe connection to the sensor at "
                                        "127.0.0.1, port %1 was lost: the sensor closed the "
                                        "connection.\nPlease restart the sensor.")
                             .arg(m_rig->emulator.serverPort());
    QCOMPARE(m_prompts->texts(), (QStringList{TransmitQuestion, lost}));
    // The question closed with the link, before the box that tells the end.
    QVERIFY(m_prompts->calls.at(0).cancelled);
    QVERIFY(!m_prompts->calls.at(0).readToTheEnd);
    QCOMPARE(m_prompts->mostOpen, 1);
    QCOMPARE(started.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!window.sensor().connection());
    QCOMPARE(window.form()->stackedMode->currentIndex(), 0);
    // Nothing locked the window.
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(m_rig->requests("FS").isEmpty());
}

ZW_TEST_MAIN(SettingModeWindowTest)
#include "tst_settingmodewindow.moc"
