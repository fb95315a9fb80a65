#include "reporttablebase.h"

#include "unfocusedselection.h"

#include <QHeaderView>

ReportTableBase::ReportTableBase(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    // Rows are as high as counted whatever the font; a table that wants a
    // row sized to its text does so itself.
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->hide();
    setWordWrap(true);
    keepSelectionColourWithoutFocus(this);
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
}

void ReportTableBase::setModel(QAbstractItemModel *model)
{
    if (m_connectedModel)
        disconnect(m_connectedModel, nullptr, this, nullptr);
    QTableView::setModel(model);
    m_connectedModel = model;
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    recalculateSizes();
    connect(model, &QAbstractItemModel::modelReset, this, &ReportTableBase::recalculateSizes);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportTableBase::resizeRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportTableBase::resizeRows);
}

int ReportTableBase::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

void ReportTableBase::setHeight(int height)
{
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void ReportTableBase::resetHeight()
{
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, rowHeight(row));
    m_heightDrawn = true;
    applyHeight(drawnHeight());
}

void ReportTableBase::recalculateSizes()
{
    resizeRows(QModelIndex(), 0, rowCount() - 1);
}

void ReportTableBase::resizeRows(const QModelIndex &, int first, int)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (row >= first)
            setRowHeight(row, rowHeight(row));
        prepareRow(row);
    }
    m_heightDrawn = false;
    applyHeight(countedTotal());
}

void ReportTableBase::refreshHeight()
{
    const int height = m_heightDrawn ? drawnHeight() : countedTotal();
    if (height != maximumHeight() || height != minimumHeight())
        applyHeight(height);
}

int ReportTableBase::drawnHeight() const
{
    int total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += rowHeight(row);
    return total;
}

int ReportTableBase::countedTotal() const
{
    int total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += countedHeight(row);
    return total;
}

void ReportTableBase::prepareRow(int) {}

int ReportTableBase::countedHeight(int) const
{
    return RowHeight;
}

void ReportTableBase::applyHeight(int height)
{
    setHeight(height);
    emit rowsResized();
}
