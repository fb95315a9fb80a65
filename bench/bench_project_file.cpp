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
#include "kzpprojectmanager.h"
#include "linescrambler.h"
#include "lnxinformation.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "sensorreadmachine.h"
#include "vcrc16calculator.h"
#include "vethernetconnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>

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

QString projectPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.kzp"));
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

// The emulator's configuration read through the sensor over loopback, as
// the application reads a scanner, with the given region slots, saved as a
// project file of the scanner copies. Empty when the read fails.
QString emulatorProject(int regionSlots)
{
    static std::map<int, QString> saved;
    const auto found = saved.find(regionSlots);
    if (found != saved.end())
        return found->second;
    ScannerEmulator emulator;
    VEthernetConnection connection;
    SafetySensor sensor;
    sensor.information()->setValue(QStringLiteral("max_regions"), QString::number(regionSlots));
    QString path;
    if (emulator.listen(0) && connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort())) {
        sensor.setConnection(&connection);
        QEventLoop loop;
        bool ended = false;
        QObject::connect(&sensor, &SafetySensor::readingEnded, &loop, [&] {
            ended = true;
            loop.quit();
        });
        QObject::connect(&sensor, &SafetySensor::readingFailed, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        sensor.readSettings();
        loop.exec();
        KzpProjectManager manager;
        manager.setSensorSettings(sensor.readMachine()->settings());
        manager.setAreaModel(sensor.areaModel());
        const QString name = projectPath().replace(
            QStringLiteral("bench.kzp"), QStringLiteral("emulator%1.kzp").arg(regionSlots));
        if (ended && sensor.areaModel() && manager.save(name, true) == ProjectManager::NoError)
            path = name;
        sensor.unsetConnection();
    }
    saved[regionSlots] = path;
    return path;
}

// Arg: region slots of the layout.
void loadEmulatorProject(benchmark::State &state)
{
    const int regionSlots = int(state.range(0));
    const QString path = emulatorProject(regionSlots);
    if (path.isEmpty()) {
        state.SkipWithError("reading the emulator's configuration failed");
        return;
    }
    AreaTableModel target;
    RegionFactory factory;
    target.setRegionFactory(&factory);
    target.setRegionCount(regionSlots);
    target.setMaxRange(30000);
    for (auto _ : state) {
        KzpProjectManager loader;
        loader.setAreaModel(&target);
        if (loader.load(path, nullptr) != ProjectManager::NoError)
            state.SkipWithError("load failed");
    }
    state.counters["areas"] = target.rowCount();
    state.counters["file_KiB"] = double(QFile(path).size()) / 1024.0;
}
BENCHMARK(loadEmulatorProject)->ArgName("slots")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The floor of the load above: read, CRC and descramble, nothing parsed.
void loadEmulatorProjectFloor(benchmark::State &state)
{
    const QString path = emulatorProject(int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("reading the emulator's configuration failed");
        return;
    }
    const LineScrambler scrambler;
    const VCRC16Calculator crc;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read");
            return;
        }
        const QByteArray content = file.readAll();
        benchmark::DoNotOptimize(crc.checksum(content.left(content.size() - 4), 4));
        qsizetype characters = 0;
        int start = 0;
        while (start < content.size()) {
            int end = content.indexOf('\n', start);
            if (end < 0)
                end = content.size();
            characters += scrambler.decodeLine(content.mid(start, end - start), true).size();
            start = end + 1;
        }
        benchmark::DoNotOptimize(characters);
    }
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
