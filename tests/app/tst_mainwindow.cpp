/*
 * Builds main windows through the fixture and checks what the user and the pages find in them. A
 * test calls makeWindow, or rowWindow where data rows can share one window, and then reads the
 * form and the pages, or emits a page's or panel's signal and looks at what the window made of it.
 * Settings values, the application name and m_pluginsFolder are put in place before the window is
 * built, because construction is what is tested against them. The port list m_ports may also
 * change later, and a rescan then brings it into the window.
 */
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "arrowprocesswidget.h"
#include "detectionlogreportwidget.h"
#include "fileareamanager.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalsettingwidget.h"
#include "mainwindow.h"
#include "scanneremulator.h"
#include "sensingsettingwidget.h"
#include "settingsfile.h"
#include "splashscreen.h"
#include "support_configfiles.h"
#include "support_mainwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "windowsettings.h"

#include <QAction>
#include <QByteArray>
#include <QByteArrayList>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using MainWindowSupport::twoVersionProfile;

// The main window as it is built: the form's objects, menus and tool bars,
// the splash, the title, the profile handed out to the pages, the step
// pages, the connect actions and the serial port rules, the orientation and
// mode links, the pictures, damaged profiles, the product's flavoured name
// and a window opened on screen from any saved geometry.
class MainWindowTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void formHoldsEveryObject();
    void formHoldsEveryObject_data();
    void menusAndToolBarsAfterConstruction();
    void editMenuHoldsTheAreaActions();
    void splashAdvancesByTens();
    void noSplashBuildsTheSame();
    void titleNamesTheProduct();
    void profileHandedOut();
    void stepPagesWaitForFirstUse();
    void connectActionFollowsConnectionKind();
    void serialConnectButtonRule();
    void serialConnectButtonRule_data();
    void ethernetKindRestored();
    void ethernetConnectActionConnects();
    void deviceChangeRescansPortLists();
    void portsListedOnceWhileBuilding();
    void orientationCrossLinks();
    void dispatcherIsChildOfWindow();
    void modeSelectionButtons();
    void everyPictureLoads();
    void startedWindowPicture();
    void damagedProfilesNeverCrash();
    void damagedProfilesNeverCrash_data();
    void flavouredNameUsedEverywhere();
    void absurdGeometryOpensOnScreen_data();
    void absurdGeometryOpensOnScreen();
};

// Gives one row for each object name the window must contain, with the class it must have. The
// names are looked up literally, so renaming an object in the form means changing its row here as
// well.
void MainWindowTest::formHoldsEveryObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const char *actions[] = {"action_Quit",
                             "action_About",
                             "action_Open",
                             "action_Save",
                             "actionSave_As",
                             "action_Print",
                             "actionUndo",
                             "actionRedo",
                             "actionEdition",
                             "actionMonitoring",
                             "actionEnglish",
                             "actionJapanese",
                             "actionManual",
                             "actionInformation",
                             "actionSerial_connection",
                             "actionEthernet_connection",
                             "actionReport",
                             "actionPassword_Change",
                             "actionInitialization",
                             "actionWire_Connection",
                             "actionDeleteZone",
                             "actionDeleteArea",
                             "actionDeleteAllAreas",
                             "actionWireConnection",
                             "actionCopyZone",
                             "actionCopyArea",
                             "actionCutZone",
                             "actionCutArea",
                             "actionPasteZone",
                             "actionPasteArea",
                             "action_New",
                             "actionConnect",
                             "actionDisconnect",
                             "actionAbout_Qt",
                             "actionXML_file_format",
                             "actionChinese"};
    for (const char *name : actions)
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("QAction");
    const char *menus[]
        = {"menu_File",    "menuHelp",    "menuView",  "menuEdition",     "menuDelete",
           "menuCopy",     "menuCut",     "menuPaste", "menuConnections", "menuInterfaces",
           "menuLanguage", "menuOptions", "menuDebug"};
    for (const char *name : menus)
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("QMenu");
    // The class differs from row to row here, so it stands beside the name instead of being fixed
    // in the loop as for actions and menus.
    const QList<QPair<const char *, const char *>> widgets
        = {{"mode", "ModeSelection"},         {"stackedMode", "QStackedWidget"},
           {"welcomPage", "QWidget"},         {"welcome", "WelcomeWindowWidget"},
           {"configurePage", "QWidget"},      {"edition", "SensorEditionWidget"},
           {"monitorPage", "QWidget"},        {"monitor", "SensorMonitorWidget"},
           {"reportPage", "QWidget"},         {"report", "ReportWidget"},
           {"statusBar", "QStatusBar"},       {"menuBar", "QMenuBar"},
           {"managementToolBar", "QToolBar"}, {"connectionToolBar", "QToolBar"},
           {"versionToolBar", "QToolBar"},    {"VersionSelectionWidget", "VersionSelectionWidget"},
           {"treeDock", "QDockWidget"},       {"tableDock", "QDockWidget"}};
    for (const auto &widget : widgets)
        QTest::newRow(widget.first)
            << QString::fromLatin1(widget.first) << QString::fromLatin1(widget.second);
}

void MainWindowTest::formHoldsEveryObject()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // The rows only look objects up: one window serves them all.
    const MainWindow *window = &rowWindow();
    // The mode selector's buttons share two of the page names.
    const QList<QObject *> found = window->findChildren<QObject *>(name);
    // One match of the right class is enough. A name that is not found gives an empty list, for
    // which any_of is false, so the row fails. Since inherits also accepts subclasses, a row
    // asking for QWidget holds for a page of a more special widget class too.
    const bool present = std::any_of(found.cbegin(), found.cend(), [&](const QObject *object) {
        return object->inherits(className.toLatin1().constData());
    });
    QVERIFY2(present, qPrintable(name));
}

// Looks at a window that has just been built, with no mode chosen and no sensor connected. The
// states checked here are the starting point from which other tests switch actions on.
void MainWindowTest::menusAndToolBarsAfterConstruction()
{
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    QStringList bar;
    for (QAction *action : ui->menuBar->actions())
        bar << action->menu()->objectName();
    // The order is part of the check, and menus that are hidden are listed too, since actions
    // returns them regardless of visibility.
    QCOMPARE(bar, (QStringList{"menu_File", "menuEdition", "menuView", "menuConnections",
                               "menuOptions", "menuLanguage", "menuHelp", "menuDebug"}));
    // A QMenu is visible only while it is popped up, so its menuAction is asked whether the entry
    // shows in the bar.
    QVERIFY(!ui->menuView->menuAction()->isVisible());
    QVERIFY(!ui->menuDebug->menuAction()->isVisible());
    QVERIFY(!ui->actionConnect->isVisible());
    QVERIFY(!ui->actionConnect->isEnabled());
    QVERIFY(!ui->actionDisconnect->isVisible());
    QVERIFY(!ui->actionDisconnect->isEnabled());
    QVERIFY(!ui->actionChinese->isVisible());
    QVERIFY(!ui->actionReport->isEnabled());
    QVERIFY(!ui->actionInitialization->isEnabled());
    QVERIFY(!ui->actionPassword_Change->isEnabled());
    // Enabled itself; the welcome page turns its Connections menu off.
    QVERIFY(ui->menuInterfaces->isEnabledTo(ui->menuConnections));
    // The report can be reached by the action and by the button of the mode selector, and both
    // must start switched off.
    QVERIFY(!window->modeSelector()->isReportEnabled());

    QCOMPARE(ui->managementToolBar->actions(),
             (QList<QAction *>{ui->action_New, ui->action_Open, ui->action_Save}));
    // Both connection forms sit in the tool bar from the start. Choosing the kind of connection
    // changes which of the two is visible, not their positions, so the serial form stays at 0 and
    // the Ethernet form at 1.
    const QList<QAction *> connection = ui->connectionToolBar->actions();
    QCOMPARE(connection.size(), 3);
    QCOMPARE(connection.at(0), window->serialFormAction());
    QCOMPARE(connection.at(1), window->ethernetFormAction());
    QVERIFY(connection.at(2)->isSeparator());
    QVERIFY(window->serialFormAction()->isVisible());
    QVERIFY(!window->ethernetFormAction()->isVisible());
    // On an empty tool bar, value gives a null action where at would read out of range, so the
    // comparison fails instead of the program.
    QCOMPARE(ui->versionToolBar->widgetForAction(ui->versionToolBar->actions().value(0)),
             &window->versionSelector());

    // Fixed shortcuts stay, translated ones come from the texts.
    QCOMPARE(ui->action_Quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(ui->actionSave_As->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(ui->actionDeleteAllAreas->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Alt+Shift+D")));
    QCOMPARE(ui->actionJapanese->text(), QStringLiteral("日本語"));
    QCOMPARE(ui->actionChinese->text(), QStringLiteral("中文(简体)"));
    QVERIFY(ui->actionSerial_connection->isChecked());

    // Status bar: the four permanent labels and the hidden warning.
    QCOMPARE(window->sensorInfoLabel().parentWidget(), ui->statusBar);
    QVERIFY(window->loadingLabel().isHidden());
    QVERIFY(window->recordingLabel().isHidden());
    QVERIFY(window->incompleteConfigurationLabel().isHidden());
    QCOMPARE(window->incompleteConfigurationLabel().text(),
             QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device."));
    QCOMPARE(window->sensorInfoLabel().text(),
             QStringLiteral("Product name: --, Firmware version: --, Serial number: --"));
    QCOMPARE(window->connectionIconLabel().toolTip(), QStringLiteral("Sensor disconnected"));
    QVERIFY(!m_desktop.overlays.isEmpty());
    // Construction may set the overlay more than once, and the state it ends with is what counts.
    // The check above for an empty list has to come first because last needs an entry.
    QCOMPARE(m_desktop.overlays.last(), false);
}

// The menu must hold the very QAction objects of the edition page, which is why pointers are
// compared. Being the same objects, they share one text, one enabled state and one set of
// connections wherever they are shown.
void MainWindowTest::editMenuHoldsTheAreaActions()
{
    const auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    const QList<QAction *> entries = window->form()->menuEdition->actions();
    // QCOMPARE leaves the test on a mismatch, so the loop below indexes the list only when it has
    // nine entries.
    QCOMPARE(entries.size(), 9);
    // The position in this list is the position in the menu, and -1 stands for a separator. The
    // list holds int rather than the enumeration so that it can carry that mark; the other values
    // are cast back before areaAction is asked.
    const QList<int> keys = {AreaActionMenu::UndoAction,
                             AreaActionMenu::RedoAction,
                             -1,
                             AreaActionMenu::CopyAction,
                             AreaActionMenu::CutAction,
                             AreaActionMenu::PasteAction,
                             -1,
                             AreaActionMenu::DeleteAction,
                             AreaActionMenu::DeleteAllAction};
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) < 0)
            QVERIFY(entries.at(i)->isSeparator());
        else
            QCOMPARE(entries.at(i),
                     edition->areaAction(static_cast<AreaActionMenu::AreaAction>(keys.at(i))));
    }
    QVERIFY(edition->process()->readButton()->isEnabled());
}

// Progress is reported from inside the window's construction, so the spy is attached to the splash
// before makeWindow runs.
void MainWindowTest::splashAdvancesByTens()
{
    SplashScreen splash;
    QSignalSpy progress(&splash, &SplashScreen::progressChanged);
    const auto window = makeWindow(&splash);
    QList<int> values;
    for (const QList<QVariant> &call : progress)
        values << call.at(0).toInt();
    // The whole sequence is compared, so a step left out, reported twice or out of order fails. A
    // new stage of construction that reports progress has to keep to these eleven values or change
    // them here.
    QCOMPARE(values, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// The splash is optional: with a null pointer nothing reports progress, yet the title must be
// complete and both machines must exist.
void MainWindowTest::noSplashBuildsTheSame()
{
    const auto window = makeWindow(nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)"));
    QVERIFY(window->collectionMachine());
    QVERIFY(window->disconnectionMachine());
}

// Uses two windows in turn, one with the fixture's profiles and one with an empty profile folder.
// The inner block destroys the first window before the second is built.
void MainWindowTest::titleNamesTheProduct()
{
    {
        const auto window = makeWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)"));
        QCOMPARE(window->document()->title(), window->windowTitle());
        window->setTitleTemplate(WelcomeWindowWidget::Qxr20pProject);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-20P)"));
        // This call must change nothing: the template still reads QXR-20P from the call before and
        // does not fall back to the QXR-50EC of the start.
        window->setTitleTemplate(7);
        QCOMPARE(window->document()->titleTemplate(),
                 QStringLiteral("Zonewright 1.0.0 -* (QXR-20P)"));
    }
    // The folder has to be changed before the next makeWindow. Without a profile the title says
    // NOT SET, the version type is -1, the edition page has no descriptors and the table has no
    // region parameters.
    m_pluginsFolder = m_emptyPlugins.path();
    const auto bare = makeWindow();
    QCOMPARE(bare->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (NOT SET)"));
    QCOMPARE(bare->versionSelector().versionType(), -1);
    QVERIFY(!bare->editionPage()->settingsDescriptors());
    QVERIFY(bare->editionPage()->areaTableModel()->regionParametersModel().isEmpty());
}

// Follows the profile from the window to the places that need it: the sensor's information, the
// welcome page, the tables of the edition and report pages and the limits of the monitor page.
void MainWindowTest::profileHandedOut()
{
    const auto window = makeWindow();
    QCOMPARE(window->sensor().information()->productName(), QStringLiteral("QXR-50EC"));
    // The welcome page shows the default model's pictures and the version
    // model of the tool-bar selector.
    const auto *logo = window->welcomePage()->findChild<QLabel *>(QStringLiteral("logo"));
    // The pointer is tested first, so a label that is not found fails the check instead of being
    // dereferenced.
    QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());
    const auto *welcomeVersions
        = window->welcomePage()->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"));
    QVERIFY(welcomeVersions);
    // The welcome page has a selector of its own, which must stand on the same version as the one
    // in the tool bar.
    QCOMPARE(welcomeVersions->versionType(), window->versionSelector().versionType());
    QVERIFY(!window->editionPage()->areaTableModel()->regionParametersModel().isEmpty());
    QVERIFY(!window->reportPage()->areaReport()->areaModel()->regionParametersModel().isEmpty());
    QCOMPARE(window->monitorPage()->errDistThreshold(), 777);
    QCOMPARE(window->monitorPage()->errDistLimit(), 0x1FL);
    // Addresses are compared: both pages must work on the window's one sensor object, not on one
    // of their own.
    QCOMPARE(window->editionPage()->sensor(), &window->sensor());
    QCOMPARE(window->monitorPage()->sensor(), &window->sensor());
}

// Checks that a step page is created when its step is first shown and not along with the window.
// Code that runs at start must therefore not count on these pages being there.
void MainWindowTest::stepPagesWaitForFirstUse()
{
    using Page = SensorEditionWidget::StepPage;
    const auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    const QList<Page> steps{SensorEditionWidget::GeneralPage, SensorEditionWidget::FunctionPage,
                            SensorEditionWidget::ConfirmPage, SensorEditionWidget::TransmitPage};
    for (Page page : steps)
        QVERIFY(!edition->isStepPageBuilt(page));

    // Shown, the edition page builds the page of its step only, and that
    // page has what the window handed out before.
    window->show();
    // A widget counts as visible only when its parents are shown too, so the visibility checks
    // below depend on the window having been shown first.
    window->onEditionActionTriggered();
    QVERIFY(edition->isVisible());
    // The edition opens on the general step, so that page is built now, while the function page
    // still waits for its button.
    QVERIFY(edition->isStepPageBuilt(SensorEditionWidget::GeneralPage));
    QVERIFY(!edition->isStepPageBuilt(SensorEditionWidget::FunctionPage));
    QVERIFY(edition->generalPage()->isVisible());

    // This click is the first use of the function step: the page that was not built a moment ago
    // must now exist and be shown.
    edition->process()->functionButton()->click();
    QVERIFY(edition->functionPage()->isVisible());
}

// Runs with the serial connection the window starts with, and checks that starting to connect
// makes Disconnect available, even though the connection has not been made.
void MainWindowTest::connectActionFollowsConnectionKind()
{
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    // Nothing answers: the connect attempts fail at once and end quietly.
    window->connectionPanel().setRetryPauses(1, 1);
    QVERIFY(!ui->actionDisconnect->isEnabled());
    // Hidden actions cannot be enabled; a host that shows them gets the rules.
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    // Switched off by hand first, so that finding it enabled after the trigger can only be the
    // work of the connect action.
    ui->actionDisconnect->setEnabled(false);
    ui->actionConnect->setEnabled(true);
    ui->actionConnect->trigger();
    QVERIFY(ui->actionDisconnect->isEnabled());
}

// In these rows, value is what the serial form's signal carries and enabled is the state the
// Connect action must end in. With a port, false and true both lead to enabled, because no sensor
// is connected; without one, the result equals the value sent.
void MainWindowTest::serialConnectButtonRule_data()
{
    QTest::addColumn<bool>("havePort");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("enabled");
    // With a port chosen the connection state decides; without one the form's value.
    QTest::newRow("port, form off") << true << false << true;
    QTest::newRow("port, form on") << true << true << true;
    QTest::newRow("no port, form off") << false << false << false;
    QTest::newRow("no port, form on") << false << true << true;
}

// Emits the form's signals by hand, so it tests the rule the window applies to them and not when
// the form sends them.
void MainWindowTest::serialConnectButtonRule()
{
    QFETCH(bool, havePort);
    QFETCH(bool, value);
    QFETCH(bool, enabled);
    if (!havePort)
        m_ports.clear();
    // Each row lists the ports again and sets every action it looks at, so
    // the rows share one window.
    MainWindow *window = &rowWindow();
    Ui::MainWindow *ui = window->form();
    // Makes the form take over the list as it is for this row. The window is shared, so it would
    // otherwise still hold the ports of an earlier row.
    window->serialConnectionForm().rescanPressed();
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    // Begins with the opposite of the expected state, so a signal that has no effect fails the
    // row. For "no port, form off" the action is switched on here and the signal must switch it
    // off.
    ui->actionConnect->setEnabled(!enabled);
    emit window->serialConnectionForm().connectButtonEnabled(value);
    QCOMPARE(ui->actionConnect->isEnabled(), enabled);
    ui->actionDisconnect->setEnabled(true);
    // The form says true, but no sensor is connected, so the window must switch Disconnect off all
    // the same.
    emit window->serialConnectionForm().disconnectButtonEnabled(true);
    QVERIFY(!ui->actionDisconnect->isEnabled());

    // The Ethernet form's signals leave the actions alone while serial is chosen.
    ui->actionConnect->setEnabled(true);
    ui->actionDisconnect->setEnabled(true);
    // Both signals carry false while both actions are on, so obeying either of them would show in
    // the checks below.
    emit window->ethernetConnectionForm().connectButtonEnabled(false);
    emit window->ethernetConnectionForm().disconnectButtonEnabled(false);
    QVERIFY(ui->actionConnect->isEnabled());
    QVERIFY(ui->actionDisconnect->isEnabled());
}

// Starts with Ethernet as the stored kind of connection, checks that the serial form's signals no
// longer count, and then switches back to serial in the same window.
void MainWindowTest::ethernetKindRestored()
{
    // The stored kind is taken up during construction, so it must be written before makeWindow.
    QVERIFY(writeSettingsValue(QStringLiteral("SerialConnectionDefault"), false));
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    QCOMPARE(window->connectionKind(), QStringLiteral("ether"));
    QVERIFY(!window->serialFormAction()->isVisible());
    QVERIFY(window->ethernetFormAction()->isVisible());
    // QPixmap cannot be compared by content, so both pictures are turned into a QImage first.
    QCOMPARE(window->connectionIconLabel().pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/icons/etherdisconnected")).toImage());

    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    // Only the Ethernet form's reports count now.
    emit window->ethernetConnectionForm().connectButtonEnabled(true);
    QVERIFY(ui->actionConnect->isEnabled());
    // The same value, false, is sent twice: from the serial form it must leave Connect on, and
    // from the Ethernet form just below it must switch Connect off.
    emit window->serialConnectionForm().connectButtonEnabled(false);
    QVERIFY(ui->actionConnect->isEnabled());
    emit window->ethernetConnectionForm().connectButtonEnabled(false);
    QVERIFY(!ui->actionConnect->isEnabled());
    ui->actionDisconnect->setEnabled(true);
    // As with the serial form, the missing connection outweighs the true sent here, and Disconnect
    // goes off.
    emit window->ethernetConnectionForm().disconnectButtonEnabled(true);
    QVERIFY(!ui->actionDisconnect->isEnabled());

    // Back to serial: the serial form shows again.
    ui->actionSerial_connection->setChecked(true);
    // The action was checked by setChecked and not clicked, so the change of kind has to hang on
    // its toggled state. Code that only reacted to a click would still report ether here.
    QCOMPARE(window->connectionKind(), QStringLiteral("usb"));
    QVERIFY(window->serialFormAction()->isVisible());
    QVERIFY(!window->ethernetFormAction()->isVisible());
}

// Makes a real connection over loopback to an emulated scanner, from the trigger of the action to
// the accepted client.
void MainWindowTest::ethernetConnectActionConnects()
{
    ScannerEmulator emulator;
    // With port 0 the system picks a free port, and serverPort tells which one. A fixed number
    // could already be taken by another program or a parallel run.
    QVERIFY(emulator.listen(0));
    QVERIFY(writeSettingsValue(QStringLiteral("SerialConnectionDefault"), false));
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    window->connectionPanel().setEthernetAddress(QStringLiteral("127.0.0.1"));
    window->connectionPanel().setEthernetPort(emulator.serverPort());
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    // Attached before the trigger, so that a signal sent from within it is not missed.
    QSignalSpy ready(&window->connectionPanel(), &ConnectionWidget::connexionReady);
    ui->actionConnect->trigger();
    QTRY_COMPARE(ready.size(), 1);
    // The two ends learn of the link at different times: the panel can be ready before the
    // emulator has taken the client in. Both are therefore waited for, with the event loop running
    // meanwhile.
    QTRY_COMPARE(emulator.clientCount(), 1);
    QVERIFY(ui->actionDisconnect->isEnabled());
}

// Checks that one report from the device watcher renews the port lists of both the connection form
// and the welcome page.
void MainWindowTest::deviceChangeRescansPortLists()
{
    const auto window = makeWindow();
    QCOMPARE(window->serialConnectionForm().devices(), (QStringList{"ttyUSB0 [QXR]"}));
    QCOMPARE(window->welcomePage()->serialDevices(), (QStringList{"ttyUSB0 [QXR]"}));
    // Adding the port changes only what a listing returns; the lists in the window stay as they
    // are until the watcher reports. The new port's description must come out as the short tag, so
    // ttyUSB1 is listed as "ttyUSB1 [QXR]".
    m_ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("KTR Series scanner")});
    m_watcher.simulateChange();
    QCOMPARE(window->welcomePage()->serialDevices(),
             (QStringList{"ttyUSB0 [QXR]", "ttyUSB1 [QXR]"}));
    QCOMPARE(window->serialConnectionForm().devices().size(), 2);
}

// The connection panel and the welcome page fill their port lists from one
// listing while the window is built; later rescans list the system again.
void MainWindowTest::portsListedOnceWhileBuilding()
{
    // Set to 0 right before the window is built, so that the count below covers the listing done
    // by this construction and nothing from earlier.
    m_portListings = 0;
    const auto window = makeWindow();
    QCOMPARE(m_portListings, 1);
    QCOMPARE(window->serialConnectionForm().devices(), (QStringList{"ttyUSB0 [QXR]"}));
    QCOMPARE(window->welcomePage()->serialDevices(), (QStringList{"ttyUSB0 [QXR]"}));
    m_ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("KTR Series scanner")});
    window->welcomePage()->rescanPressed();
    // The count must go up with the rescan, from 1 to 2. A rescan served from the listing kept at
    // construction would leave it at 1 and miss ttyUSB1.
    QCOMPARE(m_portListings, 2);
    QCOMPARE(window->welcomePage()->serialDevices(),
             (QStringList{"ttyUSB0 [QXR]", "ttyUSB1 [QXR]"}));
    window->connectionPanel().rescanPressed();
    // The panel's rescan lists the ports again instead of using what the welcome page just got, so
    // 2 becomes 3.
    QCOMPARE(m_portListings, 3);
    QCOMPARE(window->serialConnectionForm().devices().size(), 2);
}

// The pages do not have to know each other, because the window passes the orientation on. The
// signals are emitted directly, so these links are tested without the controls that normally set
// them off.
void MainWindowTest::orientationCrossLinks()
{
    const auto window = makeWindow();
    emit window->editionPage()->sensorRotationChanged(30.0);
    QCOMPARE(window->monitorPage()->sensorRotation(), 30.0);
    QCOMPARE(window->reportPage()->areaReport()->plot()->sensorRotation(), 30.0);
    // The log's model keeps the angle as an offset, and the 30.0 must arrive there with the same
    // sign and unit.
    QCOMPARE(window->reportPage()->detectionLogPage()->areaModel()->rotationOffset(), 30.0);
    // Sent from the monitor page this time: the flip must reach the edition page, the opposite way
    // to the rotation above, and the report's plot as well.
    emit window->monitorPage()->sensorFlipped(true);
    QVERIFY(window->editionPage()->isSensorFlipped());
    QVERIFY(window->reportPage()->areaReport()->plot()->isSensorFlipped());
}

// Checks who owns the dispatcher and the collection machine: both must end with the window, so
// nobody else may delete them or use them afterwards.
void MainWindowTest::dispatcherIsChildOfWindow()
{
    auto window = makeWindow();
    // A QPointer becomes null when its object is destroyed, so the checks after the reset can see
    // it. A plain pointer would keep its old value and tell nothing.
    QPointer<FileAreaManager> dispatcher = window->fileDispatcher();
    QVERIFY(dispatcher);
    QCOMPARE(dispatcher->parent(), window.get());
    QVERIFY(dispatcher->isHidden());
    QVERIFY(window->connectionPanel().isHidden());
    QPointer<SettingsCollectionMachine> collection = window->collectionMachine();
    // The window is destroyed here, in the middle of the test, which is why it is held in a
    // variable that is not const.
    window.reset();
    QVERIFY(!dispatcher);
    QVERIFY(!collection);
}

// Tests the selector by itself, without a window, so the signals counted come from its buttons
// alone.
void MainWindowTest::modeSelectionButtons()
{
    ModeSelection selector;
    QSignalSpy edition(&selector, &ModeSelection::editionToggled);
    QSignalSpy monitor(&selector, &ModeSelection::monitorToggled);
    QVERIFY(!selector.isReportEnabled());
    QVERIFY(!selector.isConfigurationChecked() && !selector.isMonitorChecked());

    // The second argument tells whether the signal is held back. With false, monitorToggled comes
    // once; with true, in the next call, the button changes but editionToggled stays at 0. This
    // lets a caller bring the buttons in line with a mode without starting a change of mode.
    selector.setMonitorChecked(true, false);
    QCOMPARE(monitor.size(), 1);
    selector.setConfigurationChecked(true, true);
    QVERIFY(selector.isConfigurationChecked());
    // The buttons exclude each other, so checking configuration has released monitor without a
    // call for it.
    QVERIFY(!selector.isMonitorChecked());
    QCOMPARE(edition.size(), 0);
    // Unchecking the checked button of the exclusive group has no effect.
    selector.setConfigurationChecked(false, false);
    QVERIFY(selector.isConfigurationChecked());
    selector.setReportEnabled(true);
    QVERIFY(selector.isReportEnabled());
    QCOMPARE(selector.findChild<QPushButton *>(QStringLiteral("report"))->text(),
             QStringLiteral("Report"));
}

// Resource paths are looked up at run time, so a wrong one does not stop the build but gives a
// null picture. This test loads the icons, pictures and animations to find such a path.
void MainWindowTest::everyPictureLoads()
{
    const auto window = makeWindow();
    // Actions without a picture are skipped. An icon made from a file name is not null even when
    // the file cannot be loaded, so a pixmap has to be drawn from it to find out. The name filter
    // leaves out actions that widgets make for themselves under other names or none.
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().startsWith(QLatin1String("action")) && !action->icon().isNull())
            QVERIFY2(!action->icon().pixmap(16, 16).isNull(), qPrintable(action->objectName()));
    }
    const char *pictures[] = {":/icons/lock",           ":/icons/exit",
                              ":/icons/usbconnected",   ":/icons/usbdisconnected",
                              ":/icons/etherconnected", ":/icons/etherdisconnected",
                              ":/icons/desktop",        ":/icons/storage",
                              ":/sensors/tlm_50p",      ":/icons/connectSenosor"};
    for (const char *name : pictures)
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
    for (const char *name : {":/animated/loading_small", ":/animated/recording",
                             ":/OperationProgress/sending", ":/OperationProgress/receiving"}) {
        QMovie movie(QString::fromLatin1(name));
        QVERIFY2(movie.isValid(), name);
        // Every frame decodes whole.
        QImageReader reader(QString::fromLatin1(name));
        // A still picture has one frame, and a format that cannot count its frames reports 0;
        // neither would do as an animation.
        QVERIFY2(reader.imageCount() > 1, name);
        int frames = 0;
        // A null image comes both at the end and at a frame that cannot be decoded, so the loop
        // alone cannot tell them apart. The comparison below does: if the third of eight frames is
        // broken, 2 stands against 8.
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            ++frames;
        QCOMPARE(frames, reader.imageCount());
    }
    QVERIFY(!window->connectionIconLabel().pixmap(Qt::ReturnByValue).isNull());
    // Both labels are hidden at the start but already hold their animations, so showing them needs
    // no loading.
    QVERIFY(window->loadingLabel().movie()->isValid());
    QVERIFY(window->recordingLabel().movie()->isValid());
}

// Draws the shown window into an image, checks that the connection picture really appears in it,
// and keeps the image.
void MainWindowTest::startedWindowPicture()
{
    const auto window = makeWindow();
    window->resize(900, 600);
    window->show();
    // Waits until the window is on screen, so that the sizes and positions read below are those of
    // its final layout.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage picture = window->grab().toImage();
    // The image is measured in device pixels and the window in logical ones: at a ratio of 2, a
    // window of 900 by 600 gives an image of 1800 by 1200.
    QCOMPARE(picture.size(), window->size() * picture.devicePixelRatio());
    // The status bar shows the connection picture: not one flat colour.
    const QRect icon
        = window->connectionIconLabel().geometry().translated(window->form()->statusBar->pos());
    // The label's geometry counts from the status bar, so the bar's own position was added to get
    // the place in the window's image.
    const QImage part = picture.copy(icon);
    QSet<QRgb> colours;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            colours.insert(part.pixel(x, y));
    // The set holds each colour once. A flat background gives 1 and a single plain shape on it 2,
    // so more than that is asked for as a sign of a real picture.
    QVERIFY(colours.size() > 2);
    // The image is left beside the test program, where it can be looked at after the run. A folder
    // that cannot be written to fails the test.
    QVERIFY(picture.save(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/main_window_started.png")));
}

// Each row holds the profile files to write, the title to expect and the version type, where -1
// means that no version was found. The damaged objects are copies of one good profile with a
// single thing changed, so a failing row points to that change.
void MainWindowTest::damagedProfilesNeverCrash_data()
{
    QTest::addColumn<QByteArrayList>("profiles");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("versionType");
    const QByteArray good = twoVersionProfile();
    QJsonObject noSettings = QJsonDocument::fromJson(good).object();
    noSettings.remove(QStringLiteral("settings"));
    QJsonObject unsupported = QJsonDocument::fromJson(good).object();
    unsupported.insert(QStringLiteral("supported"), false);
    QJsonObject settingsNotObject = QJsonDocument::fromJson(good).object();
    settingsNotObject.insert(QStringLiteral("settings"), QJsonArray{1, 2});
    QJsonObject noVersions = QJsonDocument::fromJson(good).object();
    noVersions.insert(QStringLiteral("settings"), QJsonObject{{"widget_type", "combobox"}});
    // The product name does not depend on the settings: with these missing, of the wrong kind or
    // without versions, the title still says QXR-50EC while the version type is -1. An absent,
    // unsupported or unreadable profile leaves NOT SET.
    const QString named = QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)");
    const QString unnamed = QStringLiteral("Zonewright 1.0.0 -* (NOT SET)");
    QTest::newRow("none") << QByteArrayList{} << unnamed << -1;
    // The same profile found twice must work like a single one: the name is set and the version
    // type is 0.
    QTest::newRow("twice") << QByteArrayList{good, good} << named << 0;
    QTest::newRow("unsupported") << QByteArrayList{QJsonDocument(unsupported).toJson()} << unnamed
                                 << -1;
    QTest::newRow("no settings") << QByteArrayList{QJsonDocument(noSettings).toJson()} << named
                                 << -1;
    QTest::newRow("settings not an object")
        << QByteArrayList{QJsonDocument(settingsNotObject).toJson()} << named << -1;
    QTest::newRow("no versions") << QByteArrayList{QJsonDocument(noVersions).toJson()} << named
                                 << -1;
    // The text breaks off in the middle. It is written through writeSealedFile like the others, so
    // it is the reading of the JSON that has to cope with it.
    QTest::newRow("not JSON") << QByteArrayList{QByteArray("{\"product\": ")} << unnamed << -1;
}

void MainWindowTest::damagedProfilesNeverCrash()
{
    QFETCH(QByteArrayList, profiles);
    QFETCH(QString, title);
    QFETCH(int, versionType);
    QTemporaryDir folder;
    // The number in the name keeps equal profiles apart: two of them become profile0.set and
    // profile1.set instead of one overwriting the other. An empty list leaves the folder empty.
    for (int i = 0; i < profiles.size(); ++i)
        writeSealedFile(folder.path(), QStringLiteral("profile%1.set").arg(i), profiles.at(i));
    // Must come before makeWindow, which builds the window with the profiles of this folder. The
    // folder object lives to the end of the test, so the files are there as long as the window.
    m_pluginsFolder = folder.path();
    const auto window = makeWindow();
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->versionSelector().versionType(), versionType);
    // Descriptors must be there exactly when a version was found: 0 asks for them, -1 for none.
    QCOMPARE(bool(window->editionPage()->settingsDescriptors()), versionType >= 0);
}

// Runs the window under a longer application name and looks for that name in the desktop
// registration, the title and the paths of the settings.
void MainWindowTest::flavouredNameUsedEverywhere()
{
    const QString plain = QCoreApplication::applicationName();
    // The name belongs to the whole process and the settings paths are derived from it, so it is
    // changed before the window is built and put back on the last line.
    QCoreApplication::setApplicationName(plain + QStringLiteral(" For Tests"));
    {
        const auto window = makeWindow();
        QCOMPARE(m_desktop.registrations.value(0).applicationName,
                 QStringLiteral("Zonewright For Tests"));
        QVERIFY(window->windowTitle().startsWith(QLatin1String("Zonewright For Tests 1.0.0")));
        QVERIFY(settingsFilePath().contains(QLatin1String("Zonewright For Tests")));
        QVERIFY(QSettings().fileName().contains(QLatin1String("Zonewright For Tests")));
    }
    // Checked after the block, when the window is gone, so whatever it writes up to its end is
    // counted.
    QVERIFY(QFile::exists(settingsFilePath()));
    // The path follows the application name, so the file is removed while the longer name is still
    // set. After the next line the same call would name another file.
    QFile::remove(settingsFilePath());
    QCoreApplication::setApplicationName(plain);
}

// The rows put the position, the size and both of them out of range, because the two are handled
// differently. With ownGeometry false the stored 400 by 300 must survive; with true nothing of the
// stored rectangle may.
void MainWindowTest::absurdGeometryOpensOnScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("ownGeometry");
    // A stored size that fits is kept and moved onto a screen; one that does
    // not gives way to the window's own geometry.
    QTest::newRow("far off to the lower right") << QRect(100000, 100000, 400, 300) << false;
    QTest::newRow("far off to the upper left") << QRect(-90000, -70000, 400, 300) << false;
    QTest::newRow("larger than every screen") << QRect(0, 0, 60000, 40000) << true;
    QTest::newRow("far off and too large") << QRect(-90000, 70000, 9000, 9000) << true;
}

// Builds two windows: the first shows which geometry the window takes without a stored one, the
// second starts from the row's rectangle.
void MainWindowTest::absurdGeometryOpensOnScreen()
{
    QFETCH(QRect, stored);
    QFETCH(bool, ownGeometry);
    QRect defaultGeometry;
    {
        const auto window = makeWindow();
        defaultGeometry = window->geometry();
    }
    // Drops what the first window may have stored, so that the second finds no geometry other than
    // the one written below.
    QFile::remove(settingsFilePath());
    QByteArray bytes;
    {
        // The stored bytes are in Qt's own format, so a plain widget is given the rectangle and
        // asked for them. It is not shown, so no window system moves or shrinks it first.
        QWidget widget;
        widget.setGeometry(stored);
        bytes = widget.saveGeometry();
    }
    QVERIFY(writeSettingsValue(SettingsKeys::mainWindowGeometry(), bytes));
    const auto window = makeWindow();
    // Holds for all rows, whichever geometry the window ended up with.
    QVERIFY(fitsAvailableScreens(window->geometry()));
    // Where the stored size fits, the position is left out of the comparison: the stored one lies
    // off the screens and had to change.
    if (ownGeometry)
        QCOMPARE(window->geometry(), defaultGeometry);
    else
        QCOMPARE(window->size(), stored.size());
    // A size too large for the screens must not be answered by maximizing the window.
    QVERIFY(!window->isMaximized());
}

ZW_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
