// Loading a sensor profile as start-up does: read the sealed file, unpack,
// decipher, check, unpack the payload, strip comments, expand includes and
// parse the JSON. A generated profile of about 60 KB of text stands for a
// large one, whole and split into included parts; the installed default
// profile is measured when the build has sealed it beside the application.
#include "configsealer.h"
#include "configurationcipherkey.h"
#include "configurationloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int targetTextSize = 60 * 1024;
constexpr int parts = 8;

// Words that do not repeat, so that the text packs about as well as real
// descriptor texts do.
QByteArray words(quint32 seed, int count)
{
    QByteArrayList list;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        list.append(QByteArray::number(seed >> 8, 36));
    }
    return list.join(' ');
}

// One setting descriptor with a combo list of codes, as the profiles hold.
QByteArray descriptor(int index)
{
    QByteArray items;
    for (int code = 0; code < 12; ++code) {
        if (code)
            items += ",\n";
        const QByteArray title = words(quint32(index * 16 + code), 2);
        items += "      {\"value\": " + QByteArray::number(code) + ", \"title\": {\"en\": \""
                 + title + "\", \"ja\": \"" + title + "\", \"zh\": \"" + title + "\"}}";
    }
    return "    {\"name\": \"setting_" + QByteArray::number(index)
           + "\", \"widget_type\": \"combobox\", \"default_value\": 0, // setting "
           + QByteArray::number(index) + "\n     \"explanation\": \"" + words(quint32(index), 6)
           + "\",\n     \"values\": [\n" + items + "]}";
}

QByteArray descriptors(int first, int count)
{
    QByteArrayList list;
    for (int i = first; i < first + count; ++i)
        list.append(descriptor(i));
    return list.join(",\n");
}

int descriptorCount()
{
    return targetTextSize / descriptor(0).size() + 1;
}

QByteArray profileText(const QByteArray &model)
{
    return "{\"product\": \"BENCH-1\", \"order\": 1, \"title\": \"Bench\", \"version\": \"1.0\",\n"
           " \"min_revision\": 244, \"supported\": true, \"has_pnp\": false,\n"
           " \"settings\": {\"widget_type\": \"combobox\", \"default_version\": 0,\n"
           "  \"versions\": [{\"value\": 0, \"title\": \"Version 0\", \"model\": [\n"
           + model + "]}]}}\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes per second count the text after deciphering and expansion.
void load(benchmark::State &state, const QString &path, quint64 key)
{
    const qint64 fileBytes = QFileInfo(path).size();
    const qint64 textBytes
        = expandIncludes(readConfigurationFile(path, key), QFileInfo(path).absolutePath(), key)
              .size();
    for (auto _ : state) {
        const QJsonObject profile = loadConfiguration(path, key);
        if (profile.isEmpty())
            state.SkipWithError("the profile did not load");
        benchmark::DoNotOptimize(profile);
    }
    state.SetBytesProcessed(state.iterations() * textBytes);
    state.counters["file bytes"] = double(fileBytes);
    state.counters["text bytes"] = double(textBytes);
}

void loadGeneratedProfile(benchmark::State &state)
{
    QTemporaryDir dir;
    const quint64 key = ConfigurationCipherKey::builtIn();
    const QByteArray text = profileText(descriptors(0, descriptorCount()));
    const QString path = dir.filePath(QStringLiteral("bench.set"));
    if (!writeFile(path, ConfigSealer(key, ConfigSealer::defaultFlags).seal(text))) {
        state.SkipWithError("cannot write the profile");
        return;
    }
    load(state, path, key);
}
BENCHMARK(loadGeneratedProfile)->Unit(benchmark::kMicrosecond);

void loadGeneratedProfileFromParts(benchmark::State &state)
{
    QTemporaryDir dir;
    const quint64 key = ConfigurationCipherKey::builtIn();
    const ConfigSealer sealer(key, ConfigSealer::defaultFlags);
    const int perPart = descriptorCount() / parts + 1;
    QByteArrayList includes;
    for (int part = 0; part < parts; ++part) {
        const QString name = QStringLiteral("part%1").arg(part);
        if (!writeFile(dir.filePath(name + QStringLiteral(".set")),
                       sealer.seal(descriptors(part * perPart, perPart)))) {
            state.SkipWithError("cannot write a part");
            return;
        }
        includes.append("include(" + name.toUtf8() + ")");
    }
    const QString path = dir.filePath(QStringLiteral("bench.set"));
    if (!writeFile(path, sealer.seal(profileText(includes.join(",\n"))))) {
        state.SkipWithError("cannot write the profile");
        return;
    }
    load(state, path, key);
}
BENCHMARK(loadGeneratedProfileFromParts)->Unit(benchmark::kMicrosecond);

void loadDefaultProfile(benchmark::State &state)
{
    // The build seals the default profile into the application's plugins
    // folder; benchmarks sit in a sibling folder of the application's.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../src/app/plugins/qxr-50ec.set"));
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("the default profile is not built");
        return;
    }
    load(state, path, ConfigurationCipherKey::builtIn());
}
BENCHMARK(loadDefaultProfile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
