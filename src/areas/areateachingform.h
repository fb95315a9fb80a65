#ifndef AREATEACHINGFORM_H
#define AREATEACHINGFORM_H

#include "drawtoolframe.h"
#include "measurementresponse.h"
#include "plotareaform.h"
#include "qgraphicsmovableitemdelegate.h"
#include "regionobject.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class ControlsTable;
class QCheckBox;
class QGraphicsSelectablePathItem;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RegionObjectUndoRedo;
class RegionPlotItems;

// The Teaching tab of a region editor: while teaching runs, live scans are
// pulled toward the scanner by the offset, limited and merged into the
// shortest distance per direction; Stop hands the result over as one point
// per scan step. A limit region of its own, drawn and edited on the plot
// like any region and with its own undo history, bounds where teaching
// applies; while it is empty the maximum range alone bounds it.
class AreaTeachingForm : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    static constexpr int MaxUndoCount = 50;

    explicit AreaTeachingForm(QWidget *parent = nullptr);
    ~AreaTeachingForm() override;

    void setPlotAreaForm(PlotAreaForm *plot);
    PlotAreaForm *plotAreaForm() const { return m_plot; }
    // Shown with an offset of 100 mm, hidden with none.
    void setOffsetVisible(bool visible);
    // The cap of taught distances (0 or less: none).
    void setMaxRange(qint64 range);
    void setMinRange(qint64 range);
    qint64 maxRange() const { return m_maxRange; }
    qint64 minRange() const { return m_minRange; }
    void addScan(const MeasurementResponse &response, QPointF origin);
    bool showAllPoints() const;
    bool isActive() const { return m_active; }
    bool isRunning() const { return m_running; }

    RegionObject *limitRegion() const { return m_limitRegion; }
    RegionObjectUndoRedo *undoHistory() const { return m_undo; }
    QVector<QPointF> teachingData() const { return m_data; }
    // The limit region's outline with its control items, and the fan.
    RegionPlotItems *limitItems() const { return m_limitItems.get(); }
    QGraphicsSelectablePathItem *fanItem() const;

    QPointF acceptedPosition(int id, QPointF proposed, bool dragging, bool shift, bool control,
                             bool alt) override;

signals:
    void teachingDataReady(QVector<QPointF> points);
    void teachingStarted();
    void teachingStoped();
    void activeChanged(bool active);

public slots:
    void startTeaching();
    void stopTeaching();
    void regionChanged();
    void setActive(bool active);
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void teachingVisibled(bool isVisibled);
    void selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                        double startAngle, double endAngle);
    void deleteRegion();
    void undoRegion();
    void redoRegion();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void updateRegionPath();
    void updateControls();
    void updateWarning();
    bool acceptsShapes() const;
    void setLimitControlsVisible(bool visible);

    bool m_running = false;
    bool m_active = false;
    QPointer<PlotAreaForm> m_plot;
    qint64 m_maxRange = 0;
    qint64 m_minRange = 0;
    QPointer<RegionObject> m_limitRegion;
    RegionObjectUndoRedo *m_undo = nullptr;
    std::unique_ptr<RegionPlotItems> m_limitItems;
    std::unique_ptr<RegionPlotItems> m_fanItems;
    QVector<QPointF> m_data;
    double m_rotation = 0;
    bool m_flipped = false;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_offsetPanel = nullptr;
    QLabel *m_offsetLabel = nullptr;
    QSpinBox *m_offset = nullptr;
    QLabel *m_offsetUnit = nullptr;
    QCheckBox *m_verticesAll = nullptr;
    QLabel *m_fieldWarning = nullptr;
    QTabWidget *m_coordinateTab = nullptr;
    ControlsTable *m_xyTable = nullptr;
    ControlsTable *m_rthTable = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_stopButton = nullptr;
};

#endif // AREATEACHINGFORM_H
