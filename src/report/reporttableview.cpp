#include "reporttableview.h"

#include "reportsection.h"

#include <QHeaderView>

namespace {

const int BigTitleHeight = 39;

} // namespace

ReportTableView::ReportTableView(QWidget *parent, Look look)
    : ReportTableBase(parent), m_model(new ReportTableModel(this))
{
    // Before the model: sizing the columns to their contents polishes the
    // table.
    if (look == Plain)
        makePlainTable(this);
    setModel(m_model);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

QString ReportTableView::value(int row) const
{
    return m_model ? m_model->value(row) : QString();
}

void ReportTableView::updateTitle(int row, const QString &key)
{
    if (m_model)
        m_model->updateTitle(row, key);
}

void ReportTableView::updateValue(int row, const QString &value)
{
    if (m_model)
        m_model->updateValue(row, value);
}

void ReportTableView::update(int row, const QString &key, const QString &value)
{
    if (m_model)
        m_model->update(row, key, value);
}

void ReportTableView::append(const QString &key, const QString &value)
{
    if (m_model)
        m_model->append(key, value);
}

void ReportTableView::append(const QString &key)
{
    append(key, QString());
}

void ReportTableView::setRowCount(int count)
{
    if (m_model)
        m_model->setRowCount(count);
}

void ReportTableView::setRowDisabled(int row)
{
    if (m_model)
        m_model->setRowDisabled(row);
}

void ReportTableView::setWidth(int width)
{
    if (m_model)
        m_model->setMaxWidth(width);
}

void ReportTableView::setBigTitle(bool big)
{
    m_bigTitle = big;
}

void ReportTableView::prepareRow(int row)
{
    if (row == 0 && m_bigTitle)
        setRowHeight(0, BigTitleHeight);
}

int ReportTableView::countedHeight(int row) const
{
    return row == 0 && m_bigTitle ? rowHeight(0) : RowHeight;
}
