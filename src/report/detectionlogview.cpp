/*
 * Connects row selection to whoever draws the entry. A change of the current row reaches
 * selectLog, which highlights the row in the model, completes a copy of the entry and emits it.
 * The setters only pass their values on to the model.
 */
#include "detectionlogview.h"

#include <QHeaderView>

DetectionLogView::DetectionLogView(QWidget *parent) : QTableView(parent)
{
    DetectionLogData::registerMetaTypes();
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void DetectionLogView::selectLog(int row)
{
    m_model.setHighlightedRow(row);
    // This is a copy, so the zeros written below do not reach the table, which still decides from
    // the measured distances what to show.
    DetectionLogData log = m_model.logAt(row);
    log.dualProtection = m_model.isDualProtectEnabled();
    log.referenceMonitor = m_model.isReferenceMonitorEnabled();
    for (int i = 0; i < DetectionLogData::OutputCount; ++i) {
        if (!DetectionLogModel::isShown(log, i, log.minDistances.value(i, 0)))
            log.minDistances.insert(i, 0);
    }
    emit currentLogChanged(log);
}

void DetectionLogView::refitColumns()
{
    QHeaderView *header = horizontalHeader();
    // Both settings are switched away and back so that the header works out its section sizes
    // afresh.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    header->setStretchLastSection(true);
}

void DetectionLogView::setProtectionCount(int count)
{
    m_model.setProtectionCount(count);
}

void DetectionLogView::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    m_model.setDetectionDataLogs(logs);
}

void DetectionLogView::setDualProtectEnabled(bool value)
{
    m_model.setDualProtectEnabled(value);
}

void DetectionLogView::setReferenceMonitorEnabled(bool value)
{
    m_model.setReferenceMonitorEnabled(value);
}

void DetectionLogView::clear()
{
    m_model.clear();
}

void DetectionLogView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // When the current index becomes invalid the row is -1: no row is highlighted, and an entry
    // without log data is announced.
    selectLog(current.row());
}
