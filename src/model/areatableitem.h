#ifndef AREATABLEITEM_H
#define AREATABLEITEM_H

#include "abstractareatableitem.h"
#include "areaobject.h"
#include "areapreview.h"

#include <QJsonObject>
#include <QPainterPath>
#include <QSharedPointer>

#include <functional>

class AbstractRegionFactory;

// One row of the area table: the local (edited) copy and the remote
// (scanner) copy of the same numbered area, each with its preview. Setters
// reach the copies that their mask selects (bit 1 local, bit 2 remote); the
// copies' change signals are relayed tagged with the copy that changed.
class AreaTableItem : public AbstractAreaTableItem
{
    Q_OBJECT
    Q_PROPERTY(bool error READ error WRITE setError NOTIFY errorChanged)

public:
    enum AreaType : int { LocalAreaType = 1, RemoteAreaType = 2, AllAreaType = 255 };
    Q_ENUM(AreaType)
    Q_DECLARE_FLAGS(AreaTypes, AreaType)

    // Scan step geometry: 0.25° (the default), 0.5° or 1° per step.
    enum AreaResolutionType : int {
        QuarterDegreeResolution = 0,
        HalfDegreeResolution = 1,
        OneDegreeResolution = 2
    };
    Q_ENUM(AreaResolutionType)

    // The areas keep up to maxUndoSize undo steps from the start, so an area
    // without history never writes out its first state.
    AreaTableItem(QObject *parent, AbstractRegionFactory *factory,
                  int maxUndoSize = UndoRedoSupport::DefaultMaxUndoSize);
    ~AreaTableItem() override;

    // Queries: type 2 answers for the remote copy, any other for the local.
    QString content(AreaTableItem::AreaType type) const;
    QString label(AreaTableItem::AreaType type) const;
    QSharedPointer<AreaObject> area(AreaTableItem::AreaType type) const;
    QSharedPointer<AreaPreview> preview(AreaTableItem::AreaType type) const;
    bool canUndo(AreaTableItem::AreaType type) const;
    bool canRedo(AreaTableItem::AreaType type) const;
    bool isNoLaserArea(AreaTableItem::AreaType type) const;
    bool isDefault(AreaTableItem::AreaType type) const;
    bool hasChangedRegion(AreaTableItem::AreaType type) const;
    bool isEnabled(AreaTableItem::AreaType type) const;
    int areaNumber(AreaTableItem::AreaType type) const;
    // The local text differs from the remote text.
    bool isChanged() const;
    // The local copy is valid.
    bool isValid() const;

    bool error() const { return m_error; }
    bool isForceValid() const { return m_forceValid; }

public slots:
    void setMaxUndoSize(int value, AreaTableItem::AreaTypes types = AllAreaType);
    void setFieldOfView(QPainterPath field, AreaTableItem::AreaTypes types = AllAreaType);
    void setWarningRange(double range, AreaTableItem::AreaTypes types = AllAreaType);
    void setProtectionRange(double range, AreaTableItem::AreaTypes types = AllAreaType);
    void setMaxRange(double range, AreaTableItem::AreaTypes types = AllAreaType);
    void setMinRange(double range, AreaTableItem::AreaTypes types = AllAreaType);
    void setTolerance(int tolerance, AreaTableItem::AreaTypes types = AllAreaType);
    void setMutingEnabled(bool enabled, AreaTableItem::AreaTypes types = AllAreaType);
    void setMutingItemEnabled(int index, bool enabled,
                              AreaTableItem::AreaTypes types = AllAreaType);
    void setMasterSlaveEnabled(bool enabled, AreaTableItem::AreaTypes types = AllAreaType);
    void setVer24XCondition(bool condition, AreaTableItem::AreaTypes types = AllAreaType);
    void setCurrentDevice(bool index, AreaTableItem::AreaTypes types = AllAreaType);
    void setSlaveOutputsUsed(bool enabled, AreaTableItem::AreaTypes types = AllAreaType);
    void setScanSkipCountVisible(bool visible, AreaTableItem::AreaTypes types = AllAreaType);
    void setScanSkipCount(int count, AreaTableItem::AreaTypes types = AllAreaType);
    void setAreaType(AreaObject::AreaType areaType, AreaTableItem::AreaTypes types = AllAreaType);
    void setLabel(QString label, AreaTableItem::AreaTypes types = AllAreaType);
    void setEnabled(bool enabled, AreaTableItem::AreaTypes types = AllAreaType);
    void setOnDelay(int delay, AreaTableItem::AreaTypes types = AllAreaType);
    void setOffDelay(int delay, AreaTableItem::AreaTypes types = AllAreaType);
    void setNoLaserAreaNumber(int id, AreaTableItem::AreaTypes types = AllAreaType);
    void setChangeState(bool state, AreaTableItem::AreaTypes types = AllAreaType);
    void setSupportsDetached(bool state, AreaTableItem::AreaTypes types = AllAreaType);
    void setRegionCount(int count, AreaTableItem::AreaTypes types = AllAreaType);
    void setRegionParametersModel(QJsonObject model, AreaTableItem::AreaTypes types = AllAreaType);
    void setRegionFactory(AbstractRegionFactory *factory,
                          AreaTableItem::AreaTypes types = AllAreaType);
    void undo(AreaTableItem::AreaTypes types = AllAreaType);
    void redo(AreaTableItem::AreaTypes types = AllAreaType);
    void resetUndoOperation(AreaTableItem::AreaTypes types = AllAreaType);
    void beginUpdate(AreaTableItem::AreaTypes types = AllAreaType);
    void endUpdate(AreaTableItem::AreaTypes types = AllAreaType);
    void setContent(QString text, AreaTableItem::AreaTypes types = AllAreaType);
    // setContent as a load does it: the history of each copy starts anew.
    void loadContent(const QString &text, AreaTableItem::AreaTypes types = AllAreaType);
    void reset(AreaTableItem::AreaTypes types);
    void setId(int index, AreaTableItem::AreaTypes types = AllAreaType);
    void setRotationOffset(double offset, AreaTableItem::AreaTypes types = AllAreaType);
    void setMirrored(bool state, AreaTableItem::AreaTypes types = AllAreaType);
    void setPreviewDisabledCondition(AreaPreview::DisabledCondition func,
                                     AreaTableItem::AreaTypes types = AllAreaType);
    void setResolution(AreaTableItem::AreaResolutionType resolution,
                       AreaTableItem::AreaTypes types = AllAreaType);

    void setForceValid(bool enabled);
    void setError(bool error);
    // Makes the scanner's copy equal to the edited copy, keeping its
    // enabled flag.
    void localToRemoteArea();
    // Discards the local edits; both undo histories restart either way.
    void remoteToLocalArea();

signals:
    void areaChanged(AreaTableItem::AreaType type);
    void undoStackChanged(AreaTableItem::AreaType type);
    void previewChanged(AreaTableItem::AreaType type);
    void errorChanged(bool error);

private:
    enum class Order { LocalFirst, RemoteFirst };
    // Runs change on the selected copies' areas.
    template<typename Change>
    void forAreas(AreaTypes types, Change change, Order order = Order::LocalFirst);
    template<typename Change>
    void forPreviews(AreaTypes types, Change change, Order order = Order::LocalFirst);
    void onLocalAreaChanged();
    // Copies source onto target inside one batch, keeping target's enabled flag.
    static void copyKeepingEnabled(AreaObject *source, AreaObject *target);

    QSharedPointer<AreaObject> m_localArea;
    QSharedPointer<AreaObject> m_remoteArea;
    QSharedPointer<AreaPreview> m_localPreview;
    QSharedPointer<AreaPreview> m_remotePreview;
    bool m_error = false;
    bool m_forceValid = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AreaTableItem::AreaTypes)

#endif // AREATABLEITEM_H
