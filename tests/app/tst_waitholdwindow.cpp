// Every wait for the scanner holds the application where the user can see
// it, against the emulated scanner over loopback TCP: the waits with no box
// of their own (the identification after a connect, the login) hold the
// window, its floated tool bar, its menus and shortcuts, with a busy pointer
// and a line that says what they wait for; a box that begins on its own
// while a dialog of the user's is open shows above that dialog with its
// Cancel working; and a login dialog whose question the scanner settled
// meanwhile closes instead of waiting for an answer nothing needs.
#include "aboutdialog.h"
#include "applicationidentity.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "inputhold.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "operationprogress.h"
#include "passworddialog.h"
#include "projectfilecommands.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "shownpointer.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_projecthost.h"
#include "support_userinput.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The box's Cancel clicked as the window system delivers it: to the window
// the box stands in.
bool clickCancelOf(OperationProgress &box)
{
    auto *cancel = box.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    if (!cancel || !cancel->isVisible() || !cancel->isEnabled())
        return false;
    QWidget *top = box.window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cancel->mapTo(top, cancel->rect().center()));
    return true;
}

// Whether the box stands above every window of the application, as a window
// of its own that belongs to none of them, centred over the main window.
bool standsAlone(const OperationProgress &box, const QWidget &mainWindow)
{
    if (!box.isVisible() || !box.isWindow() || !box.windowHandle()
        || box.windowHandle()->transientParent())
        return false;
    const QPoint offset = box.geometry().center() - mainWindow.frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

// A window of the application beside the main window, counting the clicks
// its button takes.
struct PlainWindow
{
    QWidget window;
    QPushButton *button = nullptr;
    int clicks = 0;

    PlainWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Start"), &window);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.setGeometry(1100, 500, 200, 100);
    }
};

// Runs the step once the condition holds, checked every few milliseconds,
// also from inside the nested event loops the application runs (a
// reconnect's attempts): a test's own wait does not turn while they run.
class WhenTrue : public QObject
{
public:
    WhenTrue(std::function<bool()> condition, std::function<void()> step)
        : m_condition(std::move(condition)), m_step(std::move(step))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_condition())
                return;
            m_timer.stop();
            m_step();
            m_done = true;
        });
        m_timer.start();
    }

    bool isDone() const { return m_done; }

private:
    std::function<bool()> m_condition;
    std::function<void()> m_step;
    QTimer m_timer;
    bool m_done = false;
};

} // namespace

class WaitHoldWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void waitWithoutABoxHoldsTheWindow_data();
    void waitWithoutABoxHoldsTheWindow();
    void boxBeginsAboveAnOpenDialog_data();
    void boxBeginsAboveAnOpenDialog();
    void loginDialogClosesWhenTheModeComesWithoutIt();
    void pointerIsPlainOverTheLoginDialog();

private:
    std::unique_ptr<MainWindow> makeWindow();

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
};

void WaitHoldWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void WaitHoldWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
}

void WaitHoldWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
    QVERIFY(!InputHold::isHeld());
}

std::unique_ptr<MainWindow> WaitHoldWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->setGeometry(50, 50, 1000, 700);
    return window;
}

void WaitHoldWindowTest::waitWithoutABoxHoldsTheWindow_data()
{
    QTest::addColumn<QByteArray>("silent");
    QTest::addColumn<QString>("waitText");
    // The scanner says nothing to the version read after the connect.
    QTest::newRow("identification") << QByteArray("VR") << "Identifying the sensor...";
    // The scanner says nothing to the password typed for Configuration.
    QTest::newRow("login") << QByteArray("SM") << "Logging in to the sensor's setting mode...";
    // The scanner says nothing to the error log read of the Report page.
    QTest::newRow("log read") << QByteArray("ER") << "Reading the logs from sensor...";
}

void WaitHoldWindowTest::waitWithoutABoxHoldsTheWindow()
{
    QFETCH(QByteArray, silent);
    QFETCH(QString, waitText);
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Ui::MainWindow *form = window->form();
    QVERIFY(floatToolBar(*window, form->managementToolBar));
    PlainWindow plain;
    plain.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain.window));

    const quint16 port = m_rig->emulator.serverPort();
    std::unique_ptr<LinkDropSchedule> silence;
    const auto fallSilent = [&] {
        window->sensor().setReplyTimeout(10 * TestProgram::ExchangeBoundMs);
        silence = std::make_unique<LinkDropSchedule>(m_rig->emulator, silent, FaultRule::NoReply);
    };
    SensorWaitHold::Wait wait = SensorWaitHold::Identification;
    std::unique_ptr<LoginTypist> typist;
    QTemporaryDir folder;
    if (silent == "VR") {
        // A project open in the editor: its File actions are on.
        const QString project = folder.filePath(QStringLiteral("open.kzp"));
        QVERIFY(writeConfiguration(project, QStringLiteral("Open"), QStringLiteral("Open area")));
        QVERIFY(window->projectFiles()->openProjectFile(project));
        fallSilent();
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    } else if (silent == "SM") {
        wait = SensorWaitHold::Login;
        QVERIFY(connectWindow(*window, port));
        fallSilent();
        typist
            = std::make_unique<LoginTypist>(window->passwordDialog(), QStringLiteral("00000000"));
        m_prompts->answers << QMessageBox::No;
        window->modeSelector()->setConfigurationChecked(true, false);
    } else {
        wait = SensorWaitHold::LogRead;
        QVERIFY(connectWindow(*window, port));
        fallSilent();
        window->switchToReportMode();
    }
    QVERIFY(SensorRig::waitFor([&] { return window->sensor().isWaitingFor(wait); }));
    QVERIFY(
        SensorRig::waitFor([&] { return window->connectionPanel().progressBox()->isHidden(); }));
    QVERIFY(SensorRig::waitFor([this, silent] {
        const QList<QByteArray> requests = m_rig->emulator.requestLog();
        return !requests.isEmpty() && requests.constLast().startsWith(silent);
    }));
    QVERIFY(!window->passwordDialog().isVisible());

    // Held, and the user sees why.
    QVERIFY(InputHold::isHeld());
    QCOMPARE(InputHold::waitText(), waitText);
    QCOMPARE(form->statusBar->currentMessage(), waitText);
    QCOMPARE(pointerShownOver(window.get()), Qt::BusyCursor);
    QCOMPARE(pointerShownOver(&plain.window), Qt::BusyCursor);

    // Every button of the floated File tool bar clicked, the File menu
    // clicked open, the File shortcuts pressed at the window and at the
    // floated bar.
    m_prompts->calls.clear();
    QList<QAbstractButton *> buttons = buttonsOf(form->managementToolBar);
    buttons.append(plain.button);
    for (QAbstractButton *button : qAsConst(buttons))
        QVERIFY2(clickAt(button), qPrintable(button->objectName()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QRect fileMenu = form->menuBar->actionGeometry(form->menu_File->menuAction());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      form->menuBar->mapTo(window.get(), fileMenu.center()));
    QVERIFY(!QApplication::activePopupWidget());
    for (QWidget *at :
         {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(form->managementToolBar)}) {
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_N, Qt::Key_Q})
            QVERIFY(pressAt(at, key, Qt::ControlModifier));
    }

    // Nothing was asked, opened or ended, also by what the clicks and keys
    // queued.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    QCOMPARE(plain.clicks, 0);
    QVERIFY(window->isVisible());
    QVERIFY(window->sensor().isConnected());
    QVERIFY(window->sensor().isWaitingFor(wait));
    QVERIFY(InputHold::isHeld());

    // The scanner goes: the wait ends with its link, and the window takes
    // input again.
    m_rig->emulator.stopListening();
    m_rig->emulator.dropConnections();
    waitUntilToldOffline(*window, *m_prompts, 0);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }));
    QCOMPARE(form->statusBar->currentMessage(), QString());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(clickAt(plain.button));
    QCOMPARE(plain.clicks, 1);
}

void WaitHoldWindowTest::boxBeginsAboveAnOpenDialog_data()
{
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<QString>("open");
    // Help > About open when the scanner goes: the link is opened again,
    // its box with a Cancel.
    QTest::newRow("reconnect, About") << true << "about";
    // Help > Wire connection and Sensor information are not modal.
    QTest::newRow("reconnect, Wire connection") << true << "wire connection";
    QTest::newRow("reconnect, Sensor information") << true << "sensor information";
    // The File tool bar floated off the window.
    QTest::newRow("reconnect, floated tool bar") << true << "floated tool bar";
    // Help > About open while the window connects: the monitoring reads the
    // scanner's configuration as the link comes up, its box without one.
    QTest::newRow("read of the monitoring, About") << false << "about";
    QTest::newRow("read of the monitoring, Wire connection") << false << "wire connection";
}

void WaitHoldWindowTest::boxBeginsAboveAnOpenDialog()
{
    QFETCH(bool, reconnect);
    QFETCH(QString, open);
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const quint16 port = m_rig->emulator.serverPort();
    if (reconnect)
        QVERIFY(connectWindow(*window, port));
    // The window the user has open beside the main window, opened as the
    // user opens it.
    QWidget *about = nullptr;
    if (open == QLatin1String("about")) {
        window->aboutButtonClicked();
        about = &window->aboutDialog();
    } else if (open == QLatin1String("wire connection")) {
        window->wireConnectionButtonClicked();
        about = &window->wireConnectionDialog();
    } else if (open == QLatin1String("sensor information")) {
        window->sensorInformationRequested();
        about = &window->sensorInformationDialog();
    } else {
        QVERIFY(floatToolBar(*window, window->form()->managementToolBar));
        about = window->form()->managementToolBar;
    }
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const bool dialog = qobject_cast<QDialog *>(about) != nullptr;

    // What the user meets under the box, seen from inside the wait.
    OperationProgress *box = reconnect ? window->connectionPanel().progressBox() : nullptr;
    bool above = false;
    bool aboutHeld = false;
    bool cancelled = false;
    std::unique_ptr<WhenTrue> inFront;
    const WhenTrue underTheBox(
        [&] {
            if (!reconnect)
                box = window->monitorPage()->progressBox();
            return box && box->isVisible();
        },
        [&] {
            above = standsAlone(*box, *window);
            // It waits under the box: Escape there closes nothing.
            QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
            aboutHeld = about->isVisible();
            // Brought forward by the window manager, the window under the
            // box hands the activation on to the box; then the box ends.
            about->activateWindow();
            inFront
                = std::make_unique<WhenTrue>([&] { return QApplication::activeWindow() == box; },
                                             [&] {
                                                 if (reconnect) {
                                                     cancelled = clickCancelOf(*box);
                                                 } else {
                                                     // The scanner goes: the read ends with it.
                                                     m_rig->emulator.stopListening();
                                                     m_rig->emulator.dropConnections();
                                                 }
                                             });
        });
    std::unique_ptr<LinkDropSchedule> silence;
    if (reconnect) {
        // Long enough for the user to reach Cancel.
        QSettings().setValue("ConnectionRetries", 1000);
        m_rig->emulator.stopListening();
        m_rig->emulator.dropConnections();
    } else {
        window->sensor().setReplyTimeout(10 * TestProgram::ExchangeBoundMs);
        silence = std::make_unique<LinkDropSchedule>(m_rig->emulator, "SR", FaultRule::NoReply);
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    }
    QVERIFY(SensorRig::waitFor([&] { return inFront && inFront->isDone(); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(above);
    QVERIFY(aboutHeld);
    QCOMPARE(cancelled, reconnect);
    waitUntilToldOffline(*window, *m_prompts, 0);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(box->isHidden());
    QVERIFY(!box->isWindow());
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }));

    // The window is the user's again.
    QVERIFY(about->isVisible());
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    if (dialog) {
        QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
        QVERIFY(SensorRig::waitFor([about] { return !about->isVisible(); }));
    }
}

void WaitHoldWindowTest::loginDialogClosesWhenTheModeComesWithoutIt()
{
    const auto window = makeWindow();
    m_rig->countTimeoutsOf(window->sensor());
    window->show();
    QVERIFY(connectWindow(*window, m_rig->emulator.serverPort()));
    SensorEditionWidget *edition = window->editionPage();
    PasswordDialog &dialog = window->passwordDialog();

    // While the login dialog is open, the scanner enters its setting mode
    // anyway: an earlier login, answered late, say.
    LoginTypist typist(dialog, QStringLiteral("00000000"));
    bool closedUntyped = false;
    typist.onShown = [&](int) {
        QVERIFY(window->sensor().requestSettingMode(QStringLiteral("00000000")));
        closedUntyped = SensorRig::waitFor([&dialog] { return !dialog.isVisible(); });
    };
    m_prompts->answers << QMessageBox::No;
    window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(closedUntyped);

    // The mode is entered, nothing given up and the dialog not shown again.
    QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(typist.answered(), 1);
    // One login, however often it went out again after a late reply.
    QCOMPARE(m_rig->distinctRequests("SM").size(), 1);
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }));
}

// The setting mode's login holds the window for its whole run, but the
// login dialog waits for the user: over it the pointer is the plain one, the
// text cursor in its field, while it stays busy over the main window.
void WaitHoldWindowTest::pointerIsPlainOverTheLoginDialog()
{
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window, m_rig->emulator.serverPort()));
    PasswordDialog &dialog = window->passwordDialog();
    LoginTypist typist(dialog, QStringLiteral("00000000"));
    bool held = false;
    bool busyOverWindow = false;
    bool plainOverDialog = false;
    bool textCursorInField = false;
    typist.onShown = [&](int) {
        dialog.move(window->frameGeometry().topRight() + QPoint(20, 0));
        held = InputHold::isHeld();
        plainOverDialog = pointerShownOver(&dialog, QPoint(2, 2)) == Qt::ArrowCursor;
        busyOverWindow = pointerShownOver(window.get()) == Qt::BusyCursor;
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("password"));
        textCursorInField
            = field
              && pointerShownOver(&dialog, field->mapTo(&dialog, field->rect().center()))
                     == Qt::IBeamCursor;
    };
    m_prompts->answers << QMessageBox::No;
    window->modeSelector()->setConfigurationChecked(true, false);
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(held);
    QVERIFY(busyOverWindow);
    QVERIFY(plainOverDialog);
    QVERIFY(textCursorInField);

    QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([] { return !InputHold::isHeld(); }));
    QVERIFY(!QApplication::overrideCursor());
}

ZW_TEST_MAIN(WaitHoldWindowTest)
#include "tst_waitholdwindow.moc"
