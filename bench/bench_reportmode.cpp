// Report mode: entering it hands the report page the configuration and every
// area, which its area and detection-log pages read into their own tables
// when they need them; the page itself is built with the main window; the
// PDF report of a configuration with its logs is written from the page.
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "detectionlogreportwidget.h"
#include "encoderinputsetting.h"
#include "prompts.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointF>
#include <QTemporaryDir>

#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int RegionSlots = 8;

RegionFactory &factory()
{
    static RegionFactory instance;
    return instance;
}

// Areas with four protection and four warning regions, each a circle; the
// first is the reference area.
QVector<QSharedPointer<AreaObject>> eightRegionAreas(int count)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int number = 0; number < count; ++number) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory());
        area->setId(number);
        area->setMaxRange(20000);
        area->setAreaType(number == 0 ? AreaObject::ReferenceAreaType
                                      : AreaObject::OrdinaryAreaType);
        area->setProtectionCount(4);
        area->setWarningCount(4);
        for (int i = 0; i < area->size(); ++i) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(i));
            if (region)
                region->addCircle(QPointF(800 + 300 * i, 0), 600 + 100 * i);
        }
        areas << area;
    }
    return areas;
}

QString joinedContent(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QString whole;
    for (const auto &area : areas)
        whole += area->content() + QStringLiteral("\n\n");
    return whole;
}

// A page whose area tables hold eight regions an area, as a scanner's do.
void giveRegionSlots(ReportWidget &page)
{
    page.areaReport()->areaModel()->setRegionCount(RegionSlots);
    page.detectionLogPage()->areaModel()->setRegionCount(RegionSlots);
}

// What the window hands the page on entering report mode, without a scanner.
void enterReportMode(ReportWidget &page, SafetyData::SafetySensorSettings &settings,
                     const QVector<QSharedPointer<AreaObject>> &areas)
{
    page.setSensorSettings(&settings);
    page.setAllAreas(areas);
    page.setProtectionCount(4);
    page.enterReportMode();
}

// Answers the save dialog with one name and every box with Ok.
class FixedNamePrompts : public Prompts
{
public:
    explicit FixedNamePrompts(const QString &name) : m_name(name), m_previous(setPrompts(this)) {}
    ~FixedNamePrompts() override { setPrompts(m_previous); }

    bool failed = false;

    void message(QMessageBox::Icon icon, QWidget *, const QString &, const QString &,
                 const QString &) override
    {
        failed = failed || icon != QMessageBox::Information;
    }
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &,
                                         const QString &, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton, QMessageBox::Icon) override
    {
        return QMessageBox::Yes;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &,
                         const QString &) override
    {
        return m_name;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QString();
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
    QString m_name;
    Prompts *m_previous;
};

// The table of the same 177 areas loaded at once: the cost report-mode entry
// is measured against.
void BM_SetLocalContent177(benchmark::State &state)
{
    const QString whole = joinedContent(eightRegionAreas(177));
    AreaTableModel model;
    model.setRegionFactory(&factory());
    model.setRegionCount(RegionSlots);
    model.setItemCount(177);
    for (auto _ : state)
        model.setLocalContent(whole);
}
BENCHMARK(BM_SetLocalContent177)->Unit(benchmark::kMillisecond)->Iterations(3);

// Entering report mode without a scanner: settings, 177 areas, protection
// count, then the entry itself.
void BM_ReportModeEntry177(benchmark::State &state)
{
    const QVector<QSharedPointer<AreaObject>> areas = eightRegionAreas(177);
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(176);
    ReportWidget page;
    giveRegionSlots(page);
    for (auto _ : state)
        enterReportMode(page, settings, areas);
}
BENCHMARK(BM_ReportModeEntry177)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same entry followed by what the area page does before it can tell
// whether every area was shown: the cost of the entry and the first look at
// the areas together.
void BM_ReportModeEntryWithAreaPage177(benchmark::State &state)
{
    const QVector<QSharedPointer<AreaObject>> areas = eightRegionAreas(177);
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(176);
    ReportWidget page;
    giveRegionSlots(page);
    for (auto _ : state) {
        enterReportMode(page, settings, areas);
        benchmark::DoNotOptimize(page.areaReport()->allAreasShown());
    }
}
BENCHMARK(BM_ReportModeEntryWithAreaPage177)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report page as the main window builds it at start, and its end.
void BM_ReportPageConstruction(benchmark::State &state)
{
    for (auto _ : state) {
        {
            ReportWidget page;
            benchmark::DoNotOptimize(&page);
        }
        // What the page leaves to the event loop goes with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ReportPageConstruction)->Unit(benchmark::kMillisecond)->Iterations(20);

// The PDF report of 32 areas with 30 detections and both error lists.
void BM_ReportPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QVector<QSharedPointer<AreaObject>> areas = eightRegionAreas(33);
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(32);
    ReportWidget page;
    giveRegionSlots(page);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas);
    page.setProtectionCount(4);
    ErrorLogData errors;
    for (int list = 0; list < 2; ++list) {
        QVector<ErrorLogData::ErrorLog> codes(10);
        for (int i = 0; i < codes.size(); ++i)
            codes[i].errorNumber = 0x41 + 7 * i + list;
        errors.errorLists.insert(list, codes);
    }
    errors.updateTime = QDateTime::currentDateTime();
    page.updateErrorLog(errors);
    QVector<DetectionLogData> logs;
    for (int i = 0; i < 30; ++i) {
        DetectionLogData log;
        log.areaNumber = i % 32 + 1;
        for (int p = 0; p < 4; ++p) {
            log.ioFlags.insert(p, (i + p) % 3 == 0);
            log.minDistances.insert(p, 500 + 10 * i);
            log.steps.insert(p, 100 + i);
        }
        log.timestamp = 60 * i;
        log.readTime = QDateTime::currentDateTime();
        logs << log;
    }
    page.updateDetectionLog(logs);
    FixedNamePrompts prompts(dir.filePath(QStringLiteral("report.pdf")));
    for (auto _ : state) {
        page.outputPDFFile();
        if (prompts.failed) {
            state.SkipWithError("the report could not be saved");
            break;
        }
    }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
