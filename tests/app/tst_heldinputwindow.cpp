// While a read of the scanner's settings holds its progress box up, nothing
// of the application takes input but the box, against the emulated scanner
// over loopback TCP: not the tool bars and the dock floated off the main
// window, not the other windows (Sensor Information, Wire connection, a
// window of the application's own), not their shortcuts, and no file
// dropped on the box. Once the box has gone, the keys typed reach the field
// clicked.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "operationprogress.h"
#include "projectfilecommands.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorinformation.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_projecthost.h"
#include "support_userinput.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "wireconnectiondialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

const QString ReadText = QStringLiteral("Reading the settings from sensor...");

// A window of the application beside the main window: a button and a
// shortcut of the whole application, each counting what reached it.
struct PlainWindow
{
    QWidget window;
    QPushButton *button = nullptr;
    int clicks = 0;
    int shortcuts = 0;

    PlainWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Start"), &window);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &window);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, [this] { ++shortcuts; });
        window.setGeometry(900, 500, 200, 100);
    }
};

// Counts the drags and drops that reach the main window's own handlers.
class DropCounter : public QObject
{
public:
    explicit DropCounter(QWidget *window) : m_window(window) { window->installEventFilter(this); }
    ~DropCounter() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window
            && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop))
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

class HeldInputWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readBoxHoldsTheApplication_data();
    void readBoxHoldsTheApplication();

private:
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void HeldInputWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void HeldInputWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(m_rig->emulator.listen(0));
}

void HeldInputWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
    m_folder.reset();
}

void HeldInputWindowTest::readBoxHoldsTheApplication_data()
{
    QTest::addColumn<bool>("monitoring");
    // The main window's read of the configuration (its File actions on).
    QTest::newRow("Read step of the configuration") << false;
    // The monitor page's read as the link comes up (its docks shown).
    QTest::newRow("read of the monitoring") << true;
}

void HeldInputWindowTest::readBoxHoldsTheApplication()
{
    QFETCH(bool, monitoring);
    const QString project = m_folder->filePath(QStringLiteral("dropped.kzp"));
    QVERIFY(writeConfiguration(project, QStringLiteral("Dropped"), QStringLiteral("Dropped area")));
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->setGeometry(50, 50, 1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Ui::MainWindow *form = window->form();
    QVERIFY(floatToolBar(*window, form->managementToolBar));
    QVERIFY(floatToolBar(*window, form->connectionToolBar));
    QDockWidget *dock = window->monitorPage()->treeDock();
    dock->setFloating(true);

    // Opened before the read, as a user leaves them open.
    PlainWindow plain;
    plain.window.show();
    window->sensorInformationDialog().show();
    window->wireConnectionDialog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window->wireConnectionDialog()));

    // The scanner falls silent at the read's first request and the window
    // waits for its answer as long as the test runs.
    const quint16 port = m_rig->emulator.serverPort();
    std::unique_ptr<LinkDropSchedule> silence;
    const auto silenceReads = [&] {
        window->sensor().setReplyTimeout(10 * TestProgram::ExchangeBoundMs);
        silence = std::make_unique<LinkDropSchedule>(m_rig->emulator, "SR", FaultRule::NoReply);
    };
    OperationProgress *box = nullptr;
    if (monitoring) {
        silenceReads();
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
        QVERIFY(SensorRig::waitFor([&] {
            box = window->monitorPage()->progressBox();
            return box && box->isVisible();
        }));
        QVERIFY(SensorRig::waitFor([dock] { return dock->isVisible(); }));
    } else {
        QVERIFY(connectWindow(*window, port));
        logInBySelector(*window, *m_prompts);
        QVERIFY(!QTest::currentTestFailed());
        silenceReads();
        if (window->editionPage()->isChanged())
            m_prompts->answers << QMessageBox::No;
        window->editionPage()->process()->readButton()->click();
        box = &window->progressBox();
        QVERIFY(SensorRig::waitFor([box] { return box->isVisible(); }));
    }
    QCOMPARE(box->operationText(), ReadText);
    QVERIFY(SensorRig::waitFor(
        [this] { return m_rig->emulator.requestLog().constLast().startsWith("SR"); }));
    QVERIFY(form->action_Save->isEnabled());
    m_prompts->calls.clear();
    const QString projectBefore = window->projectFiles()->currentProjectFile();

    // Every button of the floated tool bars, of the two dialogs and of the
    // window beside, and the floated dock's view: clicked; the File
    // shortcuts, the window beside's and Escape pressed at each of those
    // windows, and each asked to close.
    QList<QAbstractButton *> buttons = buttonsOf(form->managementToolBar);
    QVERIFY(!buttons.isEmpty());
    QVERIFY(!buttonsOf(form->connectionToolBar).isEmpty());
    buttons += buttonsOf(form->connectionToolBar);
    buttons += buttonsOf(&window->sensorInformationDialog());
    buttons += buttonsOf(&window->wireConnectionDialog());
    // Its print preview is a dialog of its own that waits for its answer.
    buttons.removeAll(window->wireConnectionDialog().findChild<QPushButton *>(
        QStringLiteral("printPreviewButton")));
    buttons.append(plain.button);
    for (QAbstractButton *button : qAsConst(buttons))
        QVERIFY2(clickAt(button), qPrintable(button->objectName()));
    if (monitoring)
        QVERIFY(clickAt(dock->widget()));
    const QList<QWidget *> windows{window.get(),
                                   form->managementToolBar,
                                   form->connectionToolBar,
                                   dock,
                                   &window->sensorInformationDialog(),
                                   &window->wireConnectionDialog(),
                                   &plain.window};
    for (QWidget *other : windows) {
        if (!other->isVisible())
            continue;
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_N, Qt::Key_K})
            QVERIFY(pressAt(other, key, Qt::ControlModifier));
        QVERIFY(pressAt(other, Qt::Key_Escape));
        // The window manager's close button.
        QCloseEvent close;
        QApplication::sendEvent(other->windowHandle(), &close);
    }

    // Nothing was asked, started, ended or moved.
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(window->sensor().isConnected());
    QVERIFY(window->isVisible());
    QVERIFY(box->isVisible());
    QCOMPARE(box->operationText(), ReadText);
    QCOMPARE(plain.clicks, 0);
    QCOMPARE(plain.shortcuts, 0);
    QVERIFY(window->sensorInformationDialog().isVisible());
    QVERIFY(window->wireConnectionDialog().isVisible());
    QVERIFY(plain.window.isVisible());
    QVERIFY(form->managementToolBar->isFloating());
    QVERIFY(form->connectionToolBar->isFloating());
    QVERIFY(dock->isFloating());

    // A project file dropped on the box.
    DropCounter drops(window.get());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(project)});
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &drop);
    QVERIFY(!enter.isAccepted());
    QVERIFY(!drop.isAccepted());
    QCOMPARE(drops.count, 0);
    QCOMPARE(window->projectFiles()->currentProjectFile(), projectBefore);
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(box->isVisible());

    if (monitoring) {
        // The scanner goes: the read ends and its box with it.
        m_rig->emulator.stopListening();
        m_rig->emulator.dropConnections();
        waitUntilToldOffline(*window, *m_prompts, 0);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(box->isHidden());
        QVERIFY(clickAt(plain.button));
        QCOMPARE(plain.clicks, 1);
        return;
    }

    // The read cancelled, the editor's field clicked takes every key typed.
    emit window->collectionMachine()->stateMachineCancelled();
    QVERIFY(SensorRig::waitFor([box] { return box->isHidden(); }));
    QLineEdit *field = window->editionPage()->findChild<QLineEdit *>(QStringLiteral("userName"));
    QVERIFY(field && field->isVisible() && field->isEnabled());
    field->clear();
    QVERIFY(clickAt(field));
    for (const QChar c : QStringLiteral("Typed"))
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    QCOMPARE(field->text(), QStringLiteral("Typed"));
}

ZW_TEST_MAIN(HeldInputWindowTest)
#include "tst_heldinputwindow.moc"
