#ifndef ABSTRACTAREATABLEMODEL_H
#define ABSTRACTAREATABLEMODEL_H

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QPainterPath>
#include <QString>

#include <optional>

class AbstractRegionFactory;

// The item model of one configuration's areas, one row per area number with
// a local (edited) and a remote (scanner) copy. This layer holds the columns,
// roles, colours, the copy buffer, drag and drop and the whole-table texts,
// built on a per-row interface that the concrete model provides.
class AbstractAreaTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor cleanColor READ cleanColor WRITE setCleanColor NOTIFY cleanColorChanged)
    Q_PROPERTY(int stateFieldWidth READ stateFieldWidth WRITE setStateFieldWidth NOTIFY
                   stateFieldWidthChanged)
    Q_PROPERTY(QFont labelFieldFont READ labelFieldFont WRITE setLabelFieldFont NOTIFY
                   labelFieldFontChanged)
    Q_PROPERTY(int previewFieldWidth READ previewFieldWidth WRITE setPreviewFieldWidth NOTIFY
                   previewFieldWidthChanged)

public:
    enum Column : int { LabelColumn = 0, StateColumn = 1, PreviewColumn = 2, ColumnCount = 3 };
    Q_ENUM(Column)
    enum Role : int { PreviewRole = 257, OrientationRole = 258 };
    Q_ENUM(Role)

    explicit AbstractAreaTableModel(QObject *parent = nullptr);
    ~AbstractAreaTableModel() override;

    // QAbstractItemModel
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // Per-row queries; a row outside the table answers false, empty or null.
    virtual bool isAreaChanged(int row) const = 0;
    virtual bool isAreaValid(int row) const = 0;
    virtual bool isForceValid(int row) const = 0;
    virtual bool hasError(int row) const = 0;
    virtual QColor dirtyColor() const { return m_dirtyColor; }
    virtual QColor cleanColor() const { return m_cleanColor; }
    virtual bool isCopyBufferEmpty() const { return m_copyBuffer.isEmpty(); }
    // The copy buffer trimmed to the rest-regions budget; empty when nothing
    // may be pasted.
    virtual QString pasteContent() const;
    virtual bool areAllAreasDefault() const;
    virtual bool hasChangedRegions() const;
    virtual bool hasChangedAreas() const;
    virtual int maxUndoSize() const { return m_maxUndoSize; }
    virtual int firstEnabledRow() const = 0;
    virtual QPainterPath fieldOfView() const { return m_fieldOfView; }
    virtual double minRange() const { return m_minRange; }
    virtual double maxRange() const { return m_maxRange; }
    virtual double protectionRange() const { return m_protectionRange.value_or(0); }
    virtual bool supportsDetached() const { return m_supportsDetached; }
    virtual bool mutingEnabled() const { return m_mutingEnabled.value_or(false); }
    // The area texts of all rows joined by the area separator.
    virtual QString localContent() const;
    virtual QString remoteContent() const;
    virtual QString localAreaContent(int row) const = 0;
    virtual QString remoteAreaContent(int row) const = 0;
    // These two need a row inside the table.
    virtual void setLocalAreaContent(int row, QString content) = 0;
    virtual void setRemoteAreaContent(int row, QString content) = 0;
    // The same as a load sets them: the row's undo history starts at the
    // loaded state instead of recording the load as a step.
    virtual void loadLocalAreaContent(int row, QString content)
    {
        setLocalAreaContent(row, content);
    }
    virtual void loadRemoteAreaContent(int row, QString content)
    {
        setRemoteAreaContent(row, content);
    }
    virtual bool canUndo(int row) const = 0;
    virtual bool canRedo(int row) const = 0;
    // The row may be dragged and dropped on: it is not the laser-off area.
    virtual bool isMovable(int row) const = 0;
    virtual bool isAreaDefault(int row) const = 0;
    virtual bool hasChangedRegion(int row) const = 0;
    virtual bool isAreaEnabled(int row) const = 0;
    virtual int restRegions() const = 0;
    virtual QFont labelFieldFont() const { return m_labelFieldFont; }
    virtual QJsonObject regionParametersModel() const = 0;
    virtual int regionCount() const = 0;
    virtual AbstractRegionFactory *regionFactory() const = 0;

    QColor errorColor() const { return m_errorColor; }
    int stateFieldWidth() const { return m_stateFieldWidth; }
    int previewFieldWidth() const { return m_previewFieldWidth; }
    QString copyBuffer() const { return m_copyBuffer; }
    QString remoteBackup() const { return m_remoteBackup; }

public slots:
    virtual void setRestRegions(int count) = 0;
    void resetCopy();
    virtual void setItemCount(int count);
    virtual void setRegionCount(int count) = 0;
    virtual void setErrorColor(QColor arg);
    virtual void setDirtyColor(QColor arg);
    virtual void setCleanColor(QColor arg);
    virtual void copyArea(int index);
    virtual void cutArea(int index);
    virtual void pasteArea(int index);
    virtual void deleteLocalArea(int index) = 0;
    virtual void deleteRemoteArea(int index) = 0;
    virtual void deleteLocalAreas();
    virtual void deleteRemoteAreas();
    virtual void resetCopyBuffer();
    virtual void undo(int index) = 0;
    virtual void redo(int index) = 0;
    virtual void setMaxUndoSize(int value);
    virtual void setTolerance(int tolerance) = 0;
    virtual void setFieldOfView(QPainterPath field);
    virtual void setProtectionRange(double range);
    virtual void setWarningRange(double range) = 0;
    virtual void setMutingEnabled(bool enabled);
    virtual void setMutingItemEnabled(int index, bool enabled) = 0;
    virtual void setMasterSlaveEnabled(bool enabled) = 0;
    virtual void setVer24xCondition(bool condition) = 0;
    virtual void setCurrentDevice(int index) = 0;
    virtual void setSlaveOutputsUsed(bool enabled) = 0;
    virtual void setEnabled(int index, bool enabled) = 0;
    virtual void setMinRange(double range);
    virtual void setMaxRange(double range);
    virtual void setSupportsDetached(bool state);
    virtual void setLocalContent(QString content);
    virtual void setRemoteContent(QString content);
    virtual void cleanArea(int id) = 0;
    virtual void cleanAreas() = 0;
    virtual void resetAreas() = 0;
    virtual void resetArea(int index) = 0;
    virtual void setAreaId(int index, int id) = 0;
    virtual void setLabelFieldFont(QFont font);
    virtual void setStateFieldWidth(int value);
    virtual void setPreviewFieldWidth(int previewFieldWidth);
    virtual void resetUndoState() = 0;
    virtual void setRegionParametersModel(QJsonObject model) = 0;
    virtual void setError(int index, bool state) = 0;
    virtual void clearErrors() = 0;
    virtual void setRegionFactory(AbstractRegionFactory *regionFactory) = 0;
    void recoverRemoteArea();

signals:
    void dirtyColorChanged(QColor arg);
    void cleanColorChanged(QColor arg);
    // The operations available for these rows (copy, paste, undo, ...) may
    // have changed.
    void actionStateChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void labelFieldFontChanged(QFont font);
    void stateFieldWidthChanged(int value);
    void previewFieldWidthChanged(int previewFieldWidth);
    void errorColorChanged(QColor errorColor);
    // The content shown for some area changed.
    void areaChanged();

protected:
    virtual QColor stateColor(int row) const;
    virtual QString stateText(int row) const;

    bool isRow(int row) const { return row >= 0 && row < rowCount(); }
    // actionStateChanged over rows first to last (column 0).
    void announceActionState(int first, int last);
    // dataChanged over a whole column.
    void announceColumn(int column, const QVector<int> &roles);
    QSize labelSizeHint() const;

    std::optional<double> storedProtectionRange() const { return m_protectionRange; }
    std::optional<bool> storedMutingEnabled() const { return m_mutingEnabled; }

    // Between the two, the changes of any number of rows are announced by one
    // areaChanged, sent when the outermost hold ends: what listens to it sees
    // the rows as the whole change left them, once. Holds nest.
    void holdAreaAnnouncement();
    void releaseAreaAnnouncement();

private:
    void onOwnDataChanged(const QModelIndex &topLeft);
    QString joinedContent(bool local) const;
    // Reads the pieces of a whole-table text into the rows, one event turn
    // before each; false when the model went away meanwhile.
    bool loadContent(const QString &content, bool local);

    QColor m_errorColor{QStringLiteral("#F44336")};
    QColor m_dirtyColor{QStringLiteral("#8BC34A")};
    QColor m_cleanColor{Qt::white};
    QString m_copyBuffer;
    int m_maxUndoSize = 50;
    QPainterPath m_fieldOfView;
    double m_maxRange = 0;
    double m_minRange = 0;
    std::optional<double> m_protectionRange;
    bool m_supportsDetached = false;
    int m_stateFieldWidth = 10;
    QFont m_labelFieldFont{QStringLiteral("Arial"), 12};
    int m_previewFieldWidth = 100;
    QString m_remoteBackup;
    std::optional<bool> m_mutingEnabled;
    int m_announcementHolds = 0;
    bool m_announcementPending = false;
};

#endif // ABSTRACTAREATABLEMODEL_H
