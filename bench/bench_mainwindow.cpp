// Building the main window offscreen with the sealed default profile: the
// profile scan, the form, the pages, every connection and the settings
// restore, as at each start of the program; and its end, which saves the
// settings.
//
// Opening the project file of the emulator's configuration through the
// window's File > Open, its file dialog answered, until the edition page
// shows it; beside it, in the same run, its floors: the file's bytes read,
// the file read and descrambled, and the bare parse into an area model of
// the window's layout.
#include "emulatorproject.h"
#include "guibenchmarkmain.h"
#include "mainwindow.h"
#include "projectfilecommands.h"
#include "prompts.h"
#include "sensoreditionwidget.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStackedWidget>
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

// The file dialog answers with the project; every other box is taken as
// read (a question gets No) and kept for the check after the run.
class OpenPrompts : public Prompts
{
public:
    OpenPrompts() : m_previous(setPrompts(this)) {}
    ~OpenPrompts() override { setPrompts(m_previous); }

    QString file;
    QStringList shown;

    void message(QMessageBox::Icon, QWidget *, const QString &, const QString &text,
                 const QString &) override
    {
        shown.append(text);
    }
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &text,
                                         const QString &, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton, QMessageBox::Icon) override
    {
        shown.append(text);
        return QMessageBox::No;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &,
                         const QString &) override
    {
        return QString();
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return file;
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override
    {
        return QString();
    }
    // None of the application's own dialogs is asked for here.
    int runDialog(QWidget *, QDialog &) override { return QDialog::Rejected; }
    // Nothing is ever left open here.
    void cancelDialogsOf(QWidget *) override {}

private:
    Prompts *m_previous;
};

// The window's layout: the region slots of the sealed default profile.
constexpr int WindowRegionSlots = 1;

QString openedProject()
{
    static QTemporaryDir folder;
    return emulatorProject(WindowRegionSlots, folder.path());
}

// The form's File > Open.
void triggerOpen(MainWindow &window)
{
    window.findChild<QAction *>(QStringLiteral("action_Open"))->trigger();
}

// True when the window shows the project on its edition page.
bool showsProject(MainWindow &window, const QString &path)
{
    const auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"));
    return window.projectFiles()->currentProjectFile() == path && pages
           && pages->currentIndex() == 1 && window.editionPage()
           && !window.editionPage()->isChanged();
}

// Arg 0: the first open in a window just started on its welcome page, as
// after a start of the program; arg 1: the same file opened again in the
// window that shows it.
void BM_OpenProjectThroughWindow(benchmark::State &state)
{
    const QString path = openedProject();
    if (path.isEmpty()) {
        state.SkipWithError("reading the emulator's configuration failed");
        return;
    }
    const bool again = state.range(0) == 1;
    OpenPrompts prompts;
    prompts.file = path;
    MainWindowEnvironment setting = environment();
    setting.prompts = &prompts;
    registerOnce(setting);
    std::unique_ptr<MainWindow> window;
    const auto ready = [&] {
        if (!window || !again) {
            window = std::make_unique<MainWindow>(nullptr, nullptr, setting);
            window->show();
            QCoreApplication::processEvents();
        }
        if (again && !showsProject(*window, path))
            triggerOpen(*window);
        QCoreApplication::processEvents();
    };
    ready();
    for (auto _ : state) {
        triggerOpen(*window);
        // What the open posted (deferred page work, layout, the paint).
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!showsProject(*window, path)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("not opened: ") + prompts.shown.join(QLatin1Char('|'))));
            break;
        }
        if (!again)
            window.reset();
        ready();
        state.ResumeTiming();
    }
    state.counters["file_KiB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_OpenProjectThroughWindow)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// Floor: the file's bytes read.
void BM_OpenProjectFloorRead(benchmark::State &state)
{
    const QString path = openedProject();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read");
            return;
        }
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_OpenProjectFloorRead)->Unit(benchmark::kMillisecond);

// Floor: the file read, its CRC computed and every line descrambled.
void BM_OpenProjectFloorDescramble(benchmark::State &state)
{
    const QString path = openedProject();
    descrambleProject(state, path);
}
BENCHMARK(BM_OpenProjectFloorDescramble)->Unit(benchmark::kMillisecond);

// Floor: the whole parse into a bare area model of the window's layout,
// no pages.
void BM_OpenProjectFloorParse(benchmark::State &state)
{
    loadIntoBareModel(state, openedProject(), WindowRegionSlots);
}
BENCHMARK(BM_OpenProjectFloorParse)->Unit(benchmark::kMillisecond);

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
