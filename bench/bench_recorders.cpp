// The recorder pages under a live stream of 1081-step scans, offscreen:
// the log recorder's write throughput, how long its stop blocks the GUI
// thread with an empty queue and with a one-second backlog, and what one
// measurement costs the event recorder while an event file is written.
#include "eventlogrecorderwidget.h"
#include "guibenchmarkmain.h"
#include "logrecorderwidget.h"
#include "prompts.h"
#include "safetysensor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Answers every file dialog with one name.
class FixedPrompts : public Prompts
{
public:
    explicit FixedPrompts(const QString &answer) : m_answer(answer), m_previous(setPrompts(this)) {}
    ~FixedPrompts() override { setPrompts(m_previous); }

    void message(QMessageBox::Icon, QWidget *, const QString &, const QString &,
                 const QString &) override
    {}
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &,
                                         const QString &, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton defaultButton,
                                         QMessageBox::Icon) override
    {
        return defaultButton;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &,
                         const QString &) override
    {
        return m_answer;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return m_answer;
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override
    {
        return m_answer;
    }
    // None of the application's own dialogs is asked for here.
    int runDialog(QWidget *, QDialog &) override { return QDialog::Rejected; }
    // Nothing is ever left open here.
    void cancelDialogsOf(QWidget *) override {}

private:
    QString m_answer;
    Prompts *m_previous;
};

SafetyLogData liveScan(int seed, bool outputOff = false)
{
    MeasurementResponse response;
    response.ranges.resize(1081);
    for (int i = 0; i < 1081; ++i)
        response.ranges[i] = 20 + (seed * 31 + i * 17) % 5980;
    SafetyData::SafetyOperatingStatus status;
    status.ossdStatus = QList<bool>()
                        << outputOff << false << false << false << false << false << false << false;
    status.timestamp = seed * 30;
    return SafetyLogData(response, status);
}

// A log recorder page whose file dialog always picks one file.
struct LogRecorderRig
{
    explicit LogRecorderRig(const QString &name) : prompts(dir.filePath(name))
    {
        recorder.setSensor(&sensor);
    }

    QTemporaryDir dir;
    FixedPrompts prompts;
    SafetySensor sensor;
    LogRecorderWidget recorder;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LogRecorderThroughput(benchmark::State &state)
{
    const int batch = static_cast<int>(state.range(0));
    LogRecorderRig rig(QStringLiteral("throughput.dsx"));
    LogRecorderWidget &recorder = rig.recorder;
    QVector<SafetyLogData> scans;
    for (int i = 0; i < batch; ++i)
        scans.append(liveScan(i));
    for (auto _ : state) {
        recorder.recordStartPressed();
        for (const SafetyLogData &scan : qAsConst(scans))
            recorder.addData(scan);
        // Returns once every queued record is written and the file committed.
        recorder.recordStopPressed();
        QCoreApplication::processEvents();
    }
    state.counters["records/s"] = benchmark::Counter(
        static_cast<double>(batch) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_LogRecorderStopLatency(benchmark::State &state)
{
    const int backlog = static_cast<int>(state.range(0));
    LogRecorderRig rig(QStringLiteral("latency.dsx"));
    LogRecorderWidget &recorder = rig.recorder;
    for (auto _ : state) {
        recorder.recordStartPressed();
        // Let the loop reach its idle poll before the backlog arrives.
        for (int i = 0; i < 5; ++i)
            recorder.addData(liveScan(i));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (int i = 0; i < backlog; ++i)
            recorder.addData(liveScan(i));
        const Clock::time_point start = Clock::now();
        recorder.recordStopPressed();
        state.SetIterationTime(secondsSince(start));
        QCoreApplication::processEvents();
    }
}

void BM_EventRecorderAddDataDuringFile(benchmark::State &state)
{
    QTemporaryDir dir;
    FixedPrompts prompts(dir.path());
    SafetySensor sensor;
    EventLogRecorderWidget recorder;
    auto now = std::make_shared<std::atomic<qint64>>(0);
    recorder.setClockSource([now] { return now->load(); });
    recorder.setSensor(&sensor);
    recorder.setProtectionCount(1);
    recorder.startRecordProcess();
    int index = 0;
    for (auto _ : state) {
        // Feeds the stream until a file is being written, then times one
        // measurement of it.
        for (;;) {
            now->fetch_add(30);
            const bool off = index % 150 >= 100;
            SafetyLogData scan = liveScan(index++, off);
            if (recorder.isWritingFile()) {
                const Clock::time_point start = Clock::now();
                recorder.addData(scan);
                state.SetIterationTime(secondsSince(start));
                break;
            }
            recorder.addData(scan);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    recorder.stopRecordProcess();
    while (recorder.isWritingFile())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

BENCHMARK(BM_LogRecorderThroughput)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LogRecorderStopLatency)
    ->Arg(0)
    ->Arg(33)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_EventRecorderAddDataDuringFile)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
