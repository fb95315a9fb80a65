/*
 * Lets the user edit speed bands by keeping two helpers in step: the model, which holds starts,
 * ends and areas, and the delegate, which holds the limits of the cell editors. Setters write to
 * one or both and then emit encoderSpeedChanged. The table also listens to that signal itself, to
 * raise or lower the smallest end each editor accepts and to renew its size. One call can emit the
 * signal several times, so listeners must cope with bands that are only partly updated.
 */
#include "encoderspeedtable.h"

#include "encoderspeedtabledelegate.h"
#include "encoderspeedtablemodel.h"
#include "wrappingheaderview.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVector>

#include <climits>
#include <limits>

namespace {

const QRegularExpression &fieldSeparators()
{
    static const QRegularExpression separators(QStringLiteral(",|;|\\t"));
    return separators;
}

// Empty fields are dropped before trimming: "10;;20,3" gives three fields, and so does "10, ,3",
// whose middle field ends up empty and later fails to parse as a number. Trimming also removes the
// "\r" that text with "\r\n" line ends leaves on the last field.
QStringList bandFields(const QString &line)
{
    QStringList fields = line.split(fieldSeparators(), Qt::SkipEmptyParts);
    for (QString &field : fields)
        field = field.trimmed();
    return fields;
}

QStringList nonEmptyLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The low bound wins when the bounds cross, so clampTo(50, 10, 5) gives 10. Callers compute in 64
// bits, and the result is narrowed only after it has been bounded.
qint32 clampTo(qint64 value, qint64 low, qint64 high)
{
    return qint32(qBound(low, value, qMax(low, high)));
}

} // namespace

EncoderSpeedTable::EncoderSpeedTable(QWidget *parent)
    : QTableView(parent), m_model(new EncoderSpeedTableModel(this)),
      m_delegate(new EncoderSpeedTableDelegate(this))
{
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(m_delegate);
    // Titles break before their unit rather than widen the table.
    setHorizontalHeader(new WrappingHeaderView(this));
    setModel(m_model);
    verticalHeader()->hide();
    // The columns are placed by spreadColumns: each as wide as it needs,
    // the width left over shared alike.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &EncoderSpeedTable::onModelDataChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &EncoderSpeedTable::encoderSpeedChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &EncoderSpeedTable::encoderSpeedChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &EncoderSpeedTable::encoderSpeedChanged);
    // Connected in the constructor, before outside listeners can connect, so the delegate's limits
    // are already renewed when those are called.
    connect(this, &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderSpeedTable::keepToMinimaAtStarts);
    connect(m_delegate, &EncoderSpeedTableDelegate::areaComboChanged, this,
            &EncoderSpeedTable::onAreaComboChanged);
    // New texts (rows, area names, a language) change the width needed.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { updateGeometry(); });
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this] { updateGeometry(); });
    connect(this, &EncoderSpeedTable::encoderSpeedChanged, this, [this] { updateGeometry(); });
}

int EncoderSpeedTable::columnNeed(int column) const
{
    return qMax(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
}

QSize EncoderSpeedTable::minimumSizeHint() const
{
    QSize size = QTableView::minimumSizeHint();
    int needs = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        needs += columnNeed(column);
    // The scroll bar is counted whether or not it shows, so the columns still fit when it appears.
    // Column needs of 60, 60 and 140 px, a frame of 1 px and a bar of 16 px give 278 px.
    const int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + needs;
    size.setWidth(qMax(size.width(), width));
    return size;
}

void EncoderSpeedTable::spreadColumns()
{
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    QVector<int> widths(columns);
    int needs = 0;
    for (int column = 0; column < columns; ++column) {
        widths[column] = columnNeed(column);
        needs += widths[column];
    }
    // Never negative: in a viewport that is too narrow the columns keep the width they need. With
    // 11 px left and three columns, the shares are 3, 3 and 5.
    const int left = qMax(0, viewport()->width() - needs);
    for (int column = 0; column < columns; ++column) {
        // The last column takes what the division leaves over.
        const int share
            = column == columns - 1 ? left - (columns - 1) * (left / columns) : left / columns;
        // A column that already has its width is left alone, because a resize makes the view
        // update its geometries, which leads back to this method.
        if (horizontalHeader()->sectionSize(column) != widths[column] + share)
            horizontalHeader()->resizeSection(column, widths[column] + share);
    }
}

void EncoderSpeedTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    spreadColumns();
}

void EncoderSpeedTable::updateGeometries()
{
    // The widths come first, so that the base class works out its scroll bars from the final
    // columns.
    spreadColumns();
    QTableView::updateGeometries();
}

int EncoderSpeedTable::rows() const
{
    return m_model->rowCount();
}

qint32 EncoderSpeedTable::fromSpeed(int row) const
{
    return m_model->fromSpeed(row);
}

qint32 EncoderSpeedTable::toSpeed(int row) const
{
    return m_model->toSpeed(row);
}

qint32 EncoderSpeedTable::lastToSpeed() const
{
    return m_model->toSpeed(rows() - 1);
}

QList<qint32> EncoderSpeedTable::fromSpeeds() const
{
    return m_model->fromSpeeds();
}

QList<qint32> EncoderSpeedTable::toSpeeds() const
{
    return m_model->toSpeeds();
}

QList<int> EncoderSpeedTable::selectAreas() const
{
    return m_model->selectAreas();
}

int EncoderSpeedTable::minSpeed() const
{
    return m_model->minSpeed();
}

int EncoderSpeedTable::maxSpeed() const
{
    return m_model->maxSpeed();
}

// Areas count from 0 in the model and from 1 in the text, and pasteText takes the 1 off again. A
// band from -5 to 10 with area 0 becomes "-5", "10", "1" between tabs. Without rows the result is
// a single line end.
QString EncoderSpeedTable::copyText() const
{
    QStringList lines;
    for (int row = 0; row < rows(); ++row)
        lines << QStringLiteral("%1\t%2\t%3")
                     .arg(m_model->fromSpeed(row))
                     .arg(m_model->toSpeed(row))
                     .arg(m_model->selectArea(row) + 1);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int EncoderSpeedTable::usableLineCount(const QString &text)
{
    int usable = 0;
    for (const QString &line : nonEmptyLines(text))
        usable += bandFields(line).size() == 3 ? 1 : 0;
    return usable;
}

bool EncoderSpeedTable::pasteText(const QString &text)
{
    const int rowCount = rows();
    // Checked before the first write, so a refused text leaves the bands untouched. Fewer lines
    // than rows are accepted, and the remaining rows are not written here.
    if (usableLineCount(text) > rowCount)
        return false;
    const qint64 minimum = m_model->minSpeed();
    const qint64 maximum = m_model->maxSpeed();
    int row = 0;
    for (const QString &line : nonEmptyLines(text)) {
        const QStringList fields = bandFields(line);
        if (fields.size() != 3)
            continue;
        // Every later row needs 1 cm/s below the upper limit.
        const qint64 limit = maximum - (rowCount - 1 - row);
        // With a maximum of 100 and three rows, the limit is 98 for the first row, 99 for the
        // second and 100 for the last.
        bool ok = false;
        const int from = fields.at(0).toInt(&ok, 10);
        // Only the first row takes its start from the text. Later rows start one above the
        // previous end, so that no gap or overlap arises: after an end of 20, a line "30;40;2"
        // starts at 21. The field must still be a number, or the start is not written.
        if (ok) {
            const qint32 start
                = row == 0 ? clampTo(from, minimum, limit)
                           : clampTo(qint64(m_model->toSpeed(row - 1)) + 1, minimum, limit);
            m_model->setFromSpeed(row, start);
            emit encoderSpeedChanged();
        }
        const int to = fields.at(1).toInt(&ok, 10);
        // The start has been written by now and serves as the lower bound, so an end of 5 after a
        // start of 21 becomes 21.
        if (ok) {
            m_model->setToSpeed(row, clampTo(to, m_model->fromSpeed(row), limit));
            emit encoderSpeedChanged();
        }
        const int area = fields.at(2).toInt(&ok, 10);
        // A number outside 1 to the area count leaves the row's area as it was.
        if (ok && area >= 1 && area <= m_model->areaCount()) {
            m_model->setSelectArea(row, area - 1);
            emit encoderSpeedChanged();
        }
        // Reached for each line with three fields, even if some failed to parse; other lines use
        // up no row.
        ++row;
    }
    return true;
}

void EncoderSpeedTable::setComments(const QStringList &comments)
{
    m_model->setComments(comments);
    m_delegate->setComments(comments);
    viewport()->update();
}

void EncoderSpeedTable::setRowCount(int count)
{
    count = qMax(0, count);
    if (count == m_rowCountCache)
        return;
    const bool growing = count > m_rowCountCache;
    // When rows are added, the areas are read before the model gets its new count and written back
    // once the speeds are laid out. When rows are removed, nothing is written back.
    const QList<int> areas = growing ? selectAreas() : QList<int>();

    m_model->setDivisorCount(count);
    // The delegate needs an entry for each row before the loops below can set that row's limits.
    m_delegate->setRowCount(count);

    // The first band runs up to 10 cm/s, the middle bands are one value wide
    // and the last keeps its end; each band leaves room for the ones after it.
    const qint64 lastEnd = lastToSpeed();
    const int last = count - 1;
    // Four bands with a first start of -2000 and a last end of 2000 become -2000 to 10, 11 to 11,
    // 12 to 12 and 13 to 2000. With a count of 0, last is -1 and none of the loops runs.
    for (int r = 0; r < last; ++r) {
        const qint32 from = m_model->fromSpeed(r);
        const qint64 limit = lastEnd - (last - r);
        qint32 end = r == 0 ? qMax<qint32>(from, 10) : from;
        // A first start too close to the last end is moved down as well. Three bands with a start
        // of 100 and a last end of 100 have a first limit of 98, which gives 98 to 98, 99 to 99
        // and 100 to 100.
        if (from > limit) {
            end = qint32(limit);
            if (r == 0)
                m_model->setFromSpeed(0, end);
        }
        m_model->setToSpeed(r, end);
        m_model->setFromSpeed(r + 1, qint32(qMin<qint64>(qint64(m_model->toSpeed(r)) + 1,
                                                         std::numeric_limits<qint32>::max())));
    }
    // An end may rise only as far as leaves one value for each later row: 98, 99 and 100 for three
    // rows ending at 100. A single row may go up to the model's maximum. The first start may not
    // pass its own end.
    for (int r = last; r >= 0; --r) {
        m_delegate->setToSpeedMax(
            r, count == 1 ? m_model->maxSpeed()
                          : int(qBound<qint64>(INT_MIN, lastEnd - (last - r), INT_MAX)));
        if (r == 0)
            m_delegate->setFromSpeedMax(0, m_model->toSpeed(0));
    }
    // No end may fall below its own start, and the first start may go down to the model's minimum.
    for (int r = last; r >= 0; --r) {
        m_delegate->setToSpeedMin(r, m_model->fromSpeed(r));
        if (r == 0)
            m_delegate->setFromSpeedMin(0, m_model->minSpeed());
    }

    m_rowCountCache = count;
    for (int r = 0; growing && r < qMin(count, areas.size()); ++r)
        m_model->setSelectArea(r, areas.at(r));
    // Changes the model reports during the layout are passed on at once; this signal is the one
    // that follows the finished layout.
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setSpeedRange(int min, int max)
{
    // This replaces the limits of each row, for starts and ends alike. The signal then sets the
    // lowest end of each row back to that row's start.
    m_delegate->setSpeedRange(min, max);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setMinSpeed(int speed)
{
    m_model->setMinSpeed(speed);
    // The delegate uses this value for rows added later; the limits of rows it already has stay as
    // they are.
    m_delegate->setMinSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setMaxSpeed(int speed)
{
    m_model->setMaxSpeed(speed);
    m_delegate->setMaxSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setAreaCount(int count)
{
    m_model->setAreaCount(count);
    m_delegate->setAreaCount(count);
    emit encoderSpeedChanged();
}

template<typename T, typename Setter>
void EncoderSpeedTable::setRows(const QList<T> &values, Setter setter)
{
    // The signal after each row keeps the delegate's smallest ends in step with the starts just
    // written. The one after the loop goes out even for an empty list.
    for (int row = 0; row < qMin(rows(), values.size()); ++row) {
        (m_model->*setter)(row, values.at(row));
        emit encoderSpeedChanged();
    }
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setFromSpeeds(const QList<qint32> &speeds)
{
    setRows(speeds, &EncoderSpeedTableModel::setFromSpeed);
}

void EncoderSpeedTable::setFromSpeed(int row, qint32 speed)
{
    m_model->setFromSpeed(row, speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setToSpeeds(const QList<qint32> &speeds)
{
    setRows(speeds, &EncoderSpeedTableModel::setToSpeed);
}

void EncoderSpeedTable::setToSpeed(int row, qint32 speed)
{
    m_model->setToSpeed(row, speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setSelectAreas(const QList<int> &areas)
{
    setRows(areas, &EncoderSpeedTableModel::setSelectArea);
}

void EncoderSpeedTable::setFromSpeedMinTopLeft(int min)
{
    m_delegate->setFromSpeedMin(0, min);
}

void EncoderSpeedTable::setToSpeedMin(int row, int min)
{
    m_delegate->setToSpeedMin(row, min);
}

void EncoderSpeedTable::setToSpeedMax(int row, int max)
{
    m_delegate->setToSpeedMax(row, max);
}

void EncoderSpeedTable::setToSpeedMaxBottomRight(int max)
{
    m_delegate->setToSpeedMax(rows() - 1, max);
}

void EncoderSpeedTable::onModelDataChanged(const QModelIndex &topLeft,
                                           const QModelIndex &bottomRight)
{
    // With one row, an edited end also becomes the highest start the editor accepts: after an end
    // of 50, the start can be at most 50.
    if (topLeft == bottomRight && topLeft.column() == EncoderSpeedTableModel::ToSpeedColumn
        && rows() == 1)
        m_delegate->setFromSpeedMax(0, m_model->toSpeed(0));
    // The chained starts of later rows change with an end; show them too.
    viewport()->update();
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::onAreaComboChanged(int area)
{
    // The delegate's signal carries just the area, so the row is taken from the current cell, the
    // one being edited.
    m_model->setSelectArea(currentIndex().row(), area);
    emit encoderSpeedChanged();
}

// Runs on each encoderSpeedChanged. It writes to the delegate alone and emits nothing, so it
// cannot set itself off again. Editors that are already open keep the range they were created
// with.
void EncoderSpeedTable::keepToMinimaAtStarts()
{
    for (int row = 0; row < rows(); ++row)
        m_delegate->setToSpeedMin(row, m_model->fromSpeed(row));
}
