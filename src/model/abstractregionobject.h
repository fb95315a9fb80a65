#ifndef ABSTRACTREGIONOBJECT_H
#define ABSTRACTREGIONOBJECT_H

#include "batchupdatesupport.h"
#include "contentsupport.h"
#include "regiontype.h"

#include <QBitmap>
#include <QBrush>
#include <QColor>
#include <QJsonArray>
#include <QObject>
#include <QPainterPath>
#include <QSharedPointer>

// One region of an area as the rest of the system sees it: its common
// properties (colour, ranges, field outline, parameter descriptors), its
// outline and brushes, and the operations a region implementation provides.
class AbstractRegionObject : public QObject, public BatchUpdateSupport, public ContentSupport
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double minRange READ minRange WRITE setMinRange NOTIFY minRangeChanged)
    Q_PROPERTY(double maxRange READ maxRange WRITE setMaxRange NOTIFY maxRangeChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY
                   supportsDetachedChanged)
    Q_PROPERTY(QPainterPath fieldOfView READ fieldOfViewPath WRITE setFieldOfView NOTIFY
                   fieldOfViewChanged)
    Q_PROPERTY(bool continuousOperation READ continuousOperation WRITE setContinuousOperation NOTIFY
                   continuousOperationChanged)
    Q_PROPERTY(QJsonArray parametersModel READ parametersModel WRITE setParametersModel NOTIFY
                   parametersModelChanged)

public:
    explicit AbstractRegionObject(QObject *parent = nullptr);
    ~AbstractRegionObject() override;

    // Takes the other region's common properties, without signals.
    virtual void copy(const AbstractRegionObject *other);
    virtual int id() const;
    virtual QPainterPath path() = 0;
    // The outline of the zone the scanner holds for the region: path() but
    // for a muting region, whose path() is the band it leaves of its
    // protection region while its zone reaches out to its own contour.
    virtual QPainterPath zonePath() { return path(); }
    virtual QBrush highlightBrush();
    virtual QBrush brush();
    virtual QBrush backgroundBrush();
    virtual bool isDefault() const = 0;
    virtual void reset() = 0;
    virtual QStringList parametersContent() const = 0;
    virtual bool isEnabled() const = 0;
    virtual RegionType::RegionTypeEnum zoneType() const = 0;
    virtual bool changeState() const = 0;

    // The same common properties as copy; the other object must be a region.
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;

    QColor color() const { return m_color; }
    double minRange() const { return m_minRange; }
    double maxRange() const { return m_maxRange; }
    bool supportsDetached() const { return m_supportsDetached; }
    QPainterPath fieldOfViewPath() const { return m_fieldOfView; }
    bool continuousOperation() const { return m_continuousOperation; }
    QJsonArray parametersModel() const { return m_parametersModel; }

    // A bitmap with the number n, placed by n so that the numbers of up to
    // eight regions stand apart: 1 to 4 along the top, 5 on along the bottom.
    static QBitmap numberPattern(int n);

public slots:
    virtual void setId(int value);
    void setColor(QColor color);
    void setMaxRange(double range);
    void setMinRange(double range);
    void setFieldOfView(QPainterPath field);
    void setSupportsDetached(bool value);
    void setContinuousOperation(bool continuousOperation);
    void setParametersModel(QJsonArray parametersModel);
    virtual void setParametersContent(QStringList list) = 0;
    virtual void setTotalSteps(double value) = 0;
    virtual void setStepsFactor(int stepsFactor) = 0;
    virtual void setStepCount(double count) = 0;
    virtual bool setOnDelay(int value) = 0;
    virtual bool setOffDelay(int value) = 0;
    virtual void setResponseTime(int index) = 0;
    virtual void setTolerance(int value) = 0;
    virtual void setChangeState(bool state) = 0;
    virtual void setMasterRegion(QSharedPointer<AbstractRegionObject> masterObject) = 0;

signals:
    void idChanged(int value);
    void colorChanged(QColor color);
    void regionChanged();
    void minRangeChanged(double range);
    void maxRangeChanged(double range);
    void supportsDetachedChanged(bool state);
    void fieldOfViewChanged(QPainterPath field);
    void continuousOperationChanged(bool continuousOperation);
    void parametersModelChanged(QJsonArray parametersModel);

private:
    // Solid for the reference region, else the number pattern of the region.
    QBrush patternBrush(const QColor &color);

    int m_id = -1;
    QColor m_color;
    double m_minRange = 0;
    double m_maxRange = 0;
    bool m_supportsDetached = false;
    QPainterPath m_fieldOfView;
    bool m_continuousOperation = false;
    QJsonArray m_parametersModel;
};

Q_DECLARE_METATYPE(QSharedPointer<AbstractRegionObject>)

#endif // ABSTRACTREGIONOBJECT_H
