// Every exchange the user starts holds the window until it ends, and a wait
// with no box of its own has a way out, through the main window against the
// emulated scanner over loopback TCP. A new password that the scanner
// refuses is sent again, and the window stays held through every copy until
// the password is taken or the window gives up; the return to normal
// operation that a connect in monitoring sends holds the window until the
// scanner answers it, and nothing the user does meanwhile starts anything.
// While the window waits with no box (the identification, the login, a new
// password, a log read or clear), the connection tool bar's Disconnect and
// the window's close button end the wait: its request is given up, nothing
// but the return to normal operation goes out, one box tells the end, and
// the window is offline or closed.
#include "applicationidentity.h"
#include "connectionwidget.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "faultrule.h"
#include "inputhold.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "passworddialog.h"
#include "reportwidget.h"
#include "safetycatprotocol.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_sentrequests.h"
#include "support_userinput.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

#include <memory>

namespace {

// Long enough that nothing is sent again while the test looks.
constexpr int PatientReplyMs = 10 * TestProgram::ExchangeBoundMs;

const QString NewPassword = QStringLiteral("47110815");
const QString ReturnedToNormal = QStringLiteral("The sensor returned to normal operation.");
const QString PasswordUnanswered = QStringLiteral(
    "The sensor did not answer the change of its password: it may or may not hold the new "
    "password.");
const QString PasswordAdvice = QStringLiteral(
    "Restart the sensor, then log in to its setting mode to check which password it takes.");
const QString LoginUnanswered
    = QStringLiteral("The sensor did not answer the login to its setting mode: it may or may not "
                     "be in setting mode.");
const QString LoginAdvice = QStringLiteral(
    "Restart the sensor: it then returns to normal operation with its previous settings.");
const QString StoppedAnswering
    = QStringLiteral("The connection to the sensor at 127.0.0.1, port <port> was lost: the "
                     "sensor stopped answering.");

// count copies of value.
template<typename T>
QList<T> copiesOf(int count, const T &value)
{
    QList<T> copies;
    for (int i = 0; i < count; ++i)
        copies << value;
    return copies;
}

// The texts of the message boxes shown, each with its informative text
// after a " / " when it has one.
QStringList messageBoxes(const ScriptedPrompts &prompts)
{
    QStringList boxes;
    for (const PromptCall &call : prompts.calls) {
        if (call.kind != QLatin1String("message"))
            continue;
        boxes << (call.informativeText.isEmpty()
                      ? call.text
                      : call.text + QLatin1String(" / ") + call.informativeText);
    }
    return boxes;
}

// Each copy of a request the window sent, by its command letters, with
// whether the window was held while the request waited for its answer.
struct HeldCopies : public QObject
{
    HeldCopies(SafetySensor &sensor, const QByteArray &command, SensorWaitHold::Wait wait)
    {
        connect(sensor.currentProtocol(), &SafetyProtocol::requestSent, this,
                [this, &sensor, command, wait](const QByteArray &sent) {
                    if (sent == command)
                        held << (InputHold::isHeld() && sensor.isWaitingFor(wait));
                });
    }
    QList<bool> held;
};

} // namespace

class WaitEndWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedPasswordHeldThroughEveryCopy_data();
    void refusedPasswordHeldThroughEveryCopy();
    void lateNormalModeHoldsTheConnect_data();
    void lateNormalModeHoldsTheConnect();
    void wayOutEndsAWaitWithoutABox_data();
    void wayOutEndsAWaitWithoutABox();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Switches the connected window to Configuration by the mode selector
    // with the password typed; waits for the setting mode when `entered`.
    void logIn(MainWindow &window, bool entered);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    std::unique_ptr<LoginTypist> m_typist;
};

void WaitEndWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void WaitEndWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
}

void WaitEndWindowTest::cleanup()
{
    m_typist.reset();
    m_rig.reset();
    m_prompts.reset();
    QVERIFY(!InputHold::isHeld());
}

std::unique_ptr<MainWindow> WaitEndWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->setGeometry(50, 50, 1000, 700);
    window->show();
    return window;
}

void WaitEndWindowTest::logIn(MainWindow &window, bool entered)
{
    m_typist = std::make_unique<LoginTypist>(window.passwordDialog(), QStringLiteral("00000000"));
    m_prompts->answers << QMessageBox::No;
    window.modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([this] { return m_typist->isDone(); }));
    if (entered)
        QVERIFY(SensorRig::waitFor([&window] {
            return window.sensor().isSettingMode(0)
                   && !window.editionPage()->isEditionMachineRunning();
        }));
}

void WaitEndWindowTest::refusedPasswordHeldThroughEveryCopy_data()
{
    QTest::addColumn<int>("refusals");
    // The window gives up on a scanner that refuses every copy.
    QTest::newRow("refused every time") << -1;
    QTest::newRow("refused twice, then taken") << 2;
}

// The scanner refuses the new password; the window sends it again after
// each refusal, and holds through every copy, each refusal included, until
// the password is taken or the window gives up. One box tells which.
void WaitEndWindowTest::refusedPasswordHeldThroughEveryCopy()
{
    QFETCH(int, refusals);
    ScannerEmulator &emulator = m_rig->emulator;
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window, emulator.serverPort()));
    logIn(*window, true);
    if (QTest::currentTestFailed())
        return;
    SafetySensor &sensor = window->sensor();
    // No copy is sent for a reply that came late: each one answers a
    // refusal.
    sensor.setReplyTimeout(PatientReplyMs);
    const int copies = refusals < 0 ? sensor.currentProtocol()->maxRetryCount() : refusals + 1;
    QVERIFY(emulator.addFaultRule(
        QStringLiteral("UW:status=60*%1")
            .arg(refusals < 0 ? QStringLiteral("always") : QString::number(refusals))));
    HeldCopies sent(sensor, "UW", SensorWaitHold::PasswordChange);
    // Held as each refusal has been taken in.
    QList<bool> heldAtRefusal;
    connect(sensor.currentProtocol(), &SafetyProtocol::passwordChangeRefused, this, [&] {
        heldAtRefusal << (InputHold::isHeld()
                          && sensor.isWaitingFor(SensorWaitHold::PasswordChange));
    });
    m_prompts->calls.clear();

    LoginTypist typist(window->passwordDialog(), NewPassword);
    window->form()->actionPassword_Change->trigger();
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY2(SensorRig::waitFor([this] { return !messageBoxes(*m_prompts).isEmpty(); },
                                TestProgram::ExchangeBoundMs),
             qPrintable(QStringLiteral("copies held: %1").arg(sent.held.size())));
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(sent.held, copiesOf(copies, true));
    QCOMPARE(heldAtRefusal, copiesOf(refusals < 0 ? copies : refusals, true));
    // One request: every copy the same.
    const QList<QByteArray> requests = m_rig->requests("UW");
    QCOMPARE(requests.size(), copies);
    QCOMPARE(requests, copiesOf(copies, "UW00" + NewPassword.toLatin1()));
    const QString told
        = refusals < 0 ? QStringLiteral("Connection failed.\nNo usable answer came from the sensor "
                                        "at 127.0.0.1, port %1.\nPlease restart the sensor.")
                             .arg(emulator.serverPort())
                       : QStringLiteral("Changing Password succeeded.");
    QCOMPARE(messageBoxes(*m_prompts), QStringList{told});
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }));
    if (refusals >= 0)
        QCOMPARE(emulator.state().password, NewPassword.toLatin1());
}

void WaitEndWindowTest::lateNormalModeHoldsTheConnect_data()
{
    QTest::addColumn<bool>("timedOut");
    // The scanner answers when the test lets it; the user clicks meanwhile.
    QTest::newRow("answered late") << false;
    // The first copy goes unanswered and is sent again after its time-out.
    QTest::newRow("sent again after its time-out") << true;
}

// The window connects in monitoring and asks the scanner back to normal
// operation; the scanner answers late. From the request on, every copy sent
// included, the window is held until the answer comes; the user's click on
// Configuration, File > Open by its key and Disconnect start nothing
// meanwhile.
void WaitEndWindowTest::lateNormalModeHoldsTheConnect()
{
    QFETCH(bool, timedOut);
    ScannerEmulator &emulator = m_rig->emulator;
    const auto window = makeWindow();
    SafetySensor &sensor = window->sensor();
    m_rig->countTimeoutsOf(sensor);
    // The first answer is not given: the test gives it, or the copy sent
    // again is answered.
    emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    if (!timedOut)
        sensor.setReplyTimeout(PatientReplyMs);
    HeldCopies sent(sensor, "NM", SensorWaitHold::NormalMode);
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), emulator.serverPort());
    if (!timedOut) {
        QVERIFY(SensorRig::waitFor([this] { return !m_rig->requests("NM").isEmpty(); }));
        QVERIFY(SensorRig::waitFor([&] {
            return sensor.isWaitingFor(SensorWaitHold::NormalMode)
                   && window->monitorPage()->isProcedureRunning();
        }));
        QVERIFY(TestProgram::processQueuedCalls());

        // Held, and the user sees why.
        QVERIFY(InputHold::isHeld());
        QVERIFY(!window->form()->statusBar->currentMessage().isEmpty());
        QCOMPARE(window->form()->statusBar->currentMessage(), InputHold::waitText());
        const int toldBefore = m_prompts->calls.size();
        auto *configuration
            = window->modeSelector()->findChild<QPushButton *>(QStringLiteral("configuration"));
        QVERIFY(configuration && configuration->isVisible());
        QVERIFY(clickAt(configuration));
        QVERIFY(pressAt(window.get(), Qt::Key_O, Qt::ControlModifier));
        QAbstractButton *disconnect = window->ethernetConnectionForm().disconnectButton();
        QVERIFY(disconnect->isEnabled());
        QVERIFY(clickAt(disconnect));
        QVERIFY(TestProgram::processQueuedCalls());
        QCOMPARE(m_prompts->calls.size(), toldBefore);
        QVERIFY(!window->editionPage()->isEditionMachineRunning());
        QVERIFY(!window->passwordDialog().isVisible());
        QVERIFY(!configuration->isChecked());
        QVERIFY(sensor.isConnected());
        QVERIFY(InputHold::isHeld());
        QVERIFY(sensor.isWaitingFor(SensorWaitHold::NormalMode));
        // The answer comes.
        emulator.sendUnsolicited("NM0000");
    }

    // The wait ends with the answer, and the window is the user's again.
    QVERIFY(SensorRig::waitFor([&] { return !sensor.isWaitingFor(SensorWaitHold::NormalMode); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }, TestProgram::ExchangeBoundMs));
    QVERIFY(sensor.isNormalMode(0));
    QVERIFY(sensor.isConnected());
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    // One request, held through each copy sent.
    QCOMPARE(m_rig->distinctRequests("NM").size(), 1);
    QVERIFY(sent.held.size() >= (timedOut ? 2 : 1));
    QCOMPARE(sent.held, copiesOf(sent.held.size(), true));
}

void WaitEndWindowTest::wayOutEndsAWaitWithoutABox_data()
{
    QTest::addColumn<QByteArray>("silent");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QStringList>("told");
    const QString disconnect = QStringLiteral("Disconnect");
    const QString close = QStringLiteral("close button");
    const QString login = QStringLiteral(
        "The connection was closed before the sensor answered the login to its setting mode.");
    const QString loginLost = LoginUnanswered + '\n' + StoppedAnswering + '\n' + LoginAdvice;
    // The login typed for Configuration; the scanner answers the return to
    // normal operation, or nothing more at all.
    QTest::newRow("login, Disconnect")
        << QByteArray("SM") << disconnect << false << QStringList{login + '\n' + ReturnedToNormal};
    QTest::newRow("login, Disconnect, scanner frozen")
        << QByteArray("SM") << disconnect << true << QStringList{loginLost};
    QTest::newRow("login, close button")
        << QByteArray("SM") << close << false << QStringList{login + '\n' + ReturnedToNormal};
    QTest::newRow("login, close button, scanner frozen")
        << QByteArray("SM") << close << true << QStringList{loginLost};
    // A new password of Options > Change Password, in setting mode.
    QTest::newRow("new password, Disconnect")
        << QByteArray("UW") << disconnect << false
        << QStringList{ReturnedToNormal + '\n' + PasswordUnanswered + '\n' + PasswordAdvice};
    QTest::newRow("new password, close button, scanner frozen")
        << QByteArray("UW") << close << true
        << QStringList{PasswordUnanswered + '\n' + StoppedAnswering + '\n' + PasswordAdvice};
    // The identification after a connect from the tool bar, in monitoring.
    const QString identification
        = QStringLiteral("The connection was closed before the sensor was identified.");
    QTest::newRow("identification, Disconnect")
        << QByteArray("VR") << disconnect << false << QStringList{identification};
    QTest::newRow("identification, close button")
        << QByteArray("VR") << close << false << QStringList{identification};
    // The logs read as the Report page opens, and a log's clearing there.
    const QString logs
        = QStringLiteral("The connection was closed before the sensor sent its logs.");
    QTest::newRow("log read, Disconnect")
        << QByteArray("ER") << disconnect << false << QStringList{logs};
    QTest::newRow("log read, close button")
        << QByteArray("ER") << close << false << QStringList{logs};
    QTest::newRow("log clear, Disconnect")
        << QByteArray("EC") << disconnect << false
        << QStringList{QStringLiteral("The connection was closed before the sensor answered the "
                                      "clearing of its log.")};
}

// The scanner says nothing to a request the window waits for without a box;
// the user presses the connection tool bar's Disconnect, or the window's
// close button. The request is withdrawn, the window sends nothing more but
// the return to normal operation (in Configuration), one box tells the end,
// and the window is offline or closed, holding nothing.
void WaitEndWindowTest::wayOutEndsAWaitWithoutABox()
{
    QFETCH(QByteArray, silent);
    QFETCH(QString, way);
    QFETCH(bool, frozen);
    QFETCH(QStringList, told);
    ScannerEmulator &emulator = m_rig->emulator;
    for (QString &box : told)
        box.replace(QStringLiteral("<port>"), QString::number(emulator.serverPort()));
    const auto window = makeWindow();
    SafetySensor &sensor = window->sensor();
    QVERIFY(connectWindow(*window, emulator.serverPort()));
    const bool configuration = silent == "SM" || silent == "UW";
    if (silent == "UW")
        logIn(*window, true);
    if (QTest::currentTestFailed())
        return;

    // From the silent request on the scanner answers it never, and when
    // frozen nothing else either; nothing is sent again meanwhile.
    sensor.setReplyTimeout(PatientReplyMs);
    std::unique_ptr<LinkDropSchedule> freeze;
    if (frozen)
        freeze = std::make_unique<LinkDropSchedule>(emulator, silent, FaultRule::NoReply);
    else
        emulator.addFaultRule(FaultRule::make(silent, FaultRule::NoReply));
    SensorWaitHold::Wait wait = SensorWaitHold::Login;
    std::unique_ptr<LoginTypist> typist;
    if (silent == "SM") {
        logIn(*window, false);
    } else if (silent == "UW") {
        wait = SensorWaitHold::PasswordChange;
        typist = std::make_unique<LoginTypist>(window->passwordDialog(), NewPassword);
        window->form()->actionPassword_Change->trigger();
        QVERIFY(SensorRig::waitFor([&typist] { return typist->isDone(); }));
    } else if (silent == "VR") {
        // Connected again from the tool bar, the monitor page shown.
        wait = SensorWaitHold::Identification;
        window->disconnectFromSensor();
        QVERIFY(SensorRig::waitFor([&sensor] { return !sensor.connection(); }));
        emulator.clearRequestLog();
        window->connectToSensor();
    } else {
        // The Report page, by the mode selector's button once it is offered.
        auto *report = window->modeSelector()->findChild<QPushButton *>(QStringLiteral("report"));
        QVERIFY(report);
        QVERIFY(SensorRig::waitFor([report] { return report->isEnabled(); }));
        QVERIFY(clickAt(report));
        wait = SensorWaitHold::LogRead;
        if (silent == "EC") {
            // On the error report's tab, read once shown.
            QVERIFY(SensorRig::waitFor([&] { return !InputHold::isHeld(); }));
            ReportWidget *page = window->reportPage();
            page->setCurrentIndex(1);
            QVERIFY(SensorRig::waitFor([&] { return !InputHold::isHeld(); }));
            wait = SensorWaitHold::LogClear;
            QPushButton *clear = page->button(QStringLiteral("clearErrorLog"));
            QVERIFY(clear->isVisible() && clear->isEnabled());
            QVERIFY(clickAt(clear));
        }
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(SensorRig::waitFor([&] {
                 const QList<QByteArray> requests = emulator.requestLog();
                 return sensor.isWaitingFor(wait) && !requests.isEmpty()
                        && requests.constLast().startsWith(silent)
                        && window->connectionPanel().progressBox()->isHidden();
             }),
             qPrintable(emulator.requestLog().mid(emulator.requestLog().size() - 3).join(' ')));
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY(InputHold::isHeld());
    QVERIFY(InputHold::waysOutAdmitted());
    if (frozen)
        sensor.setReplyTimeout(SensorRig::ReplyTimeoutMs);
    m_prompts->calls.clear();
    const int silentRequests = m_rig->requests(silent).size();

    // Whether the window waited for anything while the box told the end.
    QStringList waitingAtTheBox;
    m_prompts->onPrompt = [&waitingAtTheBox](const PromptCall &) {
        waitingAtTheBox << InputHold::waitText();
    };
    // The user's way out.
    const SentRequests sent(sensor);
    if (way == QLatin1String("Disconnect")) {
        QAbstractButton *disconnect = window->ethernetConnectionForm().disconnectButton();
        QVERIFY(disconnect->isVisible() && disconnect->isEnabled());
        QVERIFY(clickAt(disconnect));
    } else {
        // The window manager's close button.
        QCloseEvent close;
        QApplication::sendEvent(window->windowHandle(), &close);
    }
    QVERIFY2(!sensor.isWaitingFor(wait), "the way out was held");
    const bool closing = way != QLatin1String("Disconnect");
    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     return !sensor.isConnected() && !InputHold::isHeld()
                            && (closing ? !window->isVisible() : !sensor.connection());
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(m_prompts->texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(messageBoxes(*m_prompts), told);
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(waitingAtTheBox, QStringList{QString()});
    QCOMPARE(window->isVisible(), !closing);
    // The request was not sent again; only the return to normal operation
    // went out, once when answered.
    QCOMPARE(m_rig->requests(silent).size(), silentRequests);
    QCOMPARE(silentRequests, 1);
    const QList<QByteArray> after = sent.commands();
    if (!configuration)
        QCOMPARE(after, QList<QByteArray>());
    else if (!frozen)
        QCOMPARE(after, QList<QByteArray>{"NM"});
    else
        QCOMPARE(after, copiesOf(sensor.currentProtocol()->maxRetryCount(), QByteArray("NM")));
}

ZW_TEST_MAIN(WaitEndWindowTest)
#include "tst_waitendwindow.moc"
