// Edits made in the configuration outlive the link under the main window,
// against the emulated scanner over loopback TCP: the link is lost at a step
// or during a transmission, then a connect from the welcome page fails, or
// one succeeds and that link is lost again. Every way out (Quit on the
// welcome page, the window's close button, New, Open) still asks to save
// them, and File › Save and Save As write them while no scanner is there.
// Every progress box opens over the main window.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "operationprogress.h"
#include "passworddialog.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

const QString KeptEditName = QStringLiteral("Kept through the losses");

} // namespace

class KeptEditsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingToSaveAtStart();
    void everyWayOutAsksToSave_data();
    void everyWayOutAsksToSave();
    void saveAsOfflineWritesTheEdits_data();
    void saveAsOfflineWritesTheEdits();
    void connectingBoxOpensOverTheWindow();
    void everyProgressBoxIsOwnedByTheWindow();

private:
    // A window connected to the emulator, logged in to the configuration
    // with an edit, on the given step ("general", "area" or "transmit").
    std::unique_ptr<MainWindow> editedWindow(const QString &step);
    // The scanner goes (or falls silent); waits until the window has told
    // the loss and holds no link.
    void loseLink(MainWindow &window, bool silent);
    // A connect to the scanner that is not there: it fails after its
    // retries and is told.
    void failConnect(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
};

void KeptEditsWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void KeptEditsWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    QVERIFY(m_rig->emulator.listen(0));
}

void KeptEditsWindowTest::cleanup()
{
    m_rig.reset();
    m_prompts.reset();
}

std::unique_ptr<MainWindow> KeptEditsWindowTest::editedWindow(const QString &step)
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    const quint16 port = m_rig->emulator.serverPort();
    SensorEditionWidget *edition = window->editionPage();
    if (step == QLatin1String("transmit")) {
        reachTransmitStep(*window, port, *m_prompts, true);
    } else {
        if (!connectWindow(*window, port))
            return nullptr;
        logInBySelector(*window, *m_prompts);
    }
    if (QTest::currentTestFailed())
        return nullptr;
    edition->generalPage()->setUserName(KeptEditName);
    edition->generalPage()->setChangeState(true);
    if (step == QLatin1String("area")) {
        ArrowProcessWidget *bar = edition->process();
        for (QPushButton *button : {bar->functionButton(), bar->areaButton()}) {
            button->click();
            if (!button->isChecked())
                return nullptr;
        }
    }
    if (!edition->isChanged() || !window->sensor().isConnected())
        return nullptr;
    m_prompts->calls.clear();
    return window;
}

void KeptEditsWindowTest::loseLink(MainWindow &window, bool silent)
{
    const int told = m_prompts->calls.size();
    if (silent) {
        QVERIFY(m_rig->emulator.addFaultRule(QStringLiteral(":noreply*always")));
    } else {
        m_rig->emulator.stopListening();
        m_rig->emulator.dropConnections();
    }
    waitUntilToldOffline(window, *m_prompts, told);
}

void KeptEditsWindowTest::failConnect(MainWindow &window)
{
    const int told = m_prompts->calls.size();
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_rig->emulator.serverPort());
    waitUntilToldOffline(window, *m_prompts, told);
}

// The start page offers no save while nothing is edited.
void KeptEditsWindowTest::nothingToSaveAtStart()
{
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::WelcomePage));
    QVERIFY(!window->editionPage()->isChanged());
    QVERIFY(!window->form()->menu_File->isEnabled());
    QVERIFY(!window->form()->action_Save->isEnabled());
    QVERIFY(!window->form()->actionSave_As->isEnabled());
}

void KeptEditsWindowTest::everyWayOutAsksToSave_data()
{
    // Where the link is lost with the edit made, what the link does next
    // from the welcome page, and the way out taken there.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("exit");
    for (const char *then : {"failed connect", "reconnected, lost again"}) {
        for (const char *exit : {"welcome quit", "close button", "new", "open"}) {
            const QByteArray name = QByteArray("area step, ") + then + ", " + exit;
            QTest::newRow(name.constData()) << "area" << then << exit;
        }
    }
    for (const char *exit : {"welcome quit", "close button"}) {
        const QByteArray name = QByteArray("transmit, failed connect, ") + exit;
        QTest::newRow(name.constData()) << "transmit"
                                        << "failed connect" << exit;
    }
}

void KeptEditsWindowTest::everyWayOutAsksToSave()
{
    QFETCH(QString, step);
    QFETCH(QString, then);
    QFETCH(QString, exit);

    const auto window = editedWindow(step);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    const quint16 port = m_rig->emulator.serverPort();
    if (step == QLatin1String("transmit")) {
        // Gone at the transmission's first request.
        m_rig->emulator.stopListening();
        LinkDropSchedule end(m_rig->emulator, "FS00", FaultRule::Drop);
        m_prompts->answers << QMessageBox::Yes;
        window->editionPage()->process()->transmitButton()->click();
        QVERIFY(SensorRig::waitFor(
            [&] {
                return !window->sensor().connection() && !window->connectionPanel().isConnecting();
            },
            TestProgram::ExchangeBoundMs));
        QVERIFY(TestProgram::processQueuedCalls());
        QVERIFY(end.hasDropped());
    } else {
        loseLink(*window, false);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::WelcomePage));

    if (then == QLatin1String("failed connect")) {
        failConnect(*window);
    } else {
        // Back, connected from the welcome page into the monitor, then
        // silent: the window is on the welcome page again.
        QVERIFY(m_rig->emulator.listen(port));
        QVERIFY(connectWindow(*window, port));
        QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
        loseLink(*window, true);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::WelcomePage));
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(edition->isChanged());
    QCOMPARE(edition->generalPage()->userName(), KeptEditName);

    // Asked, and Cancel keeps the window and the edits.
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Cancel;
    QString question;
    if (exit == QLatin1String("welcome quit")) {
        window->welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
        question = QStringLiteral("The application is quitting.");
    } else if (exit == QLatin1String("close button")) {
        QVERIFY(!window->close());
        question = QStringLiteral("The application is quitting.");
    } else if (exit == QLatin1String("new")) {
        // The button's own signal: with templates it opens their menu.
        emit window->welcomePage()->newButtonClicked();
        question = QStringLiteral("The application is initializing settings.");
    } else {
        window->welcomePage()->findChild<QPushButton *>(QStringLiteral("openButton"))->click();
        question = QStringLiteral("The application is opening file.");
    }
    QVERIFY2(!m_prompts->calls.isEmpty(), qPrintable(exit));
    const PromptCall &asked = m_prompts->calls.constFirst();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.informativeText, QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
    // Cancelled: nothing else asked or opened, the edits still kept.
    QCOMPARE(m_prompts->calls.size(), 1);
    QVERIFY(window->isVisible());
    QVERIFY(edition->isChanged());
    QCOMPARE(edition->generalPage()->userName(), KeptEditName);
}

void KeptEditsWindowTest::saveAsOfflineWritesTheEdits_data()
{
    // The step the link is lost at, and the page the window is left on.
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("page");
    QTest::newRow("general step: the configuration kept offline")
        << "general" << int(ModeController::EditionPage);
    QTest::newRow("area step: the welcome page") << "area" << int(ModeController::WelcomePage);
}

void KeptEditsWindowTest::saveAsOfflineWritesTheEdits()
{
    QFETCH(QString, step);
    QFETCH(int, page);

    const auto window = editedWindow(step);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    loseLink(*window, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->form()->stackedMode->currentIndex(), page);
    QVERIFY(!window->sensor().isConnected());

    // The File menu offers Save and Save As.
    Ui::MainWindow *form = window->form();
    QVERIFY(form->menu_File->isEnabled());
    QVERIFY(form->action_Save->isEnabled());
    QVERIFY(form->actionSave_As->isEnabled());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offline.kzp"));
    m_prompts->calls.clear();
    m_prompts->fileNames << path;
    form->actionSave_As->trigger();
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(!edition->isChanged());
    // Nothing kept: the start page's File menu is closed again.
    if (page == ModeController::WelcomePage)
        QVERIFY(!form->action_Save->isEnabled());

    // A new configuration forgets the edit; opening the file brings it back.
    window->welcomeNewTriggered();
    QVERIFY(edition->generalPage()->userName() != KeptEditName);
    m_prompts->calls.clear();
    m_prompts->fileNames << path;
    window->openTriggered();
    QCOMPARE(edition->generalPage()->userName(), KeptEditName);
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
}

// The box of a connect covers the window it belongs to, also while it is
// reconnecting.
void KeptEditsWindowTest::connectingBoxOpensOverTheWindow()
{
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->setGeometry(300, 200, 900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    m_rig->emulator.stopListening();

    // Looked at while the connect loop runs.
    QPointer<OperationProgress> seen;
    QWidget *seenWindow = nullptr;
    QRect seenGeometry;
    QTimer look;
    look.setInterval(5);
    connect(&look, &QTimer::timeout, [&] {
        QList<OperationProgress *> boxes = window->findChildren<OperationProgress *>();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<OperationProgress *>(widget))
                boxes.append(box);
        }
        for (OperationProgress *box : qAsConst(boxes)) {
            if (!box->isVisible() || seen)
                continue;
            seen = box;
            seenWindow = box->window();
            seenGeometry = box->geometry();
        }
    });
    look.start();
    failConnect(*window);
    look.stop();

    QVERIFY(seen);
    QCOMPARE(seenWindow, static_cast<QWidget *>(window.get()));
    QCOMPARE(seenGeometry, window->rect());
}

// Every progress box of the window belongs to it and, shown, covers it as a
// part of it, never as a window the window manager could give the keyboard
// to; one built without an owner covers the main window as well.
void KeptEditsWindowTest::everyProgressBoxIsOwnedByTheWindow()
{
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->setGeometry(300, 200, 900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QList<OperationProgress *> boxes{&window->progressBox(),
                                     window->connectionPanel().progressBox()};
    boxes += window->findChildren<OperationProgress *>();
    for (OperationProgress *box : qAsConst(boxes)) {
        QVERIFY(box->isHidden());
        QVERIFY(box->parentWidget());
        QCOMPARE(box->parentWidget()->window(), static_cast<QWidget *>(window.get()));
    }
    QVERIFY(!window->findChildren<PasswordDialog *>().isEmpty());

    // Shown, each covers the window.
    boxes.append(new OperationProgress);
    std::unique_ptr<OperationProgress> ownerless(boxes.constLast());
    for (OperationProgress *box : qAsConst(boxes)) {
        box->show();
        QVERIFY(!box->isWindow());
        QCOMPARE(box->window(), static_cast<QWidget *>(window.get()));
        QCOMPARE(box->geometry(), window->rect());
        box->hide();
        QVERIFY(box->isHidden());
    }
    QVERIFY(ownerless->isWindow());
}

ZW_TEST_MAIN(KeptEditsWindowTest)
#include "tst_kepteditswindow.moc"
