// The sensor editor page in the main window: a configuration read from the
// emulated scanner over loopback TCP walked from General to Confirm, and a
// project opened, walked, saved and opened again without losing what no page
// shows.
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "fileareamanager.h"
#include "lnxinformation.h"
#include "mainwindow.h"
#include "referencemonitorsetting.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetycommandgenerator.h"
#include "scriptedprompts.h"
#include "sensoreditionmachine.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"
#include "ui_mainwindow.h"
#include "uneditedrecords.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SafetyData::SafetySensorSettings;
using AreaList = QVector<QSharedPointer<AreaObject>>;

namespace {

// The encoded configuration without what every collection stamps anew.
QList<QByteArray> unstamped(const SourceConfiguration &source, SafetySensorSettings *settings,
                            const AreaList &areas)
{
    QList<QByteArray> payloads = source.encode(settings, areas);
    payloads[SafetyCommandGenerator::ProjectInfo].clear();
    payloads[SafetyCommandGenerator::ConfigurationID].clear();
    return payloads;
}

// A configuration file as the file layer reads it back into areas with the
// window's region slots.
struct ReadBack
{
    RegionFactory factory;
    AreaTableModel model;
    FileAreaManager files;
    SafetySensorSettings *settings = nullptr;
    AreaList areas;

    bool open(const QString &path)
    {
        model.setRegionFactory(&factory);
        model.setRegionCount(ProfileRegionSlots);
        files.setAreaModel(&model);
        QObject::connect(&files, &FileAreaManager::sensorSettingsChanged,
                         [this](SafetySensorSettings *read) { settings = read; });
        QObject::connect(&files, &FileAreaManager::allAreasChanged,
                         [this](const AreaList &read) { areas = read; });
        return files.openFile(path, nullptr) && settings;
    }
};

} // namespace

class EditionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readFromScannerWalksToConfirm();
    void projectRoundTripKeepsUneditedRecords();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Walks the editor from General to Detailed Function, or on to Confirm,
    // by its step buttons; false when a step did not open.
    bool walk(SensorEditionWidget &edition, bool toConfirm);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

std::unique_ptr<MainWindow> EditionWindowTest::makeWindow()
{
    // The application's own sealed profiles.
    return makeEmulatorWindow(emulatorWindowEnvironment(QStringLiteral(ZW_SEALED_PROFILES),
                                                        &m_desktop, &m_watcher, m_prompts.get()));
}

bool EditionWindowTest::walk(SensorEditionWidget &edition, bool toConfirm)
{
    ArrowProcessWidget *bar = edition.process();
    QList<std::pair<QPushButton *, int>> steps{
        {bar->functionButton(), 1}, {bar->areaButton(), 2}, {bar->detailedButton(), 1}};
    if (toConfirm)
        steps.append({bar->confirmButton(), 3});
    return clickSteps(edition, *m_prompts, steps);
}

void EditionWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void EditionWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void EditionWindowTest::cleanup()
{
    m_prompts.reset();
}

void EditionWindowTest::readFromScannerWalksToConfirm()
{
    // The emulated scanner holds the source configuration.
    SourceConfiguration source;
    // Without reference monitoring: the reference zone does not come back
    // whole from a read (see the comparison below).
    source.settings()->referenceMonitorSetting()->setEnabled(false);
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    rig.connection.close();
    QVERIFY(SensorRig::waitFor([&rig] { return rig.emulator.clientCount() == 0; }));

    const auto window = makeWindow();
    // A reply late on a loaded machine brings a resend, counted once.
    rig.countTimeoutsOf(window->sensor());
    window->show();
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), rig.emulator.serverPort());
    QVERIFY(SensorRig::waitFor(
        [&window] { return window->sensorInfoLabel().text().contains(QStringLiteral("SN")); }));
    SensorEditionWidget *edition = window->editionPage();

    // Edition mode: no read now, the login typed into the window's dialog.
    const LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    m_prompts->answers << QMessageBox::No;
    window->switchToEditionMode();
    QVERIFY(
        SensorRig::waitFor([&window] { return window->form()->stackedMode->currentIndex() == 1; }));
    QVERIFY(SensorRig::waitFor([edition] { return !edition->isEditionMachineRunning(); }));
    QVERIFY(SensorRig::waitFor([&window] { return window->sensor().isSettingMode(0); }));
    QCOMPARE(rig.distinctRequests("SM").size(), 1);

    // Read, not saving what the new configuration holds: the scanner's
    // configuration reaches the pages.
    if (edition->isChanged())
        m_prompts->answers << QMessageBox::No;
    edition->process()->readButton()->click();
    const QString firstComment = source.areas().at(1)->comment();
    QVERIFY(SensorRig::waitFor(
        [edition, &firstComment] {
            const AreaList areas = edition->localAreas();
            return areas.size() > 1 && areas.at(1)->comment() == firstComment;
        },
        TestProgram::ExchangeBoundMs));
    QVERIFY(window->progressBox().isHidden());
    // The pages hold what they hold when handed the scanner's configuration
    // directly (their rules between functions apply alike).
    SensorEditionWidget direct;
    direct.setSensor(&window->sensor());
    direct.setSensorSettingsModel(*edition->settingsDescriptors());
    direct.setRegionParametersModel(edition->areaTableModel()->regionParametersModel());
    direct.setAllAreas(source.areas());
    direct.applySensorSettings(source.settings());
    const QList<QByteArray> read
        = unstamped(source, edition->sensorSettings(), edition->localAreas());
    const QList<QByteArray> handed
        = unstamped(source, direct.sensorSettings(), direct.localAreas());
    QCOMPARE(read.size(), handed.size());
    for (int i = 0; i < read.size(); ++i) {
        // The reference zone comes back empty from the read (left open).
        if (!read.at(i).startsWith("RW"))
            QCOMPARE(read.at(i), handed.at(i));
    }

    m_prompts->calls.clear();
    QVERIFY(walk(*edition, false));
    // Live scans reach the Area step; the Detailed step pauses them again.
    QVERIFY(!window->sensor().isMeasuring());
    // The Confirm step shows the identifiers the scanner gives this
    // configuration.
    SafetySensorSettings *collected = edition->sensorSettings();
    collected->sensingSetting()->setActiveAreas(edition->localAreas().size() - 1);
    const QPair<QString, QString> ids
        = window->sensor().configurationCrc(collected, edition->localAreas());
    QVERIFY(!ids.first.isEmpty());
    edition->process()->confirmButton()->click();
    QVERIFY(edition->process()->isConfirmChecked());
    // Nothing asked, also by what the click queued.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    QCOMPARE(edition->confirmPage()->configurationID(), ids.first);
    QCOMPARE(edition->confirmPage()->configurationIDNotFull(), ids.second);
}

void EditionWindowTest::projectRoundTripKeepsUneditedRecords()
{
    QTemporaryDir folder;
    const QString opened = folder.filePath(QStringLiteral("fixture.kzp"));
    const QString saved = folder.filePath(QStringLiteral("walked.kzp"));
    SourceConfiguration source;
    SafetySensorSettings fixture(*source.settings());
    fixture.udpCommunicationSetting()->setGateway(QStringLiteral("10.20.30.254"));
    fixture.udpCommunicationSetting()->setSubnetMask(QStringLiteral("255.255.0.0"));
    // The Area step gives the Function page the areas' protection count (2):
    // the protections it hides from then on go back to their defaults, so
    // the file holds defaults there.
    for (int n = 2; n < UneditedRecords::EditedChannels; ++n) {
        fixture.interlockSetting(n)->init();
        fixture.mutingSetting(n)->init();
    }
    QVERIFY(writeEditionProject(opened, &fixture, source.areas()));

    // What the pages show of the file (their rules between functions
    // applied), walked to Confirm and saved, comes back as it was shown when
    // the saved file is opened again. (The file does not keep the area
    // sequence's select-all marks: the pages set them from the rows.)
    const auto open
        = [this, &source](MainWindow &window, const QString &path, QList<QByteArray> *shown) {
              window.show();
              m_prompts->fileNames << path;
              window.form()->action_Open->trigger();
              QCOMPARE(window.form()->stackedMode->currentIndex(), 1);
              SensorEditionWidget *edition = window.editionPage();
              *shown = unstamped(source, edition->sensorSettings(), edition->localAreas());
          };
    QList<QByteArray> shown;
    {
        const auto window = makeWindow();
        QCOMPARE(window->sensor().information()->maxRegions(), ProfileRegionSlots);
        open(*window, opened, &shown);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(walk(*window->editionPage(), true));
        QVERIFY2(m_prompts->calls.size() == 1, qPrintable(m_prompts->texts().join('\n')));
        m_prompts->fileNames << saved;
        window->form()->actionSave_As->trigger();
        QVERIFY(QFile::exists(saved));
    }
    QList<QByteArray> shownAgain;
    {
        const auto window = makeWindow();
        open(*window, saved, &shownAgain);
        QVERIFY(!QTest::currentTestFailed());
    }
    QCOMPARE(shownAgain, shown);

    ReadBack after;
    QVERIFY(after.open(saved));
    // What no page shows is kept whole.
    const UdpCommunicationSetting *udp = after.settings->udpCommunicationSetting();
    QCOMPARE(udp->gateway(), QStringLiteral("10.20.30.254"));
    QCOMPARE(udp->subnetMask(), QStringLiteral("255.255.0.0"));
}

ZW_TEST_MAIN(EditionWindowTest)
#include "tst_editionwindow.moc"
