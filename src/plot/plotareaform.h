#ifndef PLOTAREAFORM_H
#define PLOTAREAFORM_H

#include "drawingobjectcircle.h"
#include "drawingobjectline.h"
#include "drawingobjectmultiline.h"
#include "drawingobjectsquare.h"
#include "drawtoolframe.h"

#include <QPointer>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <functional>

class PlotFrame;
class QDial;
class QDoubleSpinBox;
class QFrame;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;

// The plot panel every page with a canvas embeds: the canvas with its
// drawing tool bar, the mouse read-outs, canvas rotation and flip, zoom
// controls and the contamination picture. Shapes leave it with the current
// operation type; its users' items turn and mirror with the canvas.
class PlotAreaForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(DrawToolFrame::OperationType operationType READ operationType WRITE setOperationType)
    Q_PROPERTY(bool addPtEnabled READ addPtEnabled WRITE setAddPtEnabled)
    Q_PROPERTY(bool removePtEnabled READ removePtEnabled WRITE setRemovePtEnabled)
    Q_PROPERTY(bool selectEnabled READ selectEnabled WRITE setSelectEnabled)
    Q_PROPERTY(bool lineEnabled READ lineEnabled WRITE setLineEnabled)
    Q_PROPERTY(bool squareEnabled READ squareEnabled WRITE setSquareEnabled)
    Q_PROPERTY(bool circleEnabled READ circleEnabled WRITE setCircleEnabled)
    Q_PROPERTY(bool teachingEnabled READ teachingEnabled WRITE setTeachingEnabled)

public:
    explicit PlotAreaForm(QWidget *parent = nullptr);
    ~PlotAreaForm() override;

    DrawToolFrame::OperationType operationType() const { return m_operationType; }
    bool addPtEnabled() const { return m_addPtEnabled; }
    bool removePtEnabled() const { return m_removePtEnabled; }
    bool selectEnabled() const { return m_selectEnabled; }
    bool lineEnabled() const { return m_lineEnabled; }
    bool multiLineEnabled() const { return m_multiLineEnabled; }
    bool squareEnabled() const { return m_squareEnabled; }
    bool circleEnabled() const { return m_circleEnabled; }
    bool teachingEnabled() const { return m_teachingEnabled; }

    PlotFrame *plotFrame() const;
    DrawToolFrame *drawFrame() const;
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;

    // Shows a user's item turned and mirrored like the scanner; the panel
    // does not own it.
    void addItem(QGraphicsItem *item);
    // Takes an item of the scene out again; the caller owns it.
    void removeGraphicsItem(QGraphicsItem *item);

    void setTeachingButtonEnabled(bool enabled);
    bool isTeachingChecked() const;
    void setAddChecked(bool checked);

    void setXText(const QString &text);
    void setYText(const QString &text);
    void setRadiusText(const QString &text);
    void setAngleText(const QString &text);
    void setStepText(const QString &text);
    // The widest texts of the read-out's five labels, asked now and again
    // at each change of language, font or style: each label keeps that
    // width (or its text without a position, where wider), so the read-out
    // keeps its width whatever the mouse points at.
    void setReadoutWidestTexts(const std::function<QStringList()> &widestTexts);
    bool keepsReadoutWidths() const { return bool(m_readoutWidestTexts); }
    // The read-out without a position, as when the mouse leaves the canvas.
    void clearMousePosition();
    void hideMousePosition();
    void hideSensorPosturePanel();
    void hideDrawFrame();
    void showDetectionLegend();

    // The zoom slider's largest level.
    static constexpr int MaxSliderLevel = 8000;

signals:
    void undoTriggered();
    void redoTriggered();
    void plotMouseMoved(QPointF rawPos, QPointF fixPos);
    void plotMouseClicked(QPointF pos);
    void plotMouseClicked(QPointF pos1, QPointF pos2);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);
    void onSelectReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onLineReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onSquareReady(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void onCircleReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onArcReady(DrawToolFrame::OperationType type, QPointF center, double radius,
                    double startAngle, double endAngle);
    void onTeachingEnabled(bool visibled);
    void onRegionCopied();
    void onRegionCut();
    void onRegionPasted();
    void onRegionDeleted();
    void plotActive(bool state);
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);

public slots:
    void setContaminationActive(bool active);
    void setContaminationIcon(QPixmap image);
    void setDrawFrameEnabled(bool enabled);
    void setAddPtEnabled(bool addEnabled);
    void setRemovePtEnabled(bool removeEnabled);
    void setSelectEnabled(bool selectEnabled);
    void setLineEnabled(bool lineEnabled);
    void setMultiLineEnabled(bool multiLineEnabled);
    void setSquareEnabled(bool squareEnabled);
    void setCircleEnabled(bool circleEnabled);
    void setTeachingEnabled(bool teachingEnabled);
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void centerView(QPointF point);
    void setSensorMaxRange(int range);
    void setAreaMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setZoomLevel(int value);
    void setTotalSteps(int value);
    // Asks for a file name and saves a picture of the canvas there as PNG.
    void screenshotButtonClicked();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setCenterPos(QPointF pt);
    void setTeachingButtonClicked(bool value);
    void setOperationType(DrawToolFrame::OperationType operationType);
    void plotZoomUpdated(int value);
    void zoomValueChanged(int value);
    void selectDrawn(QPointF start, QPointF end);
    void lineDrawn(QPointF start, QPointF end);
    void squareDrawn(QVector<QPointF> points);
    void circleDrawn(QPointF start, QPointF end);
    void arcDrawn(QPointF center, double radius, double startAngle, double endAngle);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void setTeachingType(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets the read-out labels' widths from the widest texts given.
    void keepReadoutWidths();
    // The read-out's texts without a position.
    static QStringList idleReadoutTexts();
    // The width the label takes for text.
    static int textWidth(const QLabel &label, const QString &text);
    void setupUi();
    QWidget *buildLegend();
    QWidget *buildMousePosition();
    QWidget *buildPosture();
    QWidget *buildZoomControls();
    void retranslateUi();
    void setPauseToolTip();
    void connectPlotFrame();
    void connectDrawFrame();
    // The listed items still in the scene; items deleted by their owners
    // have left it and are dropped before any is touched.
    QVector<QGraphicsItem *> liveItems();
    void placeItem(QGraphicsItem *item) const;
    void placeItems();

    QPointer<PlotFrame> m_plotFrame;
    QPointer<DrawToolFrame> m_drawFrame;
    DrawToolFrame::OperationType m_operationType = DrawToolFrame::AddOperation;
    bool m_addPtEnabled = false;
    bool m_removePtEnabled = true;
    bool m_selectEnabled = false;
    bool m_lineEnabled = false;
    bool m_multiLineEnabled = false;
    bool m_squareEnabled = false;
    bool m_circleEnabled = false;
    bool m_teachingEnabled = false;
    QVector<QGraphicsItem *> m_items;
    QTransform m_flipTransform;
    DrawingObjectCircle m_circleTool;
    DrawingObjectLine m_lineTool;
    DrawingObjectMultiLine m_multiLineTool;
    DrawingObjectSquare m_squareTool;

    QWidget *m_contamiWidget = nullptr;
    QLabel *m_contamiLabel = nullptr;
    // The cache key of the icon shown; -1 before the first.
    qint64 m_contaminationKey = -1;
    QFrame *m_detectionLegend = nullptr;
    QVector<QLabel *> m_legendTitles;
    std::function<QStringList()> m_readoutWidestTexts;
    QGroupBox *m_mousePosGroup = nullptr;
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QLabel *m_radiusLabel = nullptr;
    QLabel *m_angleLabel = nullptr;
    QLabel *m_stepLabel = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QWidget *m_sensorPosturePanel = nullptr;
    QDial *m_rotationDial = nullptr;
    QDoubleSpinBox *m_rotationSpin = nullptr;
    QToolButton *m_flipButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomFitButton = nullptr;
};

#endif // PLOTAREAFORM_H
