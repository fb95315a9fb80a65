#pragma once

#include "safetysensorsettings.h"

#include <QPointer>
#include <QTableView>

class BitInfoModel;

// Read-only table of one FSoE process-data map. It keeps the settings set
// and protection count its subclass's update reads; until a set is given an
// update changes nothing.
class BitInfoView : public QTableView
{
    Q_OBJECT

public:
    explicit BitInfoView(QWidget *parent = nullptr);

    virtual int modelRowCount() const;
    void setModel(QAbstractItemModel *model) override;

public slots:
    // Both only store: the names change on the subclass's update.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setProtectionCount(int count);
    // Column widths as wide as their texts, row heights and a fixed view
    // width that fits the longest entry name.
    void recalculateSizes();

protected:
    BitInfoModel *bitInfoModel() const;
    SafetyData::SafetySensorSettings *sensorSettings() const;
    int protectionCount() const { return m_protectionCount; }

private:
    // The room a cell's text takes in the view's font, margins included.
    int textWidth(const QString &text) const;
    // The room of the column's widest text.
    int textColumnWidth(int column) const;

    QPointer<BitInfoModel> m_model;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    int m_protectionCount = 1;
};
