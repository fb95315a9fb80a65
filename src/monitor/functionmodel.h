#ifndef FUNCTIONMODEL_H
#define FUNCTIONMODEL_H

#include "areatablemodel.h"
#include "safetysensorsettings.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <memory>

class FunctionItem;

// The read-only two-column tree ("Name", "Value") of the functional settings
// in force on the scanner and, under "Response time", the on and off response
// times of the regions of the area active now.
//
// The settings set shown is borrowed and never changed; when none is given,
// or the given one is destroyed, the model shows a set of its own. Only
// children of the first column exist.
class FunctionModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum FunctionListColums { FunctionName = 0, FunctionValue = 1, ColumnCount = 2 };

    explicit FunctionModel(QObject *parent = nullptr);
    ~FunctionModel() override;

    // The set whose values are shown: the one given, else the model's own.
    SafetyData::SafetySensorSettings *sensorSettings() const;
    AreaTableModel *areaModel() const { return m_areaModel; }
    int currentArea() const { return m_areaIndex; }
    // The most protection regions in any scanner area of the area model.
    int maxProtectionCount() const { return m_maxProtectionCount; }

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    // Shows `settings` (null: the model's own set) from now on, without
    // taking ownership; rebuilds the settings rows and leaves "Response time"
    // empty until the next area change or update.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaModel(AreaTableModel *model);
    // The active area index of a measurement; cheap when unchanged.
    void setArea(int areaId);
    // Builds every row again, for instance after a language change.
    void updateModel();
    // Empties the tree and goes back to the model's own set at its defaults.
    // A set that was given is left as it is.
    void clear();

signals:
    void responseTimeUpdated();

private:
    FunctionItem *itemOf(const QModelIndex &index) const;
    void rebuildSettingsRows();
    void refreshResponseTimes();
    int computeMaxProtectionCount() const;
    void appendSettingsRows(SafetyData::SafetySensorSettings *settings);

    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<FunctionItem> m_root;
    int m_maxProtectionCount = 0;
    QPointer<AreaTableModel> m_areaModel;
    int m_areaIndex = -1;
};

#endif // FUNCTIONMODEL_H
