// The link to the scanner lost under the main window, in each mode, on
// each step of the configuration and in each step of a transmission,
// against the emulated scanner over loopback TCP: the scanner goes away (the
// link closed, nothing listening any more) or falls silent. Each time one
// box names the link (address and port) and why it ended, and in a
// transmission the step that failed; the window is left offline on the page
// the loss leads to, and edits the user made before are still offered for
// saving.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "encoderinputsetting.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sensorwritemachine.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString EditedName = QStringLiteral("Edited before the loss");

} // namespace

class LostLinkWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostLinkIsToldWithTheLink_data();
    void lostLinkIsToldWithTheLink();
    void lostLinkInTransmissionIsToldWithTheStep_data();
    void lostLinkInTransmissionIsToldWithTheStep();

private:
    // The edits made before the loss are offered for saving when the window
    // closes, and Yes writes them.
    void closingSavesTheEdit(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
};

void LostLinkWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void LostLinkWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
}

void LostLinkWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
}

void LostLinkWindowTest::lostLinkIsToldWithTheLink_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("silent");
    // The reason the box gives, and the page the window is left on.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("page");

    const QString refused = QStringLiteral("the connection was refused.");
    const QString closed = QStringLiteral("the sensor closed the connection.");
    const QString stopped = QStringLiteral("the sensor stopped answering.");
    const int welcome = ModeController::WelcomePage;
    const int monitor = ModeController::MonitorPage;
    // Gone in monitoring: opened again in vain, the monitor page offline.
    QTest::newRow("monitor, gone") << "monitor" << false << refused << monitor;
    QTest::newRow("report, gone") << "report" << false << refused << monitor;
    // In the configuration with nothing running on the link it is opened
    // again in vain: the edition page, offline.
    const int edition = ModeController::EditionPage;
    QTest::newRow("general step, gone") << "general" << false << refused << edition;
    QTest::newRow("function step, gone") << "function" << false << refused << edition;
    QTest::newRow("confirm step, gone") << "confirm" << false << refused << edition;
    // The area step's live scans run on the link: no link is opened again
    // under them; the connection failed, and the sensor is to be restarted.
    QTest::newRow("area step, gone") << "area" << false << closed << welcome;
    // A silent scanner is noticed by the reply time-outs, in any mode.
    QTest::newRow("monitor, silent") << "monitor" << true << stopped << welcome;
    QTest::newRow("report, silent") << "report" << true << stopped << welcome;
    QTest::newRow("area step, silent") << "area" << true << stopped << welcome;
}

void LostLinkWindowTest::lostLinkIsToldWithTheLink()
{
    QFETCH(QString, place);
    QFETCH(bool, silent);
    QFETCH(QString, reason);
    QFETCH(int, page);

    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    const quint16 port = m_rig->emulator.serverPort();
    SensorEditionWidget *edition = window->editionPage();
    const bool configuring = place != "monitor" && place != "report";
    if (place == "confirm") {
        // Read, reviewed and ready to transmit.
        reachTransmitStep(*window, port, *m_prompts, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(edition->process()->confirmButton()->isChecked());
        edition->generalPage()->setUserName(EditedName);
        edition->generalPage()->setChangeState(true);
    } else {
        QVERIFY(connectWindow(*window, port));
    }
    if (place == "report") {
        window->onReportActionTriggered();
        QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::ReportPage));
    } else if (configuring && place != "confirm") {
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
        edition->generalPage()->setUserName(EditedName);
        edition->generalPage()->setChangeState(true);
        ArrowProcessWidget *bar = edition->process();
        QList<QPushButton *> steps;
        if (place == "function")
            steps = {bar->functionButton()};
        else if (place == "area")
            steps = {bar->functionButton(), bar->areaButton()};
        for (QPushButton *step : steps) {
            step->click();
            QVERIFY2(step->isChecked(),
                     qPrintable(step->objectName() + ": " + m_prompts->texts().join('\n')));
        }
    }
    QVERIFY(!configuring || edition->isChanged());
    QVERIFY(window->sensor().isConnected());
    m_prompts->calls.clear();

    if (silent) {
        QVERIFY(m_rig->emulator.addFaultRule(QStringLiteral(":noreply*always")));
    } else {
        m_rig->emulator.stopListening();
        m_rig->emulator.dropConnections();
    }
    QVERIFY(SensorRig::waitFor([this, &window] {
        return !m_prompts->calls.isEmpty() && !window->sensor().connection()
               && !window->connectionPanel().isConnecting();
    }));
    QVERIFY(TestProgram::processQueuedCalls());

    // One box: the link and why.
    QCOMPARE(m_prompts->calls.size(), 1);
    const QString told = m_prompts->calls.constFirst().text;
    const QString link = QStringLiteral("the sensor at 127.0.0.1, port %1").arg(port);
    QVERIFY2(told.contains(link) && told.contains(reason), qPrintable(told));
    // The welcome page follows a failed connection: the sensor is to be
    // restarted.
    if (page == ModeController::WelcomePage) {
        QVERIFY2(told.startsWith(QStringLiteral("Connection failed.\n"))
                     && told.endsWith(QStringLiteral("\nPlease restart the sensor.")),
                 qPrintable(told));
    }
    QCOMPARE(window->form()->stackedMode->currentIndex(), page);
    QVERIFY(!window->sensorInfoLabel().text().contains(QStringLiteral("SN")));
    QVERIFY(window->form()->menuInterfaces->isEnabled() || page == ModeController::WelcomePage);
    if (!configuring)
        return;

    // The edits are still there and offered for saving.
    closingSavesTheEdit(*window);
}

void LostLinkWindowTest::closingSavesTheEdit(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    QVERIFY(edition->isChanged());
    QCOMPARE(edition->generalPage()->userName(), EditedName);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.kzp"));
    m_prompts->answers << QMessageBox::Yes;
    m_prompts->fileNames << path;
    m_prompts->calls.clear();
    QVERIFY(window.close());
    QVERIFY2(!m_prompts->calls.isEmpty()
                 && m_prompts->calls.constFirst().text
                        == QStringLiteral("The application is quitting."),
             qPrintable(m_prompts->texts().join('\n')));
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(m_prompts->texts().join('\n')));
}

void LostLinkWindowTest::lostLinkInTransmissionIsToldWithTheStep_data()
{
    // The first request of the step at which the scanner goes or falls
    // silent, and the failure that step reports.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("step");

    const struct
    {
        const char *name;
        QByteArray request;
        const char *failure;
    } steps[] = {
        {"starting communication", "FS00", "Transmission failed while starting communication."},
        {"functional settings", "SW",
         "Transmission failed while configuring the functional settings."},
        {"reference area", "RW", "Transmission failed while configuring the reference area."},
        {"protection areas", "PW", "Transmission failed while configuring the protection areas."},
        {"warning areas", "WW", "Transmission failed while configuring the warning areas."},
        {"muting areas", "MW", "Transmission failed while configuring the muting areas."},
        {"finishing communication", "FE00", "Transmission failed while finishing communication."},
    };
    for (const auto &step : steps) {
        for (const bool silent : {false, true}) {
            const QByteArray name = QByteArray(step.name) + (silent ? ", silent" : ", gone");
            QTest::newRow(name.constData())
                << step.request << silent << QString::fromLatin1(step.failure);
        }
    }
}

// The scanner goes or falls silent at the first request of a step, with an
// edit made on the way to Transmit: one box tells the step and the link,
// the window ends on the welcome page, and the edit is still offered for
// saving.
void LostLinkWindowTest::lostLinkInTransmissionIsToldWithTheStep()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, silent);
    QFETCH(QString, step);

    // A rig of the function's own: the scanner holds a configuration with
    // every write step, reference, warning and muting areas (muting is kept
    // only without encoder input).
    m_rig = std::make_unique<SensorRig>();
    SourceConfiguration source;
    source.settings()->encoderInputSetting()->setEnabled(false);
    QVERIFY(loadScanner(*m_rig, source));
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    const quint16 port = m_rig->emulator.serverPort();
    reachTransmitStep(*window, port, *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    edition->generalPage()->setUserName(EditedName);
    edition->generalPage()->setChangeState(true);
    QVERIFY(edition->isChanged());

    // From the step's first request on the scanner closes the link instead
    // of answering, or answers nothing. Gone, it cannot be reached again.
    if (!silent)
        m_rig->emulator.stopListening();
    LinkDropSchedule end(m_rig->emulator, request, silent ? FaultRule::NoReply : FaultRule::Drop);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return failed.count() + succeeded.count() > 0; },
                               TestProgram::ExchangeBoundMs));
    // The write has ended and the link is released: no failure of either
    // can come any more. A marker queued now runs after whatever they
    // queued.
    const SensorWriteMachine *write = window->sensor().writeMachine();
    QVERIFY(SensorRig::waitFor(
        [&] { return !window->sensor().connection() && !(write && write->isRunning()); },
        TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());

    QVERIFY(end.hasDropped());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(succeeded.count(), 0);
    // One box after the question: the step, then the link and why.
    const QString reason = silent ? QStringLiteral("the sensor stopped answering.")
                                  : QStringLiteral("the sensor closed the connection.");
    const QString told = step
                         + QStringLiteral("\nThe connection to the sensor at 127.0.0.1, port %1 "
                                          "was lost: %2\nPlease restart the sensor.")
                               .arg(port)
                               .arg(reason);
    QCOMPARE(m_prompts->texts(), (QStringList{TransmitQuestion, told}));
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::WelcomePage));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->sensorInfoLabel().text().contains(QStringLiteral("SN")));

    closingSavesTheEdit(*window);
}

ZW_TEST_MAIN(LostLinkWindowTest)
#include "tst_lostlinkwindow.moc"
