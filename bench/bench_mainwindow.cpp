// Building the main window offscreen with the sealed default profile: the
// profile scan, the form, the pages, every connection and the settings
// restore, as at each start of the program; and its end, which saves the
// settings.
#include "guibenchmarkmain.h"
#include "mainwindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

MainWindowEnvironment environment()
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = QStringLiteral(ZW_SEALED_PROFILES);
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

// A start after the first, as most starts are: one window is built first,
// which registers the file types, and the desktop's caches are waited for
// (at most 30 s), so the timed starts find the registration current.
void registerOnce(const MainWindowEnvironment &setting)
{
    {
        MainWindow first(nullptr, nullptr, setting);
    }
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000
           && !(QFileInfo::exists(data + QStringLiteral("/mime/globs2"))
                && QFileInfo::exists(data + QStringLiteral("/applications/mimeinfo.cache"))))
        QThread::msleep(20);
}

void BM_MainWindowConstruction(benchmark::State &state)
{
    const MainWindowEnvironment setting = environment();
    registerOnce(setting);
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(nullptr, nullptr, setting);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MainWindowLifetime(benchmark::State &state)
{
    const MainWindowEnvironment setting = environment();
    registerOnce(setting);
    for (auto _ : state) {
        MainWindow window(nullptr, nullptr, setting);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_MainWindowLifetime)->Unit(benchmark::kMillisecond)->MinTime(3);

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
