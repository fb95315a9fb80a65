#include "reporttableview.h"

#include "reportsection.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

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
    columns->setMinimumSectionSize(1);
    columns->setDefaultSectionSize(columns->minimumSectionSize());
    columns->resizeSection(1, columns->minimumSectionSize());
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setStretchLastSection(true);
    // A name column sized to its contents measures the names when the table
    // is laid out; names set later, another width or another font measure
    // them again, and a column of another width wraps its texts anew.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ReportTableView::forgetGrownRows);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ReportTableView::forgetGrownRows);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_grownRows.clear(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ReportTableView::scheduleFit);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ReportTableView::scheduleFit);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ReportTableView::scheduleFit);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ReportTableView::scheduleFit);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ReportTableView::scheduleFit);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &ReportTableView::scheduleFit);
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

int ReportTableView::sizeHintForColumn(int column) const
{
    const int natural = ReportTableBase::sizeHintForColumn(column);
    if (column != NameColumn || !m_model)
        return natural;
    // The names are measured in the font they are drawn in and the values
    // keep at least their longest words: a column set to a count of blanks
    // of a named face depends on the face the system's locale gives for
    // that name, which draws a blank twice as wide in some languages.
    const int room = viewport()->width();
    return qMin(natural, qMax(room / 2, room - valueMinimumWidth()));
}

int ReportTableView::valueMinimumWidth() const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    qreal widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QString text = m_model->index(row, 1).data().toString();
        QTextLayout layout(text, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(0);
        layout.endLayout();
        widest = qMax(widest, layout.minimumWidth());
    }
    // The cell's margins and the grid line.
    return qCeil(widest) + 2 * margin + 1;
}

void ReportTableView::changeEvent(QEvent *event)
{
    ReportTableBase::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        scheduleFit();
}

void ReportTableView::scheduleFit()
{
    if (m_fitScheduled)
        return;
    m_fitScheduled = true;
    QTimer::singleShot(0, this, &ReportTableView::fitToTexts);
}

void ReportTableView::fitToTexts()
{
    m_fitScheduled = false;
    // The header's own sizing by the modes set (contents, stretch), as on a
    // resize.
    QMetaObject::invokeMethod(horizontalHeader(), "resizeSections");
    fitWrappedRows();
    refreshHeight();
}

void ReportTableView::fitWrappedRows()
{
    if (!wordWrap())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        if (verticalHeader()->sectionResizeMode(row) == QHeaderView::ResizeToContents)
            continue;
        const int height = rowHeight(row);
        auto grown = m_grownRows.find(row);
        // A row that was set to another height since it grew has that
        // height as its own.
        if (grown != m_grownRows.end() && grown->grown != height) {
            m_grownRows.erase(grown);
            grown = m_grownRows.end();
        }
        const int own = grown != m_grownRows.end() ? grown->own : height;
        const int wanted = qMax(own, sizeHintForRow(row));
        if (wanted == own)
            m_grownRows.remove(row);
        else
            m_grownRows.insert(row, GrownRow{own, wanted});
        if (wanted != height)
            setRowHeight(row, wanted);
    }
}

void ReportTableView::forgetGrownRows(const QModelIndex &, int first)
{
    for (auto row = m_grownRows.begin(); row != m_grownRows.end();) {
        if (row.key() >= first)
            row = m_grownRows.erase(row);
        else
            ++row;
    }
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
    // A row grown to wrapped lines counts its lines.
    return m_grownRows.contains(row) ? rowHeight(row) : RowHeight;
}
