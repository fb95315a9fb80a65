/*
 * Drives login, disconnecting and window closing against an emulated scanner, then compares the
 * prompts, the requests on the wire and the steps the window took. Tests connect first, then set
 * the window's mode and flags and clear the logs, so that only the action under test is recorded.
 * The central rule is the order when a connected edition is left: the NM00 request goes out before
 * the connection closes, and the window closes only afterwards. Such a close is refused at first
 * and completed later, which is why many checks wait on a condition rather than look at once.
 */
#include "support_connectionwindow.h"
#include "support_messagelog.h"
#include "testprogram.h"

#include "linkdropschedule.h"
#include "scannerstate.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensorversion.h"
#include "sourceconfiguration.h"
#include "zonedataargs.h"
#include "zonereadprogress.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Mode = ConnectionHost::Mode;
using namespace ConnectionTexts;

// Each test declares its ScriptedPrompts before the ConnectionWindow. Locals are destroyed in
// reverse order, so the prompts object still exists while the window is torn down.
class ShutdownSequenceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loginThroughTheDialog();
    void disconnectInEditionReturnsScannerToNormalMode_data();
    void disconnectInEditionReturnsScannerToNormalMode();
    void shutdownInConnectedEdition();
    void closeTable_data();
    void closeTable();
    void closeAfterFailedConnectStillLeavesSettingMode();
    void disconnectWhileSaveQuestionOpen();
    void closeAndDeviceChangeDuringConnectLoop();
};

void ShutdownSequenceTest::initTestCase()
{
    // QSettings uses these two names to choose its storage, so they must be set before init()
    // creates one. The separate application name gives the test its own settings.
    QCoreApplication::setOrganizationName("VORELL WORKS");
    QCoreApplication::setApplicationName("Zonewright shutdown test");
}

void ShutdownSequenceTest::init()
{
    QSettings settings;
    // Runs before every test and data row, which also undoes the larger value the last test sets.
    settings.setValue("ConnectionRetries", 2);
}

void ShutdownSequenceTest::loginThroughTheDialog()
{
    ScriptedPrompts prompts;
    MessageLog log;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    w.mode = Mode::Configuration;
    w.rig.emulator.clearRequestLog();
    bool typedIntoShownDialog = false;
    const DialogAnsweredByTheTest answeredHere(w.dialog);
    // Queued before the login is requested, because that call returns only after the dialog has
    // been answered; the timer fires inside it. A failing comparison in here leaves only the
    // lambda, before OK is clicked, so the test function has to look for a failure itself.
    QTimer::singleShot(0, &w.dialog, [&w, &typedIntoShownDialog] {
        auto *edit = w.dialog.findChild<QLineEdit *>("password");
        typedIntoShownDialog = w.dialog.isVisible() && edit->isVisible();
        // Nine keys are typed and eight digits remain: the letter is refused without using up a
        // place.
        QTest::keyClicks(edit, "0000a0000");
        QCOMPARE(edit->text(), QStringLiteral("00000000"));
        w.dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    w.passwords.requireLoginPassword();
    QVERIFY(typedIntoShownDialog);
    QVERIFY(w.dialog.isHidden());
    // What was typed did not arrive (the dialog shown again, or left open):
    // the test has failed, with nothing more to wait for.
    if (QTest::currentTestFailed())
        return;
    // The login is answered over the connection, so the mode changes some time after the dialog
    // closes.
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.sensor.isSettingMode(0); }));
    const QList<QByteArray> logins = w.rig.requests("SM");
    QCOMPARE(logins.size(), 1);
    QVERIFY(logins.at(0).endsWith("00000000"));
    QVERIFY(w.rig.emulator.state().settingMode);
    // The password goes to the scanner but must not show up in any log message.
    for (const QString &line : log.all())
        QVERIFY2(!line.contains("00000000"), qPrintable(line));
    QVERIFY(w.dialog.findChild<QLineEdit *>("password")->text().isEmpty());

    // A password the scanner could not keep whole is not sent.
    w.rig.emulator.clearRequestLog();
    w.passwords.loginSettingMode(QStringLiteral("123456789"));
    // Waits until everything sent so far has reached the emulator. Without this, an empty request
    // list could merely mean that the login was still on its way.
    QVERIFY(w.rig.sentBeforeNowReceived());
    QVERIFY(w.rig.requests("SM").isEmpty());
    for (const QString &line : log.all())
        QVERIFY2(!line.contains("123456789"), qPrintable(line));

    // Without a connection a login is not sent.
    w.rig.emulator.clearRequestLog();
    w.controller.connexionLostProcessing(false);
    w.passwords.loginSettingMode(QStringLiteral("00000000"));
    QVERIFY(w.rig.requests("SM").isEmpty());
}

void ShutdownSequenceTest::disconnectInEditionReturnsScannerToNormalMode_data()
{
    // closeButton and transmitting are copied into the window's flags. Only the first row, with a
    // close button and no transmit step, expects the warning box.
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("transmitting");
    QTest::newRow("edition") << true << false;
    QTest::newRow("without close button no box") << false << false;
    QTest::newRow("transmit step: cleanup at once") << true << true;
}

void ShutdownSequenceTest::disconnectInEditionReturnsScannerToNormalMode()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, transmitting);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    w.mode = Mode::Configuration;
    w.closeButton = closeButton;
    w.transmitChecked = transmitting;
    // Puts the emulator into setting mode directly, without a login. The logs are cleared
    // afterwards and hold only what the disconnect causes.
    w.rig.emulator.state().settingMode = true;
    w.wire.clear();
    w.steps.clear();
    bool resetBeforeBox = false;
    // Runs while the box is open and notes whether the cleanup has already happened. It must not
    // have: the reset comes after the answer.
    prompts.onPrompt = [&w, &resetBeforeBox](const PromptCall &) {
        resetBeforeBox = w.steps.contains("reset");
    };
    QSignalSpy finished(&w.controller, &ConnectionController::disconnectionFinished);
    w.ethernetForm.disconnectIfEnabled();
    QVERIFY(SensorRig::waitFor([&w] { return !w.rig.sensor.connection(); }));
    // The client side lets go first. Waiting for the emulator to lose its client as well makes the
    // wire log complete before it is compared.
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    if (closeButton && !transmitting) {
        QCOMPARE(prompts.texts(), QStringList{SettingModeBox});
        QCOMPARE(prompts.calls.at(0).informativeText,
                 QStringLiteral("Normal operation will continue with the previous settings if "
                                "the sensor is disconnected."));
        QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Warning);
        QVERIFY(!resetBeforeBox);
    } else {
        QVERIFY(prompts.calls.isEmpty());
    }
    // With the transmit step checked the cleanup is immediate: no NM00 and no finished signal.
    // Otherwise the log must be exactly NM00 followed by the close, and the emulator has left
    // setting mode.
    if (transmitting) {
        QCOMPARE(finished.size(), 0);
        QVERIFY2(!w.wire.contains("NM00"), w.wire.join(' ').constData());
    } else {
        QCOMPARE(finished.size(), 1);
        QVERIFY2(w.wire == (QList<QByteArray>{"NM00", "<closed>"}), w.wire.join(' ').constData());
        QVERIFY(!w.rig.emulator.state().settingMode);
    }
    QVERIFY(offlineAndClean(w));
}

void ShutdownSequenceTest::shutdownInConnectedEdition()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEdition());
    // Answers the save question, which is the first prompt to appear.
    prompts.answers << QMessageBox::No;
    // A second close while the scanner is being left is ignored, asking
    // nothing.
    bool secondCloseAccepted = true;
    // Asks to close again at the moment the emulator receives the NM request, in the middle of
    // leaving the scanner. The flag starts as true, so the test also fails if this never runs.
    QObject::connect(&w.rig.emulator, &ScannerEmulator::requestReceived, &w,
                     [&w, &secondCloseAccepted](const QByteArray &payload) {
                         if (payload.startsWith("NM"))
                             secondCloseAccepted = w.requestClose();
                     });
    // The first request returns false although the user agreed to quit, because the scanner has to
    // be left first. The request is remembered, and the window closes once the disconnection is
    // through.
    QVERIFY(!w.requestClose());
    QVERIFY(w.sequence.isCloseRequested());
    QVERIFY(SensorRig::waitFor([&w] { return w.closed; }));
    QVERIFY(!secondCloseAccepted);
    // Exactly two prompts, so the second close request asked nothing.
    QCOMPARE(prompts.texts(), (QStringList{Quitting, SettingModeBox}));
    QCOMPARE(prompts.calls.at(0).defaultButton, QMessageBox::Cancel);
    QCOMPARE(prompts.calls.at(0).informativeText,
             QStringLiteral("Do you want to save your changes?"));
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    QVERIFY2(w.wire == (QList<QByteArray>{"NM00", "<closed>"}), w.wire.join(' ').constData());
    QVERIFY(w.hidden);
    // Settings are saved once, even though the window goes through closing twice.
    QCOMPARE(w.stepsNamed("saveSettings").size(), 1);
    QVERIFY(w.steps.indexOf("closeAgain") < w.steps.indexOf("hide"));
}

void ShutdownSequenceTest::closeTable_data()
{
    // "answer" is queued in every row, also where no question is expected; "prompts" lists the
    // texts that must really appear. "closes" is the result of the first and only close request.
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("transmitStep");
    QTest::addColumn<bool>("transmissionRunning");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("prompts");
    // A running transmission comes before everything else: there are unsaved changes, yet the
    // close is refused without asking about them.
    QTest::newRow("transmission running") << true << int(Mode::Configuration) << true << true
                                          << true << int(QMessageBox::No) << false << QStringList();
    QTest::newRow("save question cancelled")
        << true << int(Mode::Configuration) << false << false << true << int(QMessageBox::Cancel)
        << false << QStringList{Quitting};
    // Connected but only monitoring, so there is no setting mode to leave and the window closes on
    // the first request.
    QTest::newRow("monitoring while connected")
        << true << int(Mode::Monitor) << false << false << false << int(QMessageBox::No) << true
        << QStringList();
    QTest::newRow("offline edition with changes asks")
        << false << int(Mode::Configuration) << false << false << true << int(QMessageBox::No)
        << true << QStringList{Quitting};
    QTest::newRow("offline edition, changes kept on cancel")
        << false << int(Mode::Configuration) << false << false << true << int(QMessageBox::Cancel)
        << false << QStringList{Quitting};
    QTest::newRow("transmit step offline closes")
        << false << int(Mode::Configuration) << true << false << false << int(QMessageBox::No)
        << true << QStringList();
    // The step stays checked after a transmission or an FoE save, on every
    // page; only a running write holds the window.
    QTest::newRow("transmit step left checked, monitoring, edits kept")
        << true << int(Mode::Monitor) << true << false << true << int(QMessageBox::No) << true
        << QStringList{Quitting};
    QTest::newRow("transmit step left checked, report")
        << true << int(Mode::Report) << true << false << false << int(QMessageBox::No) << true
        << QStringList();
    // Compare closeAfterFailedConnectStillLeavesSettingMode: there the step is not checked, the
    // first request returns false and NM00 is sent. Here the first request closes the window and
    // no NM00 goes out.
    QTest::newRow("transmit step left checked, configuration: closes at once")
        << true << int(Mode::Configuration) << true << false << true << int(QMessageBox::No) << true
        << QStringList{Quitting};
}

void ShutdownSequenceTest::closeTable()
{
    QFETCH(bool, connect);
    QFETCH(int, mode);
    QFETCH(bool, transmitStep);
    QFETCH(bool, transmissionRunning);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QStringList, prompts);
    // Not called prompts as in the other tests, because that name holds the expected texts fetched
    // above.
    ScriptedPrompts scripted;
    scripted.answers << QMessageBox::StandardButton(answer);
    ConnectionWindow w;
    if (connect)
        QVERIFY(w.connectEthernet());
    w.mode = Mode(mode);
    w.transmitChecked = transmitStep;
    w.transmissionRunning = transmissionRunning;
    w.unsavedChanges = unsaved;
    // Drops what connecting put on the wire, so the check for NM00 covers the close alone.
    w.wire.clear();
    QCOMPARE(w.requestClose(), closes);
    QCOMPARE(scripted.texts(), prompts);
    QCOMPARE(w.hidden, closes);
    // Settings are saved only when the window really closes; a cancelled or refused close leaves
    // them untouched.
    QCOMPARE(w.stepsNamed("saveSettings").size(), closes ? 1 : 0);
    QCOMPARE(w.stepsNamed("refused").size(), transmissionRunning ? 1 : 0);
    QVERIFY2(!w.wire.contains("NM00"), w.wire.join(' ').constData());
    // A close that was cancelled or refused must not stay pending in the sequence.
    if (!closes)
        QVERIFY(!w.sequence.isCloseRequested());
    // Closing also ends the connection, which the emulator notices a little later. A cancelled
    // close must leave it up.
    if (connect && closes)
        QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    if (connect && !closes)
        QVERIFY(w.rig.sensor.isConnected());
}

// The failed attempt leaves the sequence ready to close. The successful connect after it has to
// take that back, or the window would close at once and leave the scanner in setting mode.
void ShutdownSequenceTest::closeAfterFailedConnectStillLeavesSettingMode()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    w.controller.connectToEthernetSensor("127.0.0.1", closedPort());
    QVERIFY(w.sequence.isReadyToClose());
    // Forgets the prompts of the failed attempt.
    prompts.calls.clear();
    QVERIFY(w.connectEthernet());
    QVERIFY(!w.sequence.isReadyToClose());
    w.mode = Mode::Configuration;
    w.wire.clear();
    QVERIFY(!w.requestClose());
    QVERIFY(SensorRig::waitFor([&w] { return w.closed; }));
    // value(0) gives an empty array if nothing was sent, so a missing request shows up as a failed
    // comparison.
    QCOMPARE(w.wire.value(0), QByteArray("NM00"));
}

void ShutdownSequenceTest::disconnectWhileSaveQuestionOpen()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEdition());
    // The user disconnects from the tool bar while the save question waits.
    prompts.onPrompt = [&w](const PromptCall &call) {
        // The callback also runs for the setting mode box that this disconnect brings up. Without
        // the condition it would disconnect a second time from there.
        if (call.text == Quitting)
            w.ethernetForm.disconnectIfEnabled();
    };
    prompts.answers << QMessageBox::No;
    // Close and disconnect now overlap, and must share one way out: a single setting mode box, a
    // single NM00, and the window closed at the end.
    QVERIFY(!w.requestClose());
    QVERIFY(SensorRig::waitFor([&w] { return w.closed; }));
    QCOMPARE(prompts.texts(), (QStringList{Quitting, SettingModeBox}));
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    QVERIFY2(w.wire == (QList<QByteArray>{"NM00", "<closed>"}), w.wire.join(' ').constData());
    QVERIFY(offlineAndClean(w));
}

void ShutdownSequenceTest::closeAndDeviceChangeDuringConnectLoop()
{
    // Overrides the two retries from init() so that the connect loop is still running when the
    // timer below fires.
    QSettings().setValue("ConnectionRetries", 4);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    bool closedInLoop = false;
    // Fires inside the connect call, which handles events while it retries. The device change
    // comes first and the close second, and the close is only requested if the panel is still
    // connecting, so closedInLoop proves both happened during the loop.
    QTimer::singleShot(30, &w, [&w, &closedInLoop] {
        w.watcher.simulateChange();
        closedInLoop = w.panel.isConnecting() && w.requestClose();
    });
    w.controller.connectToEthernetSensor("127.0.0.1", closedPort());
    QVERIFY(closedInLoop);
    // The connection failure is the only message; closing during the loop adds no question. Only
    // the start of the text is compared.
    QCOMPARE(prompts.texts().size(), 1);
    QVERIFY2(prompts.texts().constFirst().startsWith(
                 QStringLiteral("The application could not connect to the sensor at 127.0.0.1, ")),
             qPrintable(prompts.texts().join(QLatin1Char('|'))));
    // The device change reported during the loop must still lead to a rescan.
    QVERIFY(w.steps.contains("rescan"));
    QVERIFY(offlineAndClean(w));
    QVERIFY(!w.panel.isConnecting());
}

ZW_TEST_MAIN(ShutdownSequenceTest)
#include "tst_shutdownsequence.moc"
