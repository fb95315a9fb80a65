#include "detectionlogreportwidget.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "auxiliarysetting.h"
#include "cursorreadout.h"
#include "detectionlogview.h"
#include "lnxinformation.h"
#include "mutingsetting.h"
#include "plotareaform.h"
#include "referencemonitorsetting.h"
#include "regionoutlinedrawing.h"
#include "reportcanvas.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "valuehelpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int WarningRangeWithoutSensor = 20000;
constexpr int MinLastColumnWidth = 150;

} // namespace

DetectionLogReportWidget::DetectionLogReportWidget(QWidget *parent)
    : QWidget(parent), m_drawing(std::make_unique<RegionOutlineDrawing>())
{
    m_updateTime = new QLabel(this);
    m_view = new DetectionLogView(this);
    m_areaModel = new AreaTableModel(this);
    m_plot = new PlotAreaForm(this);

    ReportCanvas::prepareModel(m_areaModel, &m_regionFactory);
    m_plot->addItem(m_plotter.group());
    ReportCanvas::preparePlot(m_plot);
    m_plot->showDetectionLegend();
    ReportCanvas::restoreSettings(this, m_plot);
    m_drawing->setPlotter(m_plot);

    auto *container = new QWidget(this);
    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_view);
    row->addWidget(m_plot);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->setSpacing(5);
    page->addWidget(m_updateTime);
    page->addWidget(container);

    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);

    connect(m_view, &DetectionLogView::currentLogChanged, this,
            &DetectionLogReportWidget::updateDetectionLogArea);
    connect(m_plot, &PlotAreaForm::plotMouseMoved, this,
            &DetectionLogReportWidget::onPlotViewMouseMoved);
}

DetectionLogReportWidget::~DetectionLogReportWidget()
{
    ++m_areasGeneration;
    // The drawing gives its items back to the canvas while both exist.
    m_drawing.reset();
    if (m_plot)
        m_plot->removeGraphicsItem(m_plotter.group());
}

void DetectionLogReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    ReportCanvas::applySensor(sensor, m_areaModel, m_plot);
}

void DetectionLogReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!m_areaModel || !settings)
        return;
    LnxInformation *info = m_sensor ? m_sensor->information() : nullptr;
    m_areaModel->setWarningRange(info ? double(info->maxRange()) : WarningRangeWithoutSensor);
    const SensingSetting *sensing = settings->sensingSetting();
    m_areaModel->setProtectionRange(
        maxRangeForModel(sensing ? sensing->minimumDetectionWidth() : 0));
    bool anyMuting = false;
    for (const MutingSetting *muting : settings->mutingSettings())
        anyMuting = anyMuting || (muting && muting->enabled());
    m_areaModel->setMutingEnabled(anyMuting);
    const int enabledRows = (sensing ? sensing->activeAreas() : 0) + 1;
    for (int i = 1; i < m_areaModel->rowCount(); ++i)
        m_areaModel->setEnabled(i, i < enabledRows);
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceOn = reference && reference->enabled();
    m_areaModel->setEnabled(0, referenceOn);
    if (reference)
        m_areaModel->setTolerance(reference->tolerance());
    if (referenceOn)
        m_drawing->setBackgroundArea(m_areaModel->localArea(0).data());
    else
        m_drawing->removeBackgroundArea();
}

void DetectionLogReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    const quint64 generation = ++m_areasGeneration;
    const QPointer<DetectionLogReportWidget> self(this);
    m_areaModel->setItemCount(areas.size());
    for (int i = 0; i < areas.size(); ++i) {
        QCoreApplication::processEvents();
        if (!self || !m_areaModel || generation != m_areasGeneration)
            return;
        if (areas.at(i))
            m_areaModel->setLocalAreaContent(i, areas.at(i)->content());
    }
}

QString DetectionLogReportWidget::updateTimeText() const
{
    return m_updateTime->text();
}

void DetectionLogReportWidget::setUpdateTimeText(const QString &text)
{
    m_updateTime->setText(text);
}

void DetectionLogReportWidget::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    m_view->setDetectionDataLogs(logs);
}

void DetectionLogReportWidget::setDualProtectEnabled(bool value)
{
    m_view->setDualProtectEnabled(value);
}

void DetectionLogReportWidget::setReferenceMonitorEnabled(bool value)
{
    m_view->setReferenceMonitorEnabled(value);
}

void DetectionLogReportWidget::setAreaVisible(bool visible)
{
    m_plot->setVisible(visible);
}

void DetectionLogReportWidget::clear()
{
    m_view->clear();
}

void DetectionLogReportWidget::setSensorRotation(double rotation)
{
    m_plot->setSensorRotation(rotation);
    m_areaModel->setRotationOffset(rotation);
}

void DetectionLogReportWidget::setSensorFlipped(bool state)
{
    m_plot->setSensorFlipped(state);
    m_areaModel->setMirrored(state);
}

void DetectionLogReportWidget::setAreaContent(const QString &content)
{
    m_savedReference = content;
}

void DetectionLogReportWidget::setProtectionCount(int count)
{
    m_protectionCount = count;
    m_view->setProtectionCount(count);
}

void DetectionLogReportWidget::updateDetectionLogArea(const DetectionLogData &log)
{
    fitLastColumn();
    if (log.referenceMonitor)
        showReferenceCopy(log);
    m_shownArea = m_areaModel->localArea(log.areaNumber);
    m_drawing->setArea(m_shownArea);
    placeMarkers(log);
}

void DetectionLogReportWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    const ScanGeometry geometry = m_sensor ? m_sensor->scanGeometry() : ScanGeometry();
    showCursorReadout(*m_plot, rawPos, fixPos, m_sensor && geometry.isValid() ? &geometry : nullptr,
                      {tr("X : %1[mm]"), tr("Y : %1[mm]"), tr("Radius : %1[mm]"),
                       tr("Angle : %1[deg]"), tr("Step : %1")});
}

void DetectionLogReportWidget::fitLastColumn()
{
    QHeaderView *header = m_view->horizontalHeader();
    if (m_view->model()->columnCount() != DetectionLogModel::ColumnCount)
        return;
    int sum = 0;
    for (int i = 0; i < DetectionLogModel::ColumnCount; ++i)
        sum += header->sectionSize(i);
    const int width = m_view->width();
    if (sum <= width)
        return;
    const int others = sum - header->sectionSize(DetectionLogModel::ColumnCount - 1);
    header->resizeSection(DetectionLogModel::ColumnCount - 1,
                          qMax(width - others - 2, MinLastColumnWidth));
}

void DetectionLogReportWidget::showReferenceCopy(const DetectionLogData &log)
{
    if (log.areaNumber <= 0) {
        if (m_savedReference.isEmpty()) {
            m_savedReference = m_areaModel->localAreaContent(0);
            m_areaModel->resetArea(0);
        }
    } else if (!m_savedReference.isEmpty()) {
        m_areaModel->setLocalAreaContent(0, m_savedReference);
        m_savedReference.clear();
    }
}

void DetectionLogReportWidget::placeMarkers(const DetectionLogData &log)
{
    if (!m_sensor)
        return;
    const ScanGeometry geometry = m_sensor->scanGeometry();
    if (!geometry.isValid())
        return;
    constexpr int MarkerSlots = 8;
    for (int i = 0; i < MarkerSlots; ++i) {
        QPointF point;
        if (i < m_protectionCount)
            point = geometry.stepToPoint(log.steps.value(i, 0), int(log.minDistances.value(i, 0)),
                                         0, 0, 0, 0);
        m_plotter.setPoint(point, i);
    }
}
