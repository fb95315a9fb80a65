#pragma once

#include "detectionlogmodel.h"

#include <QTableView>

// The table of detection log entries. It owns its model and announces the
// entry to show whenever the current row changes.
class DetectionLogView : public QTableView
{
    Q_OBJECT

public:
    explicit DetectionLogView(QWidget *parent = nullptr);

    DetectionLogModel *detectionModel() { return &m_model; }
    // Highlights the row and announces its entry, with the model's dual
    // protection and reference monitor flags and without the distances
    // that are not shown.
    void selectLog(int row);
    // Lets the columns fit texts that changed.
    void refitColumns();

signals:
    void currentLogChanged(DetectionLogData log);

public slots:
    void setProtectionCount(int count);
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void clear();

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    DetectionLogModel m_model;
};
