// Every procedure that waits for the scanner ends with its link, through the
// main window against the emulated scanner: the serial cable pulled while the
// scanner holds the confirm of a transmission (the emulator's pty leaves the
// port listing, as an unplugged USB port does), and each procedure at its
// waiting request with the link ended by every way a link ends. Afterwards
// nothing runs, the window closes when asked and connects again. A dialog
// that needs the link closes with it, before the box that tells the end, and
// nothing is sent afterwards; a write the scanner left unanswered (a default
// restore, a new password) and a login it had not answered yet are told as
// they are, and so is a default restore the scanner refused. Quit then asks
// nothing: nothing was edited.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "disconnectionmachine.h"
#include "faultrule.h"
#include "generalsettingwidget.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "passworddialog.h"
#include "safetycatprotocol.h"
#include "scanneremulator.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorreadmachine.h"
#include "sensorwritemachine.h"
#include "settingscollectionmachine.h"
#include "statusbarindicators.h"
#include "support_connectionwindow.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_messagelog.h"
#include "support_sentrequests.h"
#include "support_transmitscene.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwindowlock.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString Unconfirmed = QStringLiteral(
    "The sensor did not answer the confirmation of the transmission: it may or may not have "
    "stored the configuration.");
const QString ReadBackAdvice = QStringLiteral(
    "Restart the sensor, then read the configuration back from it to check what it holds.");
const QString Unplugged = QStringLiteral("The sensor is unplugged from the computer.\n"
                                         "The application is closing the connection.");
const QString Refusal = QStringLiteral("A transmission is running.");
const QString Succeeded = QStringLiteral("Transmission succeeded.");
const QString Failed = QStringLiteral("Transmission failed.");
const QString DefaultQuestion = QStringLiteral("Sensor will be initialized.");
const QString DefaultUnanswered
    = QStringLiteral("The sensor did not answer the initialization: it may or may not have been "
                     "initialized.");
const QString DefaultAdvice = QStringLiteral(
    "Restart the sensor, then read the configuration from it to check what it holds.");
const QString DefaultFailed = QStringLiteral("Sensor initialization process failed.");
const QString DefaultRefused
    = QStringLiteral("The sensor refused the initialization: its settings were not changed.");
const QString DefaultDone = QStringLiteral("Sensor is initialized.");
const QString LoginUnanswered
    = QStringLiteral("The sensor did not answer the login to its setting mode: it may or may not "
                     "be in setting mode.");
const QString PasswordUnanswered = QStringLiteral(
    "The sensor did not answer the change of its password: it may or may not hold the new "
    "password.");
const QString PasswordAdvice = QStringLiteral(
    "Restart the sensor, then log in to its setting mode to check which password it takes.");
const QString PasswordChanged = QStringLiteral("Changing Password succeeded.");
const QString NewPassword = QStringLiteral("47110815");
const QString LoginAdvice = QStringLiteral(
    "Restart the sensor: it then returns to normal operation with its previous settings.");
const QString EditionQuestion = QStringLiteral("The application is transitioning to setting mode.");
const QString PlainEnd = QStringLiteral("Connection failed.");
const QString PlainAdvice = QStringLiteral("Please restart the sensor.");
const QString SettingMode = QStringLiteral("Sensor is in setting mode.");

// Whether the way the link ends is one of the serial link (the window
// connected over the emulator's pty).
bool isSerialWay(const QString &way)
{
    return way == QLatin1String("cable pulled") || way.endsWith(QLatin1String(", serial"));
}

// What still runs, holds or waits in the window, by name; empty when the
// window is idle.
QStringList stillRunning(MainWindow &window)
{
    QStringList running;
    const auto note = [&running](bool on, const char *name) {
        if (on)
            running << QLatin1String(name);
    };
    SafetySensor &sensor = window.sensor();
    note(sensor.writeMachine()->isRunning(), "write");
    note(sensor.readMachine()->isRunning(), "sensor read");
    note(!sensor.currentProtocol()->queuesEmpty(), "requests queued");
    note(window.collectionMachine()->isRunning(), "settings collection");
    note(window.disconnectionMachine()->isRunning(), "disconnection");
    note(window.editionPage()->isEditionMachineRunning(), "edition procedure");
    note(window.editionPage()->isDefaultMachineRunning(), "default restore");
    note(window.editionPage()->isRestartWaitRunning(), "restart wait");
    note(window.monitorPage()->isProcedureRunning(), "monitor procedure");
    note(window.transmitLock().isHeld(), "transmit lock");
    note(window.progressBox().isVisible(), "progress box");
    note(window.passwordDialog().isVisible(), "password dialog");
    note(window.connectionPanel().isConnecting(), "connect");
    return running;
}

// The texts of the boxes and the warnings logged that hold secret.
QStringList textsWith(const QString &secret, const ScriptedPrompts &prompts,
                      const MessageLog &messages)
{
    QStringList texts;
    for (const PromptCall &call : prompts.calls)
        texts << call.text << call.informativeText;
    texts << messages.all();
    return texts.filter(secret);
}

} // namespace

class LinkEndWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cablePulledAtTheConfirm_data();
    void cablePulledAtTheConfirm();
    void transmitsAgainAfterThePulledCable();
    void everyProcedureEndsWithItsLink_data();
    void everyProcedureEndsWithItsLink();
    void linkDialogClosesWithItsLink_data();
    void linkDialogClosesWithItsLink();
    void writeLeftUnanswered_data();
    void writeLeftUnanswered();
    void defaultRestoreAnswered_data();
    void defaultRestoreAnswered();
    void passwordChangeLeavesNoDoubt_data();
    void passwordChangeLeavesNoDoubt();
    void disconnectDuringTheHeldLogin_data();
    void disconnectDuringTheHeldLogin();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // At the first request from now that starts with prefix, the cable is
    // pulled: the scanner falls silent and its port leaves the listing.
    void pullCableAt(const QByteArray &prefix);
    // Plugs the cable in again: the port is listed and the scanner answers.
    void plugCableIn();
    // At the first request from now that starts with prefix, the scanner
    // falls silent and the user presses Disconnect.
    void disconnectAt(MainWindow &window, const QByteArray &prefix);
    void pullCableNow();
    // Ends the link now the way named: the cable pulled, the scanner gone
    // (its link closed, nothing listening; over TCP, or over the pty with
    // "serial"), or frozen (it answers no more).
    void endLinkNow(const QString &way);
    // Brings the connected window to its Transmit step over the pty.
    void reachTransmitStepOverSerial(MainWindow &window, bool read);
    // Transmits and waits until the link's end has been told.
    void transmitUntilToldOffline(MainWindow &window);
    // Connects the window to the scanner (serial or TCP) and logs in.
    void connectAndLogIn(MainWindow &window, bool serial);
    // Changes the password by Options > Change Password, the new one typed
    // twice once whileShown has run; returns once the dialog has closed.
    void changePassword(MainWindow &window, const std::function<void()> &whileShown = {});
    void quitBy(MainWindow &window, const QString &way);
    // Nothing was edited: Ctrl+Q closes the window without a question.
    void quitAskingNothing(MainWindow &window);

    TransmitScene m_scene;
    SerialPortPairs m_ports;
    QString m_pty;
    QMetaObject::Connection m_trigger;
};

void LinkEndWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void LinkEndWindowTest::init()
{
    QVERIFY(m_scene.startWithPty());
    m_pty = m_scene.ptyPath;
    m_ports = {{m_pty, ConnectionTexts::ScannerDriver}};
}

void LinkEndWindowTest::cleanup()
{
    disconnect(m_trigger);
    m_scene.stop();
}

std::unique_ptr<MainWindow> LinkEndWindowTest::makeWindow()
{
    return m_scene.shownWindow(QStringLiteral(ZW_SEALED_PROFILES), [this] { return m_ports; });
}

void LinkEndWindowTest::pullCableNow()
{
    m_scene.rig->emulator.addFaultRule(
        FaultRule::make(QByteArray(), FaultRule::NoReply, FaultRule::Always));
    m_ports.clear();
    // The system reports the device change a moment later.
    QMetaObject::invokeMethod(
        this, [this] { m_scene.watcher.simulateChange(); }, Qt::QueuedConnection);
}

void LinkEndWindowTest::endLinkNow(const QString &way)
{
    ScannerEmulator &emulator = m_scene.rig->emulator;
    if (way == QLatin1String("cable pulled")) {
        pullCableNow();
    } else if (way.startsWith(QLatin1String("scanner killed"))) {
        // Its pty closes with its TCP links.
        emulator.stopListening();
        emulator.dropConnections();
    } else {
        QCOMPARE(way, QStringLiteral("scanner frozen"));
        emulator.addFaultRule(FaultRule::make(QByteArray(), FaultRule::NoReply, FaultRule::Always));
    }
}

void LinkEndWindowTest::pullCableAt(const QByteArray &prefix)
{
    disconnect(m_trigger);
    m_trigger = connect(&m_scene.rig->emulator, &ScannerEmulator::requestReceived, this,
                        [this, prefix](const QByteArray &payload) {
                            if (!payload.startsWith(prefix) || m_ports.isEmpty())
                                return;
                            disconnect(m_trigger);
                            pullCableNow();
                        });
}

void LinkEndWindowTest::plugCableIn()
{
    m_scene.rig->emulator.clearFaultRules();
    m_ports = {{m_pty, ConnectionTexts::ScannerDriver}};
    m_scene.watcher.simulateChange();
}

void LinkEndWindowTest::disconnectAt(MainWindow &window, const QByteArray &prefix)
{
    disconnect(m_trigger);
    m_trigger = connect(
        &m_scene.rig->emulator, &ScannerEmulator::requestReceived, this,
        [this, prefix, &window](const QByteArray &payload) {
            if (!payload.startsWith(prefix))
                return;
            disconnect(m_trigger);
            m_scene.rig->emulator.addFaultRule(
                FaultRule::make(QByteArray(), FaultRule::NoReply, FaultRule::Always));
            QMetaObject::invokeMethod(
                &window, [&window] { window.disconnectFromSensor(); }, Qt::QueuedConnection);
        });
}

void LinkEndWindowTest::reachTransmitStepOverSerial(MainWindow &window, bool read)
{
    reachTransmitStep(
        window, [&window, this] { return connectWindowOverSerial(window, m_pty); },
        *m_scene.prompts, read);
}

void LinkEndWindowTest::transmitUntilToldOffline(MainWindow &window)
{
    const int told = m_scene.prompts->calls.size() + 1;
    m_scene.prompts->answers << QMessageBox::Yes;
    window.editionPage()->process()->transmitButton()->click();
    waitUntilToldOffline(window, *m_scene.prompts, told);
}

void LinkEndWindowTest::connectAndLogIn(MainWindow &window, bool serial)
{
    QVERIFY(serial ? connectWindowOverSerial(window, m_pty)
                   : connectWindow(window, m_scene.rig->emulator.serverPort()));
    logInBySelector(window, *m_scene.prompts);
}

void LinkEndWindowTest::changePassword(MainWindow &window, const std::function<void()> &whileShown)
{
    m_scene.prompts->calls.clear();
    LoginTypist typist(window.passwordDialog(), NewPassword);
    typist.onShown = [&whileShown](int) {
        if (whileShown)
            whileShown();
    };
    QVERIFY(window.form()->actionPassword_Change->isEnabled());
    window.form()->actionPassword_Change->trigger();
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(SensorRig::waitFor([&window] { return !window.passwordDialog().isVisible(); }));
}

void LinkEndWindowTest::quitBy(MainWindow &window, const QString &way)
{
    if (way == QLatin1String("File > Quit")) {
        QVERIFY(window.form()->action_Quit->isEnabled());
        window.form()->action_Quit->trigger();
    } else if (way == QLatin1String("Ctrl+Q")) {
        // A key press at the window, as the user's.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    } else {
        // The frame's close button, which the window has again, in a title
        // bar of its own.
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::CustomizeWindowHint));
        window.close();
    }
}

void LinkEndWindowTest::quitAskingNothing(MainWindow &window)
{
    QVERIFY(!window.editionPage()->isChanged());
    ScriptedPrompts &prompts = *m_scene.prompts;
    prompts.calls.clear();
    quitBy(window, QStringLiteral("Ctrl+Q"));
    QVERIFY2(SensorRig::waitFor([&window] { return !window.isVisible(); }),
             qPrintable(prompts.texts().join(" | ")));
    QCOMPARE(prompts.texts(), QStringList());
}

void LinkEndWindowTest::cablePulledAtTheConfirm_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"File > Quit", "Ctrl+Q", "close button"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The cable pulled while the scanner holds the confirm: one box says that
// the scanner may or may not hold the configuration and how to find out;
// nothing is left running, and every way out closes the window.
void LinkEndWindowTest::cablePulledAtTheConfirm()
{
    QFETCH(QString, way);
    const auto window = makeWindow();
    reachTransmitStepOverSerial(*window, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    pullCableAt("FE01");
    transmitUntilToldOffline(*window);
    if (QTest::currentTestFailed())
        return;
    const QStringList told = m_scene.prompts->texts();
    QCOMPARE(told.size(), 2);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(stillRunning(*window), QStringList());

    m_scene.prompts->calls.clear();
    m_scene.prompts->answers << QMessageBox::No;
    quitBy(*window, way);
    QVERIFY2(SensorRig::waitFor([&window] { return !window->isVisible(); }),
             qPrintable(m_scene.prompts->texts().join('\n')));
    QVERIFY(!m_scene.prompts->texts().contains(Refusal));

    QCOMPARE(told.constFirst(), TransmitQuestion);
    QCOMPARE(told.constLast(), Unconfirmed + '\n' + Unplugged + '\n' + ReadBackAdvice);
    // The confirm was the last request of the write: nothing was discarded.
    QVERIFY(!m_scene.rig->requests("FE01").isEmpty());
    QVERIFY(m_scene.rig->requests("FE02").isEmpty());
}

// After the cable is plugged in again the window connects, transmits to the
// end and reads back what it sent.
void LinkEndWindowTest::transmitsAgainAfterThePulledCable()
{
    const auto window = makeWindow();
    reachTransmitStepOverSerial(*window, true);
    if (QTest::currentTestFailed())
        return;
    pullCableAt("FE01");
    transmitUntilToldOffline(*window);
    if (QTest::currentTestFailed())
        return;

    plugCableIn();
    const QString sent = QStringLiteral("Sent after the cable");
    window->editionPage()->generalPage()->setUserName(sent);
    window->editionPage()->generalPage()->setChangeState(true);
    reachTransmitStepOverSerial(*window, false);
    if (QTest::currentTestFailed())
        return;
    m_scene.rig->emulator.clearRequestLog();
    SensorEditionWidget *edition = window->editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    m_scene.prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY2(SensorRig::waitFor([&succeeded] { return succeeded.count() == 1; },
                                TestProgram::ExchangeBoundMs),
             qPrintable(m_scene.prompts->texts().join('\n')));
    QVERIFY2(m_scene.prompts->texts() == (QStringList{TransmitQuestion, Succeeded}),
             qPrintable(m_scene.prompts->texts().join(" | ")));
    QCOMPARE(m_scene.rig->distinctRequests("FE"), QList<QByteArray>({"FE00", "FE01"}));
    QVERIFY(SensorRig::waitFor([&window] { return stillRunning(*window).isEmpty(); }));

    // Read back in the window: the scanner holds what was sent.
    window->editionPage()->generalPage()->setUserName(QStringLiteral("Not the scanner's"));
    QVERIFY(connectWindowOverSerial(*window, m_pty));
    logInBySelector(*window, *m_scene.prompts);
    if (QTest::currentTestFailed())
        return;
    readIntoPages(*window, *m_scene.prompts);
    QCOMPARE(window->editionPage()->generalPage()->userName(), sent);
}

void LinkEndWindowTest::everyProcedureEndsWithItsLink_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("way");

    // The procedures, each at the request it waits on. A transmission
    // cannot be cut by Disconnect while its link is up (it is refused), and
    // the return to normal mode is Disconnect's own procedure.
    const struct
    {
        const char *procedure;
        const char *request;
        bool disconnect;
    } procedures[] = {
        {"version read", "VR10", true},
        {"monitor read", "SR", true},
        {"login", "SM", true},
        {"read, settings", "SR", true},
        {"read, areas", "PR", true},
        {"write, start", "FS00", false},
        {"write, parameters", "SW", false},
        {"write, areas", "PW", false},
        {"write, end", "FE00", false},
        {"write, confirm", "FE01", false},
        {"default restore", "DS00", true},
        {"normal mode", "NM00", false},
        {"error log", "ER02", true},
        {"detection log", "DL00", true},
    };
    for (const auto &row : procedures) {
        QStringList ways{"cable pulled", "scanner killed", "scanner frozen"};
        if (row.disconnect)
            ways << QStringLiteral("Disconnect");
        for (const QString &way : qAsConst(ways))
            QTest::addRow("%s, %s", row.procedure, qPrintable(way))
                << QString::fromLatin1(row.procedure) << QByteArray(row.request) << way;
    }
}

void LinkEndWindowTest::everyProcedureEndsWithItsLink()
{
    QFETCH(QString, procedure);
    QFETCH(QByteArray, request);
    QFETCH(QString, way);
    // Only a serial cable can be pulled; the other ends come over TCP.
    const bool serial = way == QLatin1String("cable pulled");
    const quint16 port = m_scene.rig->emulator.serverPort();
    // The emulator counts its pty as a client of its own.
    const int idleClients = m_scene.rig->emulator.clientCount();
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    const auto connectIt = [&w, serial, port, this] {
        return serial ? connectWindowOverSerial(w, m_pty) : connectWindow(w, port);
    };
    std::unique_ptr<LinkDropSchedule> end;
    const auto arm = [&] {
        if (serial)
            pullCableAt(request);
        else if (way == QLatin1String("scanner killed"))
            end = std::make_unique<LinkDropSchedule>(m_scene.rig->emulator, request,
                                                     FaultRule::Drop);
        else if (way == QLatin1String("scanner frozen"))
            end = std::make_unique<LinkDropSchedule>(m_scene.rig->emulator, request,
                                                     FaultRule::NoReply);
        else
            disconnectAt(w, request);
    };

    if (procedure == QLatin1String("version read") || procedure == QLatin1String("monitor read")) {
        arm();
        if (serial)
            w.connectToSerialSensor(m_pty, 115200);
        else
            w.connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    } else if (procedure.startsWith(QLatin1String("write"))) {
        if (serial)
            reachTransmitStepOverSerial(w, true);
        else
            reachTransmitStep(w, port, prompts, true);
        if (QTest::currentTestFailed())
            return;
        arm();
        prompts.answers << QMessageBox::Yes;
        w.editionPage()->process()->transmitButton()->click();
    } else {
        QVERIFY(connectIt());
        if (procedure == QLatin1String("login")) {
            arm();
            LoginTypist typist(w.passwordDialog(), QStringLiteral("00000000"));
            prompts.answers << QMessageBox::No;
            w.modeSelector()->setConfigurationChecked(true, false);
            QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
        } else if (procedure.startsWith(QLatin1String("read"))) {
            logInBySelector(w, prompts);
            if (QTest::currentTestFailed())
                return;
            arm();
            if (w.editionPage()->isChanged())
                prompts.answers << QMessageBox::No;
            w.editionPage()->process()->readButton()->click();
        } else if (procedure == QLatin1String("default restore")) {
            logInBySelector(w, prompts);
            if (QTest::currentTestFailed())
                return;
            arm();
            prompts.answers << QMessageBox::Yes;
            w.defaultSensorClicked();
        } else if (procedure == QLatin1String("normal mode")) {
            logInBySelector(w, prompts);
            if (QTest::currentTestFailed())
                return;
            arm();
            w.disconnectFromSensor();
        } else {
            QVERIFY(SensorRig::waitFor([&w] { return w.form()->actionReport->isEnabled(); }));
            arm();
            w.form()->actionReport->trigger();
        }
    }

    // The link ends, the window is told, and nothing is left running.
    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     return (!end || end->hasDropped()) && !w.sensor().connection()
                            && stillRunning(w).isEmpty();
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(stillRunning(w).join(", ") + " | " + prompts.texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(stillRunning(w), QStringList());
    QVERIFY(!prompts.texts().contains(Refusal));
    QVERIFY(!prompts.texts().contains(Succeeded));

    // A new connect works.
    disconnect(m_trigger);
    end.reset();
    if (serial)
        plugCableIn();
    m_scene.rig->emulator.clearFaultRules();
    if (!serial)
        QVERIFY(SensorRig::waitFor(
            [this, idleClients] { return m_scene.rig->emulator.clientCount() == idleClients; }));
    QVERIFY2(connectIt(), qPrintable(prompts.texts().join(" | ")));

    // The window closes when asked.
    prompts.calls.clear();
    prompts.answers << QMessageBox::No << QMessageBox::No;
    w.close();
    QVERIFY2(SensorRig::waitFor([&w] { return !w.isVisible(); }),
             qPrintable(prompts.texts().join(" | ")));
    QVERIFY(!prompts.texts().contains(Refusal));
}

void LinkEndWindowTest::linkDialogClosesWithItsLink_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way");

    // The user's Disconnect is out of reach under a modal dialog; a frozen
    // scanner is noticed only where requests go out under the dialog: the
    // live scans of the Area step, from where the password is changed here.
    // The login and the Transmit question wait with the scans paused.
    const struct
    {
        const char *dialog;
        bool frozen;
    } dialogs[] = {
        {"login", false},
        {"login again after a refused password", false},
        {"login again after a short entry", false},
        {"change password", true},
        {"transmit question", false},
    };
    for (const auto &row : dialogs) {
        QStringList ways{"cable pulled", "scanner killed", "scanner killed, serial"};
        if (row.frozen)
            ways << QStringLiteral("scanner frozen");
        for (const QString &way : qAsConst(ways))
            QTest::addRow("%s, %s", row.dialog, qPrintable(way))
                << QString::fromLatin1(row.dialog) << way;
    }
}

// The link ends while a dialog that needs it is open: the dialog closes as
// cancelled by the link's end, before the one box that tells the end shows;
// afterwards no request of the dialog (login, new password, transmission)
// reaches the scanner, nothing is left running, and the status bar no
// longer names the scanner.
void LinkEndWindowTest::linkDialogClosesWithItsLink()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    const bool serial = isSerialWay(way);
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    ScannerEmulator &emulator = m_scene.rig->emulator;
    const quint16 port = emulator.serverPort();
    const auto connectIt = [&w, serial, port, this] {
        return serial ? connectWindowOverSerial(w, m_pty) : connectWindow(w, port);
    };
    const auto linkGone = [&w] {
        return !w.sensor().connection() && !w.connectionPanel().isConnecting();
    };

    bool ended = false;
    // What the window sends, whatever still listens at the other end.
    const SentRequests sent(w.sensor());
    int sentAtTheEnd = 0;
    int callsAtTheEnd = 0;
    const auto endLink = [&] {
        if (ended)
            return;
        ended = true;
        sentAtTheEnd = sent.count();
        callsAtTheEnd = prompts.calls.size();
        endLinkNow(way);
    };
    // Whether a dialog or question was still open when each box showed.
    QList<bool> openUnderABox;
    prompts.onPrompt = [&](const PromptCall &call) {
        if (call.kind == QLatin1String("message"))
            openUnderABox << (w.passwordDialog().isVisible() || prompts.openCount() > 0);
    };

    // Answers the password dialog, once it shows, as the user does; the
    // link ends under the showing counted from 0.
    LoginTypist typist(w.passwordDialog());
    int endAt = 0;
    if (dialog == QLatin1String("transmit question")) {
        if (serial)
            reachTransmitStepOverSerial(w, true);
        else
            reachTransmitStep(w, port, prompts, true);
        if (QTest::currentTestFailed())
            return;
        // The user reads the question; the link ends meanwhile. It is
        // answered Yes only if it outlives the window's going offline.
        prompts.readingMs = TestProgram::ExchangeBoundMs;
        prompts.whileReading = [&](const PromptCall &call) {
            if (call.text == TransmitQuestion)
                endLink();
        };
        prompts.readUntil = [&](const PromptCall &call) {
            return call.kind != QLatin1String("question") || (ended && linkGone());
        };
        prompts.answers << QMessageBox::Yes;
        w.editionPage()->process()->transmitButton()->click();
    } else {
        QVERIFY(connectIt());
        QStringList entries;
        if (dialog == QLatin1String("change password")) {
            logInBySelector(w, prompts);
            if (QTest::currentTestFailed())
                return;
            ArrowProcessWidget *bar = w.editionPage()->process();
            bar->functionButton()->click();
            bar->areaButton()->click();
            QVERIFY(SensorRig::waitFor([&w] { return w.sensor().isMeasuring(); }));
        } else if (dialog == QLatin1String("login again after a refused password")) {
            entries << QStringLiteral("12345678");
            endAt = 1;
        } else if (dialog == QLatin1String("login again after a short entry")) {
            entries << QStringLiteral("123");
            endAt = 1;
        }
        // Typed only into a dialog that outlived the link's end: the right
        // password to log in, Cancel to a new password.
        entries << (dialog == QLatin1String("change password") ? QString()
                                                               : QStringLiteral("00000000"));
        typist.onShown = [&](int showing) {
            if (showing != endAt)
                return;
            endLink();
            // The user reads on until the window has taken the end in.
            SensorRig::waitFor(linkGone, TestProgram::ExchangeBoundMs);
        };
        typist.answer(entries);
        askForPassword(w, prompts, dialog == QLatin1String("change password"));
    }

    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     return ended && linkGone() && prompts.openCount() == 0
                            && prompts.calls.size() > callsAtTheEnd && stillRunning(w).isEmpty();
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(stillRunning(w).join(", ") + " | " + prompts.texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());
    prompts.readingMs = 0;

    // One box tells the end, and it showed once the dialog had closed.
    QStringList told;
    for (int i = callsAtTheEnd; i < prompts.calls.size(); ++i)
        told << prompts.calls.at(i).kind + QLatin1String(": ") + prompts.calls.at(i).text;
    QVERIFY2(told.size() == 1 && told.constFirst().startsWith(QLatin1String("message: ")),
             qPrintable(told.join(" | ")));
    QCOMPARE(openUnderABox, QList<bool>{false});
    // The dialog (the last one asked) closed by the link's end, unanswered.
    const QString asked = dialog == QLatin1String("transmit question") ? QStringLiteral("question")
                                                                       : QStringLiteral("dialog");
    int open = -1;
    for (int i = 0; i < callsAtTheEnd; ++i) {
        if (prompts.calls.at(i).kind == asked)
            open = i;
    }
    QVERIFY2(open >= 0, qPrintable(prompts.texts().join(" | ")));
    QVERIFY2(prompts.calls.at(open).cancelled && !prompts.calls.at(open).readToTheEnd,
             qPrintable(prompts.calls.at(open).text));
    QVERIFY(!told.constFirst().contains(Failed));
    // It tells how the link ended.
    const QHash<QString, QString> ends{
        {QStringLiteral("cable pulled"), Unplugged},
        {QStringLiteral("scanner killed"), QStringLiteral("the sensor closed the connection.")},
        {QStringLiteral("scanner killed, serial"),
         QStringLiteral("the device was removed (the cable pulled or the sensor switched off).")},
        {QStringLiteral("scanner frozen"), QStringLiteral("the sensor stopped answering.")}};
    QVERIFY2(told.constFirst().contains(ends.value(way)), qPrintable(told.constFirst()));
    QCOMPARE(w.statusIndicators()->productName(), QStringLiteral("--"));
    // The window sent nothing afterwards but what was on its way at the end
    // (a frozen scanner's scan request, sent again until given up).
    const QList<QByteArray> after = sent.commands().mid(sentAtTheEnd);
    for (const QByteArray &command : after) {
        for (const char *forbidden : {"SM", "UW", "FS", "DS", "SW"})
            QVERIFY2(command != forbidden, command.constData());
        QCOMPARE(command, after.constFirst());
    }
    QCOMPARE(stillRunning(w), QStringList());
}

void LinkEndWindowTest::writeLeftUnanswered_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("way");
    for (const char *write : {"default restore", "new password", "login"}) {
        for (const char *way : {"cable pulled", "scanner killed", "scanner frozen"})
            QTest::addRow("%s, %s", write, way)
                << QString::fromLatin1(write) << QString::fromLatin1(way);
    }
}

// The link ends while the scanner holds a write: the default restore
// ("DS00"), a new password ("UW00") or the login to the setting mode ("SM").
// One box says what the scanner may or may not hold (or which mode it may be
// in), how the link ended, and what to do; neither a failure nor a success is
// claimed. Nothing is sent after the write but its own copies, the new
// password shows nowhere, nothing runs, and Quit asks nothing.
void LinkEndWindowTest::writeLeftUnanswered()
{
    QFETCH(QString, write);
    QFETCH(QString, way);
    const bool restore = write == QLatin1String("default restore");
    const bool login = write == QLatin1String("login");
    const QByteArray command = restore ? QByteArrayLiteral("DS00")
                               : login ? QByteArrayLiteral("SM")
                                       : QByteArrayLiteral("UW00");
    const bool serial = way == QLatin1String("cable pulled");
    ScannerEmulator &emulator = m_scene.rig->emulator;
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    const MessageLog messages;
    // Armed before the connect, which sends none of the writes.
    std::unique_ptr<LinkDropSchedule> end;
    if (serial)
        pullCableAt(command);
    else
        end = std::make_unique<LinkDropSchedule>(
            emulator, command,
            way == QLatin1String("scanner killed") ? FaultRule::Drop : FaultRule::NoReply);
    if (login) {
        QVERIFY(serial ? connectWindowOverSerial(w, m_pty)
                       : connectWindow(w, emulator.serverPort()));
        prompts.calls.clear();
        LoginTypist typist(w.passwordDialog(), QStringLiteral("00000000"));
        prompts.answers << QMessageBox::No;
        w.modeSelector()->setConfigurationChecked(true, false);
        QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    } else {
        connectAndLogIn(w, serial);
    }
    if (QTest::currentTestFailed())
        return;
    // The login is its own write; the others follow it.
    if (restore) {
        prompts.calls.clear();
        prompts.answers << QMessageBox::Yes;
        w.defaultSensorClicked();
    } else if (!login) {
        changePassword(w);
        if (QTest::currentTestFailed())
            return;
    }
    // What came first: the restore's question, the password dialog, or the
    // question about reading before the login.
    waitUntilToldOffline(w, prompts, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(SensorRig::waitFor([&w] { return stillRunning(w).isEmpty(); }));
    QVERIFY(TestProgram::processQueuedCalls());

    QString why = Unplugged;
    if (!serial)
        why = QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost: %2")
                  .arg(emulator.serverPort())
                  .arg(way == QLatin1String("scanner killed")
                           ? QStringLiteral("the sensor closed the connection.")
                           : QStringLiteral("the sensor stopped answering."));
    if (restore)
        QCOMPARE(prompts.texts(), (QStringList{DefaultQuestion, DefaultUnanswered + '\n' + why
                                                                    + '\n' + DefaultAdvice}));
    else if (login)
        QCOMPARE(prompts.texts(),
                 (QStringList{EditionQuestion, LoginUnanswered + '\n' + why + '\n' + LoginAdvice}));
    else
        QCOMPARE(prompts.texts(),
                 QStringList{PasswordUnanswered + '\n' + why + '\n' + PasswordAdvice});
    // After a restore, whatever it did, the scanner's configuration is to
    // be read again: the welcome page.
    if (restore)
        QCOMPARE(w.form()->stackedMode->currentIndex(), 0);
    QCOMPARE(stillRunning(w), QStringList());
    // The write went out, and after it only its copies sent again.
    const QList<QByteArray> requests = emulator.requestLog();
    const auto sent
        = std::find_if(requests.cbegin(), requests.cend(), [&command](const QByteArray &request) {
              return request.startsWith(command);
          });
    QVERIFY(sent != requests.cend());
    if (!restore && !login)
        QCOMPARE(*sent, command + NewPassword.toLatin1());
    for (auto it = sent; it != requests.cend(); ++it)
        QCOMPARE(*it, *sent);
    QCOMPARE(textsWith(NewPassword, prompts, messages), QStringList());
    quitAskingNothing(w);
}

void LinkEndWindowTest::defaultRestoreAnswered_data()
{
    QTest::addColumn<QString>("fault");
    // The scanner is killed as its refusal comes in, before the window
    // sends the restore again.
    QTest::addColumn<bool>("killedAtTheRefusal");
    QTest::addColumn<QString>("told");
    // <port> stands for the emulator's port.
    QTest::newRow("done") << QString() << false << DefaultDone;
    // Sent again after the refusal, the restore is taken.
    QTest::newRow("refused once, then done")
        << QStringLiteral("DS00:status=60") << false << DefaultDone;
    // Sent again after each refusal until the window gives up on the link:
    // the refusal says why, and the box that the window closed the link.
    QTest::newRow("refused every time")
        << QStringLiteral("DS00:status=60*always") << false
        << DefaultFailed + '\n' + DefaultRefused
               + QStringLiteral("\nThe application closed the connection to the sensor at "
                                "127.0.0.1, port <port>.\n")
               + PlainAdvice;
    // Refused, then the link ended before anything more went out: the
    // refusal, and how the link ended.
    QTest::newRow("refused, then the scanner killed before the resend")
        << QStringLiteral("DS00:status=60") << true
        << DefaultFailed + '\n' + DefaultRefused
               + QStringLiteral("\nThe connection to the sensor at 127.0.0.1, port <port> was "
                                "lost: the sensor closed the connection.\n")
               + PlainAdvice;
    QTest::newRow("unanswered") << QStringLiteral("DS00:noreply*always") << false
                                << DefaultUnanswered
                                       + QStringLiteral("\nThe connection to the sensor at "
                                                        "127.0.0.1, port <port> was lost: the "
                                                        "sensor stopped answering.\n")
                                       + DefaultAdvice;
}

// The default restore, answered or not: taken, refused (sent again after
// each refusal), or left unanswered. One box tells how it ended, in its own
// words, and how the link ended; the window is back on the welcome page
// offline, nothing runs, and Quit asks nothing.
void LinkEndWindowTest::defaultRestoreAnswered()
{
    QFETCH(QString, fault);
    QFETCH(bool, killedAtTheRefusal);
    QFETCH(QString, told);
    ScannerEmulator &emulator = m_scene.rig->emulator;
    told.replace(QStringLiteral("<port>"), QString::number(emulator.serverPort()));
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    connectAndLogIn(w, false);
    if (QTest::currentTestFailed())
        return;
    if (!fault.isEmpty())
        QVERIFY(emulator.addFaultRule(fault));
    // The window's link among them.
    const int links = emulator.clientCount();
    bool socketClosed = false;
    if (killedAtTheRefusal) {
        // The window takes the refusal, then sees its link closed by the
        // scanner before it goes on: the restore is not sent again.
        auto *socket = w.sensor().connection()->findChild<QTcpSocket *>();
        QVERIFY(socket);
        connect(w.sensor().currentProtocol(), &SafetyProtocol::defaultParamSetRefused, this,
                [&emulator, socket, &socketClosed] {
                    emulator.stopListening();
                    emulator.dropConnections();
                    socketClosed = socket->waitForDisconnected(TestProgram::WaitBoundMs);
                });
    }
    prompts.calls.clear();
    prompts.answers << QMessageBox::Yes;
    w.defaultSensorClicked();
    waitUntilToldOffline(w, prompts, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(SensorRig::waitFor([&w] { return stillRunning(w).isEmpty(); }));
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(prompts.texts(), (QStringList{DefaultQuestion, told}));
    QCOMPARE(w.form()->stackedMode->currentIndex(), 0);
    QCOMPARE(stillRunning(w), QStringList());
    QVERIFY(!m_scene.rig->requests("DS00").isEmpty());
    if (killedAtTheRefusal) {
        QVERIFY(socketClosed);
        QCOMPARE(m_scene.rig->requests("DS00").size(), 1);
    }
    QVERIFY(!w.sensor().connection());
    QVERIFY(SensorRig::waitFor([&emulator, links] { return emulator.clientCount() < links; }));
    quitAskingNothing(w);
}

void LinkEndWindowTest::passwordChangeLeavesNoDoubt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("way");
    QTest::newRow("taken, then the cable pulled")
        << QStringLiteral("taken") << QStringLiteral("cable pulled");
    QTest::newRow("taken, then the scanner frozen under Disconnect")
        << QStringLiteral("taken") << QStringLiteral("scanner frozen");
    QTest::newRow("refused until given up") << QStringLiteral("refused") << QString();
    QTest::newRow("never sent, the scanner frozen at the scans")
        << QStringLiteral("none") << QStringLiteral("scanner frozen");
}

// A new password that leaves nothing to doubt is never told as doubtful.
// Taken, the success is told and a later end of the link is told plainly;
// refused (the request is sent again after each refusal, until the window
// gives up on the link), the link's end is told plainly too. So is an end
// that came while the new password still waited behind a live scan of the
// Area step, which the scanner had taken and left unanswered before OK was
// clicked: the window never sent it.
void LinkEndWindowTest::passwordChangeLeavesNoDoubt()
{
    QFETCH(QString, answer);
    QFETCH(QString, way);
    const bool serial = way == QLatin1String("cable pulled");
    ScannerEmulator &emulator = m_scene.rig->emulator;
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    const MessageLog messages;
    const bool refused = answer == QLatin1String("refused");
    const bool unsent = answer == QLatin1String("none");
    if (refused)
        QVERIFY(emulator.addFaultRule(QStringLiteral("UW00:status=60*always")));
    connectAndLogIn(w, serial);
    if (QTest::currentTestFailed())
        return;
    const SentRequests sent(w.sensor());
    const auto freeze = [&emulator] {
        emulator.addFaultRule(FaultRule::make(QByteArray(), FaultRule::NoReply, FaultRule::Always));
    };
    if (unsent) {
        ArrowProcessWidget *bar = w.editionPage()->process();
        bar->functionButton()->click();
        bar->areaButton()->click();
        QVERIFY(SensorRig::waitFor([&w] { return w.sensor().isMeasuring(); }));
        // The user reads the dialog; meanwhile the scanner stops answering,
        // from a scan request it has taken on: the window sends the next
        // scan only once it has the last one's answer, so none is on its way
        // and that request stays unanswered ahead of the new password.
        changePassword(w, [this, &emulator, &freeze] {
            bool frozen = false;
            const QMetaObject::Connection atTheScan
                = connect(&emulator, &ScannerEmulator::requestReceived, this,
                          [&frozen, &freeze](const QByteArray &payload) {
                              if (frozen || !payload.startsWith("AR"))
                                  return;
                              freeze();
                              frozen = true;
                          });
            const bool reached = SensorRig::waitFor([&frozen] { return frozen; });
            disconnect(atTheScan);
            QVERIFY2(reached, "No scan request reached the scanner while the dialog was open");
        });
    } else {
        changePassword(w);
    }
    if (QTest::currentTestFailed())
        return;
    const QString at
        = QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost: ")
              .arg(emulator.serverPort());
    QStringList told;
    if (refused) {
        told << PlainEnd + '\n'
                    + QStringLiteral("No usable answer came from the sensor at 127.0.0.1, port %1.")
                          .arg(emulator.serverPort())
                    + '\n' + PlainAdvice;
    } else if (unsent) {
        told << PlainEnd + '\n' + at + QStringLiteral("the sensor stopped answering.") + '\n'
                    + PlainAdvice;
    } else {
        QVERIFY2(
            SensorRig::waitFor([&prompts] { return prompts.texts().contains(PasswordChanged); }),
            qPrintable(prompts.texts().join(" | ")));
        QCOMPARE(emulator.state().password, NewPassword.toLatin1());
        told << PasswordChanged;
        if (serial) {
            pullCableNow();
            told << Unplugged;
        } else {
            freeze();
            w.disconnectFromSensor();
            told << SettingMode
                 << PlainEnd + '\n' + at + QStringLiteral("the sensor stopped answering.") + '\n'
                        + PlainAdvice;
        }
    }
    // The dialog was asked first.
    waitUntilToldOffline(w, prompts, told.size());
    if (QTest::currentTestFailed())
        return;
    QVERIFY(SensorRig::waitFor([&w] { return stillRunning(w).isEmpty(); }));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(prompts.texts(), told);
    QCOMPARE(stillRunning(w), QStringList());
    QCOMPARE(textsWith(NewPassword, prompts, messages), QStringList());
    QCOMPARE(m_scene.rig->requests("UW").isEmpty(), unsent);
    QCOMPARE(sent.commands().contains("UW"), !unsent);
}

void LinkEndWindowTest::disconnectDuringTheHeldLogin_data()
{
    QTest::addColumn<bool>("frozen");
    QTest::newRow("the return to normal mode answered") << false;
    QTest::newRow("the scanner frozen") << true;
}

// The user disconnects while the scanner has not answered the login to its
// setting mode yet: no box claims that the scanner is in its setting mode.
// The login is not sent again: the scanner is asked back to normal
// operation, and nothing else goes out. One box tells the end: answered,
// that the login went unanswered and the scanner is back in normal
// operation; left unanswered, that the scanner may be in its setting mode,
// how the link ended, and what to do. Quit then asks nothing.
void LinkEndWindowTest::disconnectDuringTheHeldLogin()
{
    QFETCH(bool, frozen);
    ScannerEmulator &emulator = m_scene.rig->emulator;
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    QVERIFY(connectWindow(w, emulator.serverPort()));
    prompts.calls.clear();
    // The scanner holds the login's answer; the user disconnects meanwhile.
    // The scanner holds the login's answer (frozen: every answer from then
    // on); the user disconnects meanwhile.
    if (!frozen)
        emulator.addFaultRule(FaultRule::make("SM", FaultRule::NoReply));
    // What the window sends from the user's Disconnect on.
    std::unique_ptr<SentRequests> sentAfter;
    disconnect(m_trigger);
    m_trigger = connect(&emulator, &ScannerEmulator::requestReceived, this,
                        [this, &w, &sentAfter, &emulator, frozen](const QByteArray &payload) {
                            if (!payload.startsWith("SM"))
                                return;
                            disconnect(m_trigger);
                            if (frozen)
                                emulator.addFaultRule(FaultRule::make(
                                    QByteArray(), FaultRule::NoReply, FaultRule::Always));
                            QMetaObject::invokeMethod(
                                &w,
                                [&w, &sentAfter] {
                                    sentAfter = std::make_unique<SentRequests>(w.sensor());
                                    w.disconnectFromSensor();
                                },
                                Qt::QueuedConnection);
                        });
    LoginTypist typist(w.passwordDialog(), QStringLiteral("00000000"));
    prompts.answers << QMessageBox::No;
    w.modeSelector()->setConfigurationChecked(true, false);
    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     return typist.isDone() && sentAfter && !w.sensor().connection()
                            && stillRunning(w).isEmpty();
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(stillRunning(w).join(", ") + " | " + prompts.texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());

    QStringList boxes;
    for (const PromptCall &call : qAsConst(prompts.calls)) {
        if (call.kind == QLatin1String("message"))
            boxes << call.text + QLatin1String(" / ") + call.informativeText;
    }
    const QString told
        = frozen ? LoginUnanswered + '\n'
                       + QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was "
                                        "lost: the sensor stopped answering.")
                             .arg(emulator.serverPort())
                       + '\n' + LoginAdvice
                 : QStringLiteral("The connection was closed before the sensor answered the login "
                                  "to its setting mode.\nThe sensor returned to normal operation.");
    QCOMPARE(boxes, QStringList{told + QLatin1String(" / ")});
    // The scanner was asked back to normal operation, and the login was not
    // sent again: only the normal-mode request went out, maybe more than
    // once if its reply came late or never.
    QVERIFY(!m_scene.rig->requests("NM00").isEmpty());
    QVERIFY(!sentAfter->commands().isEmpty());
    for (const QByteArray &command : sentAfter->commands())
        QCOMPARE(command, QByteArray("NM"));
    QCOMPARE(stillRunning(w), QStringList());
    quitAskingNothing(w);
}

ZW_TEST_MAIN(LinkEndWindowTest)
#include "tst_linkendwindow.moc"
