/*
 * Keeps a read-only table as high as its rows and its columns fitted to their texts. Changes of
 * model, font, style or size ask for one pass that runs when the event loop is next reached. That
 * pass sizes the columns, grows or shrinks wrapped rows, corrects the table's height and calls a
 * hook. Row insertions, removals and resets also set heights immediately. A map of grown rows
 * remembers the heights to go back to, and a flag remembers which of two sums the height follows.
 */
#include "reporttablebase.h"

#include "unfocusedselection.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QVector>

namespace {

// Gives each column short of its wanted width, in turns, an equal share of
// the spare room until every one has its width or the room is used up;
// returns the room left.
int shareOut(QVector<int> &widths, const QVector<int> &wanted, int spare)
{
    // A column that lacks little takes just that, and the rest goes round again. Widths 10 and 10,
    // wanted 12 and 40, spare 20: the first turn gives 2 and 10 and leaves 8, the second gives
    // those 8 to the other column, ending at 12 and 28. A spare of zero or less comes back
    // unchanged.
    while (spare > 0) {
        QVector<int> shorter;
        for (int column = 0; column < widths.size(); ++column) {
            if (widths.at(column) < wanted.at(column))
                shorter << column;
        }
        if (shorter.isEmpty())
            break;
        // At least one pixel, or a spare smaller than the number of columns would give shares of 0
        // and the loop would not end.
        const int share = qMax(1, spare / shorter.size());
        for (int column : qAsConst(shorter)) {
            const int given = qMin(qMin(share, wanted.at(column) - widths.at(column)), spare);
            widths[column] += given;
            spare -= given;
            if (spare == 0)
                break;
        }
    }
    return spare;
}

} // namespace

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
    // The columns are sized from the texts: a section keeps no width of its
    // own.
    horizontalHeader()->setMinimumSectionSize(1);
    setWordWrap(true);
    keepSelectionColourWithoutFocus(this);
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    // Another width of a column wraps its texts anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ReportTableBase::scheduleFit);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &ReportTableBase::scheduleFit);
}

void ReportTableBase::setModel(QAbstractItemModel *model)
{
    if (m_connectedModel)
        disconnect(m_connectedModel, nullptr, this, nullptr);
    QTableView::setModel(model);
    m_connectedModel = model;
    m_grownRows.clear();
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    recalculateSizes();
    // A header keeps its sections' heights over a reset: grown rows take
    // their own heights back first, and the new texts are measured again.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            &ReportTableBase::shrinkGrownRows);
    connect(model, &QAbstractItemModel::modelReset, this, &ReportTableBase::recalculateSizes);
    // Qt calls the slots in the order they were connected: heights are set and summed first, then
    // the moved rows leave the map, and the scheduled fit runs after both.
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportTableBase::resizeRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportTableBase::resizeRows);
    // Rows that moved are measured again from the heights they have.
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportTableBase::forgetGrownRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportTableBase::forgetGrownRows);
    connect(model, &QAbstractItemModel::dataChanged, this, &ReportTableBase::scheduleFit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportTableBase::scheduleFit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportTableBase::scheduleFit);
    connect(model, &QAbstractItemModel::modelReset, this, &ReportTableBase::scheduleFit);
    scheduleFit();
}

int ReportTableBase::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

// Reads the display text of every row, so the cost grows with the rows. With a style margin of 2,
// a widest line of 50 gives 50 + 2 * 3 + 1 = 57; without a model just the margins and the grid
// line remain.
int ReportTableBase::columnTextWidth(int column) const
{
    int widest = 0;
    if (model()) {
        const QFontMetrics metrics = fontMetrics();
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QString text = model()->index(row, column).data().toString();
            for (const QString &line : text.split(QLatin1Char('\n')))
                widest = qMax(widest, metrics.horizontalAdvance(line));
        }
    }
    // The cell's margins on both sides and the grid line.
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
}

int ReportTableBase::columnWordWidth(int column) const
{
    int widest = 0;
    if (model()) {
        const QFontMetrics metrics = fontMetrics();
        const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QString text = model()->index(row, column).data().toString();
            for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
                widest = qMax(widest, metrics.horizontalAdvance(word));
        }
    }
    return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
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

// Rows ahead of first keep their height, but prepareRow and the sum cover the whole table, because
// the total is needed whichever rows changed. The last row is ignored, so the -1 passed for an
// empty table does no harm.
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

void ReportTableBase::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        scheduleFit();
}

void ReportTableBase::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    scheduleFit();
}

void ReportTableBase::refreshHeight()
{
    const int height = m_heightDrawn ? drawnHeight() : countedTotal();
    // Without this check each pass would emit rowsResized even when the height stayed the same.
    if (height != maximumHeight() || height != minimumHeight())
        applyHeight(height);
}

void ReportTableBase::scheduleFit()
{
    if (m_fitScheduled)
        return;
    // Many signals in one event lead to a single pass. The timer also lets constructors finish
    // before the virtual hooks are called, and it does not fire once the table is destroyed.
    m_fitScheduled = true;
    QTimer::singleShot(0, this, &ReportTableBase::fitToTexts);
}

void ReportTableBase::fitToTexts()
{
    // Cleared before the work, so that a resize caused by this pass can ask for another. The
    // passes end when one finds nothing left to change.
    m_fitScheduled = false;
    // Widths come first because they decide where texts wrap; the height follows the rows because
    // it is their sum.
    fitColumns();
    fitWrappedRows();
    refreshHeight();
    textsFitted();
}

void ReportTableBase::fitColumns()
{
    const int columns = model() ? model()->columnCount() : 0;
    if (columns == 0)
        return;
    QVector<int> widths(columns);
    QVector<int> wanted(columns);
    int least = 0;
    for (int column = 0; column < columns; ++column) {
        widths[column] = columnWordWidth(column);
        wanted[column] = qMax(widths.at(column), columnTextWidth(column));
        least += widths.at(column);
    }
    // Up to their one line first, then the rest equally.
    const int spare = shareOut(widths, wanted, viewport()->width() - least);
    QVector<int> takers;
    for (int column = 0; column < columns; ++column) {
        if (takesSpareRoom(column))
            takers << column;
    }
    if (takers.isEmpty())
        takers << columns - 1;
    // The first takers get the pixels the division leaves over: 7 among 3 gives 3, 2 and 2, so no
    // pixel is lost.
    for (int taker = 0; spare > 0 && taker < takers.size(); ++taker)
        widths[takers.at(taker)] += spare / takers.size() + (taker < spare % takers.size() ? 1 : 0);
    for (int column = 0; column < columns; ++column) {
        if (columnWidth(column) != widths.at(column))
            horizontalHeader()->resizeSection(column, widths.at(column));
    }
}

bool ReportTableBase::takesSpareRoom(int) const
{
    return true;
}

void ReportTableBase::textsFitted() {}

void ReportTableBase::fitWrappedRows()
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
        // The hint is taken at the present column widths. A row of 26 whose text needs 45 is
        // stored as own 26, grown 45; once the hint falls to 18 the larger value is 26 again, so
        // the entry goes and the row shrinks back.
        const int wanted = qMax(own, sizeHintForRow(row));
        if (wanted == own)
            m_grownRows.remove(row);
        else
            m_grownRows.insert(row, GrownRow{own, wanted});
        if (wanted != height)
            setRowHeight(row, wanted);
    }
}

void ReportTableBase::shrinkGrownRows()
{
    for (auto row = m_grownRows.cbegin(); row != m_grownRows.cend(); ++row) {
        if (row.key() < rowCount())
            setRowHeight(row.key(), row->own);
    }
    m_grownRows.clear();
}

void ReportTableBase::forgetGrownRows(const QModelIndex &, int first)
{
    for (auto row = m_grownRows.begin(); row != m_grownRows.end();) {
        if (row.key() >= first)
            row = m_grownRows.erase(row);
        else
            ++row;
    }
}

// Differs from the default countedTotal when a row was given another height without growing:
// heights 40, 26 and 26 make 92 drawn but 78 counted.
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

int ReportTableBase::countedHeight(int row) const
{
    // A row grown to wrapped lines counts its lines.
    return m_grownRows.contains(row) ? rowHeight(row) : RowHeight;
}

void ReportTableBase::applyHeight(int height)
{
    // The limits are set before the signal, as a receiver such as fitSectionToTable reads the
    // table's maximum height.
    setHeight(height);
    emit rowsResized();
}
