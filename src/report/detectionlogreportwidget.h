#pragma once

#include "areatablemodel.h"
#include "detectionitemplotter.h"
#include "detectionlogdata.h"
#include "detectionlogview.h"
#include "plotareaform.h"
#include "regionfactory.h"

#include <QLabel>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class AreaDrawing;
class AreaObject;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The detection log of the scanner: the entries in a table and, beside it,
// the area that was active at the selected entry with a marker at the
// detection point of each protection whose output was off.
class DetectionLogReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionLogReportWidget(QWidget *parent = nullptr);
    ~DetectionLogReportWidget() override;

    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // Pending events run between areas; a newer call ends an older one.
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);

    DetectionLogView *view() const { return m_view; }
    PlotAreaForm *plot() const { return m_plot; }
    AreaTableModel *areaModel() const { return m_areaModel; }
    const DetectionItemPlotter &plotter() const { return m_plotter; }
    AreaDrawing *areaDrawing() const { return m_drawing.get(); }
    QString updateTimeText() const;
    // The area shown for the selected entry; null before the first.
    QSharedPointer<AreaObject> shownArea() const { return m_shownArea; }

public slots:
    void setUpdateTimeText(const QString &text);
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void setAreaVisible(bool visible);
    void clear();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setAreaContent(const QString &content);
    void setProtectionCount(int count);
    void updateDetectionLogArea(const DetectionLogData &log);
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);

private:
    void fitLastColumn();
    void showReferenceCopy(const DetectionLogData &log);
    void placeMarkers(const DetectionLogData &log);

    QPointer<QLabel> m_updateTime;
    QPointer<DetectionLogView> m_view;
    QPointer<AreaTableModel> m_areaModel;
    QPointer<PlotAreaForm> m_plot;
    std::unique_ptr<AreaDrawing> m_drawing;
    QPointer<SafetySensor> m_sensor;
    RegionFactory m_regionFactory;
    DetectionItemPlotter m_plotter;
    QString m_savedReference;
    int m_protectionCount = 1;
    QSharedPointer<AreaObject> m_shownArea;
    // Ends an area loop that a newer one or the page's end overtook.
    quint64 m_areasGeneration = 0;
};
