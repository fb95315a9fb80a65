// A muting region is what the scanner holds: the Area page shows the
// scanner's muting zone as it was read, and a transmit without edits writes
// every zone back as it was, vertex flags included.
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatableview.h"
#include "areaview.h"
#include "arrowprocesswidget.h"
#include "configurationimage.h"
#include "controlstablemodel.h"
#include "defaultconfiguration.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "regionobject.h"
#include "regionview.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingalterations.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

using HeldKind = ConfigurationImage::ZoneKind;

// One scan step of a zone as the scanner keeps it.
struct ZoneStep
{
    int distance = 0;
    bool vertex = false;
};

constexpr int ZoneVertexBit = 0x8000;

QVector<ZoneStep> zoneStepsOf(const QByteArray &points)
{
    QVector<ZoneStep> steps;
    for (int at = 0; at + ConfigurationImage::PointLength <= points.size();
         at += ConfigurationImage::PointLength) {
        const int value = points.mid(at, ConfigurationImage::PointLength).toInt(nullptr, 16);
        steps.append({value & ConfigurationImage::DistanceMask, (value & ZoneVertexBit) != 0});
    }
    return steps;
}

QByteArray zonePointsOf(const QVector<ZoneStep> &steps)
{
    QByteArray points;
    for (const ZoneStep &step : steps)
        points += QByteArray::number(step.distance | (step.vertex ? ZoneVertexBit : 0), 16)
                      .toUpper()
                      .rightJustified(ConfigurationImage::PointLength, '0');
    return points;
}

// The steps of area 1's protection region as the emulator holds it.
QVector<ZoneStep> heldProtectionSteps()
{
    return zoneStepsOf(DefaultConfiguration::zone(HeldKind::Protection, 0)
                           .mid(ConfigurationImage::ZoneDataLength));
}

// A muting zone inside the protection region: over the given stretches of
// steps the protection distance less inset, with vertices on the steps of
// the list only (none of them is one of the protection region's).
QByteArray mutingZonePoints(const QVector<QPair<int, int>> &stretches, int inset,
                            const QVector<int> &vertices)
{
    const QVector<ZoneStep> protection = heldProtectionSteps();
    QVector<ZoneStep> steps(protection.size());
    for (const auto &stretch : stretches) {
        for (int i = stretch.first; i <= stretch.second; ++i) {
            if (protection.at(i).distance > inset)
                steps[i].distance = protection.at(i).distance - inset;
        }
    }
    for (const int i : vertices)
        steps[i].vertex = steps.at(i).distance > 0;
    return zonePointsOf(steps);
}

// The first and last step of the protection region.
QPair<int, int> heldProtectionReach()
{
    const QVector<ZoneStep> protection = heldProtectionSteps();
    int first = -1;
    int last = -1;
    for (int i = 0; i < protection.size(); ++i) {
        if (protection.at(i).distance > 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

// Interlock and muting on for protection 1: each record of the eight is 8
// and 16 characters, its first field the switch.
QByteArray onForProtection1(const QByteArray &subCode)
{
    return "01" + DefaultConfiguration::settingData(subCode).mid(2);
}

// Every zone the scanner holds, reference variants included.
QList<QByteArray> heldZoneList(const ConfigurationImage &image)
{
    QList<QByteArray> zones;
    for (const HeldKind kind : {HeldKind::Protection, HeldKind::Warning, HeldKind::Muting})
        zones << DefaultConfiguration::heldZone(image, kind, 0);
    for (int variant = 0; variant < ConfigurationImage::ReferenceVariantCount; ++variant) {
        const QByteArray written = image.referenceZones[variant];
        zones << (written.isEmpty() ? DefaultConfiguration::referenceZone(variant) : written);
    }
    return zones;
}

const QString MutingReadInterlockLine = QStringLiteral(
    "Protection 1: interlock and muting cannot both be on; interlock was switched off.");

} // namespace

class MutingRegionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedMutingRegionIsWrittenAsHeld_data();
    void untouchedMutingRegionIsWrittenAsHeld();

private:
    bool transmit(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
};

bool MutingRegionWindowTest::transmit(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    return SensorRig::waitFor([&] { return succeeded.count() + failed.count() > 0; },
                              TestProgram::ExchangeBoundMs)
           && succeeded.count() == 1;
}

void MutingRegionWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void MutingRegionWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    QVERIFY(m_scanner->listen(0));
}

void MutingRegionWindowTest::cleanup()
{
    m_scanner.reset();
    m_prompts.reset();
}

void MutingRegionWindowTest::untouchedMutingRegionIsWrittenAsHeld_data()
{
    QTest::addColumn<QByteArray>("points");

    const QPair<int, int> reach = heldProtectionReach();
    QVERIFY(reach.first > 0 && reach.second > reach.first + 200);
    QTest::newRow("empty") << ConfigurationImage::emptyPoints();
    // Two stretches, the first without vertices at its ends.
    const int a = reach.first + 100;
    const int b = reach.first + 400;
    QTest::newRow("partial") << mutingZonePoints({{a, a + 120}, {b, b + 100}}, 300,
                                                 {a + 30, a + 90, b, b + 50, b + 100});
    // Every step of the protection region, a vertex on every 25th.
    QVector<int> vertices;
    for (int i = reach.first + 3; i <= reach.second; i += 25)
        vertices << i;
    QTest::newRow("full") << mutingZonePoints({reach}, 200, vertices);
}

void MutingRegionWindowTest::untouchedMutingRegionIsWrittenAsHeld()
{
    QFETCH(QByteArray, points);
    // The scanner holds interlock and muting on for protection 1 and area
    // 1's muting zone.
    ConfigurationImage &image = m_scanner->state().image;
    for (const QByteArray &subCode : {QByteArray("04"), QByteArray("06")})
        image.settings.insert(subCode, onForProtection1(subCode));
    image.zones[HeldKind::Muting].insert(0, "01010000" + points);
    const QList<QByteArray> before = heldZoneList(image);

    QList<PromptCall> warnings;
    m_prompts->onPrompt = [&warnings](const PromptCall &call) {
        if (call.text == SettingAlterations::heading())
            warnings << call;
    };
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->resize(1280, 900);
    reachTransmitStep(*window, m_scanner->serverPort(), *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    // Only the interlock is named: the muting region is shown as it is.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().informativeText, MutingReadInterlockLine);

    // The Area page's Muting tab edits the scanner's muting region.
    SensorEditionWidget *edition = window->editionPage();
    edition->areaPage()->areaSelector()->setCurrentSelectedIndex(1);
    const QSharedPointer<AreaObject> area = edition->localAreas().at(1);
    const RegionObject *muting = area->regionObject(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    const QVector<ZoneStep> held = zoneStepsOf(points);
    QVector<ZoneStep> shown;
    for (const RegionPoint &point : muting->points())
        shown.append({point.distance, point.control});
    QCOMPARE(zonePointsOf(shown), points);
    RegionView *mutingTab = edition->areaPage()->regionPanel()->editor(0, 1);
    QVERIFY(mutingTab);
    QVERIFY(mutingTab->region() == muting);
    const int vertices = int(std::count_if(held.cbegin(), held.cend(),
                                           [](const ZoneStep &step) { return step.vertex; }));
    // Its point table: one row per vertex and the row that adds one.
    const QList<QTableView *> tables
        = mutingTab->findChildren<QTableView *>(QStringLiteral("xyTable"));
    const auto table = std::find_if(tables.cbegin(), tables.cend(), [muting](QTableView *view) {
        const auto *model = qobject_cast<ControlsTableModel *>(view->model());
        return model && model->region() == muting;
    });
    QVERIFY(table != tables.cend());
    QCOMPARE((*table)->model()->rowCount(), vertices + 1);

    // Transmitted without an edit: every zone is what it was.
    QVERIFY2(transmit(*window), qPrintable(m_prompts->texts().join('\n')));
    const QList<QByteArray> after = heldZoneList(image);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        if (after.at(i) == before.at(i))
            continue;
        QVector<int> differing;
        const QVector<ZoneStep> from
            = zoneStepsOf(before.at(i).mid(ConfigurationImage::ZoneDataLength));
        const QVector<ZoneStep> to
            = zoneStepsOf(after.at(i).mid(ConfigurationImage::ZoneDataLength));
        for (int step = 0; step < qMin(from.size(), to.size()); ++step) {
            if (from.at(step).distance != to.at(step).distance
                || from.at(step).vertex != to.at(step).vertex)
                differing << step;
        }
        QFAIL(qPrintable(QStringLiteral("zone %1 changed: data %2 -> %3, %4 steps differ")
                             .arg(i)
                             .arg(QString::fromLatin1(before.at(i).left(8)),
                                  QString::fromLatin1(after.at(i).left(8)))
                             .arg(differing.size())));
    }
    QVERIFY(m_scanner->protocolFaults().isEmpty());
    QCOMPARE(warnings.size(), 1);
}

ZW_TEST_MAIN(MutingRegionWindowTest)
#include "tst_mutingregionwindow.moc"
