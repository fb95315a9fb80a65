// The serial scanner gone under the main window, against the emulated
// scanner on a pty whose other end closes (the scanner switched off, its
// adapter removed): the window learns it from its port at once, without a
// request of its own, and tells it in one box, whatever page it shows; and
// while Quit asks its questions, the questions that follow no longer speak
// of the scanner, the window closes and no box follows it.
#include "applicationidentity.h"
#include "connectionwidget.h"
#include "generalsettingwidget.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "passworddialog.h"
#include "safetycatprotocol.h"
#include "safetysensor.h"
#include "scanneremulator.h"
#include "sensoreditionwidget.h"
#include "statusbarindicators.h"
#include "support_connectionwindow.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_transmitscene.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "vserialconnection.h"
#include "welcomewindowwidget.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using ConnectionTexts::Quitting;
using ConnectionTexts::SettingModeBox;
const QString NoProduct = QStringLiteral("--");

} // namespace

class SerialEndWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goneWhileIdle_data();
    void goneWhileIdle();
    void goneDuringQuit_data();
    void goneDuringQuit();
    void endFoundAtTheAnswer_data();
    void endFoundAtTheAnswer();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // The scanner goes: its end of the pty and its TCP links close, and it
    // listens no more.
    void killScanner();
    // The link is gone, told or not, and no connect runs.
    static bool linkGone(MainWindow &window);

    TransmitScene m_scene;
    // Whether the pty is listed as the machine's one scanner port.
    bool m_listed = true;
};

void SerialEndWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void SerialEndWindowTest::init()
{
    QVERIFY(m_scene.startWithPty());
    m_listed = true;
}

void SerialEndWindowTest::cleanup()
{
    m_scene.stop();
}

std::unique_ptr<MainWindow> SerialEndWindowTest::makeWindow()
{
    return m_scene.shownWindow(QStringLiteral(ZW_SEALED_PROFILES), [this] {
        return m_listed ? SerialPortPairs{{m_scene.ptyPath, ConnectionTexts::ScannerDriver}}
                        : SerialPortPairs();
    });
}

void SerialEndWindowTest::killScanner()
{
    ScannerEmulator &emulator = m_scene.rig->emulator;
    emulator.stopListening();
    emulator.dropConnections();
}

bool SerialEndWindowTest::linkGone(MainWindow &window)
{
    return !window.sensor().connection() && !window.connectionPanel().isConnecting();
}

void SerialEndWindowTest::goneWhileIdle_data()
{
    QTest::addColumn<QString>("page");
    // The page the window is left on, offline.
    QTest::addColumn<int>("left");
    const int monitor = ModeController::MonitorPage;
    QTest::newRow("connected from the welcome page") << "welcome" << monitor;
    QTest::newRow("configuration after a read")
        << "configuration" << int(ModeController::EditionPage);
    QTest::newRow("monitor, entered from the configuration") << "monitor" << monitor;
    // The report page needs the scanner: the window returns to monitoring.
    QTest::newRow("report") << "report" << monitor;
}

// The scanner goes while the window waits for nothing from it (or, in
// monitoring, for a scan): no reply time-out can run out within the test,
// so only the port can tell the end. One box names the link and how it
// ended, the window is offline on its page, and the status bar no longer
// names the scanner.
void SerialEndWindowTest::goneWhileIdle()
{
    QFETCH(QString, page);
    QFETCH(int, left);
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    // The welcome page's own Connect, its serial port chosen.
    auto *connectButton
        = w.welcomePage()->findChild<QPushButton *>(QStringLiteral("connectButton"));
    QVERIFY(connectButton);
    connectButton->click();
    QVERIFY(waitForLiveScans(w));
    if (page != QLatin1String("welcome") && page != QLatin1String("report")) {
        logInBySelector(w, prompts);
        if (QTest::currentTestFailed())
            return;
    }
    if (page == QLatin1String("configuration")) {
        readIntoPages(w, prompts);
        if (QTest::currentTestFailed())
            return;
    } else if (page == QLatin1String("monitor")) {
        w.modeSelector()->setMonitorChecked(true, false);
        QCOMPARE(w.form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
        QVERIFY(waitForLiveScans(w));
    } else if (page == QLatin1String("report")) {
        w.onReportActionTriggered();
        QCOMPARE(w.form()->stackedMode->currentIndex(), int(ModeController::ReportPage));
    }
    QVERIFY(w.sensor().isConnected());
    const QString product = w.statusIndicators()->productName();
    QVERIFY(product != NoProduct);
    QVERIFY(w.sensorInfoLabel().text().contains(product));
    w.sensor().setReplyTimeout(10 * TestProgram::ExchangeBoundMs);
    prompts.calls.clear();
    // The port leaves the listing with its device, before the link can be
    // opened again: nothing is opened at its path, which another pty of
    // the machine may take.
    VSerialConnection *link = w.connectionPanel().serialConnection();
    connect(link, &VConnection::connectionFailed, this, [this, &w] {
        m_listed = false;
        w.connectionPanel().rescanPressed();
    });

    killScanner();
    QVERIFY2(SensorRig::waitFor([&] { return !prompts.calls.isEmpty() && linkGone(w); },
                                TestProgram::ExchangeBoundMs),
             qPrintable(prompts.texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(prompts.calls.size(), 1);
    const PromptCall &told = prompts.calls.constFirst();
    QCOMPARE(told.kind, QStringLiteral("message"));
    QCOMPARE(told.text, QStringLiteral("The connection to the sensor on %1 was lost and could not "
                                       "be restored: the device was removed (the cable pulled or "
                                       "the sensor switched off).")
                            .arg(m_scene.ptyPath));
    QCOMPARE(w.form()->stackedMode->currentIndex(), left);
    QVERIFY(!w.sensor().isConnected());
    QCOMPARE(w.statusIndicators()->productName(), NoProduct);
    QVERIFY(!w.sensorInfoLabel().text().contains(product));
}

void SerialEndWindowTest::goneDuringQuit_data()
{
    QTest::addColumn<QString>("question");
    // Over TCP, the scanner listening again at once: a link opened again
    // would be had, and the close would find a scanner again.
    QTest::addColumn<bool>("backAtOnce");
    // The question about the unsaved edits; the box that tells that the
    // scanner is returned to normal operation.
    QTest::newRow("the save question") << Quitting << false;
    QTest::newRow("the setting-mode box") << SettingModeBox << false;
    // Not a question: the return to normal operation that follows them.
    QTest::newRow("the return to normal operation") << QString() << false;
    QTest::newRow("the save question, back at once over TCP") << Quitting << true;
    QTest::newRow("the setting-mode box, back at once over TCP") << SettingModeBox << true;
}

// Quit in the configuration with unsaved edits; the scanner goes while the
// question named is read, or at the return to normal operation. No link is
// opened again under the close, even to a scanner back at once: what
// follows asks nothing about the scanner, one box tells the link's end
// while the window is still there, the window closes and nothing shows
// after it.
void SerialEndWindowTest::goneDuringQuit()
{
    QFETCH(QString, question);
    QFETCH(bool, backAtOnce);
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    ScannerEmulator &emulator = m_scene.rig->emulator;
    const quint16 port = emulator.serverPort();
    QVERIFY(backAtOnce ? connectWindow(w, port) : connectWindowOverSerial(w, m_scene.ptyPath));
    logInBySelector(w, prompts);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = w.editionPage();
    edition->generalPage()->setUserName(QStringLiteral("Edited before Quit"));
    edition->generalPage()->setChangeState(true);
    prompts.calls.clear();

    // Whether the window was shown when each prompt came, and the number
    // of prompts before the scanner went.
    QList<bool> shownAtPrompt;
    int callsAtTheEnd = -1;
    prompts.onPrompt = [&](const PromptCall &) {
        shownAtPrompt << w.isVisible();
    };
    prompts.readingMs = TestProgram::ExchangeBoundMs;
    prompts.whileReading = [&](const PromptCall &call) {
        if (call.text == question && callsAtTheEnd < 0) {
            callsAtTheEnd = prompts.calls.size();
            killScanner();
            if (backAtOnce)
                QVERIFY(emulator.listen(port));
        }
    };
    // The question is read until the window has taken the end in; every
    // other prompt is answered at once.
    prompts.readUntil = [&](const PromptCall &call) {
        return call.text != question || linkGone(w);
    };
    // Or the scanner goes instead of answering the request for normal
    // operation.
    std::unique_ptr<LinkDropSchedule> end;
    if (question.isEmpty()) {
        end = std::make_unique<LinkDropSchedule>(emulator, "NM", FaultRule::Drop);
        connect(&emulator, &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
            if (payload.startsWith("NM") && callsAtTheEnd < 0)
                callsAtTheEnd = prompts.calls.size();
        });
    }
    prompts.answers << QMessageBox::No;
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);

    QVERIFY2(SensorRig::waitFor([&] { return !w.isVisible() && linkGone(w); },
                                TestProgram::ExchangeBoundMs),
             qPrintable(prompts.texts().join(" | ")));
    QVERIFY(TestProgram::processQueuedCalls());
    prompts.readingMs = 0;

    QVERIFY2(callsAtTheEnd > 0, qPrintable(prompts.texts().join(" | ")));
    const QStringList after = prompts.texts().mid(callsAtTheEnd);
    QVERIFY2(!after.contains(SettingModeBox), qPrintable(after.join(" | ")));
    // One box tells the end, and every prompt came while the window was
    // there.
    const QString link
        = backAtOnce ? QStringLiteral("127.0.0.1, port %1").arg(port) : m_scene.ptyPath;
    QVERIFY2(after.size() == 1 && after.constFirst().contains(link), qPrintable(after.join(" | ")));
    QVERIFY2(!shownAtPrompt.contains(false), qPrintable(prompts.texts().join(" | ")));
}

void SerialEndWindowTest::endFoundAtTheAnswer_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("entry");
    // An empty entry is the user's Cancel.
    QTest::newRow("login, Cancel") << false << QString();
    QTest::newRow("login, OK") << false << QStringLiteral("00000000");
    QTest::newRow("new password, Cancel") << true << QString();
    QTest::newRow("new password, OK") << true << QStringLiteral("47110815");
}

// The scanner goes while the password dialog is open, and the user answers
// it before the port's report of the end has come: the answer finds the
// link closed. The end is told all the same, in one box, and the window is
// offline with nothing left waiting.
void SerialEndWindowTest::endFoundAtTheAnswer()
{
    QFETCH(bool, change);
    QFETCH(QString, entry);
    const auto window = makeWindow();
    MainWindow &w = *window;
    ScriptedPrompts &prompts = *m_scene.prompts;
    QVERIFY(connectWindowOverSerial(w, m_scene.ptyPath));
    if (change) {
        logInBySelector(w, prompts);
        if (QTest::currentTestFailed())
            return;
    }
    VSerialConnection *link = w.connectionPanel().serialConnection();
    prompts.calls.clear();
    LoginTypist typist(w.passwordDialog());
    typist.onShown = [&](int) {
        // The port closes at once; its report is held back.
        link->blockSignals(true);
        killScanner();
        QVERIFY(SensorRig::waitFor([link] { return !link->isConnected(); }));
    };
    typist.answer({entry});
    askForPassword(w, prompts, change);
    QVERIFY2(SensorRig::waitFor(
                 [&] {
                     return typist.isDone() && !w.passwordDialog().isVisible()
                            && prompts.calls.size() > 1 && linkGone(w);
                 },
                 TestProgram::ExchangeBoundMs),
             qPrintable(prompts.texts().join(" | ")));
    link->blockSignals(false);
    QVERIFY(TestProgram::processQueuedCalls());

    // The dialog, then one box: the link and why it ended.
    QStringList told;
    for (const PromptCall &call : qAsConst(prompts.calls)) {
        if (call.kind == QLatin1String("message"))
            told << call.text;
    }
    QVERIFY2(told.size() == 1
                 && told.constFirst().contains(
                     QStringLiteral("the sensor on %1 was lost: the device was removed")
                         .arg(m_scene.ptyPath)),
             qPrintable(prompts.texts().join(" | ")));
    QVERIFY(!w.sensor().isConnected());
    QCOMPARE(w.statusIndicators()->productName(), NoProduct);
    // Nothing waits for the scanner any more.
    QVERIFY(w.sensor().currentProtocol()->queuesEmpty());
    QVERIFY(!w.editionPage()->isEditionMachineRunning());
}

ZW_TEST_MAIN(SerialEndWindowTest)
#include "tst_serialendwindow.moc"
