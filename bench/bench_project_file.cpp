// Saving and loading a full configuration as a project file: every setting
// changed from its default, 176 regions of 1081 points in 44 areas and the
// reference area. Loading checks the trailer and the CRC over the whole
// content and reads every section.
//
// Beside it, the project file a user saves after reading the emulator's
// configuration through the sensor (the reference area and the areas in
// use), laid out with 1 and with 8 region slots as the application loads
// it, and the floor of that load: the file read, its CRC computed and every
// line descrambled, nothing parsed.
#include "areaobject.h"
#include "areatablemodel.h"
#include "emulatorproject.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetysensorsettings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int numberedAreas = 44;
constexpr int regionsPerArea = 4;

void fillSettings(SafetyData::SafetySensorSettings *settings)
{
    GeneralSetting *general = settings->generalSetting();
    general->setSensorModel(QStringLiteral("QXR-50EC"));
    general->setUserName(QStringLiteral("Bench"));
    general->setAppVersion(QStringLiteral("Ver_1.0.0:Rev_1"));
    general->setPassword(QStringLiteral("12345678"));
    general->setSlaveAddress(9);
    settings->sensingSetting()->setActiveAreas(numberedAreas);
    settings->udpCommunicationSetting()->setEnabled(true);
    for (int i = 0; i < 5; ++i) {
        settings->interlockSetting(i)->setEnabled(true);
        settings->interlockSetting(i)->setDelay(i + 1);
        settings->mutingSetting(i)->setEnabled(true);
        settings->mutingSetting(i)->setMaximumMutingPeriod(10 + i);
    }
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    encoder->setEnabled(true);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (EncoderPatternSetting &pattern : patterns) {
        pattern.setType(EncoderInput);
        pattern.setSpeeds({EncoderSpeedArgs(-100, 0, 1), EncoderSpeedArgs(0, 100, 2)});
    }
    encoder->setPatterns(patterns);
    settings->areaSequenceSetting()->setEnabled(true);
}

void fillPoints(RegionObject *region, int seed)
{
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        points[i].setPolar(500 + (seed * 31 + i * 7) % 5000, points.at(i).angle);
        points[i].control = true;
    }
    region->setPoints(points);
}

struct Configuration
{
    Configuration()
    {
        model.setRegionFactory(&factory);
        model.setMaxRange(30000);
        model.setRegionCount(1);
        model.setItemCount(numberedAreas + 1);
        model.localArea(0)->setAreaType(AreaObject::ReferenceAreaType);
        fillPoints(model.localArea(0)->regionObject(RegionType::ReferenceRegion, 0), 0);
        for (int row = 1; row <= numberedAreas; ++row) {
            const QSharedPointer<AreaObject> area = model.localArea(row);
            area->setProtectionCount(regionsPerArea);
            area->setComment(QStringLiteral("Area%1").arg(row));
            for (int i = 0; i < regionsPerArea; ++i)
                fillPoints(area->regionObject(RegionType::ProtectionRegion, i), row * 10 + i);
        }
        fillSettings(&settings);
        manager.setSensorSettings(&settings);
        manager.setAreaModel(&model);
    }

    RegionFactory factory;
    AreaTableModel model;
    SafetyData::SafetySensorSettings settings;
    KzpProjectManager manager;
};

QString projectFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString projectPath()
{
    return QDir(projectFolder()).filePath(QStringLiteral("bench.kzp"));
}

void saveProject(benchmark::State &state)
{
    Configuration configuration;
    for (auto _ : state) {
        if (configuration.manager.save(projectPath(), false) != ProjectManager::NoError)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(saveProject)->Unit(benchmark::kMillisecond);

void loadProject(benchmark::State &state)
{
    Configuration configuration;
    if (configuration.manager.save(projectPath(), false) != ProjectManager::NoError) {
        state.SkipWithError("save failed");
        return;
    }
    AreaTableModel target;
    RegionFactory factory;
    target.setRegionFactory(&factory);
    target.setMaxRange(30000);
    for (auto _ : state) {
        // Each load hands out a new settings set owned by the manager.
        KzpProjectManager loader;
        loader.setAreaModel(&target);
        if (loader.load(projectPath(), nullptr) != ProjectManager::NoError)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(loadProject)->Unit(benchmark::kMillisecond);

// Arg: region slots of the layout.
void loadEmulatorProject(benchmark::State &state)
{
    const int regionSlots = int(state.range(0));
    const QString path = emulatorProject(regionSlots, projectFolder());
    if (path.isEmpty()) {
        state.SkipWithError("reading the emulator's configuration failed");
        return;
    }
    loadIntoBareModel(state, path, regionSlots);
    state.counters["file_KiB"] = double(QFile(path).size()) / 1024.0;
}
BENCHMARK(loadEmulatorProject)->ArgName("slots")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The floor of the load above: read, CRC and descramble, nothing parsed.
void loadEmulatorProjectFloor(benchmark::State &state)
{
    const QString path = emulatorProject(int(state.range(0)), projectFolder());
    if (path.isEmpty()) {
        state.SkipWithError("reading the emulator's configuration failed");
        return;
    }
    descrambleProject(state, path);
}
BENCHMARK(loadEmulatorProjectFloor)
    ->ArgName("slots")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
