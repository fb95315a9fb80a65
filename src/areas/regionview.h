/*
 * Joins one region, one plot and a set of editing widgets in a single Qt widget. Region and plot
 * sit behind guarded pointers that do not own them, while the plot items are owned outright. Input
 * enters through slots for drawn shapes, moved or selected control points, table edits, and
 * measurement and teaching data; the signals report selection, label and visibility outward.
 * Sensor rotation and flip are kept beside the region as state of the view itself.
 */
#ifndef REGIONVIEW_H
#define REGIONVIEW_H

#include "abstractregionobject.h"
#include "drawtoolframe.h"
#include "measurementresponse.h"
#include "plotareaform.h"
#include "qgraphicsmovableitemdelegate.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

// Forward declarations are enough here because these types appear only behind pointers.
// DrawToolFrame needs its full header, since a nested enum such as OperationType cannot be named
// through a forward declaration.
class AreaTeachingForm;
class ControlsTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RegionObject;
class RegionParametersView;
class RegionPlotItems;

// The editor of one region on the plot: its outline with one draggable
// item per control point, the plot's drawn shapes added to or cut from it,
// the control points as XY and polar tables with clipboard copy and paste,
// its descriptor-built parameters (tolerance and response time for the
// reference region), and the Teaching tab, whose result rewrites the region.
class RegionView : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ sensorFlipped WRITE setSensorFlipped)

public:
    explicit RegionView(QWidget *parent = nullptr);
    // Must be defined where RegionPlotItems is a complete type, because destroying the unique_ptr
    // deletes it. Defaulting the destructor in this header would not compile for users that see
    // only the forward declaration.
    ~RegionView() override;

    void setPlotAreaForm(PlotAreaForm *plot);
    PlotAreaForm *plotAreaForm() const { return m_plot; }
    void setRegion(AbstractRegionObject *region);
    // Gives null when no region is set and also once the region has been destroyed elsewhere, so
    // callers check the result each time instead of storing it.
    AbstractRegionObject *region() const { return m_region; }
    void setVisibilityChecked(bool checked);
    bool isVisibilityChecked() const;
    double sensorRotation() const { return m_rotation; }
    bool sensorFlipped() const { return m_flipped; }

    AreaTeachingForm *teachingForm() const { return m_teaching; }
    RegionParametersView *parametersView() const { return m_parameters; }
    // Lends the items without giving up ownership: the pointer is valid no longer than this view,
    // and the caller must not delete it.
    RegionPlotItems *plotItems() const { return m_items.get(); }

    // Answers with a point instead of a yes or no, so the override can return a position that
    // differs from the proposed one.
    QPointF acceptedPosition(int id, QPointF proposed, bool dragging, bool shift, bool control,
                             bool alt) override;

signals:
    void regionSelected(int id);
    void regionLabelChanged();
    void visibleStateChecked(bool checked);

public slots:
    void teachingVisibled(bool isVisibled);
    void regionChanged();
    void measurementReady(MeasurementResponse response);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void pointsTableChanged(int first, int last);
    void pointsTableSelected(int row, int column);
    void pointTableKeyPressed(Qt::Key key);
    void regionClicked();
    void startTeaching();
    void stopTeaching();
    void teachingDataReady(QVector<QPointF> points);
    void selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                        double startAngle, double endAngle);
    void pasteFromClipBoard();
    void copyToClipboard();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    QWidget *buildReferenceParameters();
    QWidget *buildClipboardButtons();
    QWidget *buildControlsTabs();
    void retranslateUi();
    void updateTexts();
    RegionObject *regionObject() const;
    void showRegion(AbstractRegionObject *region);
    void regionDestroyed();
    void updateRegionPath();
    void updateControls();
    void setControlsVisible(bool visible);
    bool acceptsShapes() const;
    bool isTeachingEnabled() const;
    void updateParametersVisibility();
    void maxRangeChanged(double range);
    void minRangeChanged(double range);
    void onPlotRegionDeleted();
    ControlsTable *currentTable() const;
    void updateClipboardButtons();

    // QPointer turns null by itself when the object is deleted, so code running after that finds
    // null and not a dangling address.
    QPointer<AbstractRegionObject> m_region;
    QPointer<PlotAreaForm> m_plot;
    // Members are destroyed in reverse order, so the items go while m_region and m_plot still
    // exist, and before the QWidget base deletes the child widgets. Moving this declaration
    // changes that order.
    std::unique_ptr<RegionPlotItems> m_items;
    QCheckBox *m_visibilityBox = nullptr;
    double m_rotation = 0;
    bool m_flipped = false;

    // The widget pointers from here on start as null, so a method that can run before they are
    // assigned has to allow for that.
    RegionParametersView *m_parameters = nullptr;
    QWidget *m_referenceParameters = nullptr;
    QLabel *m_toleranceLabel = nullptr;
    QSpinBox *m_tolerance = nullptr;
    QLabel *m_toleranceUnit = nullptr;
    QLabel *m_toleranceRange = nullptr;
    QLabel *m_responseTimeLabel = nullptr;
    QComboBox *m_responseTime = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QTabWidget *m_controls = nullptr;
    QTabWidget *m_tableTabs = nullptr;
    ControlsTable *m_xyTable = nullptr;
    ControlsTable *m_rthTable = nullptr;
    QScrollArea *m_teachingScroll = nullptr;
    AreaTeachingForm *m_teaching = nullptr;
};

#endif // REGIONVIEW_H
