#pragma once

#include "areatablemodel.h"
#include "areaview.h"
#include "deferredcontent.h"
#include "detectionitemplotter.h"
#include "detectionlogdata.h"
#include "detectionlogview.h"
#include "plotareaform.h"
#include "regionfactory.h"

#include <QLabel>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class AreaObject;
struct CursorReadoutTexts;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The detection log of the scanner: the entries in a table and, beside it,
// the area that was active at the selected entry with a marker at the
// detection point of each protection whose output was off.
//
// The canvas and its area model are made on first use (shown, an entry to
// show, or asked for); the calls that draw wait until then, the latest of
// each kind. Only the areas the entries show are read into the model, when
// they are first shown.
class DetectionLogReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DetectionLogReportWidget(QWidget *parent = nullptr);
    ~DetectionLogReportWidget() override;

    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // The same from the areas' texts, row 0 the reference area; an empty
    // text leaves its row's default area.
    void setAreaTexts(const QStringList &texts);

    DetectionLogView *view() const { return m_view; }
    // The parts of the canvas; asking for one builds it and runs the calls
    // that wait.
    PlotAreaForm *plot() const { return canvas().m_plot; }
    AreaTableModel *areaModel() const { return canvas().m_areaModel; }
    const DetectionItemPlotter &plotter() const { return canvas().m_plotter; }
    // Hidden and disabled: draws the entry's area and the background area.
    AreaView *areaView() const { return canvas().m_areaView; }
    QString updateTimeText() const;
    // The area shown for the selected entry; null before the first.
    QSharedPointer<AreaObject> shownArea() const { return canvas().m_shownArea; }
    // Whether the canvas was built.
    bool isCanvasBuilt() const { return m_deferred.isBuilt(); }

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The read-out's formats, in the language of the moment.
    static CursorReadoutTexts readoutFormats();
    // The kinds of calls that wait while the page is hidden.
    enum HeldKind { SensorCall, SettingsCall, AreasCall, RotationCall, FlipCall, VisibleCall };

    // Builds the canvas on first use, then runs the waiting calls.
    const DetectionLogReportWidget &canvas() const;
    void buildCanvas();
    void applySettings(SafetyData::SafetySensorSettings *settings);
    void loadAreaTexts(const QStringList &texts);
    // The row's area, read from its text on first use.
    QSharedPointer<AreaObject> areaAt(int row);
    void showEntry(const DetectionLogData &log);
    void fitLastColumn();
    void showReferenceCopy(const DetectionLogData &log);
    void placeMarkers(const DetectionLogData &log);

    QPointer<QLabel> m_updateTime;
    QPointer<DetectionLogView> m_view;
    QPointer<QWidget> m_canvasHolder;
    QPointer<AreaTableModel> m_areaModel;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_areaView;
    QPointer<SafetySensor> m_sensor;
    RegionFactory m_regionFactory;
    DetectionItemPlotter m_plotter;
    QString m_savedReference;
    int m_protectionCount = 1;
    QSharedPointer<AreaObject> m_shownArea;
    // The text of each row and whether the row was read from it.
    QStringList m_areaTexts;
    QVector<bool> m_areaRead;
    mutable DeferredContent m_deferred;
};
