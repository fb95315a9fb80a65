// Generating the settings report of a full configuration, offscreen: every
// section, 8 encoder patterns with speed bands, 32 area pictures with their
// regions, an error log and 20 detection-log entries, printed to a PDF.
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "referencemonitorsetting.h"
#include "reporttexttables.h"
#include "safetycatprojectreport.h"
#include "safetysensorsettings.h"

#include <QPainter>
#include <QTemporaryDir>
#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Areas = 32;
constexpr int Patterns = 8;
constexpr int DetectionEntries = 20;

QPixmap areaPicture(int number)
{
    QPixmap picture(501, 501);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 0, 0, 150));
    // Pie angles are in sixteenths of a degree: the sector spans 270 degrees and its start turns
    // by one degree per picture, so picture 0 starts at -45 and picture 31 at -14. No two area
    // pictures are alike.
    painter.drawPie(QRect(50, 50, 400, 400), -45 * 16 + number * 16, 270 * 16);
    painter.setBrush(QColor(255, 255, 0, 150));
    painter.drawPie(QRect(150, 150, 200, 200), -45 * 16, 270 * 16);
    return picture;
}

void fillSettings(SafetyData::SafetySensorSettings &settings)
{
    settings.generalSetting()->setUserName(QStringLiteral("Line 4 cell"));
    settings.generalSetting()->setProductID(QStringLiteral("QXR-50EC-0001"));
    // The two patterns overlap on purpose of coverage: interlocks 0, 2, 4 and 6 and mutings 0, 3
    // and 6 are enabled, so indexes with both, one or neither all occur.
    for (int p = 0; p < 8; ++p) {
        settings.interlockSetting(p)->setEnabled(p % 2 == 0);
        settings.mutingSetting(p)->setEnabled(p % 3 == 0);
    }
    settings.referenceMonitorSetting()->setEnabled(true);
    settings.areaSequenceSetting()->setEnabled(true);
    QVector<AreaSequenceDestination> rules(Areas);
    // Destinations wrap at the last area, so rule 31 gets {31, 0, 1} and no index reaches Areas.
    for (int i = 0; i < Areas; ++i)
        rules[i].setDestination({i, (i + 1) % Areas, (i + 2) % Areas});
    settings.areaSequenceSetting()->setDestination(rules);

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    // This is a local copy; the edits below reach the encoder setting only through setPatterns()
    // at the end.
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns.resize(Patterns);
    for (int i = 0; i < Patterns; ++i) {
        patterns[i].setType(i % 2 == 0 ? EncoderInput : StaticInput);
        patterns[i].setCheckSpeed(true);
        QVector<EncoderSpeedArgs> bands;
        // Sixteen bands of width 100 join without gaps, from -800..-700 for b = 0 to 700..800 for
        // b = 15. With 32 areas, b % Areas is simply b here.
        for (int b = 0; b < 16; ++b)
            bands << EncoderSpeedArgs(b * 100 - 800, b * 100 - 700, b % Areas);
        patterns[i].setSpeeds(bands);
    }
    encoder->setPatterns(patterns);
}

ReportAreas areas()
{
    ReportAreas list;
    ReportArea reference;
    reference.addRegion(ReportArea::Reference, {0, 100, 1, 0, 0});
    // The list gets its own shared copy, so the local object may go out of scope. Being first, the
    // reference entry takes index 0 and area k then sits at index k, 33 entries in all.
    list << QSharedPointer<const ReportArea>::create(reference);
    for (int k = 1; k <= Areas; ++k) {
        ReportArea area;
        area.comment = QStringLiteral("Area %1 of the loading bay, north side").arg(k);
        for (int j = 0; j < 4; ++j) {
            area.addRegion(ReportArea::Protection, {j, 0, 0, j, j + 1});
            area.addRegion(ReportArea::Warning, {j, 0, 0, j + 2, j + 3});
        }
        list << QSharedPointer<const ReportArea>::create(area);
    }
    return list;
}

QVector<DetectionLogData> detectionLogs()
{
    QVector<DetectionLogData> logs;
    for (int i = 0; i < DetectionEntries; ++i) {
        DetectionLogData log;
        // Area numbers start at 1 because entry 0 of the report areas is the reference; the 20
        // entries name areas 1 to 20.
        log.areaNumber = i % Areas + 1;
        for (int p = 0; p < 4; ++p) {
            // The set flags move with the entry: entry 0 has flags 0 and 3 set, entry 1 only flag
            // 2.
            log.ioFlags.insert(p, (i + p) % 3 == 0);
            log.minDistances.insert(p, 500 + 10 * i);
            log.steps.insert(p, 100 + i);
        }
        log.timestamp = 60 * i;
        log.readTime = QDateTime::currentDateTime();
        logs << log;
    }
    return logs;
}

void BM_FullReport(benchmark::State &state)
{
    // The directory and the PDF in it are deleted when this object ends, so the file size has to
    // be read before the function returns.
    QTemporaryDir dir;
    // The report is handed a pointer to these settings, so they are declared outside the loop and
    // outlive every report built in it.
    SafetyData::SafetySensorSettings settings;
    fillSettings(settings);
    const ReportAreas areaList = areas();
    QVector<QPixmap> pictures;
    for (int k = 0; k < Areas; ++k)
        pictures << areaPicture(k);
    const QVector<DetectionLogData> logs = detectionLogs();
    const QString target = dir.filePath(QStringLiteral("report.pdf"));

    for (auto _ : state) {
        // A new report is built on every pass, so the figure covers filling it as well as
        // generating the PDF.
        SafetyCatProjectReport report;
        ReportTextTables::applyTo(report);
        report.setProductName(QStringLiteral("QXR-50EC"));
        report.setLogo(QPixmap(QStringLiteral(":/logos/vorell_logo")));
        report.setSensorSettings(&settings);
        report.setProtectionCount(8);
        report.setReportAreas(areaList);
        // This picture is painted inside the loop and counts in the time, unlike the area pictures
        // prepared beforehand.
        report.setReferenceImage(areaPicture(99));
        report.setAreaImages(pictures);
        report.setRamErrorData(SafetyErrorData(
                {{"65", "Window contamination", ""}, {"70", "Motor speed", ""}}, "12"));
        report.setDetectionLogs(logs);
        if (!report.generate(target)) {
            // SkipWithError() only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the report was not written");
            break;
        }
        // No event loop runs between passes, so objects left to deleteLater() would pile up from
        // one report to the next unless their deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every pass writes the same path, so this is the size of the last report alone.
    state.counters["bytes"] = QFileInfo(target).size();
}

BENCHMARK(BM_FullReport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
