// The monitor page's processing of one live record (measurementReady): a
// page with its docks on a window, an area of 4 protection and 4 warning
// regions, full output histories and a 1081-step scan that is drawn (its
// error-distance flag set). Measured in the steady state, with the outputs
// toggling on every record (the output-status table is reset each time),
// and with the active area changing on every record.
#include "areaobject.h"
#include "lnxinformation.h"
#include "regiontype.h"
#include "safetylogdata.h"
#include "safetysensor.h"
#include "sensormonitorwidget.h"

#include <QMainWindow>

#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Regions = 4;
constexpr int Steps = 1081;

struct MonitoredPage
{
    MonitoredPage()
    {
        LnxInformation *info = sensor.information();
        const QList<QPair<const char *, const char *>> values{
            {"max_areas", "8"},         {"max_regions", "8"},  {"max_range", "20000"},
            {"area_max_range", "6000"}, {"min_range", "0"},    {"field_of_view", "270"},
            {"front_step", "540"},      {"num_steps", "1440"}, {"first_step", "0"},
            {"last_step", "1080"}};
        for (const auto &value : values)
            info->setValue(QLatin1String(value.first), QLatin1String(value.second));
        sensor.updateScanGeometry();

        window.resize(1280, 800);
        page = new SensorMonitorWidget;
        window.setCentralWidget(page);
        page->createDocks(&window);
        page->setSensor(&sensor);
        page->buildContent();
        page->setDocksVisible(true);
        for (int row = 1; row <= 2; ++row) {
            const QSharedPointer<AreaObject> area = sensor.areaAt(row);
            area->setRegionsCount(RegionType::ProtectionRegion, Regions);
            area->setRegionsCount(RegionType::WarningRegion, Regions);
        }
    }

    // A record of the active area; `outputs` sets every output's state.
    static SafetyLogData record(int area, bool outputs)
    {
        MeasurementResponse response;
        response.ranges.resize(Steps);
        for (int step = 0; step < Steps; ++step)
            response.ranges[step] = 1500 + (step * 7) % 900;
        response.rangesValid = true;
        SafetyData::SafetyOperatingStatus status;
        status.areaNumber = area;
        for (int output = 0; output < Regions; ++output) {
            status.ossdStatus.append(outputs);
            status.warningStatus.append(outputs);
        }
        return SafetyLogData(response, status);
    }

    // Full histories before the measurement.
    void fill(const SafetyLogData &log)
    {
        for (int i = 0; i < OutputHistories::Length + 1; ++i)
            page->measurementReady(log);
    }

    SafetySensor sensor;
    QMainWindow window;
    SensorMonitorWidget *page = nullptr;
};

void BM_MonitorSteadyState(benchmark::State &state)
{
    MonitoredPage monitored;
    const SafetyLogData log = MonitoredPage::record(0, true);
    monitored.fill(log);
    for (auto _ : state)
        monitored.page->measurementReady(log);
}
BENCHMARK(BM_MonitorSteadyState)->Unit(benchmark::kMicrosecond);

void BM_MonitorOutputsToggling(benchmark::State &state)
{
    MonitoredPage monitored;
    const SafetyLogData logs[2] = {MonitoredPage::record(0, true), MonitoredPage::record(0, false)};
    monitored.fill(logs[0]);
    int next = 1;
    for (auto _ : state) {
        monitored.page->measurementReady(logs[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_MonitorOutputsToggling)->Unit(benchmark::kMicrosecond);

void BM_MonitorAreaChanging(benchmark::State &state)
{
    MonitoredPage monitored;
    const SafetyLogData logs[2] = {MonitoredPage::record(0, true), MonitoredPage::record(1, true)};
    monitored.fill(logs[0]);
    int next = 1;
    for (auto _ : state) {
        monitored.page->measurementReady(logs[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_MonitorAreaChanging)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
