// Building the main window offscreen with the sealed default profile: the
// profile scan, the form, the pages, every connection and the settings
// restore, as at each start of the program; and its end, which saves the
// settings.
#include "guibenchmarkmain.h"
#include "mainwindow.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

MainWindowEnvironment environment()
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = QStringLiteral(ZW_SEALED_PROFILES);
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

void BM_MainWindowConstruction(benchmark::State &state)
{
    const MainWindowEnvironment setting = environment();
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(nullptr, nullptr, setting);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMillisecond);

void BM_MainWindowLifetime(benchmark::State &state)
{
    const MainWindowEnvironment setting = environment();
    for (auto _ : state) {
        MainWindow window(nullptr, nullptr, setting);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_MainWindowLifetime)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The window reads and writes its settings and desktop files: keep them
    // out of the user's own folders.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    return runGuiBenchmarks(argc, argv);
}
