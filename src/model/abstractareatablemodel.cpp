/*
 * Supplies what an area table needs regardless of how its rows are stored: cell attributes, state
 * colours, copy and paste, drag and drop, and loading or joining the texts of the whole table. It
 * reaches row content through the virtual per-row methods, and setters announce changed columns
 * through dataChanged. The model listens to that signal itself and turns it into areaChanged,
 * which can be held back during a larger change. Loading runs pending events between rows, so the
 * table may change, or the model be destroyed, before a load returns.
 */
#include "abstractareatablemodel.h"

#include "areatexts.h"
#include "loadyield.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

AbstractAreaTableModel::AbstractAreaTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Listening to its own signal also covers dataChanged emitted by a derived model, which needs
    // no separate areaChanged.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { onOwnDataChanged(topLeft); });
}

AbstractAreaTableModel::~AbstractAreaTableModel() = default;

// Judges a change by its first column alone: one that starts at the label or state column counts,
// one that starts at the preview does not. The colour, font and state width setters announce those
// first two columns and so lead to areaChanged too.
void AbstractAreaTableModel::onOwnDataChanged(const QModelIndex &topLeft)
{
    if (topLeft.column() != LabelColumn && topLeft.column() != StateColumn)
        return;
    if (m_announcementHolds > 0)
        m_announcementPending = true;
    else
        emit areaChanged();
}

void AbstractAreaTableModel::holdAreaAnnouncement()
{
    ++m_announcementHolds;
}

void AbstractAreaTableModel::releaseAreaAnnouncement()
{
    // The order of the tests matters: a release without a hold stops before the decrement, and an
    // inner release stops after it. With two holds and one change, the first release leaves a
    // count of 1 and stays silent; the second reaches 0 and emits.
    if (m_announcementHolds == 0 || --m_announcementHolds > 0 || !m_announcementPending)
        return;
    // Cleared before the signal, so that a slot which holds and releases again does not announce
    // the same change twice.
    m_announcementPending = false;
    emit areaChanged();
}

int AbstractAreaTableModel::columnCount(const QModelIndex &parent) const
{
    // Cells have no children; a valid parent must therefore report no columns.
    return parent.isValid() ? 0 : ColumnCount;
}

// Reserves room for four wide letters in the label font. The result is an invalid size when no GUI
// application exists.
QSize AbstractAreaTableModel::labelSizeHint() const
{
    // Text measurement needs the GUI application's fonts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QSize();
    return QFontMetrics(labelFieldFont()).size(Qt::TextSingleLine, QStringLiteral("AAAA"));
}

QVariant AbstractAreaTableModel::data(const QModelIndex &index, int role) const
{
    // Answered ahead of the index check, so a caller can ask for the orientation with an invalid
    // index, even when the table is empty.
    if (role == OrientationRole)
        return int(Qt::Vertical);
    if (!index.isValid() || !isRow(index.row()))
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::FontRole:
        if (index.column() == LabelColumn)
            return labelFieldFont();
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == LabelColumn)
            return int(Qt::AlignCenter);
        break;
    case Qt::SizeHintRole:
        if (index.column() == LabelColumn)
            return labelSizeHint();
        if (index.column() == StateColumn)
            return QSize(m_stateFieldWidth, m_stateFieldWidth);
        if (index.column() == PreviewColumn)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        break;
    case Qt::BackgroundRole:
        if (index.column() == StateColumn)
            return stateColor(row);
        break;
    // The tooltip describes the state of the row and is the same in every column.
    case Qt::ToolTipRole:
        return stateText(row);
    default:
        break;
    }
    // Roles not handled above, display and preview among them, come back empty from this layer.
    return QVariant();
}

QVariant AbstractAreaTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role == Qt::SizeHintRole) {
        if (orientation == Qt::Horizontal)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        // For the vertical orientation the section number is compared with the column constants;
        // other sections fall through to the base class.
        if (section == LabelColumn)
            return labelSizeHint();
        if (section == StateColumn)
            return QSize(m_stateFieldWidth, m_stateFieldWidth);
        if (section == PreviewColumn)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AbstractAreaTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // A drop between rows has the invisible root as its parent, so the root must accept drops.
    // Cells get no drop flag here, which keeps drops from landing on them.
    if (!index.isValid())
        return result | Qt::ItemIsDropEnabled;
    if (isMovable(index.row()))
        result |= Qt::ItemIsDragEnabled;
    return result;
}

Qt::DropActions AbstractAreaTableModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions AbstractAreaTableModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

// An error outranks a change. stateText tests in the same order, so that colour and tooltip agree.
QColor AbstractAreaTableModel::stateColor(int row) const
{
    if (hasError(row))
        return m_errorColor;
    if (isAreaChanged(row))
        return dirtyColor();
    return cleanColor();
}

QString AbstractAreaTableModel::stateText(int row) const
{
    if (hasError(row))
        return tr("Area has error");
    if (isAreaChanged(row))
        return tr("Area is changed");
    return QString();
}

// Both rows must exist; callers that cover the whole table check for an empty one first.
void AbstractAreaTableModel::announceActionState(int first, int last)
{
    emit actionStateChanged(index(first, 0), index(last, 0));
}

void AbstractAreaTableModel::announceColumn(int column, const QVector<int> &roles)
{
    // An empty table has no valid index to put into the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), roles);
}

// --- whole-table queries ---------------------------------------------------

bool AbstractAreaTableModel::areAllAreasDefault() const
{
    // An empty table counts as all default.
    for (int row = 0; row < rowCount(); ++row) {
        if (!isAreaDefault(row))
            return false;
    }
    return true;
}

bool AbstractAreaTableModel::hasChangedRegions() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (hasChangedRegion(row))
            return true;
    }
    return false;
}

bool AbstractAreaTableModel::hasChangedAreas() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isAreaChanged(row))
            return true;
    }
    return false;
}

// --- stored settings -------------------------------------------------------

void AbstractAreaTableModel::setItemCount(int count)
{
    // Rows are added or removed at the end, so the leading ones keep their place: going from 5
    // rows to 3 removes rows 3 and 4. A negative count empties the table.
    const int wanted = qMax(0, count);
    const int current = rowCount();
    if (wanted < current)
        removeRows(wanted, current - wanted);
    else if (wanted > current)
        insertRows(current, wanted - current);
}

void AbstractAreaTableModel::setErrorColor(QColor arg)
{
    if (m_errorColor == arg)
        return;
    // Stored before it is announced, because views may read the colour again while the signal is
    // being delivered. The other setters that announce a column keep the same order.
    m_errorColor = arg;
    announceColumn(StateColumn, {Qt::BackgroundRole});
    emit errorColorChanged(arg);
}

void AbstractAreaTableModel::setDirtyColor(QColor arg)
{
    if (m_dirtyColor == arg)
        return;
    m_dirtyColor = arg;
    announceColumn(StateColumn, {Qt::BackgroundRole});
    emit dirtyColorChanged(arg);
}

void AbstractAreaTableModel::setCleanColor(QColor arg)
{
    if (m_cleanColor == arg)
        return;
    m_cleanColor = arg;
    announceColumn(StateColumn, {Qt::BackgroundRole});
    emit cleanColorChanged(arg);
}

void AbstractAreaTableModel::setLabelFieldFont(QFont font)
{
    if (m_labelFieldFont == font)
        return;
    m_labelFieldFont = font;
    announceColumn(LabelColumn, {Qt::FontRole, Qt::SizeHintRole});
    emit labelFieldFontChanged(font);
}

void AbstractAreaTableModel::setStateFieldWidth(int value)
{
    if (m_stateFieldWidth == value)
        return;
    m_stateFieldWidth = value;
    announceColumn(StateColumn, {Qt::SizeHintRole});
    emit stateFieldWidthChanged(value);
}

void AbstractAreaTableModel::setPreviewFieldWidth(int previewFieldWidth)
{
    if (m_previewFieldWidth == previewFieldWidth)
        return;
    m_previewFieldWidth = previewFieldWidth;
    announceColumn(PreviewColumn, {Qt::SizeHintRole});
    emit previewFieldWidthChanged(previewFieldWidth);
}

void AbstractAreaTableModel::setMaxUndoSize(int value)
{
    m_maxUndoSize = value;
}

void AbstractAreaTableModel::setFieldOfView(QPainterPath field)
{
    m_fieldOfView = field;
}

void AbstractAreaTableModel::setProtectionRange(double range)
{
    // Assigning makes the optional hold a value, so storedProtectionRange can tell a range set to
    // 0 from one never set, while protectionRange gives 0 for both. The muting flag works alike.
    m_protectionRange = range;
}

void AbstractAreaTableModel::setMutingEnabled(bool enabled)
{
    m_mutingEnabled = enabled;
}

void AbstractAreaTableModel::setMinRange(double range)
{
    m_minRange = range;
}

void AbstractAreaTableModel::setMaxRange(double range)
{
    m_maxRange = range;
}

void AbstractAreaTableModel::setSupportsDetached(bool state)
{
    m_supportsDetached = state;
}

// --- row operations --------------------------------------------------------

void AbstractAreaTableModel::deleteLocalAreas()
{
    // The action state is announced once for the whole table after the last row.
    for (int row = 0; row < rowCount(); ++row)
        deleteLocalArea(row);
    if (rowCount() > 0)
        announceActionState(0, rowCount() - 1);
}

void AbstractAreaTableModel::deleteRemoteAreas()
{
    for (int row = 0; row < rowCount(); ++row)
        deleteRemoteArea(row);
    if (rowCount() > 0)
        announceActionState(0, rowCount() - 1);
}

// --- copy, cut and paste ---------------------------------------------------

void AbstractAreaTableModel::copyArea(int index)
{
    // Row 0 takes no part in copy, cut or paste, nor does a disabled row; such a call leaves the
    // buffer as it was.
    if (index < 1 || index >= rowCount() || !isAreaEnabled(index))
        return;
    m_copyBuffer = localAreaContent(index);
    announceActionState(index, index);
}

void AbstractAreaTableModel::cutArea(int index)
{
    if (index < 1 || index >= rowCount() || !isAreaEnabled(index))
        return;
    // The text has to be taken before the deletion, or the buffer would receive what the deletion
    // leaves.
    m_copyBuffer = localAreaContent(index);
    deleteLocalArea(index);
    announceActionState(index, index);
}

void AbstractAreaTableModel::pasteArea(int index)
{
    // The buffer is not consumed, so the same area can be pasted repeatedly.
    const QString text = pasteContent();
    if (index >= 1 && index < rowCount() && isAreaEnabled(index) && !text.isEmpty())
        setLocalAreaContent(index, text);
}

QString AbstractAreaTableModel::pasteContent() const
{
    // Trimming works on a copy at each call. The buffer stays whole, and a later paste is measured
    // against the budget of that moment.
    return AreaTexts::trimToBudget(m_copyBuffer, restRegions()).trimmed();
}

// Drops the copied text and tells all rows, whose paste action may depend on it. An already empty
// buffer causes no signal.
void AbstractAreaTableModel::resetCopyBuffer()
{
    if (m_copyBuffer.isEmpty())
        return;
    m_copyBuffer.clear();
    if (rowCount() > 0)
        announceActionState(0, rowCount() - 1);
}

// The silent counterpart of resetCopyBuffer: the text goes, but no row is told.
void AbstractAreaTableModel::resetCopy()
{
    m_copyBuffer.clear();
}

// --- drag and drop ---------------------------------------------------------

QStringList AbstractAreaTableModel::mimeTypes() const
{
    return {QLatin1String(AreaTexts::MimeType)};
}

QMimeData *AbstractAreaTableModel::mimeData(const QModelIndexList &indexes) const
{
    // A selection lists cells, so a row selected across three columns appears three times; it is
    // taken once, in order of first appearance.
    QVector<int> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && isRow(index.row()) && !rows.contains(index.row()))
            rows.append(index.row());
    }
    QStringList strings;
    for (const int row : qAsConst(rows))
        strings.append(AreaTexts::dragString(remoteAreaContent(row), localAreaContent(row)));
    // The caller becomes the owner of the returned object, as Qt expects of mimeData.
    auto *data = new QMimeData;
    data->setData(QLatin1String(AreaTexts::MimeType), AreaTexts::encodeDragStrings(strings));
    return data;
}

bool AbstractAreaTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                             int column, const QModelIndex &parent) const
{
    Q_UNUSED(action)
    Q_UNUSED(column)
    Q_UNUSED(parent)
    if (!data || !data->hasFormat(QLatin1String(AreaTexts::MimeType)))
        return false;
    // Row -1 is a drop onto an item or empty space; beyond the end there is
    // no place to insert.
    if (row < 0 || row > rowCount())
        return false;
    // Dropping after the last row appends; otherwise the row at the drop position must be movable.
    return row == rowCount() || isMovable(row);
}

bool AbstractAreaTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                          int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // An ignored drop counts as handled, yet changes nothing.
    if (action == Qt::IgnoreAction)
        return true;
    QStringList strings;
    if (!AreaTexts::decodeDragStrings(data->data(QLatin1String(AreaTexts::MimeType)), &strings)
        || strings.isEmpty())
        return false;
    // Taken before the insertion shifts the rows, so the backup holds each remote text at its old
    // row number. It is stored only once the insertion has succeeded; a refused one leaves the
    // earlier backup in place.
    const QString backup = remoteContent();
    if (!insertRows(row, strings.size(), QModelIndex()))
        return false;
    m_remoteBackup = backup;
    for (int i = 0; i < strings.size(); ++i) {
        QString remoteText;
        QString localText;
        if (AreaTexts::splitDragString(strings.at(i), &remoteText, &localText)) {
            setRemoteAreaContent(row + i, remoteText);
            setLocalAreaContent(row + i, localText);
        }
    }
    // The remote texts go back to their former row numbers from the event loop, after this call
    // has returned. With the model as context, the timer does nothing if the model is destroyed
    // first.
    QTimer::singleShot(0, this, &AbstractAreaTableModel::recoverRemoteArea);
    return true;
}

void AbstractAreaTableModel::recoverRemoteArea()
{
    // Passed by value, so a further drop that replaces the backup while the load runs events does
    // not disturb the text being loaded.
    setRemoteContent(m_remoteBackup);
}

// --- whole-table texts -----------------------------------------------------

QString AbstractAreaTableModel::joinedContent(bool local) const
{
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row)
        texts.append(local ? localAreaContent(row) : remoteAreaContent(row));
    return AreaTexts::joinAreas(texts);
}

QString AbstractAreaTableModel::localContent() const
{
    return joinedContent(true);
}

QString AbstractAreaTableModel::remoteContent() const
{
    return joinedContent(false);
}

bool AbstractAreaTableModel::loadContent(const QString &content, bool local)
{
    // The pieces refer into content without copying it, so it must outlive the loop. Both callers
    // own it as a by-value parameter, which survives even the end of the model.
    const QVector<QStringRef> pieces = AreaTexts::splitAreas(content);
    const QPointer<AbstractAreaTableModel> self(this);
    for (int row = 0; row < pieces.size(); ++row) {
        // Pending events may change the table, or end it.
        LoadYieldHold::yield();
        if (!self)
            return false;
        // The row count is read afresh after the events have run. Surplus pieces are ignored, and
        // rows without a piece keep their content.
        if (row >= rowCount())
            break;
        if (local)
            loadLocalAreaContent(row, pieces.at(row).toString());
        else
            loadRemoteAreaContent(row, pieces.at(row).toString());
    }
    return true;
}

void AbstractAreaTableModel::setLocalContent(QString content)
{
    // A false result means the model is gone, and members must not be touched any more. After a
    // completed load the copied text is dropped.
    if (loadContent(content, true))
        resetCopyBuffer();
}

void AbstractAreaTableModel::setRemoteContent(QString content)
{
    // The result can be ignored because nothing here uses the model afterwards. The copy buffer
    // stays, unlike with local content.
    loadContent(content, false);
}
