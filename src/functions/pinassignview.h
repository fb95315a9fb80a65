#pragma once

#include <QPointer>
#include <QTableView>

class PinAssignModel;

namespace SafetyData {
class SafetySensorSettings;
}

// Read-only table of the connector pins under a settings set.
class PinAssignView : public QTableView
{
    Q_OBJECT

public:
    explicit PinAssignView(QWidget *parent = nullptr);

    virtual int modelRowCount() const;
    void setModel(QAbstractItemModel *model) override;

public slots:
    // Rewrites pins 3 to 12 from the set; a null set changes nothing.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

private:
    QPointer<PinAssignModel> m_model;
};
