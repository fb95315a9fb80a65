// Transmissions through the main window that do not reach their end: every
// way the emulated scanner refuses or alters a write, and a link that goes
// in the middle of a write or while the user is asked to start one. Each
// ends with a message and a window the user can use again, never with a
// wait.
#include "applicationidentity.h"
#include "areaobject.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "readbackalteration.h"
#include "regiontype.h"
#include "regionobject.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "encoderinputsetting.h"
#include "support_emulatorwindow.h"
#include "support_rowwindow.h"
#include "support_windowlogin.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString Question = QStringLiteral("Transmission will be started.");
const QString RestartLine = QStringLiteral("\nPlease restart the sensor.");

// What the user can reach while the window is transmitting: it is locked
// then (no close button, no mode or file switch).
struct WindowReach
{
    bool closeButton = false;
    bool modes = false;
    bool files = false;

    static WindowReach of(MainWindow &window)
    {
        WindowReach reach;
        reach.closeButton = window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        reach.modes = window.modeSelector() && window.modeSelector()->isEnabled();
        reach.files = window.form()->action_Open->isEnabled();
        return reach;
    }
    bool isLocked() const { return !closeButton && !modes && !files; }
};

// Whether an area in use holds a zone of its own (the reference area's
// reference zone aside).
bool hasZones(const QVector<QSharedPointer<AreaObject>> &areas)
{
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area && area->isEnabled() && !area->isReferenceArea()
            && area->regionCount(RegionType::ProtectionRegion) > 0)
            return true;
    }
    return false;
}

} // namespace

class TransmitFailWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedWriteEndsOnTheWelcomePage_data();
    void failedWriteEndsOnTheWelcomePage();
    void linkDroppedWhileAskingToTransmit();

private:
    // A window of the test function's own (one for all its rows).
    MainWindow &window();
    // Connects the window to the emulated scanner, logs in by the password
    // dialog, reads the scanner's configuration and walks the editor to
    // Confirm, whose review reaches the area page: the last step button is
    // usable then.
    void reachTransmitStep(MainWindow &window);
    void readConfiguration(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    RowWindow m_rowWindow;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SourceConfiguration> m_source;
    std::unique_ptr<SensorRig> m_rig;
    // The window whose pages hold the scanner's configuration.
    QPointer<MainWindow> m_readInto;
};

void TransmitFailWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void TransmitFailWindowTest::init()
{
    m_rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    // The emulated scanner holds the example configuration, without encoder
    // input: the pages keep muting only without it, and the muting zones are
    // written only with muting on.
    m_source = std::make_unique<SourceConfiguration>();
    m_source->settings()->encoderInputSetting()->setEnabled(false);
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->connectLoaded(*m_source));
    m_rig->connection.close();
    QVERIFY(SensorRig::waitFor([this] { return m_rig->emulator.clientCount() == 0; }));
}

void TransmitFailWindowTest::cleanup()
{
    m_rowWindow.dropUnlessSameFunction();
    m_prompts.reset();
    m_rig.reset();
    m_source.reset();
}

MainWindow &TransmitFailWindowTest::window()
{
    MainWindow &window = m_rowWindow.window(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, nullptr));
    window.sensor().setReplyTimeout(SensorRig::ReplyTimeoutMs);
    window.connectionPanel().setRetryPauses(20, 20);
    return window;
}

void TransmitFailWindowTest::reachTransmitStep(MainWindow &window)
{
    window.show();
    QVERIFY(connectWindow(window, m_rig->emulator.serverPort()));
    SensorEditionWidget *edition = window.editionPage();

    // Edition mode, no read at the switch; the login typed into the dialog.
    LoginTypist typist(window.passwordDialog());
    typist.answer({QStringLiteral("00000000")});
    m_prompts->answers << QMessageBox::No;
    window.switchToEditionMode();
    QVERIFY(SensorRig::waitFor([&window] { return window.sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QCOMPARE(window.form()->stackedMode->currentIndex(), 1);
    // The step bar is usable again, whatever the last transmission left.
    QVERIFY(edition->process()->isEnabled());

    // The scanner's configuration read into the pages once (what was there
    // is not saved); later rows transmit what the pages still hold.
    if (m_readInto != &window) {
        readConfiguration(window);
        m_readInto = &window;
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY(hasZones(edition->localAreas()));

    ArrowProcessWidget *bar = edition->process();
    const QList<std::pair<QPushButton *, int>> steps{{bar->functionButton(), 1},
                                                     {bar->areaButton(), 2},
                                                     {bar->detailedButton(), 1},
                                                     {bar->confirmButton(), 3}};
    for (const auto &[button, page] : steps) {
        button->click();
        QVERIFY2(button->isChecked() && edition->stack()->currentIndex() == page,
                 qPrintable(button->objectName() + ": " + m_prompts->texts().join('\n')));
    }
    ConfirmWidget *confirm = edition->confirmPage();
    confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
    confirm->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QVERIFY(bar->transmitButton()->isEnabled());
    edition->transmitPage()->sensorPage()->setRestartInterval(2);
    m_rig->emulator.clearRequestLog();
    m_prompts->calls.clear();
}

void TransmitFailWindowTest::readConfiguration(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy read(window.collectionMachine(), &QStateMachine::finished);
    if (edition->isChanged())
        m_prompts->answers << QMessageBox::No;
    edition->process()->readButton()->click();
    QVERIFY(SensorRig::waitFor([&read] { return read.count() == 1; }, 20000));
    QVERIFY(SensorRig::waitFor([&window] { return window.progressBox().isHidden(); }));
}

void TransmitFailWindowTest::failedWriteEndsOnTheWelcomePage_data()
{
    QTest::addColumn<QByteArray>("alteredRead");
    QTest::addColumn<QString>("fault");
    // The request from the question on at which the link goes; 0: never.
    QTest::addColumn<int>("dropAt");
    // The boxes after the question, the first one the failure's.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("discards");

    const QString start
        = QStringLiteral("Transmission failed while starting communication.") + RestartLine;
    // A scanner that refuses or never answers wears out the link's retries,
    // and a link that goes is gone: the window ends the connection and says
    // so after the failure.
    const QString lost = QStringLiteral("Connection failed.\nPlease restart the sensor.");
    const auto phase = [&](const char *text) {
        return QStringList{QLatin1String(text) + RestartLine};
    };
    QTest::newRow("flash-write start refused")
        << QByteArray() << "FS00:status=60*always" << 0 << QStringList{start, lost} << 1;
    QTest::newRow("flash-write start unanswered")
        << QByteArray() << "FS00:noreply*always" << 0 << QStringList{start, lost} << 1;
    QTest::newRow("configuration id read back altered")
        << QByteArray("SR18") << QString() << 0
        << phase("Transmission failed while configuring the functional settings.") << 1;
    QTest::newRow("reference read back altered")
        << QByteArray("RR01") << QString() << 0
        << phase("Transmission failed while configuring the reference area.") << 1;
    QTest::newRow("protection zone read back altered")
        << QByteArray("PR0010") << QString() << 0
        << phase("Transmission failed while configuring the protection areas.") << 1;
    // "FS00", then a write and a read for each parameter; no discard can
    // go out once the link is gone.
    QTest::newRow("link dropped in the parameter writes")
        << QByteArray() << QString() << 10
        << phase("Transmission failed while configuring the functional settings.")
               + QStringList{lost}
        << 0;
    QTest::newRow("warning zone read back altered")
        << QByteArray("WR0010") << QString() << 0
        << phase("Transmission failed while configuring the warning areas.") << 1;
    QTest::newRow("muting zone read back altered")
        << QByteArray("MR0010") << QString() << 0
        << phase("Transmission failed while configuring the muting areas.") << 1;
    // The scanner has ended the write itself: nothing is left to discard.
    QTest::newRow("flash-write end refused")
        << QByteArray() << "FE00:status=60*always" << 0
        << QStringList{"Transmission failed.", lost} << 0;
}

// Every row runs in the window the previous row left on the welcome page:
// connecting, logging in, walking and transmitting again proves it usable
// after a failure.
void TransmitFailWindowTest::failedWriteEndsOnTheWelcomePage()
{
    QFETCH(QByteArray, alteredRead);
    QFETCH(QString, fault);
    QFETCH(int, dropAt);
    QFETCH(QStringList, boxes);
    QFETCH(int, discards);

    MainWindow &window = this->window();
    reachTransmitStep(window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    if (!alteredRead.isEmpty())
        ReadBackAlteration::install(m_rig->emulator, alteredRead);
    if (!fault.isEmpty())
        QVERIFY(m_rig->emulator.addFaultRule(fault));
    std::unique_ptr<LinkDropSchedule> drop;
    if (dropAt > 0)
        drop = std::make_unique<LinkDropSchedule>(m_rig->emulator, dropAt);
    QSignalSpy started(edition, &SensorEditionWidget::transmissionStarted);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    int failedAtBox = -1;
    WindowReach atBox;
    m_prompts->onPrompt = [&](const PromptCall &call) {
        if (call.text != boxes.first())
            return;
        failedAtBox = failed.count();
        atBox = WindowReach::of(window);
    };
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return failed.count() + succeeded.count() > 0; }, 15000));
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
    SensorRig::settle(50);
    m_prompts->onPrompt = nullptr;

    QCOMPARE(m_prompts->texts(), QStringList{Question} + boxes);
    QCOMPARE(m_prompts->calls.at(1).icon, QMessageBox::Warning);
    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(succeeded.count(), 0);
    // Locked while the failure's message is open, given back once it is
    // closed, on the welcome page.
    QCOMPARE(failedAtBox, 0);
    QVERIFY(atBox.isLocked());
    QVERIFY(WindowReach::of(window).closeButton);
    QCOMPARE(window.form()->stackedMode->currentIndex(), 0);
    QVERIFY(!edition->transmitPage()->sensorPage()->isRestartWaitRunning());
    // The write was discarded, never confirmed.
    QCOMPARE(m_rig->requests("FE02").size(), discards);
    QVERIFY(!m_rig->requests("FE").contains("FE01"));
    QVERIFY(!drop || drop->hasDropped());
    QVERIFY(m_rig->emulator.protocolFaults().isEmpty());
}

// The link goes while the user is asked whether to transmit: Yes starts
// nothing, says so and goes back to Confirm with the window usable.
void TransmitFailWindowTest::linkDroppedWhileAskingToTransmit()
{
    MainWindow &window = this->window();
    reachTransmitStep(window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy started(edition, &SensorEditionWidget::transmissionStarted);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    m_prompts->onPrompt = [this, &window](const PromptCall &call) {
        if (call.text != Question)
            return;
        m_rig->emulator.dropConnections();
        QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
    };
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    m_prompts->onPrompt = nullptr;
    SensorRig::settle(50);

    QCOMPARE(m_prompts->texts(), (QStringList{Question, "Transmission failed."}));
    QCOMPARE(started.count(), 0);
    QCOMPARE(failed.count(), 0);
    ArrowProcessWidget *bar = edition->process();
    QVERIFY(bar->isEnabled());
    QVERIFY(bar->isConfirmChecked());
    QVERIFY(!bar->transmitButton()->isEnabled());
    QCOMPARE(edition->stack()->currentIndex(), 3);
    const WindowReach reach = WindowReach::of(window);
    QVERIFY(reach.closeButton);
    QVERIFY(reach.modes);
    QVERIFY(m_rig->requests("FS").isEmpty());
}

QTEST_MAIN(TransmitFailWindowTest)
#include "tst_transmitfailwindow.moc"
