#include "linkdropschedule.h"
#include "progressstate.h"
#include "readbackalteration.h"
#include "sensortransmitwidget.h"
#include "support_handoverrig.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace {

const QString RestartLine = QStringLiteral("\nPlease restart the sensor.");
const QString Question = QStringLiteral("Transmission will be started.");

bool grabInto(QWidget &widget, const QString &name)
{
    return widget.grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
}

} // namespace

// The editor's last step driving real writes to the emulated scanner: the
// write through to the restart wait, each way a write fails on the way, and
// a link that drops in the middle. Every run ends with a message and the
// hand-over's signal, never with a wait.
class HandOverWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void writeThroughToTheRestart();
    void writeFailures_data();
    void writeFailures();
    void linkDrops_data();
    void linkDrops();
};

void HandOverWritesTest::writeThroughToTheRestart()
{
    HandOverRig t;
    QVERIFY(t.connect());
    t.areasShown = true;
    t.prompts.answers = {QMessageBox::Yes};
    QSignalSpy waiting(&t.transmit, &TransmitWidget::sensorWaitStarted);
    QSignalSpy succeeded(&t.transmit, &TransmitWidget::transmissionSucceeded);
    bool grabbed = false;
    t.prompts.onPrompt = [&](const PromptCall &call) {
        if (call.text == QStringLiteral("Transmission succeeded."))
            grabbed = grabInto(t.transmit, QStringLiteral("wizard-transmit-done.png"));
    };
    t.reachConfirmStep();
    t.clickTransmit();
    QVERIFY(
        SensorRig::waitFor([&] { return succeeded.count() == 1; }, TestProgram::ExchangeBoundMs));

    QCOMPARE(t.started->count(), 1);
    QCOMPARE(t.failed->count(), 0);
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(t.prompts.texts(), (QStringList{Question, "Transmission succeeded."}));
    QVERIFY(grabbed);
    const QList<QByteArray> requests = t.rig.requests();
    QCOMPARE(requests.first(), QByteArray("FS00"));
    QCOMPARE(t.rig.distinctRequests("FE"), (QList<QByteArray>{"FE00", "FE01"}));
    QCOMPARE(t.rig.distinctRequests("SW").size(), 32);
    QCOMPARE(transmitRowStates(t.transmit), QVector<int>(8, ProgressState::Success));
    QCOMPARE(t.rig.emulator.state().lastFlashEndStatus, 1);
    QVERIFY(!t.transmit.sensorPage()->isRestartWaitRunning());
    QVERIFY(t.rig.emulator.protocolFaults().isEmpty());
}

void HandOverWritesTest::writeFailures_data()
{
    QTest::addColumn<QByteArray>("alteredRead");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("failedStep");
    QTest::addColumn<int>("discards");
    // The protocol gives up on the link: the failure is left to the box
    // that tells the link's end, which takes the step's message (text).
    QTest::addColumn<bool>("linkEnds");

    const QString start = QStringLiteral("Transmission failed while starting communication.");
    QTest::newRow("flash-write start refused")
        << QByteArray() << "FS00:status=60*always" << start << 0 << 1 << true;
    QTest::newRow("flash-write start unanswered")
        << QByteArray() << "FS00:noreply*always" << start << 0 << 1 << true;
    QTest::newRow("configuration id read back altered")
        << QByteArray("SR18") << QString()
        << "Transmission failed while configuring the functional settings." + RestartLine << 1 << 1
        << false;
    QTest::newRow("reference read back altered")
        << QByteArray("RR01") << QString()
        << "Transmission failed while configuring the reference area." + RestartLine << 2 << 1
        << false;
    QTest::newRow("protection zone read back altered")
        << QByteArray("PR0010") << QString()
        << "Transmission failed while configuring the protection areas." + RestartLine << 3 << 1
        << false;
    QTest::newRow("warning zone read back altered")
        << QByteArray("WR0010") << QString()
        << "Transmission failed while configuring the warning areas." + RestartLine << 4 << 1
        << false;
    QTest::newRow("muting zone read back altered")
        << QByteArray("MR0010") << QString()
        << "Transmission failed while configuring the muting areas." + RestartLine << 5 << 1
        << false;
    QTest::newRow("flash-write end refused")
        << QByteArray() << "FE00:status=60*always"
        << "Transmission failed while finishing communication." << 6 << 0 << true;
}

void HandOverWritesTest::writeFailures()
{
    QFETCH(QByteArray, alteredRead);
    QFETCH(QString, fault);
    QFETCH(QString, text);
    QFETCH(int, failedStep);
    QFETCH(int, discards);
    QFETCH(bool, linkEnds);

    HandOverRig t;
    QVERIFY(t.connect());
    if (!alteredRead.isEmpty())
        ReadBackAlteration::install(t.rig.emulator, alteredRead);
    if (!fault.isEmpty())
        QVERIFY(t.rig.emulator.addFaultRule(fault));
    t.prompts.answers = {QMessageBox::Yes};
    int failedAtBox = -1;
    QVector<int> rowsAtBox;
    t.prompts.onPrompt = [&](const PromptCall &call) {
        if (call.text != text)
            return;
        failedAtBox = t.failed->count();
        rowsAtBox = transmitRowStates(t.transmit);
        if (alteredRead == "PR0010")
            grabInto(t.transmit, QStringLiteral("wizard-transmit-failed.png"));
    };
    t.reachConfirmStep();
    t.clickTransmit();
    if (linkEnds) {
        // The window tells the link's end with the step, as here.
        QVERIFY(t.waitForWriteEnd());
        QCOMPARE(t.prompts.texts(), QStringList{Question});
        failedAtBox = t.failed->count();
        rowsAtBox = transmitRowStates(t.transmit);
        QCOMPARE(t.handOver->takeFailureWithTheLink().failure, text);
        t.handOver->finishFailureWithTheLink();
    } else {
        QVERIFY(SensorRig::waitFor([&] { return t.failed->count() == 1; }));
        QVERIFY(t.waitForWriteEnd());
        QVERIFY(t.rig.roundTrip());
        QCOMPARE(t.prompts.texts(), (QStringList{Question, text}));
        QCOMPARE(t.prompts.calls.last().icon, QMessageBox::Warning);
    }
    QCOMPARE(failedAtBox, 0);
    QCOMPARE(t.failed->count(), 1);
    QCOMPARE(t.started->count(), 1);
    // A reply late on a loaded machine has its request sent again.
    QCOMPARE(t.rig.distinctRequests("FE02").size(), discards);
    QVERIFY(!t.rig.requests("FE").contains("FE01"));
    // The failed step's row, and nothing after it done.
    const QVector<StateType> steps = t.transmit.sensorPage()->rowSteps();
    const int failedRow = steps.indexOf(failedStep);
    QVERIFY(failedRow >= 0);
    QCOMPARE(rowsAtBox.at(failedRow), int(ProgressState::Failure));
    for (int row = failedRow + 1; row < steps.size(); ++row)
        QVERIFY(rowsAtBox.at(row) != ProgressState::Success || steps.at(row) == 6);
    QVERIFY(!t.transmit.sensorPage()->isRestartWaitRunning());
    // The bar waits for the window's cleanup; a failed end has gone back to
    // General already.
    QVERIFY(!t.process.isEnabled());
    QCOMPARE(t.steps.contains("general step"), failedStep == 6 && !linkEnds);
}

void HandOverWritesTest::linkDrops_data()
{
    QTest::addColumn<QByteArray>("dropAt");
    QTest::addColumn<QString>("text");

    // The link ends at the first request of the step: a request sent again
    // after a late reply cannot move it into another step.
    QTest::newRow("in the parameter writes")
        << QByteArray("SW") << "Transmission failed while configuring the functional settings.";
    QTest::newRow("in the reference area writes")
        << QByteArray("RW") << "Transmission failed while configuring the reference area.";
    QTest::newRow("at the flash-write start")
        << QByteArray("FS") << "Transmission failed while starting communication.";
}

// A link that goes in the middle of a write ends it at the phase it was in,
// with no restart wait; the phase's message is left to the box that tells
// the link's end.
void HandOverWritesTest::linkDrops()
{
    QFETCH(QByteArray, dropAt);
    QFETCH(QString, text);

    HandOverRig t;
    QVERIFY(t.connect());
    LinkDropSchedule drop(t.rig.emulator, dropAt, FaultRule::Drop);
    t.prompts.answers = {QMessageBox::Yes};
    t.reachConfirmStep();
    t.clickTransmit();
    QVERIFY(t.waitForWriteEnd());

    QVERIFY(drop.hasDropped());
    QVERIFY(!t.rig.sensor.isConnected());
    QCOMPARE(t.prompts.texts(), QStringList{Question});
    QCOMPARE(t.failed->count(), 0);
    QCOMPARE(t.handOver->takeFailureWithTheLink().failure, text);
    t.handOver->finishFailureWithTheLink();
    QCOMPARE(t.failed->count(), 1);
    QVERIFY(!t.transmit.sensorPage()->isRestartWaitRunning());
    QVERIFY(!t.process.isEnabled());
    QVERIFY(!t.rig.requests("FE").contains("FE01"));
}

ZW_TEST_MAIN(HandOverWritesTest)
#include "tst_handoverwrites.moc"
