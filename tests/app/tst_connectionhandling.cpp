/*
 * Runs a window's connection handling against an emulated scanner: the connect and version check,
 * the settings read, and the ways a link ends (refused, closed, unanswered, unplugged, failed by
 * an error). The connection tests build a ScriptedPrompts, then a ConnectionWindow, and act
 * through its controller, panel, watcher or emulator. They wait for replies through the event loop
 * with SensorRig::waitFor. The outcome is read from two records: prompts.calls, the boxes shown in
 * order, and w.steps, the named steps the window went through. versionFields and zoneReadProgress
 * need no link and call the tested code directly.
 */
#include "support_connectionwindow.h"
#include "support_messagelog.h"
#include "support_wrongdevice.h"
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
#include <QThread>
#include <QTimer>

using Mode = ConnectionHost::Mode;
using namespace ConnectionTexts;

namespace {

// Picks the reason given in the expected warning: Closed for a link the sensor ended, Unanswered
// for a sensor that stopped replying.
enum LinkEnd { Closed, Unanswered };

// The warning of a link that ended under the window: the link and why.
QString connectionFailed(quint16 port, LinkEnd end)
{
    // Each arg call replaces the lowest-numbered marker left, so the port must come first and the
    // reason second. With port 5000 and Closed the middle line ends "port 5000 was lost: the
    // sensor closed the connection."
    return QStringLiteral("Connection failed.\nThe connection to the sensor at 127.0.0.1, port "
                          "%1 was lost: %2\nPlease restart the sensor.")
        .arg(port)
        .arg(end == Closed ? QStringLiteral("the sensor closed the connection.")
                           : QStringLiteral("the sensor stopped answering."));
}

} // namespace

// Qt Test calls the private slots by name, so a new test needs only a declaration here and a body;
// a slot ending in _data supplies the rows of the test named before the suffix. The class has no
// fields: each test builds its own fixtures, and what the setup slots leave behind is
// application-wide.
class ConnectionHandlingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void versionFields_data();
    void versionFields();
    void connectReadsVersionAndEntersMonitoring();
    void versionFaults_data();
    void versionFaults();
    void incompleteWarningHoldsWithinOneConnection();
    void failedConnectFromWelcome();
    void closedAtOnceFromWelcome();
    void readFromSensorFillsEdition();
    void readQuestionCancelled_data();
    void readQuestionCancelled();
    void lostLinkMidRead();
    void unansweredCommand();
    void linkClosedUnderAProcedureIsToldAtOnce_data();
    void linkClosedUnderAProcedureIsToldAtOnce();
    void heldBoxesOutliveTheirPrompts();
    void unplugOverPty_data();
    void unplugOverPty();
    void deviceChangeOverEthernetOnlyRescans();
    void errorReports_data();
    void errorReports();
    void zoneReadProgress_data();
    void zoneReadProgress();
};

// Runs once, before the first init(). A default-constructed QSettings finds its storage by these
// two names, so they must be set before init() writes to it. The application name is also the box
// title that versionFaults() expects.
void ConnectionHandlingTest::initTestCase()
{
    QCoreApplication::setOrganizationName("VORELL WORKS");
    QCoreApplication::setApplicationName("Zonewright connection test");
}

// Runs before each test and again before each data row, so every one of them starts from the same
// stored retry count.
void ConnectionHandlingTest::init()
{
    QSettings settings;
    // closedAtOnceFromWelcome() counts on this value: two attempts make two accepted links and two
    // lost ones. Changing it means changing those counts.
    settings.setValue("ConnectionRetries", 2);
}

// Each row takes a sound reply and spoils or varies one thing in it, so a wrong verdict points at
// a single rule.
void ConnectionHandlingTest::versionFields_data()
{
    QTest::addColumn<QList<QByteArray>>("fields");
    QTest::addColumn<int>("verdict");
    // Field 0 is the model, 1 the firmware, 3 the status and 5 the serial number. The blanks
    // around some values are deliberate: the parser has to trim them.
    const QList<QByteArray> sound = {"  QXR-50EC", " 2.4.0", "B", "0", "2026", " SN1 ", "E"};
    // Works on a copy of the list, so no row inherits the change of an earlier one.
    auto with = [&sound](int index, const QByteArray &value) {
        QList<QByteArray> fields = sound;
        fields[index] = value;
        return fields;
    };
    QTest::newRow("sound") << sound << int(SensorVersion::Accepted);
    // Six is the smallest count accepted, as it still reaches the serial number at index 5; the
    // row with five fields below is unreadable.
    QTest::newRow("six fields") << sound.mid(0, 6) << int(SensorVersion::Accepted);
    // The model has to match whatever its letter case, and with more text after it.
    QTest::newRow("lower-case model") << with(0, "qxr-50ec-x") << int(SensorVersion::Accepted);
    QTest::newRow("status with spaces") << with(3, " 0 ") << int(SensorVersion::Accepted);
    QTest::newRow("other model") << with(0, "QXR-20P") << int(SensorVersion::ModelUnsupported);
    QTest::newRow("empty model") << with(0, "   ") << int(SensorVersion::ModelUnsupported);
    // A status that is a number other than 0 is readable but unsupported; one that cannot be read
    // as a number is Unreadable. The two verdicts lead to different warnings in versionFaults().
    QTest::newRow("status 1") << with(3, "1") << int(SensorVersion::StatusUnsupported);
    QTest::newRow("status abc") << with(3, "abc") << int(SensorVersion::Unreadable);
    QTest::newRow("status empty") << with(3, "") << int(SensorVersion::Unreadable);
    // A signed conversion would turn this into 0 and accept it; the row requires the sign itself
    // to be refused.
    QTest::newRow("status negative") << with(3, "-0") << int(SensorVersion::Unreadable);
    // Larger than 4294967295, the top of an unsigned 32-bit number, so it must count as unreadable
    // and not wrap round to some other status.
    QTest::newRow("status too large") << with(3, "99999999999") << int(SensorVersion::Unreadable);
    QTest::newRow("five fields") << sound.mid(0, 5) << int(SensorVersion::Unreadable);
    QTest::newRow("no fields") << QList<QByteArray>() << int(SensorVersion::Unreadable);
    // Seven sound fields and three more: surplus fields at the end are ignored.
    QList<QByteArray> ten = sound;
    ten << "a"
        << "b"
        << "c";
    QTest::newRow("ten fields") << ten << int(SensorVersion::Accepted);
}

void ConnectionHandlingTest::versionFields()
{
    QFETCH(QList<QByteArray>, fields);
    QFETCH(int, verdict);
    const SensorVersion version = SensorVersion::fromReply(fields);
    QCOMPARE(int(version.verdict()), verdict);
    // Shorter replies have no index 5 to compare with. The check covers refused replies too: the
    // "other model" row still expects its firmware and serial number to be filled in.
    if (fields.size() >= 6) {
        QCOMPARE(version.serialNumber, QString::fromLatin1(fields.at(5).trimmed()));
        QCOMPARE(version.firmware, QString::fromLatin1(fields.at(1).trimmed()));
    }
}

void ConnectionHandlingTest::connectReadsVersionAndEntersMonitoring()
{
    // Built before the window, and so destroyed after it: a box the window raises while it goes
    // still finds the prompts alive.
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    QVERIFY(!w.rig.requests("VR").isEmpty());
    // The status text joins the emulator's model, firmware and serial number with the padding of
    // the fields removed.
    QCOMPARE(w.statusText, QStringLiteral("QXR-50EC 2.4.0 SN000123"));
    QVERIFY(w.steps.contains("versionSelected"));
    QVERIFY(w.steps.contains("accepted monitor"));
    QVERIFY(w.steps.contains("monitorStart"));
    QVERIFY(!w.connectionKindsEnabled);
    // Waited for, unlike the steps above: the window may have entered monitoring before the
    // scanner has received the request.
    QVERIFY(SensorRig::waitFor([&w] { return !w.rig.requests("NM00").isEmpty(); }));
    QVERIFY(!w.controller.isOpeningFromWelcome());
    QVERIFY(w.panel.isEthernetType());
    QVERIFY(prompts.calls.isEmpty());
    QVERIFY(w.rig.emulator.protocolFaults().isEmpty());
}

void ConnectionHandlingTest::versionFaults_data()
{
    QTest::addColumn<QList<QByteArray>>("fields");
    QTest::addColumn<QString>("warning");
    // The emulator's fields, each changed at its own width: the scanner's
    // reply keeps its length.
    const QList<QByteArray> sound = ScannerState().versionFields;
    auto with = [&sound](int index, const QByteArray &value) {
        QList<QByteArray> fields = sound;
        // rightJustified pads a short value but does not cut a long one, so a value passed here
        // must not be wider than the field it replaces.
        fields[index] = value.rightJustified(fields.at(index).size(), ' ');
        return fields;
    };
    QList<QByteArray> five = sound;
    // Each pass appends field 5 to field 4 after a blank. Once the first has taken it out, the old
    // field 6 sits at index 5, so two passes bring seven fields down to five without losing any
    // text.
    for (int joined = 0; joined < 2; ++joined)
        five[4] += ' ' + five.takeAt(5);
    QTest::newRow("wrong model") << with(0, "QXR-20P") << NotSupportedModel;
    QTest::newRow("empty model") << with(0, "") << NotSupportedModel;
    // An unsupported status gives the same warning as an unsupported model; the unreadable replies
    // below give the other one.
    QTest::newRow("status 1") << with(3, "1") << NotSupportedModel;
    QList<QByteArray> letters = sound;
    letters[3] = "abc";
    QTest::newRow("status abc") << letters << NotSupported;
    QTest::newRow("five fields") << five << NotSupported;
}

// A refused version has to undo the connect: one warning, back to the welcome page, the link
// closed, and no monitoring begun.
void ConnectionHandlingTest::versionFaults()
{
    QFETCH(QList<QByteArray>, fields);
    QFETCH(QString, warning);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    // Set before the connect, because the version is read as soon as the link is up.
    w.rig.emulator.state().versionFields = fields;
    // Port 0 lets the system choose a free port, which serverPort() then tells, so runs side by
    // side do not collide.
    QVERIFY(w.rig.emulator.listen(0));
    w.controller.connectToEthernetSensor("127.0.0.1", w.rig.emulator.serverPort());
    QVERIFY(SensorRig::waitFor([&prompts] { return !prompts.calls.isEmpty(); }));
    // Comparing the whole list, rather than looking for the text in it, also rules out a second
    // box.
    QCOMPARE(prompts.texts(), QStringList{warning});
    QCOMPARE(prompts.calls.at(0).title, QCoreApplication::applicationName());
    QVERIFY(w.steps.contains("welcome"));
    QVERIFY(!w.accepted);
    QVERIFY(!w.steps.contains("versionSelected"));
    QVERIFY(offlineAndClean(w));
    // The emulator learns of the closed link through its own socket, a little after the window has
    // let go of it.
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    QVERIFY(w.rig.requests("NM").isEmpty());
}

// The warning's flag belongs to one connection: while it is set a repeated version is ignored, and
// the end of the link has to clear it, or the next connect would never be accepted.
void ConnectionHandlingTest::incompleteWarningHoldsWithinOneConnection()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    w.warnIncomplete = true;
    QVERIFY(w.connectEthernet());
    QVERIFY(w.incompleteWarningShown);
    // A second version read in the same connection is not handled.
    w.accepted = false;
    // Accepted and the steps are reset first, so that anything the repeated version sets off would
    // show in the checks below.
    w.steps.clear();
    emit w.rig.sensor.versionReadDone(w.rig.emulator.state().versionFields);
    QVERIFY(!w.accepted);
    QVERIFY(w.steps.isEmpty());
    // The next connection handles its version again.
    w.ethernetForm.disconnectIfEnabled();
    // The flag is checked once the link is really gone, not just after the disconnect was asked
    // for.
    QVERIFY(SensorRig::waitFor([&w] { return !w.rig.sensor.connection(); }));
    QVERIFY(!w.incompleteWarningShown);
    w.warnIncomplete = false;
    // The emulator was never told to stop listening, so the same port takes the second connection.
    w.controller.connectToEthernetSensor("127.0.0.1", w.rig.emulator.serverPort());
    QVERIFY(SensorRig::waitFor([&w] { return w.accepted; }));
}

void ConnectionHandlingTest::failedConnectFromWelcome()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QSignalSpy released(&w.controller, &ConnectionController::linkReleased);
    QStringList stepsBeforeTheBox;
    // Copies the steps at the moment the box opens. The final list could not tell whether the
    // window went back to the welcome page before or after it.
    prompts.onPrompt = [&](const PromptCall &) {
        stepsBeforeTheBox = w.steps;
    };
    const quint16 port = closedPort();
    w.controller.connectToEthernetSensor("127.0.0.1", port);
    // Checked without a wait: a refused connect has run through its attempts and shown its box by
    // the time the call returns.
    QCOMPARE(prompts.texts(),
             QStringList{QStringLiteral("The application could not connect to the sensor at "
                                        "127.0.0.1, port %1: the connection was refused.")
                             .arg(port)});
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.at(0).at(0).toBool(), true);
    // Straight back to the welcome page: no mode is settled in on the way.
    QVERIFY(!w.steps.contains("settle monitor"));
    QVERIFY(!w.steps.contains("welcomeConnectDone"));
    QVERIFY(w.steps.contains("welcome"));
    QVERIFY(w.steps.contains("released"));
    // The box opens over the welcome page, the window already offline.
    QVERIFY2(stepsBeforeTheBox.contains("welcome") && stepsBeforeTheBox.contains("released"),
             qPrintable(stepsBeforeTheBox.join(',')));
    QVERIFY(w.offline);
    QVERIFY(offlineAndClean(w));
    QVERIFY(!w.controller.isOpeningFromWelcome());
    QVERIFY(w.sequence.isReadyToClose());
}

// A device at the address that takes every link and closes it at once (no
// scanner): each link it takes is one attempt of the connect, and the
// connect fails as a refused one does: back to the welcome page without a
// mode entered, one box and one terminal line naming the address and why.
void ConnectionHandlingTest::closedAtOnceFromWelcome()
{
    ScriptedPrompts prompts;
    MessageLog log;
    ConnectionWindow w;
    WrongDevice device(WrongDevice::ClosesAtOnce);
    QVERIFY(device.isListening());
    QSignalSpy released(&w.controller, &ConnectionController::linkReleased);
    QSignalSpy lost(&w.panel, &ConnectionWidget::connexionLost);
    w.controller.connectToEthernetSensor("127.0.0.1", device.port());
    QVERIFY(SensorRig::waitFor([&prompts] { return !prompts.calls.isEmpty(); }));
    // The box can be seen while the attempt is still being wound up, so the panel and the sensor
    // are waited for as well before anything is counted.
    QVERIFY(
        SensorRig::waitFor([&w] { return !w.panel.isConnecting() && !w.rig.sensor.connection(); }));
    // Whatever the failed connect queued has run: no second box or line.
    QVERIFY(TestProgram::processQueuedCalls());
    const QString told = QStringLiteral("The application could not connect to the sensor at "
                                        "127.0.0.1, port %1: the sensor closed the connection.")
                             .arg(device.port());
    QCOMPARE(prompts.texts(), QStringList{told});
    // As many links as a connect has attempts (two here), each lost.
    QCOMPARE(device.accepted(), 2);
    QCOMPARE(lost.size(), 2);
    QVERIFY(!w.accepted);
    QVERIFY(w.steps.contains("welcome"));
    QVERIFY(!w.steps.contains("settle monitor"));
    // The number of releases is left open here; what matters is the argument of the last one.
    QVERIFY(!released.isEmpty());
    QCOMPARE(released.last().at(0).toBool(), true);
    QVERIFY(offlineAndClean(w));
    // The terminal's lines about the device: one for the failure, none for
    // each attempt.
    const QStringList aboutTheDevice = log.warnings().filter(QString::number(device.port()));
    QVERIFY2(aboutTheDevice == QStringList{told}, qPrintable(aboutTheDevice.join('\n')));
}

// Follows a whole read: the question about unsaved changes, the start, the progress, and the
// handing over of settings equal to those loaded into the scanner.
void ConnectionHandlingTest::readFromSensorFillsEdition()
{
    ScriptedPrompts prompts;
    MessageLog log;
    SourceConfiguration source;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    QVERIFY(w.load(source));
    w.mode = Mode::Configuration;
    w.unsavedChanges = true;
    // No lets the read go ahead; Cancel would stop it, as readQuestionCancelled() shows. Answers
    // are queued before the call that asks.
    prompts.answers << QMessageBox::No;
    QSignalSpy zones(&w.rig.sensor, &SafetySensor::zoneReadReady);
    QString detailSeen;
    // The detail text is caught while zones arrive, since the box is hidden again by the time the
    // read has ended. Qt calls slots in the order they were connected, so this one runs after
    // those connected while the window was built.
    QObject::connect(&w.rig.sensor, &SafetySensor::zoneReadReady, &w,
                     [&w, &detailSeen] { detailSeen = w.progress.detailText(); });
    w.reading.triggerReadFromSensor();
    QVERIFY(w.readEnabled);
    QCOMPARE(prompts.texts(), QStringList{"The application is reading settings from sensor."});
    // A second request, before the machine has even started, is refused.
    w.reading.startSettingsCollection();
    QVERIFY(log.criticals().contains("read params machine is running"));
    QVERIFY(SensorRig::waitFor([&w] { return w.progress.isVisible(); }));
    QCOMPARE(w.stepsNamed("progress"), QStringList{"progress Reading the settings from sensor..."});
    // A full read takes 32 different requests, so it gets its own time limit instead of the
    // default one.
    QVERIFY(SensorRig::waitFor([&w] { return w.steps.contains("applyRead"); },
                               TestProgram::ExchangeBoundMs));
    // Distinct requests are counted, so one sent again after a late reply does not upset the
    // number.
    QCOMPARE(w.rig.distinctRequests("SR").size(), 32);
    QVERIFY(!zones.isEmpty());
    QVERIFY(detailSeen.startsWith("Reading the "));
    QVERIFY(w.readSettings);
    // Encoding what was read has to give back exactly what the scanner was loaded with, which
    // covers every encoded setting without naming them.
    QCOMPARE(source.encode(w.readSettings, w.readAreas), source.encoded());
    // The list of areas holds one entry more than the setting counts as active.
    QCOMPARE(w.readSettings->sensingSetting()->activeAreas(), w.readAreas.size() - 1);
    QVERIFY(w.progress.isHidden());
    // Nothing of the window is reset before the read's result is known: the
    // read shows its progress, then hands over what it read.
    QStringList readSteps;
    for (const QString &step : qAsConst(w.steps)) {
        // restoreEditionType is collected although it is not expected: leaving it out of this
        // filter would hide an edition reset during a good read.
        if (step.startsWith("progress") || step == "applyRead" || step == "hideProgress"
            || step == "endReadProgress" || step == "restoreEditionType")
            readSteps << step;
    }
    QCOMPARE(readSteps, (QStringList{"progress Reading the settings from sensor...", "applyRead",
                                     "hideProgress", "endReadProgress"}));
}

void ConnectionHandlingTest::readQuestionCancelled_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("step");
    QTest::newRow("connected, cancelled")
        << true << int(QMessageBox::Cancel) << "The application is reading settings from sensor."
        << "restoreEditionType";
    // The one row that is not cancelled: offline, No goes on to open a file, and still nothing may
    // be asked of the sensor.
    QTest::newRow("offline reads a file")
        << false << int(QMessageBox::No) << "The application is loading settings from file."
        << "openFoe";
    QTest::newRow("offline, cancelled")
        << false << int(QMessageBox::Cancel) << "The application is loading settings from file."
        << "restoreEditionType";
}

void ConnectionHandlingTest::readQuestionCancelled()
{
    QFETCH(bool, connect);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, step);
    ScriptedPrompts prompts;
    prompts.answers << QMessageBox::StandardButton(answer);
    ConnectionWindow w;
    if (connect)
        QVERIFY(w.connectEthernet());
    w.mode = Mode::Configuration;
    w.unsavedChanges = true;
    // Drops what the connect itself sent, so the check at the end sees requests made since the
    // question.
    w.rig.emulator.clearRequestLog();
    w.reading.triggerReadFromSensor();
    QCOMPARE(prompts.texts(), QStringList{question});
    QVERIFY(w.steps.contains(step));
    QVERIFY(!w.collection.isRunning());
    QVERIFY(!w.steps.contains("applyRead"));
    QVERIFY(w.readEnabled);
    // A read queued by the answer would reach the scanner before a
    // measurement request sent after it; offline, it would run before a
    // call queued now.
    QVERIFY(connect ? w.rig.sentBeforeNowReceived() : TestProgram::processQueuedCalls());
    QVERIFY(w.rig.requests("SR").isEmpty());
}

// The link breaks while settings are coming in. The partial read must be thrown away, and the box
// must tell the user that the earlier configuration is still there.
void ConnectionHandlingTest::lostLinkMidRead()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    // A tenth of a second per reply keeps any time-out on the broken link short.
    w.rig.sensor.setReplyTimeout(100);
    w.mode = Mode::Configuration;
    // Set up before the read starts, so that the drop falls within it; hasDropped() below confirms
    // that it did.
    LinkDropSchedule drop(w.rig.emulator, 3);
    w.reading.triggerReadFromSensor();
    QVERIFY(SensorRig::waitFor([&w] { return w.progress.isVisible(); }));
    QVERIFY(SensorRig::waitFor([&prompts] { return !prompts.calls.isEmpty(); }));
    QVERIFY(drop.hasDropped());
    // The box says the read changed nothing, and, after the advice, how to
    // get back to it, once.
    const QString told = connectionFailed(w.rig.emulator.serverPort(), Closed)
                         + QStringLiteral("\nThe configuration from before the read was kept.\n"
                                          "To return to it, connect again, choose Configuration "
                                          "and answer No when asked whether to read settings "
                                          "from sensor.");
    QCOMPARE(prompts.texts(), QStringList{told});
    // The box has already told of the unapplied read, so nothing may be left over for a later
    // message to tell again.
    QVERIFY(!w.reading.takeUnappliedRead());
    QVERIFY(w.steps.contains("welcome"));
    QVERIFY(!w.collection.collected());
    QVERIFY(!w.steps.contains("applyRead"));
    QVERIFY(w.progress.isHidden());
    QVERIFY(offlineAndClean(w));
    QVERIFY(w.panel.progressBox()->isHidden());
}

void ConnectionHandlingTest::unansweredCommand()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    w.rig.sensor.setReplyTimeout(100);
    // Repeats of the request stay unanswered too, so the retries run out and the link is given up.
    QVERIFY(w.rig.emulator.addFaultRule(QStringLiteral("SR:noreply*always")));
    // On a loaded machine the time-out's handling outlasts the slice of
    // event processing the test's wait gives, so nothing posted meanwhile
    // (a state machine's stop) has run when the box is seen.
    QObject::connect(&w.rig.sensor, &SafetySensor::retryCountError, &w,
                     [] { QThread::msleep(20); });
    // Started on the collection itself, not through w.reading as in lostLinkMidRead(); the box
    // therefore carries no sentence about the kept configuration.
    w.collection.start();
    QVERIFY(SensorRig::waitFor([&prompts] { return !prompts.calls.isEmpty(); }));
    QCOMPARE(prompts.texts(),
             QStringList{connectionFailed(w.rig.emulator.serverPort(), Unanswered)});
    QVERIFY(w.steps.contains("welcome"));
    // The read was ended before the box: nothing of it runs or shows.
    QVERIFY(offlineAndClean(w));
    QVERIFY(w.progress.isHidden());
    QVERIFY(SensorRig::waitFor([&w] { return w.rig.emulator.clientCount() == 0; }));
    QVERIFY(w.closeButton);
}

void ConnectionHandlingTest::linkClosedUnderAProcedureIsToldAtOnce_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::newRow("request awaiting its reply") << "request";
    QTest::newRow("settings read") << "read";
    QTest::newRow("edition procedure") << "edition";
}

// The scanner closes the link while a procedure of the configuration runs on
// it: the link is not opened again under the procedure, and its end is told
// at once, naming the address, the port and why, rather than after the
// procedure's reply time-outs (minutes here, far beyond the test's wait)
// with the window still showing the link.
void ConnectionHandlingTest::linkClosedUnderAProcedureIsToldAtOnce()
{
    QFETCH(QString, procedure);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEdition());
    // One minute per reply: a box that appears within the test's wait cannot have come from a
    // time-out.
    w.rig.sensor.setReplyTimeout(60000);
    if (procedure == "request") {
        QVERIFY(w.rig.emulator.addFaultRule(QStringLiteral("SR:noreply*always")));
        // A single request, with no settings read around it: one command awaiting its reply is
        // enough to count as a procedure.
        w.rig.sensor.currentProtocol()->enqueueCommand("SR00");
        QVERIFY(SensorRig::waitFor([&w] { return !w.rig.requests("SR").isEmpty(); }));
    } else if (procedure == "read") {
        QVERIFY(w.rig.emulator.addFaultRule(QStringLiteral("SR:noreply*always")));
        w.collection.start();
        QVERIFY(SensorRig::waitFor([&w] { return !w.rig.requests("SR").isEmpty(); }));
    } else {
        // The window is merely told that a procedure is running; no request is pending, so the
        // link's end is the only thing that can be noticed.
        w.editionProcedureRunning = true;
    }
    // Confirms that the case was set up as meant. Without it the test could pass along the path of
    // a link that has no procedure on it.
    QVERIFY(w.controller.leavesLinkLossToProcedures());
    QSignalSpy lost(&w.panel, &ConnectionWidget::connexionLost);
    // Taken while the emulator still listens, for use in the text expected afterwards.
    const quint16 port = w.rig.emulator.serverPort();
    // Listening stops before the links are dropped, so no new link can slip in between the two.
    w.rig.emulator.stopListening();
    w.rig.emulator.dropConnections();
    QVERIFY(SensorRig::waitFor([&prompts] { return !prompts.calls.isEmpty(); }));
    QCOMPARE(prompts.texts(), QStringList{connectionFailed(port, Closed)});
    QVERIFY(w.steps.contains("welcome"));
    QVERIFY(offlineAndClean(w));
    // Not opened again.
    QVERIFY(lost.isEmpty());
    QVERIFY(!w.panel.isConnecting());
    QVERIFY(w.ethernetForm.isEnabled());
}

// The boxes held while a lost link is opened again belong to prompts that
// may go before the attempts end (a test's, a window's own): the end of the
// attempts releases only those still there.
void ConnectionHandlingTest::heldBoxesOutliveTheirPrompts()
{
    // Takes the place of the installed prompts, while the controller is given its own below; both
    // are held during the reconnect.
    ScriptedPrompts installed;
    ConnectionWindow w;
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto own = std::make_unique<ScriptedPrompts>();
    w.controller.setPrompts(own.get());
    emit w.panel.reconnectPending();
    own->warning(nullptr, "t", "held");
    QVERIFY(own->calls.isEmpty());
    // Destroyed while its box is still held: the end of the reconnect must skip it and not reach
    // into freed memory.
    own.reset();
    emit w.panel.reconnectEnded();
    // The installed prompts were held and released with them.
    installed.warning(nullptr, "t", "shown");
    // The box held by the destroyed prompts is gone with them and does not turn up here.
    QCOMPARE(installed.texts(), QStringList{"shown"});
}

// The value is the failure text of a transmission under way; the empty one stands for none, and
// the box then has only the unplug message.
void ConnectionHandlingTest::unplugOverPty_data()
{
    QTest::addColumn<QString>("transmission");
    QTest::newRow("monitoring") << QString();
    QTest::newRow("transmitting") << QStringLiteral(
        "Transmission failed while configuring the functional settings.");
}

void ConnectionHandlingTest::unplugOverPty()
{
    QFETCH(QString, transmission);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    // A pseudo-terminal takes the place of the serial device, so the serial path runs without
    // hardware.
    QVERIFY2(w.rig.emulator.openPty(), qPrintable(w.rig.emulator.errorString()));
    const QString path = w.rig.emulator.ptyPath();
    // The list of ports the window finds when it scans. The connected path must be in it, since a
    // change that no longer finds it counts as an unplug.
    w.ports = {{path, ScannerDriver}};
    w.controller.connectToSerialSensor(path, 115200);
    QVERIFY(SensorRig::waitFor([&w] { return w.accepted; }));
    QVERIFY(w.panel.isSerialType());
    // A change that keeps the port changes nothing but the lists.
    w.steps.clear();
    w.watcher.simulateChange();
    QCOMPARE(w.steps, QStringList{"rescan"});
    QVERIFY(w.rig.sensor.isConnected());

    // A transmission the unplug stops is told in the one box, its step first.
    w.transmissionFailure = {transmission, QString()};
    // Only the list changes; the pseudo-terminal stays open. The unplug is thus recognised from
    // the missing port, not from an error on the link.
    w.ports.clear();
    w.watcher.simulateChange();
    const QString unplugged = QStringLiteral("The sensor is unplugged from the computer.\n"
                                             "The application is closing the connection.");
    QCOMPARE(prompts.texts(),
             QStringList{transmission.isEmpty() ? unplugged : transmission + "\n" + unplugged});
    QCOMPARE(w.steps.contains("transmissionFailureTold"), !transmission.isEmpty());
    QVERIFY(w.steps.contains("unplugged"));
    // The lists are scanned again after the link has been dealt with, not before.
    QCOMPARE(w.steps.last(), QStringLiteral("rescan"));
    QVERIFY(offlineAndClean(w));
    QVERIFY(!w.panel.serialConnection()->isConnected());
}

// An Ethernet link does not hang on a serial port, so a device change has to leave it alone and
// merely refresh the lists.
void ConnectionHandlingTest::deviceChangeOverEthernetOnlyRescans()
{
    ScriptedPrompts prompts;
    ConnectionWindow w;
    QVERIFY(w.connectEthernet());
    w.steps.clear();
    w.watcher.simulateChange();
    QCOMPARE(w.steps, QStringList{"rescan"});
    QVERIFY(prompts.calls.isEmpty());
    QVERIFY(w.rig.sensor.isConnected());
}

void ConnectionHandlingTest::errorReports_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ends");
    const QString failed = QStringLiteral("Communication with sensor failed.\n"
                                          "Please restart the sensor.");
    // The blanks around the name are part of the case: the report is matched after trimming.
    // Offline, the same error has no link to end and shows nothing.
    QTest::newRow("CRC error while connected")
        << true << " CRCError " << QStringList{failed} << true;
    QTest::newRow("CRC error offline ignored") << false << "CRCError" << QStringList() << false;
    QTest::newRow("other protocol error ignored")
        << true << "LengthError" << QStringList() << false;
    QTest::newRow("strange behaviour while connected")
        << true << "strange" << QStringList{failed} << true;
    QTest::newRow("strange behaviour offline ignored")
        << false << "strange" << QStringList() << false;
    // A component's error is shown as it came, under its own title, and does not send the window
    // back to the welcome page.
    QTest::newRow("component error") << false << "error" << QStringList{"<b>message</b>"} << false;
}

void ConnectionHandlingTest::errorReports()
{
    QFETCH(bool, connect);
    QFETCH(QString, report);
    QFETCH(QStringList, texts);
    QFETCH(bool, ends);
    ScriptedPrompts prompts;
    ConnectionWindow w;
    if (connect)
        QVERIFY(w.connectEthernet());
    // The three kinds of report enter by different ways: a signal of the sensor, and two calls on
    // the controller.
    if (report == "strange")
        emit w.rig.sensor.behavingStrangeError();
    else if (report == "error")
        w.controller.notifyError("Header", "<b>message</b>");
    else
        w.controller.notifyProtocolError(report);
    QCOMPARE(prompts.texts(), texts);
    if (report == "error")
        QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Header"));
    QCOMPARE(w.steps.contains("welcome"), ends);
    // Rows without a connection must be offline whatever was reported; a connected row whose
    // report is ignored must keep its link.
    if (ends || !connect)
        QVERIFY(offlineAndClean(w));
    else
        QVERIFY(w.rig.sensor.isConnected());
}

// The text "before" is a marker: where a row expects it, the call must have left the detail alone.
void ConnectionHandlingTest::zoneReadProgress_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("progress");
    QTest::newRow("hidden box ignored") << false << 0 << 3 << "before" << 0;
    // An area type is named at index 0, where the reading of that type begins; types 2, 3, 4 and
    // 19 each have a text.
    QTest::newRow("reference") << true << 0 << 2 << "Reading the reference areas." << 0;
    QTest::newRow("protection") << true << 0 << 3 << "Reading the protection areas." << 0;
    QTest::newRow("warning") << true << 0 << 4 << "Reading the warning areas." << 0;
    QTest::newRow("muting") << true << 0 << 19 << "Reading the muting areas." << 0;
    QTest::newRow("other type keeps the text") << true << 0 << 7 << "before" << 0;
    // Type 3 has a text, but at index 5 it is not set again. The progress still moves: 5 of 10
    // areas is half, so 50.
    QTest::newRow("later area") << true << 5 << 3 << "before" << 50;
}

void ConnectionHandlingTest::zoneReadProgress()
{
    QFETCH(bool, visible);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, detail);
    QFETCH(int, progress);
    // A bare progress box is enough, as the function works on the box and the arguments it is
    // given.
    OperationProgress box;
    box.setMaximum(10);
    box.setDetail("before");
    box.setVisible(visible);
    ZoneDataArgs args;
    args.areaNumber = index;
    args.regionType = type;
    args.areaCount = 10;
    showZoneReadProgress(&box, args);
    QCOMPARE(box.detailText(), detail);
    QCOMPARE(box.progressValue(), progress);
}

// The moc file included after this is needed because the Q_OBJECT class is defined in a source
// file and not in a header; without it the class's meta-object would be missing at link time.
ZW_TEST_MAIN(ConnectionHandlingTest)
#include "tst_connectionhandling.moc"
