/*
 * Turns the data pushed into the manager's setters into a PDF report. A save fills a fresh report
 * through prepareReport, has the target checked and only then generates the document. Either way
 * out leaves a SaveFailure in the base class, which the caller reads after the error code. The
 * setters have to run before save, since the report gets its inputs in that one pass.
 */
#include "pdfprojectmanager.h"

#include "areasequencesetting.h"
#include "createpdf.h"
#include "referencemonitorsetting.h"
#include "reporttexttables.h"
#include "safetycatprojectreport.h"
#include "safetysensorsettings.h"
#include "savefile.h"

#include <memory>

PdfProjectManager::PdfProjectManager(QWidget *parent) : ProjectManager(parent)
{
    CreatePDF::initResources();
}

QString PdfProjectManager::description() const
{
    return tr("Report File");
}

QString PdfProjectManager::extension() const
{
    return QStringLiteral("pdf");
}

ProjectManager::OperationError PdfProjectManager::save(const QString &fileName, bool flag)
{
    Q_UNUSED(flag)
    // The report and everything it creates go with it at the end of the call.
    const std::unique_ptr<SafetyCatProjectReport> report(new SafetyCatProjectReport(this));
    prepareReport(*report);
    // A file the report cannot replace is refused before the report is made.
    const SaveFailure refused = SaveFile::checkTarget(fileName);
    if (refused.isFailure()) {
        setSaveFailure(refused);
        return FileAccessError;
    }
    const bool generated = report->generate(fileName);
    // Stored whatever the result, so it replaces the outcome of an earlier save. It is fetched
    // here because the report is destroyed on return.
    setSaveFailure(report->saveFailure());
    return generated ? NoError : FileAccessError;
}

void PdfProjectManager::prepareReport(SafetyProjectReport &report) const
{
    report.setProductName(productName());
    ReportTextTables::applyTo(report);
    // Used below without a null test: the base class falls back to its own default set when null
    // is pushed.
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    report.setSensorSettings(settings);
    report.setAreaSequenceTexts(areaSequenceTexts(settings->areaSequenceSetting()));
    report.setProjectDataOnly(projectDataOnly());
    report.setAllAreas(allAreas());
    report.setProtectionCount(protectionCount());
    report.setLogo(QPixmap(QStringLiteral(":/logos/vorell_logo")));

    // With reference monitoring on, the first picture is the reference area's.
    QVector<QPixmap> pictures = areaImages();
    // takeFirst also removes the picture, so the area pictures move up by one. With R, A, B and
    // monitoring on, R becomes the reference image and A, B the area images; with it off, all
    // three are area images.
    const ReferenceMonitorSetting *monitor = settings->referenceMonitorSetting();
    if (monitor && monitor->enabled() && !pictures.isEmpty())
        report.setReferenceImage(pictures.takeFirst());
    report.setAreaImages(pictures);

    report.setRamErrorData(ramErrorData());
    report.setFlashErrorData(flashErrorData());
    report.setDetectionLogs(detectionLogs_);
}

QHash<int, QString> PdfProjectManager::areaSequenceTexts(const AreaSequenceSetting *sequence)
{
    QHash<int, QString> texts;
    // Without a sequence the report gets an empty table; otherwise the keys are the rule
    // positions, counted from 0.
    if (!sequence)
        return texts;
    const QVector<AreaSequenceDestination> rules = sequence->destination();
    for (int i = 0; i < rules.size(); ++i)
        texts.insert(i, SafetyProjectReport::destinationText(rules.at(i)));
    return texts;
}
