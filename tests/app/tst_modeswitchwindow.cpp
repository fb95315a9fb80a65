// Leaving monitoring for the editor through the main window while the
// monitor procedure still reads the scanner's configuration: the procedure
// ends with the switch and sends the scanner nothing more.
#include "support_configfiles.h"
#include "testprogram.h"

#include "applicationidentity.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "operationprogress.h"
#include "safetycatprotocol.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitormachine.h"
#include "sensormonitorwidget.h"
#include "sensorreadmachine.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The requests of a configuration read.
bool isReadRequest(const QByteArray &request)
{
    for (const char *prefix : {"SR", "PR", "WR", "MR", "RR"}) {
        if (request.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

class ModeSwitchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editionDuringMonitorReadEndsTheRead();

private:
    QTemporaryDir m_plugins;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

void ModeSwitchWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid());
    QFile profile(QFINDTESTDATA("../../plugins/qxr-50ec.json"));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), profile.readAll());
}

void ModeSwitchWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void ModeSwitchWindowTest::cleanup()
{
    m_prompts.reset();
}

void ModeSwitchWindowTest::editionDuringMonitorReadEndsTheRead()
{
    ScannerEmulator scanner;
    QVERIFY(scanner.listen(0));
    // Slow setting replies keep the monitor's read going long enough to
    // leave it half way.
    QVERIFY(scanner.addFaultRule(QStringLiteral("SR:delay=40*always")));
    const auto window = makeEmulatorWindow(
        emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get()));
    window->show();
    SensorMonitorWidget *monitor = window->monitorPage();
    SensorEditionWidget *edition = window->editionPage();
    const auto settingReads = [&scanner] {
        const QList<QByteArray> requests = scanner.requestLog();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [](const QByteArray &request) { return request.startsWith("SR"); });
    };

    // Connecting switches to monitoring; its procedure starts reading.
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), scanner.serverPort());
    QVERIFY(SensorRig::waitFor([&window] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(SensorRig::waitFor([&settingReads] { return settingReads() >= 3; }));
    QVERIFY(monitor->isProcedureRunning());

    // Edition, no read, the login typed into the window's dialog once it shows.
    const LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    m_prompts->answers << QMessageBox::No;
    const int switched = scanner.requestLog().size();
    window->form()->actionEdition->trigger();

    QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().readMachine()->isRunning(); }));
    QVERIFY(SensorRig::waitFor(
        [&window] { return window->sensor().currentProtocol()->queuesEmpty(); }));
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QVERIFY(!monitor->isProcedureRunning());
    QVERIFY(!monitor->progressBox() || monitor->progressBox()->isHidden());

    // After the switch the scanner hears the login only: no further read
    // and no live stream started by the monitor. The read request that was
    // on its way at the switch may still arrive.
    QList<QByteArray> after = scanner.requestLog().mid(switched);
    if (!after.isEmpty() && isReadRequest(after.first()))
        after.removeFirst();
    QList<QByteArray> unexpected;
    for (const QByteArray &request : after) {
        if (isReadRequest(request) || request.startsWith("AR") || request.startsWith("NM"))
            unexpected << request;
    }
    QVERIFY2(unexpected.isEmpty(), unexpected.join(' ').constData());
    QVERIFY(std::any_of(after.cbegin(), after.cend(),
                        [](const QByteArray &request) { return request.startsWith("SM"); }));
    QVERIFY(!window->sensor().isMeasuring());
    QVERIFY2(scanner.protocolFaults().isEmpty(), qPrintable(scanner.protocolFaults().join('\n')));
}

ZW_TEST_MAIN(ModeSwitchWindowTest)
#include "tst_modeswitchwindow.moc"
