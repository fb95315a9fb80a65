#ifndef AREAOBJECT_H
#define AREAOBJECT_H

#include "abstractregionobject.h"
#include "batchupdatesupport.h"
#include "contentsupport.h"
#include "regionobject.h"
#include "regiontype.h"
#include "undoredosupport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AbstractRegionFactory;
class RegionObject;
class SafetyAreaParams;

// One numbered detection area: the ordered sequence of its regions (the
// object is that sequence), its own parameters, a text form and an undo
// history of that text.
//
// Region order: protection regions by id, then (muting on) the muting
// regions by id, muting region n following protection region n, then the
// warning regions by id. The reference area holds reference regions instead
// of protection regions.
class AreaObject : public QObject,
                   public ContentSupport,
                   public UndoRedoSupport,
                   public BatchUpdateSupport,
                   public QVector<QSharedPointer<AbstractRegionObject>>
{
    Q_OBJECT
    Q_PROPERTY(double totalSteps READ totalSteps WRITE setTotalSteps NOTIFY onTotalStepsChanged)
    Q_PROPERTY(int stepsFactor READ stepsFactor WRITE setStepsFactor NOTIFY onStepsFactorChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY onLabelChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY onToleranceChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(
        QPainterPath fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY
                   supportsDetachedChanged)

public:
    using RegionList = QVector<QSharedPointer<AbstractRegionObject>>;

    enum AreaType : int { ReferenceAreaType = 1, OrdinaryAreaType = 2 };
    Q_ENUM(AreaType)

    // The most regions of one kind an area takes; larger counts (from a
    // damaged text, say) are cut to this. The scanner holds fewer in all.
    static constexpr int MaxRegionsPerKind = 176;
    // Step geometry read from a text is taken only inside these bounds.
    static constexpr int MaxTotalSteps = RegionObject::MaxGridSteps;
    static constexpr int MaxStepsFactor = RegionObject::MaxStepsFactor;

    AreaObject(QObject *parent, AbstractRegionFactory *factory);
    AreaObject(const AreaObject &) = delete;
    AreaObject &operator=(const AreaObject &) = delete;
    ~AreaObject() override;

    // Takes another area's number, separators, enabled flag, field outline,
    // ranges, label, parameter model, factory, regions and undo history.
    virtual void copy(const AreaObject *other);

    // ContentSupport: the area text.
    QString content() const override;

    // UndoRedoSupport
    UndoRedoSupport &operator=(const UndoRedoSupport &other) override;
    QString currentState() const override;
    void restoreState(QString text) override;
    bool isUndoRedoEnabled() const override;
    void onUndoStackChanged() override;

    // BatchUpdateSupport: for an area, the copy without the undo history.
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;

    // Queries.
    int regionCount(int kind) const;
    AbstractRegionObject *regionAt(int index) const;
    QSharedPointer<AbstractRegionObject> sharedRegionAt(int index) const;
    RegionObject *regionObject(int kind, int id) const;
    QSharedPointer<AbstractRegionObject> region(int kind, int id) const;
    bool isValid() const;
    bool isDefault() const;
    bool hasChangedRegion() const;
    bool isReferenceArea() const { return m_areaType == ReferenceAreaType; }
    bool isNoLaserArea() const { return m_id == m_noLaserAreaNumber; }
    QString comment() const;
    int scanSkipCount() const;
    QString label() const;
    QPainterPath fieldOfView() const { return m_fieldOfView; }
    int firstIndexOfType(int kind) const;
    int rowToRegionIndex(int row) const;
    // The area's picture for the PDF report, which shows it at half its
    // size.
    QPixmap pixmap();

    int id() const { return m_id; }
    bool isEnabled() const { return m_enabled; }
    double totalSteps() const { return m_totalSteps; }
    double stepsCount() const { return m_stepsCount; }
    int stepsFactor() const { return m_stepsFactor; }
    double maxRange() const { return m_maxRange; }
    double minRange() const { return m_minRange; }
    int tolerance() const { return m_tolerance; }
    int responseTime() const { return m_responseTime; }
    bool isMutingEnabled() const { return m_mutingEnabled; }
    bool masterSlaveEnabled() const { return m_masterSlaveEnabled; }
    int currentDevice() const { return m_currentDevice; }
    bool slaveOutputsUsed() const { return m_slaveOutputsUsed; }
    bool ver24XCondition() const { return m_ver24XCondition; }
    bool scanSkipCountVisible() const { return m_scanSkipCountVisible; }
    AreaType areaType() const { return m_areaType; }
    AbstractRegionFactory *regionFactory() const { return m_regionFactory; }
    bool supportsDetached() const { return m_supportsDetached; }
    QJsonObject regionParametersModel() const { return m_regionParametersModel; }
    SafetyAreaParams *params() const { return m_params; }
    int noLaserAreaNumber() const { return m_noLaserAreaNumber; }
    QString fieldSeparator() const { return m_fieldSeparator; }
    QString paramSeparator() const { return m_paramSeparator; }
    bool isMutingItemEnabled(int index) const { return m_mutingItemsEnabled.value(index); }
    int protectionCount() const { return m_protectionCount; }
    int mutingCount() const { return m_mutingCount; }
    int warningCount() const { return m_warningCount; }

    void clear();
    void updateRegionsEnabled();
    void relinkMutingRegions();
    // The descriptor array that the model's condition script picks for this
    // area; empty when the model has no "params" or "condition".
    QJsonArray selectRegionParams(QJsonObject model) const;

public slots:
    void setTotalSteps(double steps);
    void setStepsCount(double count);
    void setStepsFactor(int factor);
    void setTolerance(int tolerance);
    void setResponseTime(int index);
    void setMaxRange(double range);
    void setMinRange(double range);
    void setFieldOfView(QPainterPath field);
    void setSupportsDetached(bool state);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setWarningRange(double range);
    void setProtectionRange(double range);

    void setId(int id);
    void setLabel(QString label);
    void setEnabled(bool enabled);
    void setAreaType(AreaObject::AreaType type);
    void setComment(QString comment);
    void setScanSkipCount(int count);
    void setScanSkipCountVisible(bool visible);
    void setMasterSlaveEnabled(bool enabled);
    void setVer24XCondition(bool condition);
    void setCurrentDevice(int device);
    void setSlaveOutputsUsed(bool used);
    void setNoLaserAreaNumber(int number);
    void setFieldSeparator(QString separator);
    void setParamSeparator(QString separator);
    void setRegionFactory(AbstractRegionFactory *factory);
    void setRegionParametersModel(QJsonObject model);
    void updateRegionParamsModel(QJsonObject model);
    void setRegionsEnabled(bool enabled);
    void setChangeState(bool state);
    void setRegionColor(int position, QColor color);
    void updateTranslation();
    void setMutingItemEnabled(int index, bool enabled);
    void setMutingEnabled(bool enabled);
    QSharedPointer<AbstractRegionObject> addRegion(RegionType::RegionTypeEnum kind);
    void addMutingRegion(QSharedPointer<AbstractRegionObject> master);
    void removeRegion(int position);
    void removeRegion(RegionType::RegionTypeEnum kind, int id);
    int setRegionsCount(RegionType::RegionTypeEnum kind, int count);
    void setRegionCount(int count);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    int updateRegionCount(RegionType::RegionTypeEnum kind);
    void paramsChanged();
    void onRegionChanged();
    void onParametersChanged();
    void setContent(QString content);
    void setContent(QString content, QStringList exceptions) override;
    // setContent as a load does it: the text read is no undo step; the
    // history starts anew at the loaded state.
    void loadContent(const QString &content);

signals:
    void undoStackChanged();
    void areaChanged();
    void onLabelChanged(QString arg);
    void onTotalStepsChanged(double arg);
    void onToleranceChanged(int arg);
    void enabledChanged(bool state);
    void isValidChanged(bool arg);
    void fieldOfViewChanged(QPainterPath field);
    void supportsDetachedChanged(bool state);
    void onStepsFactorChanged(int stepsFactor);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;

private:
    void onAreaChanged();
    // Only muting regions follow, and only protection regions lead: a link
    // that a region text turned into anything else is dropped (it could
    // otherwise close a cycle of regions that keep each other alive).
    void dropStrayMasters();
    // Muting regions without a leader, and the linking of each to the
    // protection region of its number.
    bool hasUnlinkedFollower() const;
    void linkFollowers();
    void copyFields(const AreaObject &other);
    // Stores a flag that the region-parameter selection depends on, and
    // selects again when it changed.
    template<typename T>
    void storeAndReselectParams(T &member, T value);
    // Runs change on every region inside one batch.
    template<typename Change>
    void forEachRegionInBatch(Change change);
    void joinRegion(const QSharedPointer<AbstractRegionObject> &region);
    void leaveRegion(const QSharedPointer<AbstractRegionObject> &region);
    void prepareNewRegion(RegionObject *region) const;
    void insertRegion(int position, const QSharedPointer<AbstractRegionObject> &region);
    void refreshCounts();
    // Adds a region of the kind when index is the count of its enabled
    // regions (0 for kinds that are not counted).
    QSharedPointer<AbstractRegionObject> addCountedRegion(RegionType::RegionTypeEnum kind,
                                                          int index);
    // Removes region id of the kind when count is the count of its enabled
    // regions; returns their count after.
    int removeCountedRegion(RegionType::RegionTypeEnum kind, int id, int count);
    // The member holding the stored count of a counted kind; null for any
    // other kind.
    const int *storedCountField(RegionType::RegionTypeEnum kind) const;
    int *storedCountField(RegionType::RegionTypeEnum kind);
    void storeRegionCount(RegionType::RegionTypeEnum kind, int count);
    // The stored count after inserting a region where before were counted.
    void countInsertedRegion(RegionType::RegionTypeEnum kind, int before,
                             const AbstractRegionObject &inserted);
    // The count updateRegionCount left for a counted kind; regionCount for
    // any other kind.
    int storedRegionCount(RegionType::RegionTypeEnum kind) const;
    void resetUndoHistory();
    void removeRegionThroughText(RegionType::RegionTypeEnum kind, int id);
    void applyHeaderItem(const QString &key, const QString &value);
    void paintScaleLabels(QPainter &painter, int side, int metres) const;

    int m_id = 0;
    QString m_fieldSeparator = QStringLiteral("\n");
    QString m_paramSeparator = QStringLiteral("|");
    QString m_keyValueSeparator = QStringLiteral("=");
    bool m_enabled = false;
    double m_totalSteps = 1440;
    double m_stepsCount = 1081;
    int m_stepsFactor = 1;
    double m_maxRange = 0;
    double m_minRange = 0;
    int m_tolerance = 100;
    int m_responseTime = 0;
    bool m_mutingEnabled = false;
    bool m_masterSlaveEnabled = false;
    int m_currentDevice = 0;
    bool m_slaveOutputsUsed = true;
    bool m_scanSkipCountVisible = false;
    AreaType m_areaType = OrdinaryAreaType;
    AbstractRegionFactory *m_regionFactory = nullptr;
    QPainterPath m_fieldOfView;
    bool m_supportsDetached = false;
    QString m_label;
    QJsonObject m_regionParametersModel;
    SafetyAreaParams *m_params = nullptr;
    QHash<int, bool> m_mutingItemsEnabled;
    int m_noLaserAreaNumber = -1;
    bool m_ver24XCondition = false;
    int m_protectionCount = 0;
    int m_mutingCount = 0;
    int m_warningCount = 0;
    bool m_removingThroughText = false;
    bool m_historyResetPending = false;
    bool m_loading = false;
};

#endif // AREAOBJECT_H
