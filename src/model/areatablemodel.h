#ifndef AREATABLEMODEL_H
#define AREATABLEMODEL_H

#include "abstractareatablemodel.h"
#include "areapreview.h"
#include "areatableitem.h"
#include "batchupdatesupport.h"

#include <QSharedPointer>
#include <QVector>

#include <functional>

class AreaObject;

// The area table: row n holds area n (row 0 the reference area) as an
// AreaTableItem with its local and remote copies. It owns the rows, passes
// the settings all areas share into every row and answers per-row questions.
//
// After a removal or a move every row's areas carry the row's number; an
// insertion numbers only the new rows.
class AreaTableModel : public AbstractAreaTableModel, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY
                   rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(int resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)

public:
    explicit AreaTableModel(QObject *parent = nullptr);
    ~AreaTableModel() override;

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Moves one row; destinationChild counts in the table before the move.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

    // Per-row interface.
    bool isAreaChanged(int row) const override;
    bool isAreaValid(int row) const override;
    bool isForceValid(int row) const override;
    bool hasError(int row) const override;
    int firstEnabledRow() const override;
    QString localAreaContent(int row) const override;
    QString remoteAreaContent(int row) const override;
    void setLocalAreaContent(int row, QString content) override;
    void setRemoteAreaContent(int row, QString content) override;
    void loadLocalAreaContent(int row, QString content) override;
    void loadRemoteAreaContent(int row, QString content) override;
    bool canUndo(int row) const override;
    bool canRedo(int row) const override;
    bool isMovable(int row) const override;
    bool isAreaDefault(int row) const override;
    bool hasChangedRegion(int row) const override;
    bool isAreaEnabled(int row) const override;
    int restRegions() const override { return m_restRegions; }
    QJsonObject regionParametersModel() const override { return m_regionParametersModel; }
    int regionCount() const override { return m_regionCount; }
    AbstractRegionFactory *regionFactory() const override { return m_regionFactory; }
    virtual double rotationOffset() const { return m_rotationOffset; }
    virtual bool isMirrored() const { return m_isMirrored; }
    int resolution() const { return m_resolution; }
    int noLaserAreaNumber() const { return m_noLaserAreaNumber; }

    QSharedPointer<AreaTableItem> item(int row) const;
    QSharedPointer<AreaObject> localArea(int row) const;
    QSharedPointer<AreaObject> remoteArea(int row) const;
    // Row 0 becomes the reference area, labelled "R\nE\nF" for a vertical
    // header or "R E F" (shown translated); every other row an ordinary area.
    void markReferenceArea(bool verticalHeader);
    // The last row whose local area is enabled or is the laser-off area; -1.
    int lastActiveAreaIndex() const;
    // Gives every row's areas the row's number.
    void renumberAreas();

    void forEach(const std::function<void(AreaTableItem *)> &visit) const;
    void forEachLocal(const std::function<void(AreaObject *)> &visit) const;
    void forEachRemote(const std::function<void(AreaObject *)> &visit) const;

public slots:
    void setRestRegions(int count) override;
    void setRegionCount(int count) override;
    void deleteLocalArea(int index) override;
    void deleteRemoteArea(int index) override;
    void undo(int index) override;
    void redo(int index) override;
    void setMaxUndoSize(int value) override;
    void setTolerance(int tolerance) override;
    void setFieldOfView(QPainterPath field) override;
    void setProtectionRange(double range) override;
    void setWarningRange(double range) override;
    void setMutingEnabled(bool enabled) override;
    void setMutingItemEnabled(int index, bool enabled) override;
    void setMasterSlaveEnabled(bool enabled) override;
    void setVer24xCondition(bool condition) override;
    void setCurrentDevice(int index) override;
    void setSlaveOutputsUsed(bool enabled) override;
    void setEnabled(int index, bool enabled) override;
    void setMinRange(double range) override;
    void setMaxRange(double range) override;
    void setSupportsDetached(bool state) override;
    void cleanArea(int id) override;
    void cleanAreas() override;
    void resetAreas() override;
    void resetArea(int index) override;
    void setAreaId(int index, int id) override;
    void resetUndoState() override;
    void setRegionParametersModel(QJsonObject model) override;
    void setError(int index, bool state) override;
    void clearErrors() override;
    void setRegionFactory(AbstractRegionFactory *regionFactory) override;

    void setForceValid(int id, bool enabled);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setNoLaserAreaNumber(int id);
    void setScanSkipCountVisible(bool visible);
    void setScanSkipCount(int count);
    void setChangeState(bool state);
    void setRotationOffset(double offset);
    void setMirrored(bool state);
    void setResolution(int resolution);
    // The function must be callable.
    void setPreviewDisabledCondition(AreaPreview::DisabledCondition func);

signals:
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void resolutionChanged(int resolution);

protected:
    QColor stateColor(int row) const override;
    QString stateText(int row) const override;
    void onBeginUpdate() override;
    void onEndUpdate() override;

private:
    // Runs change on every row, in row order.
    template<typename Change>
    void forEachRow(Change change) const;
    // forEachRow for a change of every row, announced as one change.
    template<typename Change>
    void changeEveryRow(Change change);
    void connectRow(AreaTableItem *row);
    int rowOf(const AreaTableItem *row) const;
    void onRowAreaChanged(AreaTableItem *row, AreaTableItem::AreaType type);
    void onRowPreviewChanged(AreaTableItem *row, AreaTableItem::AreaType type);
    void announceState(int row);
    // A row's label as the table shows it: the reference area's translated.
    static QString shownLabel(const QString &label);
    // Has the views show the reference area's label in the new language.
    void relabelReferenceArea();

    double m_rotationOffset = 0;
    bool m_isMirrored = false;
    QJsonObject m_regionParametersModel;
    int m_regionCount = 0;
    QVector<QSharedPointer<AreaTableItem>> m_rows;
    AbstractRegionFactory *m_regionFactory = nullptr;
    AreaPreview::DisabledCondition m_previewDisabledCondition;
    int m_noLaserAreaNumber = -1;
    int m_resolution = 0;
    int m_restRegions = 0;
    // The rows whose batch the model's outermost begin opened.
    QVector<QSharedPointer<AreaTableItem>> m_batchRows;
};

#endif // AREATABLEMODEL_H
