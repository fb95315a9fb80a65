// A read from the scanner into the editor that does not finish changes
// nothing the editor holds, through the main window against the emulated
// scanner over loopback TCP: the link is closed or falls silent at every
// stage of the read, the scanner's replies are refused by the reply checker,
// or the read is cancelled. The editor keeps its settings, areas, step bar,
// edits and file; the box that tells the link's end says so; Quit asks only
// where there were edits and writes them, never a blank configuration; and
// after a reconnect a transmission writes what the editor held.
#include "applicationidentity.h"
#include "areaobject.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "linkdropschedule.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "passworddialog.h"
#include "projectfilecommands.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "settingscollectionmachine.h"
#include "settingsfile.h"
#include "support_connectionwindow.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString KeptSentence = QStringLiteral("The configuration from before the read was kept.");
// The way back to it, which transmitAfterACutReadWritesTheEditor walks.
const QString WayBackSentence = QStringLiteral(
    "To return to it, connect again, choose Configuration and answer No when asked "
    "whether to read settings from sensor.");
// The box's last lines, after the advice: nothing is to be done after the
// way back.
const QString KeptWayBack = QLatin1Char('\n') + KeptSentence + QLatin1Char('\n') + WayBackSentence;
const QString OpenedBeforeRead = QStringLiteral("Opened before the read");
const QString EditBeforeRead = QStringLiteral("Edited before the read");
const QString SaveChangesQuestion = QStringLiteral("Do you want to save your changes?");

// What the editor holds and shows: the values a read replaces, its areas,
// its step bar, its changed state and the window's file.
struct HeldEditor
{
    QString userName;
    QString productId;
    int slaveAddress = 0;
    int minimumDetectionWidth = 0;
    int activeAreas = 0;
    QStringList areas;
    QList<bool> steps;
    bool changed = false;
    QString file;

    bool operator==(const HeldEditor &other) const
    {
        return userName == other.userName && productId == other.productId
               && slaveAddress == other.slaveAddress
               && minimumDetectionWidth == other.minimumDetectionWidth
               && activeAreas == other.activeAreas && areas == other.areas && steps == other.steps
               && changed == other.changed && file == other.file;
    }

    QString describe() const
    {
        QStringList contents;
        for (const QString &area : areas)
            contents << QString::number(qHash(area), 16);
        QStringList bar;
        for (const bool enabled : steps)
            bar << (enabled ? "on" : "off");
        return QStringLiteral("user %1, product %2, address %3, width %4, active %5, areas [%6], "
                              "steps [%7], changed %8, file %9")
            .arg(userName, productId)
            .arg(slaveAddress)
            .arg(minimumDetectionWidth)
            .arg(activeAreas)
            .arg(contents.join(' '), bar.join(' '))
            .arg(changed)
            .arg(file);
    }
};

HeldEditor heldEditor(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    HeldEditor state;
    GeneralSettingWidget *general = edition->generalPage();
    state.userName = general->userName();
    state.productId = general->productId();
    state.slaveAddress = general->slaveAddress();
    SafetyData::SafetySensorSettings *held = edition->heldSettings();
    if (SensingSetting *sensing = held ? held->sensingSetting() : nullptr) {
        state.minimumDetectionWidth = sensing->minimumDetectionWidth();
        state.activeAreas = sensing->activeAreas();
    }
    for (const QSharedPointer<AreaObject> &area : edition->localAreas())
        state.areas << (area ? area->content() : QString());
    ArrowProcessWidget *bar = edition->process();
    for (const QPushButton *button :
         {bar->generalButton(), bar->functionButton(), bar->areaButton(), bar->detailedButton(),
          bar->confirmButton(), bar->transmitButton()})
        state.steps << button->isEnabled() << button->isChecked();
    state.changed = edition->isChanged();
    state.file = window.projectFiles()->currentProjectFile();
    return state;
}

} // namespace

class CutReadWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readFromSensorCutKeepsTheEditor_data();
    void readFromSensorCutKeepsTheEditor();
    void enteringConfigurationCutKeepsTheEditor_data();
    void enteringConfigurationCutKeepsTheEditor();
    void transmitAfterACutReadWritesTheEditor();
    void serialCablePulledDuringARead();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Connected and logged in to the configuration (no read at the switch),
    // the editor holding what `holding` names: "opened" (a project saved
    // from the scanner's configuration, opened again), "opened, edited"
    // (the same with an edit), "kept edits" (an edit kept through a lost
    // link and a new connect) or "nothing opened".
    std::unique_ptr<MainWindow> holdingWindow(const QString &holding);
    // The same, left on the monitor page of a new connect.
    std::unique_ptr<MainWindow> monitoringWindow(const QString &holding);
    void makeEdit(MainWindow &window);
    void loseLink(MainWindow &window);
    // Arms the cut of `stage` for the read that starts next.
    void armCut(MainWindow &window, const QString &stage);
    // Quit: asked only where there were edits; Yes writes them into the
    // window's file, or into a file named when it has none. Reopened, the
    // written file holds what the editor held.
    void quitKeepsTheEdits(MainWindow &window, const HeldEditor &held);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SensorRig> m_rig;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LinkDropSchedule> m_drop;
    QMetaObject::Connection m_checksCut;
};

void CutReadWindowTest::initTestCase()
{
    qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode");
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void CutReadWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_rig = std::make_unique<SensorRig>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(m_rig->emulator.listen(0));
}

void CutReadWindowTest::cleanup()
{
    QObject::disconnect(m_checksCut);
    m_drop.reset();
    m_rig.reset();
    m_prompts.reset();
    m_folder.reset();
}

std::unique_ptr<MainWindow> CutReadWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    return window;
}

void CutReadWindowTest::makeEdit(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    edition->generalPage()->setUserName(EditBeforeRead);
    edition->generalPage()->setChangeState(true);
}

void CutReadWindowTest::loseLink(MainWindow &window)
{
    const int told = m_prompts->calls.size();
    m_rig->emulator.stopListening();
    m_rig->emulator.dropConnections();
    waitUntilToldOffline(window, *m_prompts, told);
}

std::unique_ptr<MainWindow> CutReadWindowTest::holdingWindow(const QString &holding)
{
    auto window = makeWindow();
    const quint16 port = m_rig->emulator.serverPort();
    if (!connectWindow(*window, port))
        return nullptr;
    logInBySelector(*window, *m_prompts);
    if (QTest::currentTestFailed())
        return nullptr;
    SensorEditionWidget *edition = window->editionPage();
    if (holding.startsWith(QLatin1String("opened")) || holding.startsWith(QLatin1String("read"))) {
        // The scanner's configuration read; for a project named and saved,
        // then opened.
        QSignalSpy read(window->collectionMachine(), &QStateMachine::finished);
        if (edition->isChanged())
            m_prompts->answers << QMessageBox::No;
        edition->process()->readButton()->click();
        if (!SensorRig::waitFor([&read] { return read.count() == 1; },
                                TestProgram::ExchangeBoundMs))
            return nullptr;
        if (holding.startsWith(QLatin1String("opened"))) {
            edition->generalPage()->setUserName(OpenedBeforeRead);
            edition->generalPage()->setChangeState(true);
            const QString path = m_folder->filePath(QStringLiteral("opened.kzp"));
            m_prompts->fileNames << path;
            window->saveAsTriggered();
            m_prompts->fileNames << path;
            window->openTriggered();
            if (window->projectFiles()->currentProjectFile() != path || edition->isChanged())
                return nullptr;
        }
        if (holding.endsWith(QLatin1String("edited")))
            makeEdit(*window);
    } else if (holding == QLatin1String("kept edits")) {
        makeEdit(*window);
        loseLink(*window);
        if (QTest::currentTestFailed() || !m_rig->emulator.listen(port))
            return nullptr;
        if (!connectWindow(*window, port))
            return nullptr;
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed() || edition->generalPage()->userName() != EditBeforeRead)
            return nullptr;
    }
    if (!window->sensor().isSettingMode(0))
        return nullptr;
    m_prompts->calls.clear();
    return window;
}

std::unique_ptr<MainWindow> CutReadWindowTest::monitoringWindow(const QString &holding)
{
    auto window = holdingWindow(holding);
    if (!window)
        return nullptr;
    // The link lost and found again: the window comes back monitoring.
    const quint16 port = m_rig->emulator.serverPort();
    loseLink(*window);
    if (QTest::currentTestFailed() || !m_rig->emulator.listen(port))
        return nullptr;
    if (!connectWindow(*window, port))
        return nullptr;
    if (window->form()->stackedMode->currentIndex() != ModeController::MonitorPage)
        return nullptr;
    m_prompts->calls.clear();
    return window;
}

void CutReadWindowTest::armCut(MainWindow &window, const QString &stage)
{
    ScannerEmulator &emulator = m_rig->emulator;
    if (stage == QLatin1String("before the first reply")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "SR", FaultRule::Drop);
    } else if (stage == QLatin1String("in the settings")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "SR", 12, FaultRule::Drop);
    } else if (stage == QLatin1String("in the areas")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "PR", FaultRule::Drop);
    } else if (stage == QLatin1String("in the last request")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "WR", FaultRule::Drop);
    } else if (stage == QLatin1String("frozen in the settings")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "SR", 20, FaultRule::NoReply);
    } else if (stage == QLatin1String("replies refused")) {
        QVERIFY(emulator.addFaultRule(QStringLiteral("PR:crc*always")));
    } else if (stage == QLatin1String("during the checks")) {
        // Every reply in and the read complete: the scanner goes while the
        // sensor hands the read on, before the window takes it.
        SafetySensor *sensor = &window.sensor();
        m_checksCut = connect(sensor, &SafetySensor::allAreasReady, this, [this, sensor] {
            QObject::disconnect(m_checksCut);
            m_rig->emulator.stopListening();
            m_rig->emulator.dropConnections();
            QVERIFY(SensorRig::waitFor([sensor] { return !sensor->isConnected(); }));
        });
    } else if (stage == QLatin1String("login dropped")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "SM", FaultRule::Drop);
    } else if (stage == QLatin1String("login frozen")) {
        m_drop = std::make_unique<LinkDropSchedule>(emulator, "SM", FaultRule::NoReply);
    } else {
        QVERIFY2(stage == QLatin1String("cancelled"), qPrintable(stage));
    }
}

void CutReadWindowTest::quitKeepsTheEdits(MainWindow &window, const HeldEditor &held)
{
    m_prompts->calls.clear();
    const QString named = m_folder->filePath(QStringLiteral("named.kzp"));
    QByteArray before;
    if (!held.file.isEmpty()) {
        QFile file(held.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }
    if (held.changed) {
        m_prompts->answers << QMessageBox::Yes;
        m_prompts->fileNames << named;
    }
    window.close();
    // Still connected (a cancelled read), the window closes once the scanner
    // is back in normal operation.
    QVERIFY(SensorRig::waitFor([&window] { return !window.isVisible(); },
                               TestProgram::ExchangeBoundMs));
    const bool asked
        = !m_prompts->calls.isEmpty()
          && m_prompts->calls.first().text == QLatin1String("The application is quitting.");
    QCOMPARE(asked, held.changed);
    if (!held.changed) {
        if (!held.file.isEmpty()) {
            QFile file(held.file);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        return;
    }
    QVERIFY(!m_prompts->calls.isEmpty());
    QCOMPARE(m_prompts->calls.first().text, QStringLiteral("The application is quitting."));
    QCOMPARE(m_prompts->calls.first().informativeText, SaveChangesQuestion);
    // A name is asked for only where the editor's content has no file.
    const QString written = held.file.isEmpty() ? named : held.file;
    QCOMPARE(m_prompts->calls.size() > 1 && m_prompts->calls.at(1).kind == "save",
             held.file.isEmpty());
    QVERIFY(QFileInfo(written).size() > 0);

    // Opened again, the file holds the editor's content.
    m_prompts->calls.clear();
    m_prompts->fileNames << written;
    window.openTriggered();
    const HeldEditor reopened = heldEditor(window);
    QCOMPARE(reopened.userName, held.userName);
    QCOMPARE(reopened.productId, held.productId);
    QCOMPARE(reopened.slaveAddress, held.slaveAddress);
    QCOMPARE(reopened.minimumDetectionWidth, held.minimumDetectionWidth);
    QCOMPARE(reopened.areas, held.areas);
}

void CutReadWindowTest::readFromSensorCutKeepsTheEditor_data()
{
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("stage");
    const QStringList stages{
        "before the first reply", "in the settings",   "frozen in the settings", "in the areas",
        "in the last request",    "during the checks", "replies refused",        "cancelled"};
    for (const char *holding : {"opened, edited", "read, edited", "kept edits", "nothing opened"}) {
        for (const QString &stage : stages) {
            const QString name = QLatin1String(holding) + ", " + stage;
            QTest::newRow(qPrintable(name)) << holding << stage;
        }
    }
    QTest::newRow("opened, in the areas") << "opened"
                                          << "in the areas";
}

void CutReadWindowTest::readFromSensorCutKeepsTheEditor()
{
    QFETCH(QString, holding);
    QFETCH(QString, stage);

    const auto window = holdingWindow(holding);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    const HeldEditor held = heldEditor(*window);
    // A project opened is saved and edits are not; a new configuration (the
    // defaults, untouched) holds nothing to save.
    QCOMPARE(held.changed,
             holding != QLatin1String("opened") && holding != QLatin1String("nothing opened"));

    // Read from sensor; unsaved edits are not saved.
    armCut(*window, stage);
    QSignalSpy ended(window->collectionMachine(), &QStateMachine::finished);
    QSignalSpy stopped(window->collectionMachine(), &QStateMachine::stopped);
    if (held.changed)
        m_prompts->answers << QMessageBox::No;
    if (stage == QLatin1String("cancelled")) {
        // The read's own cancel, once its settings requests are under way.
        SettingsCollectionMachine *machine = window->collectionMachine();
        auto cancel = connect(&m_rig->emulator, &ScannerEmulator::requestReceived, this,
                              [machine](const QByteArray &payload) {
                                  if (payload.startsWith("SR"))
                                      emit machine->stateMachineCancelled();
                              });
        edition->process()->readButton()->click();
        QVERIFY(SensorRig::waitFor([&] { return ended.count() + stopped.count() > 0; },
                                   TestProgram::ExchangeBoundMs));
        disconnect(cancel);
        QVERIFY(window->sensor().isConnected());
    } else {
        edition->process()->readButton()->click();
        waitUntilToldOffline(*window, *m_prompts, held.changed ? 1 : 0);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(ended.count() + stopped.count() > 0);
    QVERIFY(window->progressBox().isHidden());
    const HeldEditor after = heldEditor(*window);
    QVERIFY2(after == held,
             qPrintable("before: " + held.describe() + "\nafter:  " + after.describe()));
    if (stage != QLatin1String("cancelled")) {
        // The box tells what ended the link and that nothing was changed.
        const QString told = m_prompts->calls.constLast().text;
        QVERIFY2(told.endsWith(KeptWayBack), qPrintable(told));
        QVERIFY2(told.startsWith(QLatin1String("Connection failed."))
                     || told.startsWith(QLatin1String("Communication with sensor failed.")),
                 qPrintable(told));
    }
    quitKeepsTheEdits(*window, held);
}

void CutReadWindowTest::enteringConfigurationCutKeepsTheEditor_data()
{
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("stage");
    for (const char *holding : {"opened, edited", "kept edits", "nothing opened"}) {
        for (const char *stage : {"login dropped", "login frozen", "cancelled"}) {
            const QString name = QLatin1String(holding) + ", " + stage;
            QTest::newRow(qPrintable(name)) << holding << stage;
        }
    }
}

void CutReadWindowTest::enteringConfigurationCutKeepsTheEditor()
{
    QFETCH(QString, holding);
    QFETCH(QString, stage);

    const auto window = monitoringWindow(holding);
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    const HeldEditor held = heldEditor(*window);

    // Configuration, Yes to reading, unsaved edits not saved.
    armCut(*window, stage);
    m_prompts->answers << QMessageBox::Yes;
    if (held.changed)
        m_prompts->answers << QMessageBox::No;
    if (stage == QLatin1String("cancelled")) {
        // Cancelled at the page's progress box while the login is asked;
        // the dialog is given up then.
        LoginTypist typist(window->passwordDialog());
        typist.answer({QString()});
        typist.onShown = [edition](int) {
            edition->cancelReadOperation();
        };
        window->modeSelector()->setConfigurationChecked(true, false);
        QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
        QVERIFY(TestProgram::processQueuedCalls());
    } else {
        LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
        window->modeSelector()->setConfigurationChecked(true, false);
        waitUntilToldOffline(*window, *m_prompts, held.changed ? 2 : 1);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!edition->isEditionMachineRunning());
    const HeldEditor after = heldEditor(*window);
    // The step bar may show another step on entering the page; the rest
    // is what the editor held.
    HeldEditor compared = after;
    compared.steps = held.steps;
    QVERIFY2(compared == held,
             qPrintable("before: " + held.describe() + "\nafter:  " + after.describe()));
    if (stage != QLatin1String("cancelled")) {
        const QString told = m_prompts->calls.constLast().text;
        QVERIFY2(told.endsWith(KeptWayBack), qPrintable(told));
    }
    quitKeepsTheEdits(*window, held);
}

// After a read cut off, a new connect and the walk to Transmit write the
// editor's configuration, and a read back shows it.
void CutReadWindowTest::transmitAfterACutReadWritesTheEditor()
{
    const auto window = holdingWindow(QStringLiteral("opened, edited"));
    QVERIFY2(window, qPrintable(m_prompts->texts().join('\n')));
    SensorEditionWidget *edition = window->editionPage();
    const HeldEditor held = heldEditor(*window);
    const quint16 port = m_rig->emulator.serverPort();

    m_rig->emulator.stopListening();
    armCut(*window, QStringLiteral("in the areas"));
    m_prompts->answers << QMessageBox::No;
    edition->process()->readButton()->click();
    waitUntilToldOffline(*window, *m_prompts, 1);
    if (QTest::currentTestFailed())
        return;
    m_drop.reset();
    m_rig->emulator.clearFaultRules();
    QVERIFY(m_rig->emulator.listen(port));
    QCOMPARE(edition->generalPage()->userName(), EditBeforeRead);

    // Reconnected, logged in without a read, walked to Transmit.
    m_prompts->calls.clear();
    reachTransmitStep(*window, port, *m_prompts, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(edition->generalPage()->userName(), EditBeforeRead);
    QCOMPARE(heldEditor(*window).areas, held.areas);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    QVERIFY2(SensorRig::waitFor([&succeeded] { return succeeded.count() == 1; },
                                TestProgram::ExchangeBoundMs),
             qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(
        SensorRig::waitFor([&window] { return window->form()->stackedMode->currentIndex() == 0; }));

    // Read back into a new editor: the edit is the scanner's now.
    const auto reader = makeWindow();
    QVERIFY(SensorRig::waitFor([this] { return m_rig->emulator.clientCount() == 0; },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(connectWindow(*reader, port));
    logInBySelector(*reader, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy read(reader->collectionMachine(), &QStateMachine::finished);
    if (reader->editionPage()->isChanged())
        m_prompts->answers << QMessageBox::No;
    reader->editionPage()->process()->readButton()->click();
    QVERIFY(
        SensorRig::waitFor([&read] { return read.count() == 1; }, TestProgram::ExchangeBoundMs));
    const HeldEditor readBack = heldEditor(*reader);
    QCOMPARE(readBack.userName, EditBeforeRead);
    QCOMPARE(readBack.minimumDetectionWidth, held.minimumDetectionWidth);
    QCOMPARE(readBack.areas.size(), held.areas.size());
}

// The serial cable pulled during a read: the emulator's pty falls silent
// and its port leaves the listing at the first zone request. The editor
// keeps its edit, and the unplug's box says the configuration was not
// changed.
void CutReadWindowTest::serialCablePulledDuringARead()
{
    ScannerEmulator &emulator = m_rig->emulator;
    QVERIFY2(emulator.openPty(), qPrintable(emulator.errorString()));
    const QString path = emulator.ptyPath();
    SerialPortPairs ports{{path, ConnectionTexts::ScannerDriver}};
    const auto window = makeEmulatorWindow(
        emulatorWindowEnvironment(QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher,
                                  m_prompts.get(), [&ports] { return ports; }));
    window->show();
    window->connectToSerialSensor(path, 115200);
    QVERIFY(SensorRig::waitFor(
        [&window] {
            return window->sensorInfoLabel().text().contains(QStringLiteral("SN"))
                   && !window->monitorPage()->isProcedureRunning()
                   && window->sensor().isMeasuring();
        },
        TestProgram::ExchangeBoundMs));
    logInBySelector(*window, *m_prompts);
    if (QTest::currentTestFailed())
        return;
    makeEdit(*window);
    const HeldEditor held = heldEditor(*window);
    m_prompts->calls.clear();

    connect(&emulator, &ScannerEmulator::requestReceived, this,
            [this, &ports, &emulator](const QByteArray &payload) {
                if (!payload.startsWith("PR") || ports.isEmpty())
                    return;
                emulator.addFaultRule(
                    FaultRule::make(QByteArray(), FaultRule::NoReply, FaultRule::Always));
                ports.clear();
                QMetaObject::invokeMethod(
                    this, [this] { m_watcher.simulateChange(); }, Qt::QueuedConnection);
            });
    m_prompts->answers << QMessageBox::No;
    window->editionPage()->process()->readButton()->click();
    waitUntilToldOffline(*window, *m_prompts, 1);
    if (QTest::currentTestFailed())
        return;
    const HeldEditor after = heldEditor(*window);
    QVERIFY2(after == held,
             qPrintable("before: " + held.describe() + "\nafter:  " + after.describe()));
    const QString told = m_prompts->calls.constLast().text;
    QVERIFY2(told.startsWith(QLatin1String("The sensor is unplugged from the computer.")),
             qPrintable(told));
    QVERIFY2(told.endsWith(KeptWayBack), qPrintable(told));
}

ZW_TEST_MAIN(CutReadWindowTest)
#include "tst_cutreadwindow.moc"
