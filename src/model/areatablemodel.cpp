/*
 * Presents the areas as a flat Qt table and spreads common settings over its rows. A setter passes
 * its value on through changeEveryRow, and insertRows gives new rows the values that the model has
 * stored. Changes come back as row signals, which connectRow turns into announcements for the
 * row's present position. Editing and undo work on the local copy; cleanArea writes that copy to
 * the remote side and resetArea restores it from there. After a removal or a move the areas are
 * renumbered, so that their ids match their positions again.
 */
#include "areatablemodel.h"

#include "areaobject.h"
#include "languagechangenotifier.h"

namespace {

constexpr auto Local = AreaTableItem::LocalAreaType;
constexpr auto Remote = AreaTableItem::RemoteAreaType;

// The reference area's label in the strip, across or down. The areas keep
// these texts; the table shows them in the window's language.
const char *const ReferenceAcross = QT_TRANSLATE_NOOP("AreaTableModel", "R E F");
// The context given to the macro must be the class whose tr() looks the text up in shownLabel, or
// no translation would be found.
const char *const ReferenceDown = QT_TRANSLATE_NOOP("AreaTableModel", "R\nE\nF");

} // namespace

// The disabled condition has its default before the first row exists, so insertRows has one to
// pass on from the start: previews count as disabled for the no-laser area.
AreaTableModel::AreaTableModel(QObject *parent)
    : AbstractAreaTableModel(parent),
      m_previewDisabledCondition([](AreaObject *area) { return area->isNoLaserArea(); })
{
    // Without a notifier the model still works, but shown labels are then not refreshed on a
    // language change.
    if (LanguageChangeNotifier *notifier = LanguageChangeNotifier::instance())
        connect(notifier, &LanguageChangeNotifier::languageChanged, this,
                &AreaTableModel::relabelReferenceArea);
}

AreaTableModel::~AreaTableModel() = default;

// Walks over a copy of the list. A change that leads to rows being added or removed cannot disturb
// the loop, and a row removed meanwhile stays alive until the loop ends.
template<typename Change>
void AreaTableModel::forEachRow(Change change) const
{
    const auto rows = m_rows;
    for (const auto &row : rows)
        change(row.data());
}

// The hold and the release must stay paired around the loop, since they bracket the announcements
// that the single rows set off. onEndUpdate uses the same bracket.
template<typename Change>
void AreaTableModel::changeEveryRow(Change change)
{
    holdAreaAnnouncement();
    forEachRow(change);
    releaseAreaAnnouncement();
}

// A valid parent is a cell, and cells have no children. Qt expects 0 for them in a table.
int AreaTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

// A row outside the table gives a null pointer, as it does in localArea and remoteArea, so callers
// must test the result.
QSharedPointer<AreaTableItem> AreaTableModel::item(int row) const
{
    return isRow(row) ? m_rows.at(row) : QSharedPointer<AreaTableItem>();
}

QSharedPointer<AreaObject> AreaTableModel::localArea(int row) const
{
    return isRow(row) ? m_rows.at(row)->area(Local) : QSharedPointer<AreaObject>();
}

QSharedPointer<AreaObject> AreaTableModel::remoteArea(int row) const
{
    return isRow(row) ? m_rows.at(row)->area(Remote) : QSharedPointer<AreaObject>();
}

QVariant AreaTableModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && isRow(index.row())) {
        if (index.column() == LabelColumn && role == Qt::DisplayRole)
            return shownLabel(m_rows.at(index.row())->label(Local));
        // The variant carries a bare pointer that does not keep the preview alive; the row owns
        // it, so a view must not use it after the row is gone.
        if (index.column() == PreviewColumn && role == PreviewRole)
            return QVariant::fromValue(m_rows.at(index.row())->preview(Local).data());
    }
    return AbstractAreaTableModel::data(index, role);
}

// An error outranks validity. stateText tests in the same order, which keeps colour and text in
// agreement.
QColor AreaTableModel::stateColor(int row) const
{
    if (hasError(row))
        return errorColor();
    if (isAreaValid(row))
        return dirtyColor();
    return cleanColor();
}

QString AreaTableModel::stateText(int row) const
{
    if (hasError(row))
        return tr("Area has error");
    if (isAreaValid(row))
        return tr("Area is valid");
    return QString();
}

// --- rows ------------------------------------------------------------------

bool AreaTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // row may equal rowCount(), which appends: with 3 rows, row 3 and count 2 are accepted and
    // announced as rows 3 to 4.
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int position = row; position < row + count; ++position) {
        QSharedPointer<AreaTableItem> added(
            new AreaTableItem(nullptr, m_regionFactory, maxUndoSize()));
        m_rows.insert(position, added);
        // The whole set-up runs as one batch of the new row.
        added->beginUpdate();
        added->setPreviewDisabledCondition(m_previewDisabledCondition);
        // The number comes before the resolution, because AreaTableItem::setResolution does
        // nothing while the id is 0 or lower.
        added->setId(position);
        added->setMaxUndoSize(maxUndoSize());
        added->setRotationOffset(m_rotationOffset);
        added->setMirrored(m_isMirrored);
        added->setFieldOfView(fieldOfView());
        added->setResolution(AreaTableItem::AreaResolutionType(m_resolution));
        added->setSupportsDetached(supportsDetached());
        added->setRegionParametersModel(m_regionParametersModel);
        added->setRegionCount(m_regionCount);
        added->setMinRange(minRange());
        added->setMaxRange(maxRange());
        // Protection range and muting may never have been set in the model. In that case the new
        // areas keep what they started with.
        if (const auto range = storedProtectionRange())
            added->setProtectionRange(*range);
        if (const auto muting = storedMutingEnabled())
            added->setMutingEnabled(*muting);
        added->endUpdate();
        // Connected last, so the set-up above cannot cause dataChanged for a row whose insertion
        // is not finished yet.
        connectRow(added.data());
    }
    endInsertRows();
    return true;
}

bool AreaTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The last row to go must exist. With 5 rows, row 3 and count 2 end at row 4 and pass, while
    // count 3 would end at row 5 and is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count - 1 >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    // Renumbering can make rows emit signals, so it waits until the removal is complete and
    // positions are final. moveRows keeps the same order.
    renumberAreas();
    return true;
}

bool AreaTableModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                              const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || !isRow(sourceRow)
        || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Qt refuses a move that would leave the row where it is, which is the case for a destination
    // of sourceRow or sourceRow + 1. Nothing has been changed at that point.
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow, QModelIndex(), destinationChild))
        return false;
    const auto moved = m_rows.takeAt(sourceRow);
    // destinationChild counts positions before the row is taken out, so a move down must subtract
    // one. With A B C D, moving row 0 to 3 inserts at 2 and gives B C A D; moving row 3 to 1
    // inserts at 1 and gives A D B C.
    m_rows.insert(destinationChild > sourceRow ? destinationChild - 1 : destinationChild, moved);
    endMoveRows();
    renumberAreas();
    return true;
}

void AreaTableModel::renumberAreas()
{
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows.at(row)->setId(row);
}

// Searched anew for each signal, because insertions, removals and moves shift positions. The
// result -1 means that the row is no longer in the table.
int AreaTableModel::rowOf(const AreaTableItem *row) const
{
    for (int position = 0; position < m_rows.size(); ++position) {
        if (m_rows.at(position).data() == row)
            return position;
    }
    return -1;
}

// The lambdas capture the row itself and not its number, which could be out of date when the
// signal arrives. Qt drops the connections when either the row or the model is destroyed.
void AreaTableModel::connectRow(AreaTableItem *row)
{
    connect(row, &AreaTableItem::areaChanged, this,
            [this, row](AreaTableItem::AreaType type) { onRowAreaChanged(row, type); });
    connect(row, &AreaTableItem::errorChanged, this, [this, row] {
        const int r = rowOf(row);
        if (r >= 0)
            announceState(r);
    });
    connect(row, &AreaTableItem::previewChanged, this,
            [this, row](AreaTableItem::AreaType type) { onRowPreviewChanged(row, type); });
    connect(row, &AreaTableItem::undoStackChanged, this, [this, row] {
        const int r = rowOf(row);
        if (r >= 0)
            announceActionState(r, r);
    });
}

void AreaTableModel::announceState(int row)
{
    emit dataChanged(index(row, StateColumn), index(row, StateColumn), {Qt::BackgroundRole});
}

// A local change can alter the label and the state. Its effect on undo and redo arrives separately
// through undoStackChanged, whereas a remote change has no such signal and so announces the action
// state here.
void AreaTableModel::onRowAreaChanged(AreaTableItem *row, AreaTableItem::AreaType type)
{
    const int r = rowOf(row);
    if (r < 0)
        return;
    if (type == Local) {
        emit dataChanged(index(r, LabelColumn), index(r, LabelColumn), {Qt::DisplayRole});
        announceState(r);
    } else {
        announceState(r);
        announceActionState(r, r);
    }
}

// The table shows the local preview only, so a change of the remote one needs no repaint.
void AreaTableModel::onRowPreviewChanged(AreaTableItem *row, AreaTableItem::AreaType type)
{
    const int r = rowOf(row);
    if (r >= 0 && type == Local)
        emit dataChanged(index(r, PreviewColumn), index(r, PreviewColumn), {PreviewRole});
}

void AreaTableModel::onBeginUpdate()
{
    // Remembers which rows were told to begin, so that the same ones are told to end even if rows
    // are added, moved or removed in between. The list also keeps removed rows alive until then.
    m_batchRows = m_rows;
    for (const auto &row : qAsConst(m_batchRows))
        row->beginUpdate();
}

void AreaTableModel::onEndUpdate()
{
    const auto rows = m_batchRows;
    // Emptied before the rows end their batches, so a batch that starts in response gets a list of
    // its own.
    m_batchRows.clear();
    holdAreaAnnouncement();
    for (const auto &row : rows)
        row->endUpdate();
    releaseAreaAnnouncement();
}

// --- per-row queries -------------------------------------------------------

bool AreaTableModel::isAreaChanged(int row) const
{
    // The isRow test comes first and stops the evaluation, so a row outside the table gives false.
    // The other yes/no queries here work the same way.
    return isRow(row) && m_rows.at(row)->isChanged();
}

bool AreaTableModel::isAreaValid(int row) const
{
    return isRow(row) && m_rows.at(row)->isValid();
}

bool AreaTableModel::isForceValid(int row) const
{
    return isRow(row) && m_rows.at(row)->isForceValid();
}

bool AreaTableModel::hasError(int row) const
{
    return isRow(row) && m_rows.at(row)->error();
}

int AreaTableModel::firstEnabledRow() const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->isEnabled(Local))
            return row;
    }
    return -1;
}

QString AreaTableModel::localAreaContent(int row) const
{
    return isRow(row) ? m_rows.at(row)->content(Local) : QString();
}

QString AreaTableModel::remoteAreaContent(int row) const
{
    return isRow(row) ? m_rows.at(row)->content(Remote) : QString();
}

void AreaTableModel::setLocalAreaContent(int row, QString content)
{
    // The row must exist: the four methods that set or load content index the list directly,
    // without the range test of the getters.
    m_rows.at(row)->setContent(content, Local);
}

void AreaTableModel::setRemoteAreaContent(int row, QString content)
{
    m_rows.at(row)->setContent(content, Remote);
}

void AreaTableModel::loadLocalAreaContent(int row, QString content)
{
    m_rows.at(row)->loadContent(content, Local);
}

void AreaTableModel::loadRemoteAreaContent(int row, QString content)
{
    m_rows.at(row)->loadContent(content, Remote);
}

bool AreaTableModel::canUndo(int row) const
{
    return isRow(row) && m_rows.at(row)->canUndo(Local);
}

bool AreaTableModel::canRedo(int row) const
{
    return isRow(row) && m_rows.at(row)->canRedo(Local);
}

// moveRows does not ask this itself, so a caller who wants the no-laser area to keep its place has
// to check first.
bool AreaTableModel::isMovable(int row) const
{
    return isRow(row) && !m_rows.at(row)->isNoLaserArea(Local);
}

bool AreaTableModel::isAreaDefault(int row) const
{
    return isRow(row) && m_rows.at(row)->isDefault(Local);
}

bool AreaTableModel::hasChangedRegion(int row) const
{
    return isRow(row) && m_rows.at(row)->hasChangedRegion(Local);
}

bool AreaTableModel::isAreaEnabled(int row) const
{
    return isRow(row) && m_rows.at(row)->isEnabled(Local);
}

// Makes the first row the reference area and the others ordinary ones, in both copies. Renumbering
// sets ids but no types, so this has to be called again when another row becomes the first.
void AreaTableModel::markReferenceArea(bool verticalHeader)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const auto &item = m_rows.at(row);
        item->setAreaType(row == 0 ? AreaObject::ReferenceAreaType : AreaObject::OrdinaryAreaType);
        if (row == 0)
            item->setLabel(QLatin1String(verticalHeader ? ReferenceDown : ReferenceAcross));
    }
}

// Only an exact match is translated: "R E F" is looked up, while a label such as "REF" comes back
// unchanged. The translation is never written to the area, so its content does not depend on the
// language.
QString AreaTableModel::shownLabel(const QString &label)
{
    for (const char *reference : {ReferenceAcross, ReferenceDown}) {
        if (label == QLatin1String(reference))
            return tr(reference);
    }
    return label;
}

void AreaTableModel::relabelReferenceArea()
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, LabelColumn), index(0, LabelColumn), {Qt::DisplayRole});
}

// Searches from the end and also accepts the no-laser row when it is disabled. With 6 rows, 0 to 2
// enabled and the no-laser number 4, the result is 4; with the number 9, which no row has, it is
// 2.
int AreaTableModel::lastActiveAreaIndex() const
{
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (m_rows.at(row)->isEnabled(Local) || row == m_noLaserAreaNumber)
            return row;
    }
    return -1;
}

void AreaTableModel::forEach(const std::function<void(AreaTableItem *)> &visit) const
{
    forEachRow(visit);
}

// The visitor gets a borrowed pointer that the row owns; it should not be kept after the visit.
void AreaTableModel::forEachLocal(const std::function<void(AreaObject *)> &visit) const
{
    forEachRow([&visit](AreaTableItem *row) { visit(row->area(Local).data()); });
}

void AreaTableModel::forEachRemote(const std::function<void(AreaObject *)> &visit) const
{
    forEachRow([&visit](AreaTableItem *row) { visit(row->area(Remote).data()); });
}

// --- row slots -------------------------------------------------------------

void AreaTableModel::deleteLocalArea(int index)
{
    // Clears the local copy only; the row stays in the table and the remote copy keeps its
    // content.
    if (isRow(index))
        m_rows.at(index)->reset(Local);
}

void AreaTableModel::deleteRemoteArea(int index)
{
    if (isRow(index))
        m_rows.at(index)->reset(Remote);
}

void AreaTableModel::undo(int index)
{
    if (isRow(index))
        m_rows.at(index)->undo(Local);
}

void AreaTableModel::redo(int index)
{
    if (isRow(index))
        m_rows.at(index)->redo(Local);
}

// Reaches both copies, since no mask is given, whereas undo and redo touch only the local one.
void AreaTableModel::setEnabled(int index, bool enabled)
{
    if (isRow(index))
        m_rows.at(index)->setEnabled(enabled);
}

void AreaTableModel::cleanArea(int id)
{
    if (!isRow(id))
        return;
    m_rows.at(id)->localToRemoteArea();
    // Announced in any case, because a row whose copies were already equal sends no signal of its
    // own.
    announceActionState(id, id);
}

void AreaTableModel::cleanAreas()
{
    changeEveryRow([](AreaTableItem *row) { row->localToRemoteArea(); });
    // One announcement covers the whole table. An empty table is left out, as its range would run
    // from 0 to -1.
    if (!m_rows.isEmpty())
        announceActionState(0, m_rows.size() - 1);
}

void AreaTableModel::resetArea(int index)
{
    if (!isRow(index))
        return;
    // Restarts the undo histories even when the copies are equal, so the action state can change
    // without any change of content.
    m_rows.at(index)->remoteToLocalArea();
    announceActionState(index, index);
}

void AreaTableModel::resetAreas()
{
    changeEveryRow([](AreaTableItem *row) { row->remoteToLocalArea(); });
    if (!m_rows.isEmpty())
        announceActionState(0, m_rows.size() - 1);
}

// Changes the number but not the position; the next removal or move replaces it by the row's
// position.
void AreaTableModel::setAreaId(int index, int id)
{
    if (isRow(index))
        m_rows.at(index)->setId(id);
}

void AreaTableModel::resetUndoState()
{
    changeEveryRow([](AreaTableItem *row) { row->resetUndoOperation(); });
}

void AreaTableModel::setError(int index, bool state)
{
    if (isRow(index))
        m_rows.at(index)->setError(state);
}

void AreaTableModel::clearErrors()
{
    changeEveryRow([](AreaTableItem *row) { row->setError(false); });
}

void AreaTableModel::setForceValid(int id, bool enabled)
{
    if (!isRow(id))
        return;
    m_rows.at(id)->setForceValid(enabled);
    // The row has no signal for this flag, so the model announces the state itself.
    announceState(id);
}

// --- shared settings -------------------------------------------------------

void AreaTableModel::setRestRegions(int count)
{
    m_restRegions = count;
}

// Stored as well as passed on, so that rows inserted later get the same count.
void AreaTableModel::setRegionCount(int count)
{
    if (m_regionCount == count)
        return;
    m_regionCount = count;
    changeEveryRow([count](AreaTableItem *row) { row->setRegionCount(count); });
}

void AreaTableModel::setMaxUndoSize(int value)
{
    if (value != maxUndoSize())
        changeEveryRow([value](AreaTableItem *row) { row->setMaxUndoSize(value); });
    // The base class takes the new value last, because the comparison above needs the old one. The
    // other setters that end in a base call depend on the same order.
    AbstractAreaTableModel::setMaxUndoSize(value);
}

void AreaTableModel::setFieldOfView(QPainterPath field)
{
    if (field != fieldOfView())
        changeEveryRow([&field](AreaTableItem *row) { row->setFieldOfView(field); });
    AbstractAreaTableModel::setFieldOfView(field);
}

void AreaTableModel::setProtectionRange(double range)
{
    const auto stored = storedProtectionRange();
    // A value that was never set differs from every range. The first call with 2.0 therefore
    // reaches the rows, a second call with 2.0 does not, and one with 3.0 does again.
    if (!stored || *stored != range)
        changeEveryRow([range](AreaTableItem *row) { row->setProtectionRange(range); });
    AbstractAreaTableModel::setProtectionRange(range);
}

void AreaTableModel::setMutingEnabled(bool enabled)
{
    const auto stored = storedMutingEnabled();
    if (!stored || *stored != enabled)
        changeEveryRow([enabled](AreaTableItem *row) { row->setMutingEnabled(enabled); });
    AbstractAreaTableModel::setMutingEnabled(enabled);
}

void AreaTableModel::setMinRange(double range)
{
    if (range != minRange())
        changeEveryRow([range](AreaTableItem *row) { row->setMinRange(range); });
    AbstractAreaTableModel::setMinRange(range);
}

void AreaTableModel::setMaxRange(double range)
{
    if (range != maxRange())
        changeEveryRow([range](AreaTableItem *row) { row->setMaxRange(range); });
    AbstractAreaTableModel::setMaxRange(range);
}

void AreaTableModel::setSupportsDetached(bool state)
{
    if (state != supportsDetached())
        changeEveryRow([state](AreaTableItem *row) { row->setSupportsDetached(state); });
    AbstractAreaTableModel::setSupportsDetached(state);
}

void AreaTableModel::setRegionParametersModel(QJsonObject model)
{
    if (m_regionParametersModel == model)
        return;
    m_regionParametersModel = model;
    changeEveryRow([&model](AreaTableItem *row) { row->setRegionParametersModel(model); });
}

// There is no comparison with the old factory, so passing the same one again applies it to the
// rows once more.
void AreaTableModel::setRegionFactory(AbstractRegionFactory *regionFactory)
{
    m_regionFactory = regionFactory;
    changeEveryRow([regionFactory](AreaTableItem *row) { row->setRegionFactory(regionFactory); });
}

void AreaTableModel::setRotationOffset(double offset)
{
    if (m_rotationOffset == offset)
        return;
    m_rotationOffset = offset;
    changeEveryRow([offset](AreaTableItem *row) { row->setRotationOffset(offset); });
    // Emitted after the rows have the offset, so a listener that reads a preview finds it up to
    // date. setMirrored and setResolution follow the same order.
    emit rotationOffsetChanged(offset);
}

void AreaTableModel::setMirrored(bool state)
{
    if (m_isMirrored == state)
        return;
    m_isMirrored = state;
    changeEveryRow([state](AreaTableItem *row) { row->setMirrored(state); });
    emit isMirroredChanged(state);
}

void AreaTableModel::setResolution(int resolution)
{
    if (m_resolution == resolution)
        return;
    m_resolution = resolution;
    // The cast does not check the number. Rows treat anything but 1 and 2 as the quarter-degree
    // resolution.
    const auto value = AreaTableItem::AreaResolutionType(resolution);
    changeEveryRow([value](AreaTableItem *row) { row->setResolution(value); });
    emit resolutionChanged(resolution);
}

void AreaTableModel::setPreviewDisabledCondition(AreaPreview::DisabledCondition func)
{
    m_previewDisabledCondition = func;
    changeEveryRow([&func](AreaTableItem *row) { row->setPreviewDisabledCondition(func); });
}

void AreaTableModel::setNoLaserAreaNumber(int id)
{
    // Kept for lastActiveAreaIndex too. insertRows does not pass the number on, so new rows need
    // another call.
    m_noLaserAreaNumber = id;
    changeEveryRow([id](AreaTableItem *row) { row->setNoLaserAreaNumber(id); });
}

// From here on the setters only pass the value to the rows present now and store nothing in the
// model. After rows have been inserted they must be called again to reach the new ones.
void AreaTableModel::setWarningRange(double range)
{
    changeEveryRow([range](AreaTableItem *row) { row->setWarningRange(range); });
}

void AreaTableModel::setTolerance(int tolerance)
{
    changeEveryRow([tolerance](AreaTableItem *row) { row->setTolerance(tolerance); });
}

void AreaTableModel::setMutingItemEnabled(int index, bool enabled)
{
    changeEveryRow(
        [index, enabled](AreaTableItem *row) { row->setMutingItemEnabled(index, enabled); });
}

void AreaTableModel::setMasterSlaveEnabled(bool enabled)
{
    changeEveryRow([enabled](AreaTableItem *row) { row->setMasterSlaveEnabled(enabled); });
}

void AreaTableModel::setVer24xCondition(bool condition)
{
    changeEveryRow([condition](AreaTableItem *row) { row->setVer24XCondition(condition); });
}

void AreaTableModel::setCurrentDevice(int index)
{
    // Only zero or not zero matters: index 2 becomes true here and arrives in the areas as device
    // 1.
    const bool device = index != 0;
    changeEveryRow([device](AreaTableItem *row) { row->setCurrentDevice(device); });
}

void AreaTableModel::setSlaveOutputsUsed(bool enabled)
{
    changeEveryRow([enabled](AreaTableItem *row) { row->setSlaveOutputsUsed(enabled); });
}

void AreaTableModel::setOnDelay(int delay)
{
    changeEveryRow([delay](AreaTableItem *row) { row->setOnDelay(delay); });
}

void AreaTableModel::setOffDelay(int delay)
{
    changeEveryRow([delay](AreaTableItem *row) { row->setOffDelay(delay); });
}

void AreaTableModel::setScanSkipCountVisible(bool visible)
{
    changeEveryRow([visible](AreaTableItem *row) { row->setScanSkipCountVisible(visible); });
}

void AreaTableModel::setScanSkipCount(int count)
{
    changeEveryRow([count](AreaTableItem *row) { row->setScanSkipCount(count); });
}

// Without a mask the row uses AllAreaType, so the state is set on the local and the remote copy
// alike.
void AreaTableModel::setChangeState(bool state)
{
    changeEveryRow([state](AreaTableItem *row) { row->setChangeState(state); });
}
