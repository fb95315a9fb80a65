#pragma once

// The project file a user saves after reading the emulator's configuration
// through the sensor, and the floor of every load of it, shared by the
// benchmarks that load it.
#include "areatablemodel.h"
#include "kzpprojectmanager.h"
#include "linescrambler.h"
#include "lnxinformation.h"
#include "regionfactory.h"
#include "safetysensor.h"
#include "scanneremulator.h"
#include "sensorreadmachine.h"
#include "vcrc16calculator.h"
#include "vethernetconnection.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>

// The emulator's configuration read through the sensor over loopback, as
// the application reads a scanner, with the given region slots, saved in
// folder as a project file of the scanner copies (the reference area and
// the areas in use). Empty when the read fails.
inline QString emulatorProject(int regionSlots, const QString &folder)
{
    static std::map<std::pair<int, QString>, QString> saved;
    const auto key = std::make_pair(regionSlots, folder);
    const auto found = saved.find(key);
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
        const QString name
            = QDir(folder).filePath(QStringLiteral("emulator%1.kzp").arg(regionSlots));
        if (ended && sensor.areaModel() && manager.save(name, true) == ProjectManager::NoError)
            path = name;
        sensor.unsetConnection();
    }
    saved[key] = path;
    return path;
}

// The floor of a project load: the file read, its CRC computed and every
// line descrambled, nothing parsed. The number of characters descrambled,
// -1 when the file cannot be read.
inline qsizetype descrambledCharacters(const QString &path)
{
    static const LineScrambler scrambler;
    static const VCRC16Calculator crc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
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
    return characters;
}

// The bare parse of a project load, timed: the file loaded again and again
// into an area model of the given region slots, no pages. The rows of the
// model are reported.
inline void loadIntoBareModel(benchmark::State &state, const QString &path, int regionSlots)
{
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
}

// The floor above, timed.
inline void descrambleProject(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const qsizetype characters = descrambledCharacters(path);
        if (characters < 0) {
            state.SkipWithError("cannot read");
            return;
        }
        benchmark::DoNotOptimize(characters);
    }
}
