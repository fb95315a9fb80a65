/*
 * Turns a set of scanner settings and the regions of the active area into a tree of name and value
 * rows, and answers a view's questions about it. The invalid index stands for the root item; a
 * valid one carries a raw pointer to its row's item, so rows are replaced only between
 * beginResetModel() and endResetModel(). A settings change rebuilds the whole tree, while an area
 * change replaces just the children of the last top-level row. New settings also forget the active
 * area, so that the next setArea() fills the response times again. A new area model alone changes
 * no row.
 */
#include "functionmodel.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "functionitem.h"
#include "functiontexts.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetysensorsettings.h"

#include <algorithm>

using SafetyData::SafetySensorSettings;

namespace {

FunctionItem *appendItem(FunctionItem *parent, const QString &name,
                         const QVariant &value = QVariant())
{
    auto *item = new FunctionItem(parent, name, value);
    parent->addChild(item);
    return item;
}

// Enabled/Disabled of a record, or no value when the record is missing.
template<typename Record>
QVariant enabledValue(const Record *record)
{
    return record ? QVariant(enabledText(record->enabled())) : QVariant();
}

// This record offers isEnabled() where the template asks for enabled(). A plain function wins over
// a template that matches equally well, so callers need not tell the two apart.
QVariant enabledValue(const AreaSequenceSetting *record)
{
    return record ? QVariant(enabledText(record->isEnabled())) : QVariant();
}

// Output 1 is tied to channel 0 and output 2 to channel 1. A flag is set only when the channel's
// record exists and is enabled and the sensing record marks the channel's hardware input as used;
// a missing record or entry counts as not wired.
AuxiliaryOutputWiring wiringOf(const SafetySensorSettings &settings, int output)
{
    const int channel = output - 1;
    const SensingSetting *sensing = settings.sensingSetting();
    const InterlockSetting *interlock = settings.interlockSetting(channel);
    const MutingSetting *muting = settings.mutingSetting(channel);
    AuxiliaryOutputWiring wiring;
    wiring.resetRequest = interlock && interlock->enabled() && sensing
                          && sensing->interlockHardwareInputUsed().value(channel, false);
    wiring.mutingOutput = muting && muting->enabled() && sensing
                          && sensing->mutingHardwareInputUsed().value(channel, false);
    return wiring;
}

// The rows of one kind of region: a row per region id below the kind's count,
// with its on and off response times. An id without region gets no row; the
// numbers of the others stay as they are.
void appendRegionRows(FunctionItem *parent, const AreaObject &area, int kind,
                      QString (*rowName)(int))
{
    // With a count of 3 and no region for id 1, ids 0 and 2 give rows numbered 1 and 3.
    const int count = area.regionCount(kind);
    for (int id = 0; id < count; ++id) {
        const RegionObject *region = area.regionObject(kind, id);
        if (!region)
            continue;
        FunctionItem *row = appendItem(parent, rowName(id + 1));
        appendItem(row, onDelayRowName(), responseTimeText(region->onDelay()));
        appendItem(row, offDelayRowName(), responseTimeText(region->offDelay()));
    }
}

} // namespace

// The model's own settings set is its QObject child and is freed with it. The tree starts without
// rows; setSensorSettings() or updateModel() builds the first ones.
FunctionModel::FunctionModel(QObject *parent)
    : QAbstractItemModel(parent), m_ownSettings(new SafetySensorSettings(this)),
      m_root(std::make_unique<FunctionItem>())
{}

// Defined here because the header only declares FunctionItem, and the unique_ptr needs the whole
// type to delete the root.
FunctionModel::~FunctionModel() = default;

SafetySensorSettings *FunctionModel::sensorSettings() const
{
    // The QPointer turns null when the given set is destroyed, so the next rebuild reads the
    // model's own set instead of a dangling pointer.
    return m_settings ? m_settings.data() : m_ownSettings;
}

QModelIndex FunctionModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return QModelIndex();
    if (parent.isValid() && parent.column() != FunctionName)
        return QModelIndex();
    const FunctionItem *parentItem = itemOf(parent);
    if (!parentItem || row >= parentItem->childCount())
        return QModelIndex();
    // The item's address travels in the index, and itemOf() reads it back.
    return createIndex(row, column, parentItem->child(row));
}

QModelIndex FunctionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    FunctionItem *parentItem = itemOf(index)->parentItem();
    // Top-level rows hang below the root, which has no index of its own, so their parent is the
    // invalid index.
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    return createIndex(parentItem->row(), FunctionName, parentItem);
}

int FunctionModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != FunctionName)
        return 0;
    const FunctionItem *item = itemOf(parent);
    return item ? item->childCount() : 0;
}

int FunctionModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant FunctionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return itemOf(index)->data(index.column(), role);
}

QVariant FunctionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == FunctionName)
        return tr("Name");
    if (section == FunctionValue)
        return tr("Value");
    return QVariant();
}

Qt::ItemFlags FunctionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}

void FunctionModel::setSensorSettings(SafetySensorSettings *settings)
{
    // Forgetting the area makes the next setArea() refresh the response times even when the
    // scanner is still in the same area. Without this the early return there would leave them
    // empty.
    m_areaIndex = -1;
    m_settings = settings;
    rebuildSettingsRows();
}

void FunctionModel::setAreaModel(AreaTableModel *model)
{
    if (m_areaModel != model)
        m_areaModel = model;
}

void FunctionModel::setArea(int areaId)
{
    // An unchanged area ends here, before the model reset that would make a view drop its
    // selection and its expanded rows.
    if (!m_root || areaId == m_areaIndex)
        return;
    m_areaIndex = areaId;
    refreshResponseTimes();
}

void FunctionModel::updateModel()
{
    rebuildSettingsRows();
    refreshResponseTimes();
}

// The area index and the area model are kept. No row exists afterwards, so setArea() has nothing
// to fill until setSensorSettings() or updateModel() builds the tree again.
void FunctionModel::clear()
{
    beginResetModel();
    m_root->clearChildren();
    m_settings = nullptr;
    m_ownSettings->init();
    endResetModel();
}

FunctionItem *FunctionModel::itemOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    return static_cast<FunctionItem *>(index.internalPointer());
}

int FunctionModel::computeMaxProtectionCount() const
{
    if (!m_areaModel)
        return 0;
    // Missing areas are skipped. Areas with 1, 3 and 2 protection regions give 3, which becomes
    // the number of rows under both "Interlock" and "Muting".
    int count = 0;
    const int rows = m_areaModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (const QSharedPointer<AreaObject> area = m_areaModel->remoteArea(row))
            count = std::max(count, area->regionCount(RegionType::ProtectionRegion));
    }
    return count;
}

void FunctionModel::rebuildSettingsRows()
{
    if (!m_root)
        return;
    // The reset begins before the items go, since indexes held by views point at them. The
    // protection count has to be fresh before the rows are appended, because the interlock and
    // muting loops run up to it.
    beginResetModel();
    m_maxProtectionCount = computeMaxProtectionCount();
    m_root->clearChildren();
    appendSettingsRows(sensorSettings());
    endResetModel();
}

void FunctionModel::appendSettingsRows(SafetySensorSettings *settings)
{
    FunctionItem *root = m_root.get();
    const SensingSetting *sensing = settings->sensingSetting();

    // A missing record leaves the value empty but keeps the row, so the tree has the same shape
    // either way.
    FunctionItem *sensingRow = appendItem(root, tr("Sensing"));
    appendItem(sensingRow, tr("Min detection width"),
               sensing ? QVariant(minimumDetectionWidthText(sensing->minimumDetectionWidth()))
                       : QVariant());
    appendItem(sensingRow, tr("Active areas"),
               sensing ? QVariant(sensing->activeAreas()) : QVariant());
    appendItem(sensingRow, tr("Area input delay"),
               sensing ? QVariant(areaInputDelayText(sensing->areaInputDelay())) : QVariant());

    FunctionItem *display = appendItem(root, QStringLiteral("LCD"));
    appendItem(display, tr("Upside down configuration"),
               enabledValue(settings->nanoSegDisplaySetting()));

    FunctionItem *outputs = appendItem(root, tr("Auxiliary outputs"));
    const QString outputNames[] = {tr("Auxiliary output 1"), tr("Auxiliary output 2")};
    for (int output = 1; output <= 2; ++output) {
        QVariant value;
        if (sensing) {
            const int code = output == 1 ? sensing->auxOutput1() : sensing->auxOutput2();
            value = auxiliaryOutputText(code, output, wiringOf(*settings, output));
        }
        appendItem(outputs, outputNames[output - 1], value);
    }

    FunctionItem *interlocks = appendItem(root, tr("Interlock"));
    for (int channel = 0; channel < m_maxProtectionCount; ++channel)
        appendItem(interlocks, protectionRowName(channel + 1),
                   enabledValue(settings->interlockSetting(channel)));

    appendItem(root, tr("Reference monitor"), enabledValue(settings->referenceMonitorSetting()));

    FunctionItem *mutings = appendItem(root, tr("Muting"));
    for (int channel = 0; channel < m_maxProtectionCount; ++channel)
        appendItem(mutings, protectionRowName(channel + 1),
                   enabledValue(settings->mutingSetting(channel)));

    appendItem(root, tr("Area sequence"), enabledValue(settings->areaSequenceSetting()));
    appendItem(root, tr("Encoder input"), enabledValue(settings->encoderInputSetting()));
    // Always last: the response-time refresh finds it there.
    appendItem(root, tr("Response time"));
}

void FunctionModel::refreshResponseTimes()
{
    if (!m_root || !m_root->hasChildren())
        return;
    FunctionItem *responseTime = m_root->child(m_root->childCount() - 1);
    // Row 0 of the area model is the reference area: active area k is row
    // k + 1.
    const qint64 row = qint64(m_areaIndex) + 1;
    // The row was computed in 64 bits, so even the largest area index cannot wrap round; it fails
    // the upper bound below and leaves the area null. Index 3 reads row 4.
    QSharedPointer<AreaObject> area;
    if (m_areaModel && row >= 0 && row < m_areaModel->rowCount())
        area = m_areaModel->remoteArea(int(row));
    if (area) {
        beginResetModel();
        responseTime->clearChildren();
        appendRegionRows(responseTime, *area, RegionType::ProtectionRegion, protectionRowName);
        appendRegionRows(responseTime, *area, RegionType::WarningRegion, warningRowName);
        endResetModel();
    }
    // Goes out even when no area was found; the rows under "Response time" are then left as they
    // were.
    emit responseTimeUpdated();
}
