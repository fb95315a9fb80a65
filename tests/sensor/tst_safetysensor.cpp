/*
 * Drives a SafetySensor against an emulated scanner and checks which requests leave, which signals
 * come back and what state is left. Tests with a link build a SensorRig, which holds the sensor,
 * the connection and the emulator; they set emulator state or fault rules first, then call the
 * sensor and wait with SensorRig::waitFor for a state or signal. Absence is harder to show than
 * presence, so checks that nothing more was sent first call passMarker() and then read the
 * emulator's request log. Tests that need setting mode must store ScannerPassword in the emulator
 * before logging in. The data-driven tests choose the sensor call through Action and run().
 */
#include "emulatormarker.h"
#include "faultrule.h"
#include "safetycatprotocol.h"
#include "safetyprotocol.h"
#include "sensorreadmachine.h"
#include "sensorrig.h"
#include "testprogram.h"
#include "versionreadmachine_t05_ver2_1_plus.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Eight characters, the longest a password may be here, so it goes out behind SM with no padding.
const QString ScannerPassword = QStringLiteral("Pw7x9Kq2");
// Six characters, so that padding becomes visible: the request reads "UW00Zq8Lm300" and the
// emulator then stores "Zq8Lm300".
const QString NewPassword = QStringLiteral("Zq8Lm3");

// Lets a data row name a sensor call. A new value also needs a case in run(); without one the call
// falls through to false and looks like a request the sensor refused.
enum class Action {
    NormalMode,
    SettingMode,
    WrongSettingMode,
    ChangePassword,
    ChangeLongPassword,
    RestoreDefaults,
    ClearErrorLog,
    ReadErrorLog,
    Checksum,
    ClearDetectionLog,
    ReadDetectionLog,
    ReadVersion,
};

// Passes on the sensor's own result. True means only that the request was taken on, not that the
// scanner has answered, so callers still wait for a signal or a mode.
bool run(SafetySensor &sensor, Action action)
{
    switch (action) {
    case Action::NormalMode:
        return sensor.requestNormalMode();
    case Action::SettingMode:
        return sensor.requestSettingMode(ScannerPassword);
    case Action::WrongSettingMode:
        return sensor.requestSettingMode(QStringLiteral("Wrong123"));
    case Action::ChangePassword:
        return sensor.changePassword(NewPassword);
    case Action::ChangeLongPassword:
        // Six characters plus three make nine, one over the limit of eight, so this is refused on
        // length even in setting mode.
        return sensor.changePassword(NewPassword + QStringLiteral("abc"));
    case Action::RestoreDefaults:
        return sensor.restoreDefaultSettings();
    case Action::ClearErrorLog:
        return sensor.clearErrorLog();
    case Action::ReadErrorLog:
        return sensor.readErrorLog();
    case Action::Checksum:
        return sensor.requestCrcCalculation();
    case Action::ClearDetectionLog:
        return sensor.clearDetectionLog();
    case Action::ReadDetectionLog:
        return sensor.readDetectionLog();
    case Action::ReadVersion:
        return sensor.readVersion();
    }
    return false;
}

// Asks the scanner back to normal mode and waits for its answer: what the
// sensor sent from then on (command letters), once every earlier reply has
// been handled too; nothing when the answer did not come.
QList<QByteArray> sentForNormalMode(SensorRig &rig)
{
    // Declared before the listener, and so destroyed after it: no connection that writes to this
    // list outlives it.
    QList<QByteArray> sent;
    // Serves as the context object of the connection, which ends with it when the function
    // returns. Without it the protocol would keep calling a lambda that refers to a dead local.
    QObject listener;
    QObject::connect(rig.sensor.currentProtocol(), &SafetyProtocol::requestSent, &listener,
                     [&sent](const QByteArray &command) { sent << command; });
    // The order counts: the marker goes out only after the mode has changed, so it follows
    // whatever the sensor sent before. The empty list returned on failure never equals the {"NM"}
    // the callers expect, so a failure here fails their comparison.
    if (!rig.sensor.requestNormalMode()
        || !SensorRig::waitFor([&rig] { return rig.sensor.isNormalMode(0); }) || !rig.passMarker())
        return {};
    return sent;
}

} // namespace

// Has to stand outside the unnamed namespace, since the macro specialises a Qt template at global
// scope. Columns of type Action and QFETCH(Action, ...) depend on it.
Q_DECLARE_METATYPE(Action)

class SafetySensorTest : public QObject
{
    Q_OBJECT

private slots:
    void builtUnbound();
    void unboundSensorDoesNothing();
    void lostLinkEndsTheVersionRead();
    void bindingOpenConnectionReportsConnected();
    void bindingNullUnbinds();
    void lendingTheSameLinkAgainKeepsItOpen();
    // Qt Test pairs the two slots by the _data suffix: it calls this one first and then runs
    // commands() once for each row. Renaming one without the other breaks the pair.
    void commands_data();
    void commands();
    void passwordChangePausesMeasurement();
    void passwordChangeUnansweredUntilItsReply_data();
    void passwordChangeUnansweredUntilItsReply();
    void withdrawnLoginIsSentNoMore();
    void withdrawnWaitsAreSentNoMore_data();
    void withdrawnWaitsAreSentNoMore();
    void liveDataPacedByReplies();
    void nextRequestLeavesBeforeScanIsHandled();
    void startingTwiceSendsTwoRequests();
    void pausingTwiceEmitsTwice();
    void scanGeometryFromInformation();
    void errorDetailsFreshTable();
};

// A new sensor already owns a protocol and a read machine tied to that protocol; only the link is
// absent.
void SafetySensorTest::builtUnbound()
{
    SafetySensor sensor;
    QVERIFY(sensor.currentProtocol());
    QCOMPARE(sensor.currentProtocol()->parent(), &sensor);
    QVERIFY(sensor.currentProtocol()->command());
    QVERIFY(sensor.readMachine());
    QCOMPARE(sensor.readMachine()->protocol(), sensor.currentProtocol());
    QVERIFY(!sensor.connection());
    QVERIFY(!sensor.isConnected());
    QVERIFY(!sensor.isMeasuring());
    // Neither mode is reported before the scanner has answered, so isNormalMode() is not the
    // opposite of isSettingMode().
    QVERIFY(!sensor.isSettingMode(0));
    QVERIFY(!sensor.isNormalMode(0));
    // The arguments are front step, number of steps, first step and last step, in the order
    // scanGeometryFromInformation() sets them.
    QCOMPARE(sensor.scanGeometry(), ScanGeometry(540, 1440, 0, 1080));
    QCOMPARE(sensor.errorString(), QString());
    QVERIFY(sensor.information());
    QCOMPARE(sensor.information()->productName(), QStringLiteral("Not set"));

    // Only version type 0 is served.
    sensor.setVersionType(3);
    // With an unserved type both accessors return null, so code that holds on to the protocol or
    // the read machine has to expect that after a type change.
    QVERIFY(!sensor.currentProtocol());
    QVERIFY(!sensor.readMachine());
    QVERIFY(!sensor.requestNormalMode());
    // Nothing is compared here: the call only has to return although there is no read machine.
    sensor.readSettings();
    sensor.setVersionType(0);
    // Back at type 0 there is a read machine again, and the read asked for in between has not been
    // kept for it.
    QVERIFY(!sensor.readMachine()->isRunning());
}

// The scanner never answers VR, so the read stays open with its request out until the link is
// closed under it.
void SafetySensorTest::lostLinkEndsTheVersionRead()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("VR:noreply*always")));
    QVERIFY(rig.sensor.readVersion());
    VersionReadMachine *machine = rig.sensor.currentProtocol()->versionReadMachine();
    // Closing before the request has arrived would test a read that had not yet gone out.
    QVERIFY(SensorRig::waitFor([&] { return !rig.requests("VR").isEmpty(); }));
    QVERIFY(machine->isRunning());

    rig.connection.close();
    QVERIFY(SensorRig::waitFor([&] { return !machine->isRunning(); }));
    // Ended by the lost link, not by giving up after the reply time-outs.
    QCOMPARE(rig.signalCount("retryCountError"), 0);
}

// Without a link the calls must refuse at once and leave no state behind that a later link would
// act on.
void SafetySensorTest::unboundSensorDoesNothing()
{
    SafetySensor sensor;
    QSignalSpy started(&sensor, &SafetySensor::measurementStarted);
    QSignalSpy paused(&sensor, &SafetySensor::measurementPaused);

    sensor.startMeasurement();
    QVERIFY(!sensor.isMeasuring());
    sensor.pauseMeasurement();
    QVERIFY(!sensor.isMeasuring());
    // Pausing is silent here, whereas with a link pauseMeasurement() emits even when nothing is
    // being measured, as pausingTwiceEmitsTwice() shows.
    QCOMPARE(started.count(), 0);
    QCOMPARE(paused.count(), 0);
    QVERIFY(!sensor.readVersion());
    QVERIFY(!sensor.open("127.0.0.1", 10940));
    QVERIFY(!sensor.changePassword(QStringLiteral("abc")));
    QVERIFY(!sensor.restoreDefaultSettings());
    QVERIFY(!sensor.writeSettings({}, nullptr));

    // A read without a link fails at once instead of waiting for ever.
    QSignalSpy failed(&sensor, &SafetySensor::readingFailed);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readSettings();
    // Both signals come before readSettings() returns, as the counts are taken without waiting. A
    // failed read is also an ended one, so a listener can tidy up on readingEnded alone.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!sensor.readMachine()->isRunning());
}

void SafetySensorTest::bindingOpenConnectionReportsConnected()
{
    SensorRig rig;
    // Port 0 lets the system pick a free port, so the test does not depend on a fixed one;
    // serverPort() then tells which it was.
    QVERIFY(rig.emulator.listen(0));
    QVERIFY(rig.connection.open(QStringLiteral("127.0.0.1"), rig.emulator.serverPort()));
    // The spy has to exist before the link is lent, because connected is emitted inside
    // setConnection().
    QSignalSpy connected(&rig.sensor, &VSensor::connected);

    rig.sensor.setConnection(&rig.connection);

    QCOMPARE(connected.count(), 1);
    QVERIFY(rig.sensor.isConnected());
    QCOMPARE(rig.sensor.connection(), &rig.connection);
    QCOMPARE(rig.sensor.currentProtocol()->connection(), &rig.connection);
    // Binding does not read the version: the owner asks for it.
    QVERIFY(rig.passMarker());
    // The marker has already passed, so a VR request sent on binding would be in the log by now.
    // Without that step an empty list could just mean it had not arrived yet.
    QVERIFY(rig.requests("VR").isEmpty());
}

// Unbinding closes the link, drops the known mode and empties the queues, with one disconnected
// signal for the whole of it.
void SafetySensorTest::bindingNullUnbinds()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    QSignalSpy disconnected(&rig.sensor, &VSensor::disconnected);

    rig.sensor.setConnection(nullptr);

    QCOMPARE(disconnected.count(), 1);
    // The link is closed but the object still belongs to the rig, which is why it can be opened
    // again below.
    QVERIFY(!rig.connection.isConnected());
    QVERIFY(!rig.sensor.connection());
    QVERIFY(!rig.sensor.isConnected());
    QVERIFY(!rig.sensor.isSettingMode(0));
    QVERIFY(!rig.sensor.currentProtocol()->connection());
    QVERIFY(rig.sensor.currentProtocol()->queuesEmpty());
    // The connection no longer reaches the sensor.
    QVERIFY(rig.connection.open(QStringLiteral("127.0.0.1"), rig.emulator.serverPort()));
    rig.connection.close();
    // Still one: opening and closing the released link added nothing, so its signals are no longer
    // wired to the sensor.
    QCOMPARE(disconnected.count(), 1);
}

// Lending the same object again is not ignored. The sensor starts afresh on it, announces
// connected and forgets the mode, while the link itself stays open.
void SafetySensorTest::lendingTheSameLinkAgainKeepsItOpen()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
    QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isSettingMode(0); }));
    // Created after the first connect, so it counts only the signal from the second lending.
    QSignalSpy connected(&rig.sensor, &VSensor::connected);

    // The connection panel lends its link again after a reconnect.
    rig.sensor.setConnection(&rig.connection);

    QVERIFY(rig.connection.isConnected());
    QCOMPARE(connected.count(), 1);
    // The login is forgotten, so the owner has to ask for a mode again before relying on one.
    QVERIFY(!rig.sensor.isSettingMode(0));
    // Clears the names recorded so far, so the count at the end covers only the close below.
    rig.signalNames.clear();
    QVERIFY(rig.sensor.requestNormalMode());
    QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isNormalMode(0); }));
    // Its signals reach the sensor once, not twice.
    rig.connection.close();
    // Had the second lending wired the link's signals a second time, one close would count two
    // here.
    QCOMPARE(rig.signalCount(QStringLiteral("disconnected")), 1);
}

// A row gives the starting mode, the call, whether the sensor takes it on, the exact request the
// emulator must log and the signal that ends it. Rows that are not accepted leave the last two
// empty, and commands() does not use them.
void SafetySensorTest::commands_data()
{
    QTest::addColumn<bool>("inSettingMode");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("reply");

    const auto add = [](const char *name, bool inSettingMode, Action action, bool accepted,
                        const QByteArray &request, const char *reply) {
        QTest::newRow(name) << inSettingMode << action << accepted << request
                            << QString::fromLatin1(reply);
    };
    add("NM00", true, Action::NormalMode, true, "NM00", "modeChanged");
    add("SM accepted", false, Action::SettingMode, true, "SM" + ScannerPassword.toLatin1(),
        "modeChanged");
    // Accepted is still true: the sensor cannot judge the password, so the request goes out and
    // the scanner's refusal comes back as a signal.
    add("SM refused", false, Action::WrongSettingMode, true, "SMWrong123",
        "settingModeChangeFailed");
    // The password is filled up with zeros to eight characters behind the UW00 header: "Zq8Lm3"
    // goes out as "Zq8Lm300".
    add("UW00 in setting mode", true, Action::ChangePassword, true,
        "UW00" + NewPassword.toLatin1() + "00", "passwordChangeCompleted");
    add("UW00 outside setting mode", false, Action::ChangePassword, false, QByteArray(), "");
    // Setting mode is given, so length is the only reason left for the refusal.
    add("UW00 longer than 8", true, Action::ChangeLongPassword, false, QByteArray(), "");
    add("DS00 in setting mode", true, Action::RestoreDefaults, true, "DS00", "defaultSettingDone");
    add("DS00 outside setting mode", false, Action::RestoreDefaults, false, QByteArray(), "");
    add("EC00", false, Action::ClearErrorLog, true, "EC00", "errorLogCleared");
    add("ER02", false, Action::ReadErrorLog, true, "ER02", "errorLogReady");
    add("CC00", false, Action::Checksum, true, "CC00", "crcCalculationDone");
    add("DC00", false, Action::ClearDetectionLog, true, "DC00", "detectionLogCleared");
    add("DL00", false, Action::ReadDetectionLog, true, "DL00", "detectionLogReady");
    add("version bound", false, Action::ReadVersion, true, "VR10", "versionReadDone");
}

// Runs one command from a known mode and checks the request, the single closing signal, the empty
// queues and the mode it leaves.
void SafetySensorTest::commands()
{
    QFETCH(bool, inSettingMode);
    QFETCH(Action, action);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, request);
    QFETCH(QString, reply);

    SensorRig rig;
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.connect());
    if (inSettingMode) {
        QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
        QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isSettingMode(0); }));
    }
    // Drops the login's own traffic. Otherwise its SM request would be in the log, and its
    // modeChanged would satisfy the NM00 row before the answer came.
    rig.emulator.clearRequestLog();
    rig.signalNames.clear();

    QCOMPARE(run(rig.sensor, action), accepted);

    if (accepted) {
        // On a time-out the message lists the signals that did come, which usually tells more than
        // the missing one.
        QVERIFY2(SensorRig::waitFor([&] { return rig.signalCount(reply) > 0; }),
                 qPrintable(rig.signalNames.join(QLatin1Char(' '))));
        QCOMPARE(rig.distinctRequests(), QList<QByteArray>{request});
        QCOMPARE(rig.signalCount(reply), 1);
    } else {
        QVERIFY(rig.passMarker());
        // Only what arrived before the marker counts, so an empty list means that the refused call
        // put nothing on the link.
        QVERIFY(EmulatorMarker::ahead(rig.requests()).isEmpty());
    }
    QVERIFY(rig.sensor.currentProtocol()->queuesEmpty());
    QVERIFY(!rig.signalNames.contains(QStringLiteral("retryCountError")));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());

    if (action == Action::NormalMode) {
        QVERIFY(rig.sensor.isNormalMode(0));
        QVERIFY(!rig.sensor.isSettingMode(0));
    } else if (action == Action::SettingMode) {
        QVERIFY(rig.sensor.isSettingMode(0));
        QVERIFY(!rig.sensor.isNormalMode(0));
    } else if (action == Action::WrongSettingMode) {
        // A refused login rules out setting mode only; it does not tell that the scanner is in
        // normal mode, so that is not checked.
        QVERIFY(!rig.sensor.isSettingMode(0));
    }
    // No relayed message carries a password, typed or stored.
    for (const QString &message : qAsConst(rig.messages)) {
        QVERIFY2(!message.contains(ScannerPassword), qPrintable(message));
        QVERIFY2(!message.contains(NewPassword), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Wrong123")), qPrintable(message));
    }
}

// changePassword() pauses a running measurement itself, before it returns; the caller need not do
// so first.
void SafetySensorTest::passwordChangePausesMeasurement()
{
    SensorRig rig;
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.connect());
    QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
    QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isSettingMode(0); }));
    rig.sensor.startMeasurement();
    QVERIFY(rig.sensor.isMeasuring());
    // Without this, measurementStarted from the call above would be the first name and hide the
    // order being checked.
    rig.signalNames.clear();

    QVERIFY(rig.sensor.changePassword(NewPassword));

    QVERIFY(!rig.sensor.isMeasuring());
    // value(0) gives an empty string when no signal was recorded, so the comparison fails cleanly
    // instead of reading past the list.
    QCOMPARE(rig.signalNames.value(0), QStringLiteral("measurementPaused"));
    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("passwordChangeCompleted"); }));
    // The scan asked for before the pause still has to finish. Its end is waited for separately,
    // as its place relative to the completed change is not fixed here.
    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("measurementStopped"); }));
    // The emulator holds the padded form, so a later login would have to use "Zq8Lm300".
    QCOMPARE(rig.emulator.state().password, NewPassword.toLatin1() + "00");
}

// The columns are an emulator fault rule (empty for none), whether a scan is under way, how the
// wait is ended and the expected log. Each log entry pairs an event with the unanswered state at
// that moment.
void SafetySensorTest::passwordChangeUnansweredUntilItsReply_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("scanning");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("seen");

    const QString asked = QStringLiteral("asked: unanswered");
    const QString sent = QStringLiteral("sent: unanswered");
    // "sent" comes before "asked" because, with nothing else on the wire, the request is written
    // inside changePassword(), before the test notes that the call has returned.
    QTest::newRow("taken") << QString() << false << QStringLiteral("reply")
                           << QStringList{sent, asked, "completed: -", "end: -"};
    // The rule spoils one reply only. The refusal settles the first sending, so the state drops to
    // "-"; the repeat makes it unanswered again until it is taken.
    QTest::newRow("refused, then taken")
        << QStringLiteral("UW:status=60") << false << QStringLiteral("reply")
        << QStringList{sent, asked, "refused: -", sent, "completed: -", "end: -"};
    // Behind the scan request on the wire it is not out yet.
    QTest::newRow("waiting behind a scan")
        << QStringLiteral("AR:noreply") << true << QStringLiteral("reply")
        << QStringList{"asked: -", sent, "completed: -", "end: -"};
    // The queues are emptied at the give-up; the change is still unanswered.
    QTest::newRow("given up")
        << QStringLiteral("UW:noreply*always") << false << QStringLiteral("give-up")
        << QStringList{
               sent, asked, sent, sent, sent, sent, "given up: unanswered", "end: unanswered"};
    QTest::newRow("taken once for the link's end")
        << QStringLiteral("UW:noreply*always") << false << QStringLiteral("take")
        << QStringList{sent, asked, "taken: yes", "taken: no", "end: -"};
    QTest::newRow("link lent anew") << QStringLiteral("UW:noreply*always") << false
                                    << QStringLiteral("lend") << QStringList{sent, asked, "end: -"};
}

// A new password is unanswered from the moment it is on the wire until the
// scanner takes or refuses it; the protocol's give-up does not settle it, a
// link lent anew does.
void SafetySensorTest::passwordChangeUnansweredUntilItsReply()
{
    QFETCH(QString, fault);
    QFETCH(bool, scanning);
    QFETCH(QString, end);
    QFETCH(QStringList, seen);

    SensorRig rig;
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.connect());
    QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
    QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isSettingMode(0); }));
    // Added after the login, so the login itself runs undisturbed.
    if (!fault.isEmpty())
        QVERIFY(rig.emulator.addFaultRule(fault));
    if (scanning) {
        rig.sensor.startMeasurement();
        // One scan request is awaiting its reply. That is what keeps the password change in the
        // queue, so "asked" is logged with "-" in this row.
        QCOMPARE(rig.sensor.currentProtocol()->awaitingQueue(), QList<QByteArray>{"AR00"});
    }
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    QStringList log;
    // Reads the state when the event happens; reading it after the test would show only where it
    // ended.
    const auto note = [&](const QString &event) {
        log << event + QStringLiteral(": ")
                   + (rig.sensor.isPasswordChangeUnanswered() ? QStringLiteral("unanswered")
                                                              : QStringLiteral("-"));
    };
    // Connected after the sensor's own handlers: what they left is seen.
    connect(protocol, &SafetyProtocol::requestSent, this, [&](const QByteArray &command) {
        if (command == "UW")
            note(QStringLiteral("sent"));
    });
    connect(protocol, &SafetyProtocol::passwordChangeRefused, this,
            [&] { note(QStringLiteral("refused")); });
    connect(&rig.sensor, &SafetySensor::passwordChangeCompleted, this,
            [&] { note(QStringLiteral("completed")); });
    connect(&rig.sensor, &SafetySensor::retryCountError, this,
            [&] { note(QStringLiteral("given up")); });

    QVERIFY(rig.sensor.changePassword(NewPassword));
    note(QStringLiteral("asked"));
    if (end == QLatin1String("reply")) {
        QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("passwordChangeCompleted"); }));
    } else if (end == QLatin1String("give-up")) {
        // Five sendings are expected before this signal, the first and four repeats.
        QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("retryCountError"); }));
        // Empty queues do not mean a settled change: the log still ends with "unanswered", since
        // the scanner may have taken the password without its reply getting through.
        QVERIFY(protocol->queuesEmpty());
    } else if (end == QLatin1String("take")) {
        // Taking clears the state, so of two calls the first returns true and the second false,
        // and the unanswered change is reported once.
        for (int i = 0; i < 2; ++i)
            log << QStringLiteral("taken: ")
                       + (rig.sensor.takeUnansweredPasswordChange() ? QStringLiteral("yes")
                                                                    : QStringLiteral("no"));
    } else {
        QCOMPARE(end, QStringLiteral("lend"));
        // Lending the same link again is enough to clear the unanswered change, without any reply.
        rig.sensor.setConnection(&rig.connection);
        QVERIFY(rig.sensor.isConnected());
    }
    note(QStringLiteral("end"));
    QCOMPARE(log, seen);
}

// A login the scanner leaves unanswered, given up as the user's Disconnect
// does, is never sent again: only the return to normal mode goes out, and
// the login counts as unanswered no more.
void SafetySensorTest::withdrawnLoginIsSentNoMore()
{
    SensorRig rig;
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.connect());
    // With no login under way there is nothing to withdraw, and the result says so.
    QVERIFY(!rig.sensor.withdrawLogin());
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("SM:noreply*always")));
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    // Patient: what is counted is what the sensor meant to send.
    protocol->setReplyTimeout(TestProgram::WaitBoundMs);

    QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
    QVERIFY(SensorRig::waitFor([&rig] { return rig.requests("SM").size() == 1; }));
    // The emulator has the request but its rule holds back the reply, so the login counts as
    // unanswered although it arrived.
    QVERIFY(rig.sensor.isLoginUnanswered());

    QVERIFY(rig.sensor.withdrawLogin());
    QVERIFY(!rig.sensor.isLoginUnanswered());
    // The first call ended the wait, so a second finds none; the result tells whether this call
    // gave something up.
    QVERIFY(!rig.sensor.withdrawLogin());
    // The helper returns only after the answer and the marker, so a repeated SM would show here or
    // in the emulator's log below.
    QCOMPARE(sentForNormalMode(rig), QList<QByteArray>{"NM"});
    QCOMPARE(rig.requests("SM").size(), 1);
    QVERIFY(protocol->queuesEmpty());
    // A timer left running could still bring the withdrawn login back after these checks.
    QVERIFY(!protocol->isReplyTimerActive());
    QVERIFY(!rig.sensor.isSettingMode(0));
}

// The kind of wait travels as an int, which Qt Test columns take without registration, and the
// test casts it back. The last column lists what the emulator should have received of the silenced
// command, and it is empty when the wait is given up before sending.
void SafetySensorTest::withdrawnWaitsAreSentNoMore_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("silent");
    QTest::addColumn<int>("wait");
    // Whether the request goes out before it is withdrawn.
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("identification")
        << Action::ReadVersion << QByteArray("VR") << int(SensorWaitHold::Identification) << true
        << QStringList{QStringLiteral("VR10")};
    // Given up in the pause before the read starts.
    QTest::newRow("identification, before its request")
        << Action::ReadVersion << QByteArray("VR") << int(SensorWaitHold::Identification) << false
        << QStringList();
    QTest::newRow("login") << Action::SettingMode << QByteArray("SM") << int(SensorWaitHold::Login)
                           << true << QStringList{QStringLiteral("SM") + ScannerPassword};
    QTest::newRow("new password") << Action::ChangePassword << QByteArray("UW")
                                  << int(SensorWaitHold::PasswordChange) << true
                                  << QStringList{QStringLiteral("UW00") + NewPassword
                                                 + QStringLiteral("00")};
    // The error log's read waits behind the detection log's: both go.
    QTest::newRow("log reads") << Action::ReadDetectionLog << QByteArray("DL")
                               << int(SensorWaitHold::LogRead) << true
                               << QStringList{QStringLiteral("DL00")};
    QTest::newRow("log clear") << Action::ClearErrorLog << QByteArray("EC")
                               << int(SensorWaitHold::LogClear) << true
                               << QStringList{QStringLiteral("EC00")};
}

// Every wait the user may end by disconnecting is given up with its
// requests: the wait ends, none of them goes out again, the identification
// ends without a verdict, and afterwards only the return to normal mode goes
// out, its answer taken.
void SafetySensorTest::withdrawnWaitsAreSentNoMore()
{
    QFETCH(Action, action);
    QFETCH(QByteArray, silent);
    QFETCH(int, wait);
    QFETCH(bool, sent);
    QFETCH(QStringList, requests);
    const auto kind = SensorWaitHold::Wait(wait);
    SensorRig rig;
    rig.emulator.state().password = ScannerPassword.toLatin1();
    QVERIFY(rig.connect());
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    // Patient: what is counted is what the sensor meant to send.
    protocol->setReplyTimeout(TestProgram::WaitBoundMs);
    // A version read starts at the next turn of the event loop: the first
    // wait below would see it go out.
    protocol->setVersionReadDelay(0);
    // Only the password change needs setting mode. The login has to come before the log is
    // cleared, so that it does not count among the requests.
    if (action == Action::ChangePassword) {
        QVERIFY(rig.sensor.requestSettingMode(ScannerPassword));
        QVERIFY(SensorRig::waitFor([&rig] { return rig.sensor.isSettingMode(0); }));
    }
    rig.emulator.addFaultRule(FaultRule::make(silent, FaultRule::NoReply, FaultRule::Always));
    // From here on the log and the signal names belong to the action under test alone.
    rig.emulator.clearRequestLog();
    rig.signalNames.clear();

    QVERIFY(run(rig.sensor, action));
    // The second read queues behind the silenced DL00, so ER02 has not gone out when both are
    // withdrawn.
    if (action == Action::ReadDetectionLog)
        QVERIFY(run(rig.sensor, Action::ReadErrorLog));
    // The wait begins with the call, not with the sending. The unsent row relies on this: it
    // withdraws before the event loop has turned and the read could start.
    QVERIFY(rig.sensor.isWaitingFor(kind));
    if (sent)
        QVERIFY(SensorRig::waitFor([&rig, &silent] { return !rig.requests(silent).isEmpty(); }));
    // The list names kinds of wait, not requests: the two queued log reads give a single LogRead
    // entry.
    QCOMPARE(rig.sensor.withdrawWaits(), QList<SensorWaitHold::Wait>{kind});
    QVERIFY(!rig.sensor.isWaitingFor(kind));
    QVERIFY(rig.sensor.withdrawWaits().isEmpty());

    // This records whatever the protocol sends, so it would also catch the queued ER02, which the
    // check on the silenced command below cannot see.
    QCOMPARE(sentForNormalMode(rig), QList<QByteArray>{"NM"});
    QStringList received;
    for (const QByteArray &request : rig.requests(silent))
        received << QString::fromLatin1(request);
    QCOMPARE(received, requests);
    QVERIFY(protocol->queuesEmpty());
    QVERIFY(!protocol->isReplyTimerActive());
    QVERIFY(!protocol->versionReadMachine()->isRunning());
    for (const char *verdict :
         {"versionReadDone", "versionReadFailed", "versionTypeFailed", "retryCountError",
          "errorLogReady", "detectionLogReady", "errorLogCleared", "passwordChangeCompleted"})
        QCOMPARE(rig.signalCount(QLatin1String(verdict)), 0);
    // The return to normal mode is itself a wait, and its answer must have ended it.
    QVERIFY(!rig.sensor.isWaitingFor(SensorWaitHold::NormalMode));
}

// Each reply delivers a scan and asks for the next one. Start emits the first measurementStarted;
// scans one and two each emit measurmentReady and then measurementStarted; the pause falls after
// the second, so scan three arrives and ends with measurementStopped. That makes three requests
// and three scans.
void SafetySensorTest::liveDataPacedByReplies()
{
    SensorRig rig;
    // The number does not reach the log as it stands: the 5 set here is expected as 69 in each
    // scan below, a number errorDetails() has a text for.
    rig.emulator.state().measurement.lastErrorNumber = 5;
    QVERIFY(rig.connect());
    rig.sensor.information()->setValue(QStringLiteral("front_step"), QStringLiteral("600"));
    rig.sensor.information()->setValue(QStringLiteral("num_steps"), QStringLiteral("1440"));
    rig.sensor.information()->setValue(QStringLiteral("first_step"), QStringLiteral("60"));
    rig.sensor.information()->setValue(QStringLiteral("last_step"), QStringLiteral("1140"));
    // Setting the values alone changes nothing; this call turns them into the geometry that each
    // scan then carries.
    rig.sensor.updateScanGeometry();
    QList<SafetyLogData> logs;
    connect(&rig.sensor, &SafetySensor::measurmentReady, this,
            [&logs](const SafetyLogData &log) { logs.append(log); });
    // The second reply has asked for the third; it arrives after the pause.
    connect(&rig.sensor, &SafetySensor::measurementStarted, this, [&] {
        if (logs.size() == 2)
            rig.sensor.pauseMeasurement();
    });

    rig.sensor.startMeasurement();

    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("measurementStopped") == 1; }));
    // Makes sure that a fourth scan request, had one been sent, would be in the log before the
    // requests are compared.
    QVERIFY(rig.passMarker());
    const QStringList live{"measurmentReady", "measurementStarted", "measurementStopped",
                           "measurementPaused"};
    QCOMPARE(rig.signalsAmong(live),
             QStringList({"measurementStarted", "measurmentReady", "measurementStarted",
                          "measurmentReady", "measurementStarted", "measurementPaused",
                          "measurmentReady", "measurementStopped"}));
    // Three equal texts stay three entries, so distinctRequests() does not merge requests merely
    // because they read the same.
    QCOMPARE(rig.distinctRequests("AR"), QList<QByteArray>({"AR00", "AR00", "AR00"}));
    QCOMPARE(logs.size(), 3);
    for (const SafetyLogData &log : qAsConst(logs)) {
        QCOMPARE(log.status.lastErrorNumber, 69);
        QCOMPARE(log.response.scanGeometry, ScanGeometry(600, 1440, 60, 1140));
    }
    QVERIFY(!rig.sensor.isMeasuring());
}

// The request for the next scan must not wait until the listeners have dealt with the current one,
// or slow pages would slow the scanning.
void SafetySensorTest::nextRequestLeavesBeforeScanIsHandled()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    // What the protocol sent is counted: a reply late on a loaded machine must
    // not bring a resend.
    rig.sensor.setReplyTimeout(TestProgram::WaitBoundMs);
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    // While the pages handle a scan, the request for the next one has
    // already been written to the link.
    QList<quint64> sentWhileHandling;
    connect(&rig.sensor, &SafetySensor::measurmentReady, this, [&](const SafetyLogData &) {
        // With N sent before the start, the start makes N+1. The first reply sends the next
        // request before this handler runs, so it sees N+2, then N+3 and N+4. The fourth scan
        // comes after the pause and sends nothing, so it sees N+4 again.
        sentWhileHandling.append(protocol->sentCount());
        // Pauses once, at the third scan; the fourth one finds the size already past three.
        if (sentWhileHandling.size() == 3)
            rig.sensor.pauseMeasurement();
    });
    // Read before the start, so that the start's own request is part of the count.
    const quint64 before = protocol->sentCount();

    rig.sensor.startMeasurement();

    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("measurementStopped") == 1; }));
    QVERIFY(rig.passMarker());
    // A pause asked for while handling the third scan stops after the
    // fourth, whose request had already left; the fourth asks for no more.
    QCOMPARE(sentWhileHandling, QList<quint64>({before + 2, before + 3, before + 4, before + 4}));
    QCOMPARE(rig.distinctRequests("AR").size(), 4);
    QCOMPARE(rig.signalCount("measurmentReady"), 4);
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
}

// A second start is not ignored while the first is open: each call sends its own request and emits
// its own measurementStarted.
void SafetySensorTest::startingTwiceSendsTwoRequests()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    rig.emulator.addFaultRule(QStringLiteral("AR:delay=100*always"));
    // Counted requests: a reply late on a loaded machine must not bring a
    // resend.
    rig.sensor.setReplyTimeout(TestProgram::WaitBoundMs);

    rig.sensor.startMeasurement();
    rig.sensor.startMeasurement();
    // The three calls run without a turn of the event loop, so both replies find the measurement
    // already paused. Each delivers its scan, emits measurementStopped and asks for no further
    // one.
    rig.sensor.pauseMeasurement();

    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("measurementStopped") == 2; }));
    QVERIFY(rig.passMarker());
    QCOMPARE(rig.distinctRequests("AR").size(), 2);
    QCOMPARE(rig.signalCount("measurmentReady"), 2);
    // Both come from the two calls; a reply that had asked for another scan would have added a
    // third.
    QCOMPARE(rig.signalCount("measurementStarted"), 2);
}

// With a link, pausing emits each time it is called, even when nothing is measured, so listeners
// must cope with repeats. It sends nothing to the scanner.
void SafetySensorTest::pausingTwiceEmitsTwice()
{
    SensorRig rig;
    QVERIFY(rig.connect());

    rig.sensor.pauseMeasurement();
    rig.sensor.pauseMeasurement();

    QCOMPARE(rig.signalsAmong({"measurementPaused", "measurementStarted"}),
             QStringList({"measurementPaused", "measurementPaused"}));
    QVERIFY(!rig.sensor.isMeasuring());
    QVERIFY(rig.passMarker());
    QVERIFY(EmulatorMarker::ahead(rig.requests()).isEmpty());
}

void SafetySensorTest::scanGeometryFromInformation()
{
    SafetySensor sensor;
    LnxInformation *info = sensor.information();
    info->setValue(QStringLiteral("front_step"), QStringLiteral("720"));
    info->setValue(QStringLiteral("num_steps"), QStringLiteral("2880"));
    info->setValue(QStringLiteral("first_step"), QStringLiteral("0"));
    info->setValue(QStringLiteral("last_step"), QStringLiteral("2160"));
    // The values are stored but not yet in use. The sensor still has the default geometry, which
    // builtUnbound() shows to be 540, 1440, 0 and 1080.
    QCOMPARE(sensor.scanGeometry(), ScanGeometry());

    sensor.updateScanGeometry();

    QCOMPARE(sensor.scanGeometry(), ScanGeometry(720, 2880, 0, 2160));
}

// The table is handed out by value, so a caller may change its copy without touching what the next
// caller gets.
void SafetySensorTest::errorDetailsFreshTable()
{
    QHash<int, QString> table = SafetySensor::errorDetails();
    QCOMPARE(table.value(69),
             QStringLiteral("Sensor configuration is incomplete.\nReconfigure the sensor."));
    table.clear();
    // The full size after clearing the first copy shows that the two are independent. It also
    // fixes the number of entries, so adding or removing a text means changing this figure.
    QCOMPARE(SafetySensor::errorDetails().size(), 171);
}

ZW_TEST_GUILESS_MAIN(SafetySensorTest)
#include "tst_safetysensor.moc"
