#ifndef REGIONOBJECT_H
#define REGIONOBJECT_H

#include "abstractregionobject.h"
#include "regionparams.h"
#include "regionpoint.h"
#include "regiontype.h"

#include <QLineF>
#include <QPair>
#include <QPoint>
#include <QPolygonF>
#include <QSharedPointer>
#include <QVector>

// A region stored as a polar grid of RegionPoints, one per angular step
// (1081 over 270° at 0.25° by default, from +135° down to -135°). Shapes are
// folded into the grid by the geometry strategy that the zone type selects;
// without one (an unknown zone type) every edit is a no-op.
class RegionObject : public AbstractRegionObject
{
    Q_OBJECT
    Q_PROPERTY(RegionType::RegionTypeEnum zoneType READ zoneType WRITE setZoneType NOTIFY
                   onZoneTypeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(double stepCount READ stepCount WRITE setStepCount NOTIFY onStepCountChanged)
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(QPoint center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(QPainterPath minRangePath READ minRangePath WRITE setMinRangePath NOTIFY
                   minRangePathChanged)
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(double fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)

public:
    enum FloatingTypeChar : int { ATTACHED_TYPE_CHAR = 88, DETACHED_TYPE_CHAR = 89 };
    Q_ENUM(FloatingTypeChar)

    // Grids never hold more points than this, the most steps an area's
    // text admits for a whole turn; larger step counts are ignored.
    static constexpr int MaxGridSteps = 5760;
    // Outlines subdivide each grid step at most this often; a text naming
    // a finer subdivision keeps the current one.
    static constexpr int MaxStepsFactor = 16;
    // The reference region's tolerance (mm) and response-time index the
    // Area page offers: 100 to 10000 mm, "1 sec" (0) or "Off response
    // time" (1).
    static constexpr int MinTolerance = 100;
    static constexpr int MaxTolerance = 10000;
    static constexpr int MaxResponseTimeIndex = 1;

    explicit RegionObject(QObject *parent = nullptr);
    RegionObject(const RegionObject &) = delete;
    RegionObject &operator=(const RegionObject &) = delete;
    ~RegionObject() override;

    // The field outline (a path) and the field's angle (degrees) share a name.
    using AbstractRegionObject::setFieldOfView;

    // AbstractRegionObject
    void copy(const AbstractRegionObject *other) override;
    int id() const override;
    QPainterPath path() override;
    QPainterPath zonePath() override;
    bool isDefault() const override;
    void reset() override;
    QStringList parametersContent() const override;
    bool isEnabled() const override { return m_enabled; }
    RegionType::RegionTypeEnum zoneType() const override { return m_zoneType; }
    bool changeState() const override { return m_changeState; }
    virtual void copyRegion(const RegionObject *other);

    // ContentSupport
    QString content() const override;
    void appendContent(QString *text) const override;

    // Reading the grid.
    QVector<RegionPoint> points() const { return m_points; }
    int pointCount() const { return m_points.size(); }
    RegionPoint regionPoint(int index) const;
    // A writable point of the grid; call refresh() after writing. An index
    // outside the grid gives a scratch point that belongs to no grid.
    RegionPoint &pointRef(int index);
    int controlCount() const { return m_controls.size(); }
    QPointF controlPoint(int index) const;
    bool allDistancesZero() const;
    int maxDistance() const;
    QSharedPointer<AbstractRegionObject> masterRegion() const { return m_masterRegion; }
    QSharedPointer<RegionType> regionType() const { return m_regionType; }
    RegionParams *parametersManager() const { return m_parametersManager.data(); }
    int onDelay() const;
    int offDelay() const;
    bool isValid() const;
    bool followsMaster() const;

    QString label() const { return m_label; }
    double stepCount() const { return m_stepCount; }
    double totalSteps() const { return m_totalSteps; }
    int stepsFactor() const { return m_stepsFactor; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    QPoint center() const { return m_center; }
    QPainterPath minRangePath() const { return m_minRangePath; }
    double resolution() const { return m_resolution; }
    double fieldOfView() const { return m_fieldOfViewDegrees; }
    QString fieldSeparator() const { return m_fieldSeparator; }
    QVector<QPair<QPointF, QPointF>> rangePoints() const { return m_rangePoints; }

    // Editing the grid through the strategy; each edit is one batch.
    void addPoint(QPointF position);
    void addLine(QLineF line);
    void addSquare(QPolygonF corners);
    void addCircle(QPointF centre, double radius);
    void addArc(QPointF centre, double radius, double start, double end);
    void removePoint(QPointF position);
    void removeControl(int control);
    void removeLine(QLineF line);
    void removeSquare(QPolygonF corners);
    void removeCircle(QPointF centre, double radius);
    void removeArc(QPointF centre, double radius, double start, double end);
    void resetPoints();

    // Dragging a vertex: selectControl takes a snapshot, moveControl applies
    // each new position to that snapshot.
    void selectControl(int control);
    int moveControl(int control, QPointF position);
    int setControlPoint(int control, QPointF position);
    // Snaps p to the grid angle and a whole millimetre inside the ranges.
    QPointF clampToRange(QPointF p) const;

    void refresh();
    void limitToMaxRange();
    // The grid of a region without points: zero distances at steps + 1 angles.
    static QVector<RegionPoint> emptyGrid(int steps, double resolution);
    void rebuildGrid();
    void rebuildControls();
    void setRegionType(int typeId);

public slots:
    void setContent(QString content, QStringList exceptions) override;
    void setContent(QString content);
    void paramsChanged();
    void setCenter(QPoint center);
    void setDirty();
    void setMinRangePath(QPainterPath minRangePath);
    void setMasterRegion(QSharedPointer<AbstractRegionObject> masterRegion) override;
    void setFieldSeparator(QString fieldSeparator);
    bool setOnDelay(int value) override;
    bool setOffDelay(int value) override;
    void setOnDelayDefault(int value);
    void setOffDelayDefault(int value);
    void setPoints(QVector<RegionPoint> points);
    void setRangePoints(QVector<QPair<QPointF, QPointF>> rangePoints);
    void setNamedColor(QString name);
    void setZoneType(RegionType::RegionTypeEnum arg);
    void setZoneLabel(RegionType::RegionTypeEnum type);
    void setLabel(QString arg);
    void setTotalSteps(double value) override;
    void setStepsFactor(int stepsFactor) override;
    void setTolerance(int arg) override;
    void setResponseTime(int index) override;
    void setStepCount(double value) override;
    void setEnabled(bool isEnabled);
    void setId(int value) override;
    void setParametersManager(RegionParams *manager);
    void setParametersContent(QStringList list) override;
    void setChangeState(bool state) override;
    void setResolution(double resolution);
    void setFieldOfView(double fieldOfView);
    void masterRegionChanged();

signals:
    void onZoneTypeChanged(RegionType::RegionTypeEnum type);
    void onLabelChanged();
    void onStepCountChanged(double stepCount);
    void onTotalStepsChanged(double arg);
    void onToleranceChanged(int arg);
    void centerChanged(QPoint center);
    void minRangePathChanged(QPainterPath minRangePath);
    void parametersManagerChanged(RegionParams *manager);
    void onStepsFactorChanged(int stepsFactor);
    void resolutionChanged(double resolution);
    void fieldOfViewChanged(double fieldOfView);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;

private:
    // Brings the points beyond the maximum range back to it; whether one
    // moved.
    bool clipToMaxRange();
    void onMaxRangeChanged(double range);
    void onMinRangeChanged(double range);
    // Runs one strategy edit on the grid inside a batch.
    template<typename Edit>
    void edit(Edit operation);
    void copyFrom(const RegionObject *other);
    void takeMasterGrid();
    // A fan polygon as a path, less the minimum range around the scanner.
    QPainterPath fanOutline(const QPolygonF &fan) const;
    // The outline less the minimum range around the scanner.
    QPainterPath outsideMinRange(const QPainterPath &outline) const;
    int gridStepsFor(double fieldOfView, double resolution) const;
    int controlPositionOf(const QVector<int> &controls, const QVector<RegionPoint> &grid,
                          int gridIndex) const;
    void readPoints(const QStringRef &text);

    QVector<RegionPoint> m_points;
    QVector<RegionPoint> m_savedPoints;
    QVector<int> m_savedControls;
    QVector<int> m_controls;
    QString m_label;
    QVector<QPair<QPointF, QPointF>> m_rangePoints;
    QPainterPath m_outline;
    QPoint m_center;
    int m_regionId = -1;
    QSharedPointer<AbstractRegionObject> m_masterRegion;
    QSharedPointer<RegionParams> m_parametersManager;
    QString m_fieldSeparator = QStringLiteral(":");
    QString m_valueSeparator = QStringLiteral(",");
    QString m_pointSeparator = QStringLiteral("|");
    bool m_dirty = false;
    QSharedPointer<RegionType> m_regionType;
    RegionType::RegionTypeEnum m_zoneType = RegionType::UnknownRegion;
    double m_totalSteps = 1440;
    double m_stepCount = 1081;
    int m_stepsFactor = 1;
    int m_tolerance = 100;
    int m_responseTime = 0;
    bool m_enabled = false;
    QPainterPath m_minRangePath;
    // The radius of m_minRangePath when it is the disc of the minimum range,
    // 0 otherwise.
    double m_minRangeRadius = 0;
    bool m_changeState = false;
    double m_resolution = 0.25;
    double m_fieldOfViewDegrees = 270;
    RegionPoint m_scratchPoint;
};

#endif // REGIONOBJECT_H
