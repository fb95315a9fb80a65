#pragma once

#include "detectionlogdata.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The entries of a detection log, one row each with five text columns:
// entry number, area and output states, minimum distances, steps and the
// time of the detection. Without entries the table is the single row "No
// detection logs".
class DetectionLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 5;
    // Distances above this are not shown, and their marker is not drawn.
    static constexpr int MaxShownDistance = 20000;

    explicit DetectionLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The five cell texts of an entry shown as entry number `number`, with
    // `protectionCount` protections (1 to 5 are shown) and the text that
    // ends the first line of the step cell.
    static QStringList cellTexts(const DetectionLogData &log, int number, int protectionCount,
                                 const QString &stepSuffix);
    // Whether a protection's value is shown: its output is OFF and the
    // value is not above MaxShownDistance.
    static bool isShown(const DetectionLogData &log, int protection, long value);

    void setHighlightedRow(int row);
    int highlightedRow() const { return m_highlightedRow; }
    // A copy of the entry of the row; an empty entry outside the entries.
    DetectionLogData logAt(int row) const;
    bool isDualProtectEnabled() const { return m_dualProtection; }
    bool isReferenceMonitorEnabled() const { return m_referenceMonitor; }
    int protectionCount() const { return m_protectionCount; }
    int entryCount() const { return m_logs.size(); }

public slots:
    void setProtectionCount(int count);
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool referenceMonitorEnabled);
    void clear();

private:
    bool m_dualProtection = false;
    QString m_stepSuffix = QStringLiteral(" ");
    int m_highlightedRow = -1;
    bool m_referenceMonitor = false;
    int m_protectionCount = 1;
    QVector<DetectionLogData> m_logs;
};
