/*
 * Drives a main window against an emulated scanner up to the Transmit step. loadScanner fills the
 * emulator and gives up its link; reachTransmitStep then connects the window and waits for live
 * scans, logs in by the mode selector, reads the configuration if asked and clicks through the
 * step bar. The bool helpers leave the verdict to their caller. The void ones that wait use
 * QVERIFY, which returns only from the function it stands in, so a caller has to look at
 * QTest::currentTestFailed before going on.
 */
#include "support_windowlogin.h"

#include "mainwindow.h"
#include "modeselection.h"
#include "passworddialog.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"

#include "areaobject.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "regiontype.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensortransmitwidget.h"
#include "settingscollectionmachine.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_rowwindow.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Whether an area in use holds a zone of its own (the reference area's
// reference zone aside).
bool hasZones(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // Null entries are skipped, and one protection zone in one enabled ordinary area is enough; an
    // empty list gives false.
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area && area->isEnabled() && !area->isReferenceArea()
            && area->regionCount(RegionType::ProtectionRegion) > 0)
            return true;
    }
    return false;
}

} // namespace

MainWindow &emulatorRowWindow(RowWindow &rows, const QString &pluginsFolder,
                              DesktopIntegration *desktop, DeviceWatcher *watcher)
{
    MainWindow &window
        = rows.window(emulatorWindowEnvironment(pluginsFolder, desktop, watcher, nullptr));
    shortenEmulatorWaits(window);
    return window;
}

bool loadScanner(SensorRig &rig, const SourceConfiguration &source)
{
    if (!rig.connectLoaded(source))
        return false;
    rig.connection.close();
    // The emulator notices the close only later, so wait until it counts no client; the window
    // then meets a scanner without a leftover link.
    return SensorRig::waitFor([&rig] { return rig.emulator.clientCount() == 0; });
}

namespace {} // namespace

bool waitForLiveScans(MainWindow &window)
{
    // All three must hold in the same poll: the label may already contain SN while a procedure
    // still runs or before measuring has started.
    return SensorRig::waitFor(
        [&window] {
            return window.sensorInfoLabel().text().contains(QStringLiteral("SN"))
                   && !window.monitorPage()->isProcedureRunning() && window.sensor().isMeasuring();
        },
        TestProgram::ExchangeBoundMs);
}

bool connectWindow(MainWindow &window, quint16 port)
{
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    return waitForLiveScans(window);
}

bool connectWindowOverSerial(MainWindow &window, const QString &ptyPath)
{
    window.connectToSerialSensor(ptyPath, 115200);
    return waitForLiveScans(window);
}

void readIntoPages(MainWindow &window, ScriptedPrompts &prompts)
{
    SensorEditionWidget *edition = window.editionPage();
    // The spy is attached before the click, so a machine that finishes quickly is still counted.
    QSignalSpy read(window.collectionMachine(), &QStateMachine::finished);
    // The answer is queued only when the pages hold changes; otherwise it would stay in the list
    // for a later question.
    if (edition->isChanged())
        prompts.answers << QMessageBox::No;
    edition->process()->readButton()->click();
    QVERIFY(
        SensorRig::waitFor([&read] { return read.count() == 1; }, TestProgram::ExchangeBoundMs));
    QVERIFY(SensorRig::waitFor([&window] { return window.progressBox().isHidden(); }));
}

void waitUntilToldOffline(MainWindow &window, const ScriptedPrompts &prompts, int told)
{
    // told is the number of boxes seen before: with told 1, a second box is needed. The box alone
    // is not enough, as the link may still be held or a connect still running.
    QVERIFY(SensorRig::waitFor(
        [&] {
            return prompts.calls.size() > told && !window.sensor().connection()
                   && !window.connectionPanel().isConnecting();
        },
        TestProgram::ExchangeBoundMs));
    QVERIFY(TestProgram::processQueuedCalls());
}

void askForPassword(MainWindow &window, ScriptedPrompts &prompts, bool newPassword)
{
    if (newPassword) {
        window.form()->actionPassword_Change->trigger();
        return;
    }
    // Queued first, because the switch below may ask at once.
    prompts.answers << QMessageBox::No;
    // As the mode selector's button does.
    window.modeSelector()->setConfigurationChecked(true, false);
}

void logInBySelector(MainWindow &window, ScriptedPrompts &prompts)
{
    SensorEditionWidget *edition = window.editionPage();
    // The typist is made before the dialog is asked for, so it is there when the dialog opens.
    LoginTypist typist(window.passwordDialog(), QStringLiteral("00000000"));
    askForPassword(window, prompts, false);
    QVERIFY(SensorRig::waitFor([&typist] { return typist.isDone(); }));
    QVERIFY(SensorRig::waitFor([&window] { return window.sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QCOMPARE(window.form()->stackedMode->currentIndex(), 1);
}

void reachTransmitStep(MainWindow &window, quint16 port, ScriptedPrompts &prompts, bool read)
{
    reachTransmitStep(
        window, [&window, port] { return connectWindow(window, port); }, prompts, read);
}

void reachTransmitStep(MainWindow &window, const std::function<bool()> &connect,
                       ScriptedPrompts &prompts, bool read)
{
    window.show();
    QVERIFY(connect());
    SensorEditionWidget *edition = window.editionPage();

    logInBySelector(window, prompts);
    if (QTest::currentTestFailed())
        return;
    // The step bar is usable, whatever an earlier transmission left.
    QVERIFY(edition->process()->isEnabled());
    if (read)
        readIntoPages(window, prompts);
    if (QTest::currentTestFailed())
        return;
    // With read false this relies on an earlier read having filled the pages.
    QVERIFY(hasZones(edition->localAreas()));

    ArrowProcessWidget *bar = edition->process();
    const QList<std::pair<QPushButton *, int>> steps{{bar->functionButton(), 1},
                                                     {bar->areaButton(), 2},
                                                     {bar->detailedButton(), 1},
                                                     {bar->confirmButton(), 3}};
    // Each click must both check its button and bring up its page; the function and detailed steps
    // share page 1, so the index alone could not tell them apart.
    for (const auto &[button, page] : steps) {
        button->click();
        QVERIFY2(button->isChecked() && edition->stack()->currentIndex() == page,
                 qPrintable(button->objectName() + ": " + prompts.texts().join('\n')));
    }
    ConfirmWidget *confirm = edition->confirmPage();
    confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
    confirm->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QVERIFY(bar->transmitButton()->isEnabled());
    edition->transmitPage()->sensorPage()->setRestartInterval(2);
    prompts.calls.clear();
}
