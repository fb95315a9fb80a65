// Transmissions through the main window that do not reach their end: every
// way the emulated scanner refuses or alters a write, and a link that goes
// in the middle of a write or while the user is asked to start one. Each
// ends with a message and a window the user can use again, never with a
// wait.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "encoderinputsetting.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "readbackalteration.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_rowwindow.h"
#include "support_transmitscene.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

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

private:
    // A window of the test function's own (one for all its rows).
    MainWindow &window();

    TransmitScene m_scene;
};

void TransmitFailWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void TransmitFailWindowTest::init()
{
    QVERIFY(m_scene.start());
}

void TransmitFailWindowTest::cleanup()
{
    m_scene.stop();
}

MainWindow &TransmitFailWindowTest::window()
{
    // The application's own sealed profiles.
    return m_scene.window(QStringLiteral(ZW_SEALED_PROFILES));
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

    // A scanner that refuses or never answers wears out the link's retries,
    // and a link that goes is gone: the window ends the connection, and one
    // box tells the step that failed, the link and why.
    // <port> stands for the emulator's port.
    const auto lost = [](const char *step, const char *why) {
        return QStringList{QLatin1String(step) + QLatin1Char('\n') + QLatin1String(why)
                           + QStringLiteral("\nPlease restart the sensor.")};
    };
    const char *const refusing = "No usable answer came from the sensor at 127.0.0.1, port <port>.";
    const char *const starting = "Transmission failed while starting communication.";
    const auto phase = [&](const char *text) {
        return QStringList{QLatin1String(text) + RestartLine};
    };
    QTest::newRow("flash-write start refused")
        << QByteArray() << "FS00:status=60*always" << 0 << lost(starting, refusing) << 1;
    QTest::newRow("flash-write start unanswered")
        << QByteArray() << "FS00:noreply*always" << 0
        << lost(starting, "The connection to the sensor at 127.0.0.1, port <port> was lost: "
                          "the sensor stopped answering.")
        << 1;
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
        << lost("Transmission failed while configuring the functional settings.",
                "The connection to the sensor at 127.0.0.1, port <port> was lost: "
                "the sensor closed the connection.")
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
        << lost("Transmission failed while finishing communication.", refusing) << 0;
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
    // A reply late on a loaded machine brings a resend, counted once.
    m_scene.rig->countTimeoutsOf(window.sensor());
    // The scanner's configuration is read into the pages once; later rows
    // transmit what the pages still hold.
    m_scene.reachTransmitStep(window);
    if (QTest::currentTestFailed())
        return;
    m_scene.rig->emulator.clearRequestLog();
    // A box that names the link tells the link's end with the failure.
    const bool toldWithTheLink = boxes.constFirst().contains(QLatin1String("<port>"));
    for (QString &box : boxes)
        box.replace(QStringLiteral("<port>"), QString::number(m_scene.rig->emulator.serverPort()));
    SensorEditionWidget *edition = window.editionPage();
    if (!alteredRead.isEmpty())
        ReadBackAlteration::install(m_scene.rig->emulator, alteredRead);
    if (!fault.isEmpty())
        QVERIFY(m_scene.rig->emulator.addFaultRule(fault));
    std::unique_ptr<LinkDropSchedule> drop;
    if (dropAt > 0)
        drop = std::make_unique<LinkDropSchedule>(m_scene.rig->emulator, dropAt);
    QSignalSpy started(edition, &SensorEditionWidget::transmissionStarted);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    int failedAtBox = -1;
    WindowReach atBox;
    int pageAtBox = -1;
    bool linkAtBox = true;
    m_scene.prompts->onPrompt = [&](const PromptCall &call) {
        if (call.text != boxes.first())
            return;
        failedAtBox = failed.count();
        atBox = WindowReach::of(window);
        pageAtBox = window.form()->stackedMode->currentIndex();
        linkAtBox = window.sensor().connection() != nullptr;
        // What the user sees behind the message: the failed step's row.
        if (alteredRead == "PR0010")
            window.grab().save(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/window-transmit-failed.png"));
    };
    m_scene.prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return failed.count() + succeeded.count() > 0; }));
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
    // What the window sent before it closed the link has all reached the
    // scanner once the scanner has seen the close.
    QVERIFY(SensorRig::waitFor([this] { return m_scene.rig->emulator.clientCount() == 0; }));
    QVERIFY(TestProgram::processQueuedCalls());
    m_scene.prompts->onPrompt = nullptr;

    QCOMPARE(m_scene.prompts->texts(), QStringList{TransmitQuestion} + boxes);
    QCOMPARE(m_scene.prompts->calls.at(1).icon, QMessageBox::Warning);
    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(succeeded.count(), 0);
    // The write's own failure: locked while its message is open, given back
    // once it is closed, on the welcome page. Its link's end: the window is
    // offline on the welcome page before the message opens.
    QCOMPARE(failedAtBox, 0);
    if (toldWithTheLink) {
        QCOMPARE(pageAtBox, 0);
        QVERIFY(!linkAtBox);
    } else {
        QVERIFY(atBox.isLocked());
    }
    QVERIFY(WindowReach::of(window).closeButton);
    QCOMPARE(window.form()->stackedMode->currentIndex(), 0);
    QVERIFY(!edition->transmitPage()->sensorPage()->isRestartWaitRunning());
    // The write was discarded, never confirmed.
    QVERIFY2(m_scene.rig->distinctRequests("FE02").size() == discards,
             m_scene.rig->emulator.requestLog().join(' ').right(300).constData());
    QVERIFY(!m_scene.rig->requests("FE").contains("FE01"));
    QVERIFY(!drop || drop->hasDropped());
    QVERIFY(m_scene.rig->emulator.protocolFaults().isEmpty());
}

ZW_TEST_MAIN(TransmitFailWindowTest)
#include "tst_transmitfailwindow.moc"
