#include "reporttableview.h"

#include "reportsection.h"

#include <QHeaderView>

namespace {

const int BigTitleHeight = 39;
const int NameColumn = 0;

} // namespace

ReportTableView::ReportTableView(QWidget *parent, Look look)
    : ReportTableBase(parent), m_model(new ReportTableModel(this))
{
    // Before the model: sizing the columns to their contents polishes the
    // table.
    if (look == Plain)
        makePlainTable(this);
    setModel(m_model);
    // The stretched value column takes what the names leave, down to its
    // longest word: it keeps no width of its own, the least a stretched last
    // section takes being the size it had when stretching began.
    QHeaderView *columns = horizontalHeader();
    columns->setDefaultSectionSize(columns->minimumSectionSize());
    columns->resizeSection(1, columns->minimumSectionSize());
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setStretchLastSection(true);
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

void ReportTableView::setAlignedNameWidth(int width)
{
    if (width == m_alignedNameWidth)
        return;
    m_alignedNameWidth = width;
    scheduleFit();
}

int ReportTableView::sizeHintForColumn(int column) const
{
    if (column != NameColumn || !m_model)
        return ReportTableBase::sizeHintForColumn(column);
    // Aligned with other tables as far as the values keep their longest
    // word.
    const int valuesLeave = viewport()->width() - columnWordWidth(1);
    return qMax(nameWidthWanted(), qMin(m_alignedNameWidth, valuesLeave));
}

int ReportTableView::nameWidthWanted() const
{
    return qMin(ReportTableBase::sizeHintForColumn(NameColumn), nameWidthLimit());
}

int ReportTableView::nameWidthLimit() const
{
    // The names are measured in the font they are drawn in and the values
    // keep at least their longest words: a column set to a count of blanks
    // of a named face depends on the face the system's locale gives for
    // that name, which draws a blank twice as wide in some languages.
    const int room = viewport()->width();
    return qMax(room / 2, room - columnWordWidth(1));
}

void ReportTableView::fitColumns()
{
    // The header's own sizing by the modes set (contents, stretch), as on a
    // resize.
    QMetaObject::invokeMethod(horizontalHeader(), "resizeSections");
}

void ReportTableView::textsFitted()
{
    const int wanted = nameWidthWanted();
    if (wanted == m_nameWidthTold)
        return;
    m_nameWidthTold = wanted;
    emit nameWidthChanged();
}

void ReportTableView::prepareRow(int row)
{
    if (row == 0 && m_bigTitle)
        setRowHeight(0, BigTitleHeight);
}

int ReportTableView::countedHeight(int row) const
{
    if (row == 0 && m_bigTitle)
        return rowHeight(0);
    return ReportTableBase::countedHeight(row);
}
