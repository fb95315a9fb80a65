// The main window while it writes a configuration to the emulated scanner:
// what could interrupt the write is out of reach, by click and by shortcut,
// and the procedures behind it refuse to start even when reached some other
// way; what the write took is given back however it ends.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "encoderinputsetting.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "readbackalteration.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_rowwindow.h"
#include "support_transmitscene.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwindowlock.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString Running = QStringLiteral("A transmission is running.");
// What each refusal says to do: a close waits for the end, a command is
// chosen again then.
const QString CloseLater = QStringLiteral("The application can be closed when it has ended.");
const QString TryLater = QStringLiteral("Try again when it has ended.");

// The boxes shown since the call numbered from, each as its text and what
// it says to do.
QStringList refusalsSince(const ScriptedPrompts &prompts, int from)
{
    QStringList told;
    for (const PromptCall &call : prompts.calls.mid(from))
        told << call.text + QLatin1Char('/') + call.informativeText;
    return told;
}

// Whether the user can reach an action: it is enabled and so is every
// menu and tool bar that shows it.
bool isReachable(const QAction *action)
{
    if (!action->isEnabled())
        return false;
    for (QWidget *shown : action->associatedWidgets()) {
        if (qobject_cast<QMenuBar *>(shown))
            continue;
        if (shown->isEnabled())
            return true;
    }
    return false;
}

// Opens a menu the way a user does, by a click on its title in the menu
// bar; whether it opened.
bool opensByClick(MainWindow &window, QMenu *menu)
{
    QMenuBar *bar = window.menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction());
    if (title.isEmpty())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    const bool opened = menu->isVisible();
    menu->hide();
    return opened;
}

// What a row of the table tries, during the write.
struct Attempt
{
    QString name;
    QAction *action;
    // The menu the action is chosen from; null for a tool-bar action.
    QMenu *menu;
    // A procedure that refuses when its slot is reached another way.
    std::function<void()> otherWay;
};

} // namespace

class TransmitLockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lockGivesBackExactlyWhatItTook_data();
    void lockGivesBackExactlyWhatItTook();
    void nothingInterruptsTheWrite();
    void whatTheWriteTookIsGivenBack_data();
    void whatTheWriteTookIsGivenBack();

private:
    MainWindow &window();
    QList<Attempt> attempts(MainWindow &window) const;

    TransmitScene m_scene;
};

void TransmitLockWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void TransmitLockWindowTest::init()
{
    QVERIFY(m_scene.start());
}

void TransmitLockWindowTest::cleanup()
{
    m_scene.stop();
}

MainWindow &TransmitLockWindowTest::window()
{
    // The application's own sealed profiles.
    return m_scene.window(QStringLiteral(ZW_SEALED_PROFILES));
}

QList<Attempt> TransmitLockWindowTest::attempts(MainWindow &window) const
{
    Ui::MainWindow *ui = window.form();
    return {
        {"Initialization", ui->actionInitialization, ui->menuOptions,
         [&window] {
             window.form()->actionInitialization->trigger();
         }},
        {"Change Password", ui->actionPassword_Change, ui->menuOptions,
         [&window] {
             window.form()->actionPassword_Change->trigger();
         }},
        {"Disconnect (menu)", ui->actionDisconnect, ui->menuConnections,
         [&window] {
             window.form()->actionDisconnect->trigger();
         }},
        {"Disconnect (tool bar)", nullptr, nullptr,
         [&window] {
             window.ethernetConnectionForm().disconnectPressed();
         }},
        // A close request still comes from the window manager or the
        // session; it is refused, saying why.
        {"Quit", ui->action_Quit, ui->menu_File,
         [&window] {
             window.close();
         }},
        {"New", ui->action_New, ui->menu_File, nullptr},
        {"Open", ui->action_Open, ui->menu_File, nullptr},
        {"Save", ui->action_Save, ui->menu_File, nullptr},
        {"Save As", ui->actionSave_As, ui->menu_File, nullptr},
        {"Language", ui->actionJapanese, ui->menuLanguage, nullptr},
        // Its shortcut (Ctrl+Alt+I) follows the Help menu's lock.
        {"Information", ui->actionInformation, ui->menuHelp, nullptr},
    };
}

void TransmitLockWindowTest::lockGivesBackExactlyWhatItTook_data()
{
    // The state of an action, a widget and a widget inside a disabled
    // parent before the take; the action and the widget changed while held.
    QTest::addColumn<QList<bool>>("before");
    QTest::newRow("all on") << QList<bool>{true, true, true};
    QTest::newRow("all off") << QList<bool>{false, false, false};
    QTest::newRow("mixed") << QList<bool>{true, false, true};
    QTest::newRow("mixed the other way") << QList<bool>{false, true, false};
}

void TransmitLockWindowTest::lockGivesBackExactlyWhatItTook()
{
    QFETCH(QList<bool>, before);
    QAction action(nullptr);
    QWidget parent;
    auto *widget = new QWidget(&parent);
    QWidget frame;
    auto *inner = new QWidget(&frame);
    auto gone = std::make_unique<QAction>(nullptr);
    action.setEnabled(before.at(0));
    widget->setEnabled(before.at(1));
    inner->setEnabled(before.at(2));
    // The parent is off: the inner widget's own setting is what counts.
    frame.setEnabled(false);

    TransmitWindowLock lock;
    QVERIFY(!lock.isHeld());
    QVERIFY(!lock.giveBack());
    int disabled = 0;
    QVERIFY(lock.take({&action, widget, inner, gone.get(), nullptr}, [&] {
        ++disabled;
        action.setEnabled(false);
        widget->setEnabled(false);
        inner->setEnabled(false);
    }));
    QCOMPARE(disabled, 1);
    QVERIFY(lock.isHeld());
    // A second take keeps the first states and disables nothing more.
    action.setEnabled(true);
    QVERIFY(!lock.take({&action}, [&] { ++disabled; }));
    QCOMPARE(disabled, 1);
    gone.reset();

    QVERIFY(lock.giveBack());
    QVERIFY(!lock.isHeld());
    QCOMPARE(action.isEnabled(), before.at(0));
    QCOMPARE(widget->isEnabled(), before.at(1));
    QCOMPARE(!inner->testAttribute(Qt::WA_ForceDisabled), before.at(2));
    QVERIFY(!lock.giveBack());
}

// Everything is tried while the parameters are being written: nothing
// reaches the scanner, the write completes and is verified.
void TransmitLockWindowTest::nothingInterruptsTheWrite()
{
    MainWindow &window = this->window();
    // A reply late on a loaded machine brings a resend, counted once.
    m_scene.rig->countTimeoutsOf(window.sensor());
    reachTransmitStep(window, m_scene.rig->emulator.serverPort(), *m_scene.prompts, true);
    if (QTest::currentTestFailed())
        return;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QStringList faults;
    QStringList refusals;
    bool tried = false;
    const auto tryEverything = [&] {
        if (std::exchange(tried, true))
            return;
        Ui::MainWindow *ui = window.form();
        if (!window.transmitLock().isHeld())
            faults << "the lock is not held";
        for (const Attempt &attempt : attempts(window)) {
            const int before = m_scene.prompts->calls.size();
            if (attempt.action && isReachable(attempt.action))
                faults << attempt.name + ": reachable";
            if (attempt.menu && opensByClick(window, attempt.menu))
                faults << attempt.name + ": its menu opens";
            // New, Open and Save have a tool button too.
            if (QWidget *button
                = attempt.action ? ui->managementToolBar->widgetForAction(attempt.action) : nullptr)
                QTest::mouseClick(button, Qt::LeftButton);
            if (attempt.action && !attempt.action->shortcut().isEmpty())
                QTest::keySequence(&window, attempt.action->shortcut());
            // The Quit key, its action greyed, says why the window stays and
            // until when.
            const QStringList told = refusalsSince(*m_scene.prompts, before);
            if (told
                != (attempt.action == ui->action_Quit ? QStringList{Running + '/' + CloseLater}
                                                      : QStringList()))
                faults << attempt.name + ": a click or shortcut reached it: " + told.join('|');
            const int afterKeys = m_scene.prompts->calls.size();
            if (window.sensorInformationDialog().isVisible())
                faults << attempt.name + ": the information dialog opened";
            if (attempt.otherWay) {
                attempt.otherWay();
                refusals << refusalsSince(*m_scene.prompts, afterKeys).join('|');
            }
            if (!window.isVisible())
                faults << attempt.name + ": the window closed";
        }
        // The tool bar's own buttons and the selector.
        for (QWidget *widget : {static_cast<QWidget *>(ui->connectionToolBar),
                                static_cast<QWidget *>(window.modeSelector()),
                                static_cast<QWidget *>(ui->versionToolBar)}) {
            if (widget->isEnabled())
                faults << widget->objectName() + ": enabled";
        }
        if (window.windowFlags().testFlag(Qt::WindowCloseButtonHint))
            faults << "close button";
        // What the user sees while the write runs.
        window.grab().save(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/window-transmitting.png"));
    };
    QMetaObject::Connection during
        = connect(&window.sensor(), &SafetySensor::parameterWriteSucceeded, this, tryEverything);
    m_scene.rig->emulator.clearRequestLog();
    m_scene.prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&] { return succeeded.count() + failed.count() > 0; },
                               TestProgram::ExchangeBoundMs));
    disconnect(during);

    QVERIFY(tried);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The procedures reached by their slots and the close each said why,
    // once, and when to ask again.
    const QString command = Running + '/' + TryLater;
    QCOMPARE(refusals,
             (QStringList{command, command, command, command, Running + '/' + CloseLater}));
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);
    for (const QByteArray refused : {"DS00", "UW00", "NM00", "FE02"})
        QVERIFY2(m_scene.rig->requests(refused).isEmpty(), refused.constData());
    QCOMPARE(m_scene.rig->distinctRequests("FE01").size(), 1);
    QVERIFY(m_scene.rig->emulator.protocolFaults().isEmpty());
    QVERIFY(!window.transmitLock().isHeld());
}

void TransmitLockWindowTest::whatTheWriteTookIsGivenBack_data()
{
    QTest::addColumn<QByteArray>("alteredRead");
    // The request from the question on at which the link goes; 0: never.
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<bool>("discarded");
    QTest::addColumn<int>("page");

    QTest::newRow("written") << QByteArray() << 0 << false << 0;
    QTest::newRow("read back altered") << QByteArray("PR0010") << 0 << false << 0;
    QTest::newRow("link dropped") << QByteArray() << 10 << false << 0;
    // The scanner discarded the flash write: the editor stays, offline.
    QTest::newRow("flash write discarded") << QByteArray() << 0 << true << 1;
}

// Each row transmits in the window the previous row left: it is usable
// again after every end.
void TransmitLockWindowTest::whatTheWriteTookIsGivenBack()
{
    QFETCH(QByteArray, alteredRead);
    QFETCH(int, dropAt);
    QFETCH(bool, discarded);
    QFETCH(int, page);

    MainWindow &window = this->window();
    m_scene.reachTransmitStep(window);
    if (QTest::currentTestFailed())
        return;
    Ui::MainWindow *ui = window.form();
    SensorEditionWidget *edition = window.editionPage();
    if (!alteredRead.isEmpty())
        ReadBackAlteration::install(m_scene.rig->emulator, alteredRead);
    std::unique_ptr<LinkDropSchedule> drop;
    if (dropAt > 0)
        drop = std::make_unique<LinkDropSchedule>(m_scene.rig->emulator, dropAt);
    QSignalSpy started(edition, &SensorEditionWidget::transmissionStarted);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    bool heldWhileWriting = false;
    QMetaObject::Connection during
        = connect(edition, &SensorEditionWidget::transmissionStarted, this, [&] {
              heldWhileWriting = window.transmitLock().isHeld() && !ui->menuLanguage->isEnabled()
                                 && !window.modeSelector()->isEnabled()
                                 && !window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
              if (discarded)
                  emit window.sensor().writingEnded(SafetyProtocolCommand::DiscardWriting);
          });
    m_scene.prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY(SensorRig::waitFor(
        [&] { return succeeded.count() + failed.count() > 0 || !window.transmitLock().isHeld(); },
        TestProgram::ExchangeBoundMs));
    disconnect(during);
    QVERIFY(SensorRig::waitFor([&window] { return !window.sensor().isConnected(); }));
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(started.count(), 1);
    QVERIFY(heldWhileWriting);
    QVERIFY(!window.transmitLock().isHeld());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(ui->stackedMode->currentIndex(), page);
    // Given back: the language and help menus and the selector; on the
    // editor also the menus, the connection tool bar and the File actions
    // the offline editor offers.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->menuLanguage), static_cast<QWidget *>(ui->menuHelp),
          static_cast<QWidget *>(window.modeSelector())})
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(ui->actionManual->isEnabled());
    QVERIFY(ui->action_About->isEnabled());
    // The link is gone: the information dialog is not offered and says so
    // if it is open.
    QVERIFY(!ui->actionInformation->isEnabled());
    const auto *state = window.sensorInformationDialog().findChild<QLabel *>("sensorStatusLabel");
    QVERIFY(state);
    QCOMPARE(state->text(), QStringLiteral("Disconnected"));
    if (page == 1) {
        for (QWidget *widget :
             {static_cast<QWidget *>(ui->menu_File), static_cast<QWidget *>(ui->menuConnections),
              static_cast<QWidget *>(ui->menuOptions),
              static_cast<QWidget *>(ui->connectionToolBar)})
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        QVERIFY(ui->action_Quit->isEnabled());
        QVERIFY(ui->actionEdition->isEnabled());
        QVERIFY(ui->actionMonitoring->isEnabled());
        QVERIFY(opensByClick(window, ui->menu_File));
    } else {
        // The welcome page offers a connection again.
        QVERIFY(window.welcomePage()->isVisible());
        QVERIFY(!drop || drop->hasDropped());
    }
    QVERIFY(opensByClick(window, ui->menuLanguage));
}

ZW_TEST_MAIN(TransmitLockWindowTest)
#include "tst_transmitlockwindow.moc"
