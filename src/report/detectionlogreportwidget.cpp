/*
 * Shows log entries in a table and draws the selected entry's area and detection points beside it.
 * Table data goes straight to the view, while calls that touch the plot or the area model pass
 * through m_deferred, which holds them until buildCanvas has made those objects. Selecting a row
 * makes the view emit currentLogChanged, which leads through updateDetectionLogArea to showEntry;
 * that picks the area by its row in the model and places the markers. Row 0 of the area model is
 * the reference area and can be swapped out for single entries, with its text kept in
 * m_savedReference.
 */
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
#include "reportcanvas.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "valuehelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int WarningRangeWithoutSensor = 20000;
constexpr int MinLastColumnWidth = 150;

} // namespace

// Only the table side is made here. The holder stays empty until buildCanvas, which m_deferred
// receives as its build step, puts the plot and the area view into it.
DetectionLogReportWidget::DetectionLogReportWidget(QWidget *parent)
    : QWidget(parent), m_deferred(this, DeferredContent::UntilBuilt, [this]() { buildCanvas(); })
{
    m_updateTime = new QLabel(this);
    m_view = new DetectionLogView(this);
    m_canvasHolder = new QWidget(this);

    auto *container = new QWidget(this);
    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_view);
    row->addWidget(m_canvasHolder);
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
}

DetectionLogReportWidget::~DetectionLogReportWidget()
{
    // The group belongs to m_plotter, a member that is destroyed before the base class deletes the
    // child widgets, so it is taken off the plot while both still exist. The plot is null if the
    // canvas was never built.
    if (m_plot)
        m_plot->removeGraphicsItem(m_plotter.group());
}

const DetectionLogReportWidget &DetectionLogReportWidget::canvas() const
{
    // Building on first use changes what the page shows, not what it is.
    m_deferred.prepare();
    return *this;
}

void DetectionLogReportWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    canvas();
}

// Runs through m_deferred. The held calls use m_areaModel, m_plot and m_areaView without null
// checks, so these must be set before any of those calls runs.
void DetectionLogReportWidget::buildCanvas()
{
    m_areaModel = new AreaTableModel(this);
    m_plot = new PlotAreaForm(m_canvasHolder);
    keepCursorReadoutWidth(*m_plot, &DetectionLogReportWidget::readoutFormats);
    m_areaView = new AreaView(m_canvasHolder);
    auto *holder = new QHBoxLayout(m_canvasHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(0);
    holder->addWidget(m_plot);
    holder->addWidget(m_areaView);

    ReportCanvas::prepareModel(m_areaModel, &m_regionFactory);
    m_plot->addItem(m_plotter.group());
    ReportCanvas::preparePlot(m_plot);
    m_plot->showDetectionLegend();
    ReportCanvas::restoreSettings(this, m_plot);
    ReportCanvas::prepareAreaView(m_areaView, m_plot);

    connect(m_plot, &PlotAreaForm::plotMouseMoved, this,
            &DetectionLogReportWidget::onPlotViewMouseMoved);
}

void DetectionLogReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    // The sensor is remembered at once and only the drawing waits. A settings call that runs later
    // therefore already sees this sensor, and a null argument leaves the earlier one in place.
    m_sensor = sensor;
    // The call may run much later, so it holds a guarded pointer and does nothing if the sensor
    // was deleted in the meantime.
    const QPointer<SafetySensor> held(sensor);
    m_deferred.call(SensorCall, [this, held]() {
        if (held)
            ReportCanvas::applySensor(held, m_areaModel, m_plot);
    });
}

void DetectionLogReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // Guarded for the same reason as the sensor in setSensor.
    const QPointer<SafetyData::SafetySensorSettings> held(settings);
    m_deferred.call(SettingsCall, [this, held]() {
        if (held)
            applySettings(held);
    });
}

void DetectionLogReportWidget::applySettings(SafetyData::SafetySensorSettings *settings)
{
    LnxInformation *info = m_sensor ? m_sensor->information() : nullptr;
    // The warning range comes from the sensor's information; the constant takes its place while no
    // sensor or no information is there.
    m_areaModel->setWarningRange(info ? double(info->maxRange()) : WarningRangeWithoutSensor);
    const SensingSetting *sensing = settings->sensingSetting();
    m_areaModel->setProtectionRange(
        maxRangeForModel(sensing ? sensing->minimumDetectionWidth() : 0));
    bool anyMuting = false;
    for (const MutingSetting *muting : settings->mutingSettings())
        anyMuting = anyMuting || (muting && muting->enabled());
    m_areaModel->setMutingEnabled(anyMuting);
    // Row 0 is the reference area, so the active areas start at row 1. With three active areas
    // enabledRows is 4: rows 1 to 3 are enabled and those from 4 on disabled. Without a sensing
    // setting none of them is enabled.
    const int enabledRows = (sensing ? sensing->activeAreas() : 0) + 1;
    for (int i = 1; i < m_areaModel->rowCount(); ++i)
        m_areaModel->setEnabled(i, i < enabledRows);
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceOn = reference && reference->enabled();
    // Row 0 is left out of the loop above because it depends on the reference monitor, not on the
    // number of active areas.
    m_areaModel->setEnabled(0, referenceOn);
    if (reference)
        m_areaModel->setTolerance(reference->tolerance());
    // Fetching the background through areaAt makes sure that row 0 was read from its text.
    if (referenceOn)
        m_areaView->setBackgroundArea(areaAt(0).data());
    else
        m_areaView->removeBackgroundArea();
}

void DetectionLogReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // The areas are turned into texts right away, so a waiting call holds copies of the content
    // and not the objects.
    setAreaTexts(ReportCanvas::areaTexts(areas));
}

void DetectionLogReportWidget::setAreaTexts(const QStringList &texts)
{
    m_deferred.call(AreasCall, [this, texts]() { loadAreaTexts(texts); });
}

void DetectionLogReportWidget::loadAreaTexts(const QStringList &texts)
{
    m_areaModel->setItemCount(texts.size());
    m_areaTexts = texts;
    // Clearing the flags makes areaAt read each row again from the new texts when it is next asked
    // for.
    m_areaRead = QVector<bool>(texts.size(), false);
    // A reference copy put aside belongs to the list before.
    m_savedReference.clear();
    // The reference area is the background of every entry.
    areaAt(0);
}

QSharedPointer<AreaObject> DetectionLogReportWidget::areaAt(int row)
{
    if (row >= 0 && row < m_areaRead.size() && !m_areaRead.at(row)) {
        // The flag is set even for an empty text, which leaves the row's default area. A row is
        // loaded from its text only once per list, so a later change to the row, as
        // showReferenceCopy makes to row 0, is not overwritten here.
        m_areaRead[row] = true;
        if (!m_areaTexts.at(row).isEmpty())
            m_areaModel->setLocalAreaContent(row, m_areaTexts.at(row));
    }
    return m_areaModel->localArea(row);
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
    m_deferred.call(VisibleCall, [this, visible]() { m_plot->setVisible(visible); });
}

void DetectionLogReportWidget::clear()
{
    m_view->clear();
}

void DetectionLogReportWidget::setSensorRotation(double rotation)
{
    // Plot and area model get the same angle in one held call, so neither can turn without the
    // other.
    m_deferred.call(RotationCall, [this, rotation]() {
        m_plot->setSensorRotation(rotation);
        m_areaModel->setRotationOffset(rotation);
    });
}

void DetectionLogReportWidget::setSensorFlipped(bool state)
{
    m_deferred.call(FlipCall, [this, state]() {
        m_plot->setSensorFlipped(state);
        m_areaModel->setMirrored(state);
    });
}

void DetectionLogReportWidget::setAreaContent(const QString &content)
{
    // The text is not drawn now. The next reference monitor entry with an area number above 0
    // loads it into row 0, unless a new list of areas clears it first.
    m_savedReference = content;
}

void DetectionLogReportWidget::setProtectionCount(int count)
{
    // The count is needed twice: placeMarkers uses it to limit the markers, and the view passes it
    // to the model for the lines in the cells.
    m_protectionCount = count;
    m_view->setProtectionCount(count);
}

void DetectionLogReportWidget::updateDetectionLogArea(const DetectionLogData &log)
{
    // An entry to show is the canvas's first use.
    canvas();
    showEntry(log);
}

void DetectionLogReportWidget::showEntry(const DetectionLogData &log)
{
    fitLastColumn();
    // Row 0 is swapped before the area is fetched, because an entry with area number 0 shows that
    // very row.
    if (log.referenceMonitor)
        showReferenceCopy(log);
    m_shownArea = areaAt(log.areaNumber);
    m_areaView->setArea(m_shownArea);
    placeMarkers(log);
}

void DetectionLogReportWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    const ScanGeometry geometry = m_sensor ? m_sensor->scanGeometry() : ScanGeometry();
    showCursorReadout(*m_plot, rawPos, fixPos, m_sensor && geometry.isValid() ? &geometry : nullptr,
                      readoutFormats());
}

CursorReadoutTexts DetectionLogReportWidget::readoutFormats()
{
    return {tr("X : %1[mm]"), tr("Y : %1[mm]"), tr("Radius : %1[mm]"), tr("Angle : %1[deg]"),
            tr("Step : %1")};
}

void DetectionLogReportWidget::fitLastColumn()
{
    QHeaderView *header = m_view->horizontalHeader();
    // The message table without entries has a single column and needs no fitting.
    if (m_view->model()->columnCount() != DetectionLogModel::ColumnCount)
        return;
    int sum = 0;
    for (int i = 0; i < DetectionLogModel::ColumnCount; ++i)
        sum += header->sectionSize(i);
    const int width = m_view->width();
    // Only a table that is too wide is changed, and only in its last column. With a width of 800
    // and columns of 900 in all, the last being 300, the others take 600 and the last shrinks to
    // 198. At a width of 700 only 98 would be left, so it gets the minimum of 150 and the table
    // stays wider than the view.
    if (sum <= width)
        return;
    const int others = sum - header->sectionSize(DetectionLogModel::ColumnCount - 1);
    header->resizeSection(DetectionLogModel::ColumnCount - 1,
                          qMax(width - others - 2, MinLastColumnWidth));
}

void DetectionLogReportWidget::showReferenceCopy(const DetectionLogData &log)
{
    // Row 0 must be read from its text first; otherwise the copy saved below would hold the
    // default area.
    areaAt(0);
    if (log.areaNumber <= 0) {
        // A text already saved means that row 0 was reset before. Saving again would replace the
        // real reference area by the reset one, so consecutive entries with area number 0 leave it
        // alone.
        if (m_savedReference.isEmpty()) {
            m_savedReference = m_areaModel->localAreaContent(0);
            m_areaModel->resetArea(0);
        }
    } else if (!m_savedReference.isEmpty()) {
        // Going back to an entry with a numbered area restores the reference, and clearing the
        // text marks that nothing is put aside any more.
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
        // Slots from the protection count on keep the default point at the origin, which makes
        // setPoint hide their markers. This removes markers left from an entry shown with more
        // protections. The plotter ignores indices from 5 on.
        if (i < m_protectionCount)
            point = geometry.stepToPoint(log.steps.value(i, 0), int(log.minDistances.value(i, 0)),
                                         0, 0, 0, 0);
        m_plotter.setPoint(point, i);
    }
}
