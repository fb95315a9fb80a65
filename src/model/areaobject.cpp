/*
 * Keeps an area as a list of shared regions together with its own header values, and holds both
 * consistent while regions are added, removed, copied or loaded from text. Changes run between
 * beginUpdate and endUpdate: the area's signals are blocked meanwhile, and the end emits
 * areaChanged, on which onAreaChanged repairs the muting links and records an undo step. Such a
 * step is the text content() writes and setContent reads back. Enabled regions are counted per
 * kind in stored fields that have to be brought up to date after every change of structure, since
 * positions in the list are worked out from them.
 */
#include "areaobject.h"

#include "abstractregionfactory.h"
#include "functionexecutionsupport.h"
#include "mutinglook.h"
#include "regionobject.h"
#include "regionparams.h"
#include "safetyareaparams.h"
#include "textpieces.h"
#include "valuehelpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <cmath>
#include <utility>

namespace {

// The PDF report shows the area picture at 1/ReportShrink of its size.
constexpr qreal ReportShrink = 2;

// Null when the region is some other implementation of AbstractRegionObject, which is why the
// callers test the result.
RegionObject *regionOf(const QSharedPointer<AbstractRegionObject> &region)
{
    return qobject_cast<RegionObject *>(region.data());
}

// What regionCount counts: the enabled regions of the kind.
bool isCountedAs(const AbstractRegionObject &region, int kind)
{
    return region.zoneType() == kind && region.isEnabled();
}

bool countsEnabledRegions(int kind)
{
    return kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion
           || kind == RegionType::MutingRegion;
}

// Protection and muting regions share the protection range.
bool takesProtectionRange(int kind)
{
    // Both low bits have to be set, so 3 and 7 pass while 1, 2 and 4 do not. The unknown kind is
    // ruled out first, whatever its bits are.
    return kind != RegionType::UnknownRegion && (kind & 3) == 3;
}

QString generalNumber(double value)
{
    // Gives up to six significant digits and no trailing zeros, so 5000.0 is written as 5000.
    return QString::number(value, 'g', 6);
}

QString metresText(double metres)
{
    // The callers pass a whole number of metres or half of one, so one decimal is enough: 5 gives
    // "5m" and 2.5 gives "2.5m".
    const bool whole = std::floor(metres) == metres;
    return QString::number(metres, 'f', whole ? 0 : 1) + QLatin1Char('m');
}

} // namespace

AreaObject::AreaObject(QObject *parent, AbstractRegionFactory *factory)
    : QObject(parent), m_regionFactory(factory), m_params(new SafetyAreaParams(this))
{
    connect(m_params, &SafetyAreaParams::paramsChanged, this, &AreaObject::paramsChanged);
    // The slot hangs on the area's own signal and so rests while a batch blocks signals; it runs
    // on the areaChanged that onEndUpdate emits after releasing them.
    connect(this, &AreaObject::areaChanged, this, &AreaObject::onAreaChanged);
}

AreaObject::~AreaObject() = default;

// --- copying ---------------------------------------------------------------

void AreaObject::copyFields(const AreaObject &other)
{
    // The number and the factory have to be in place before setRegionCount below, which picks the
    // kind to add by m_id and makes the regions through m_regionFactory.
    m_id = other.m_id;
    m_fieldSeparator = other.m_fieldSeparator;
    m_paramSeparator = other.m_paramSeparator;
    m_enabled = other.m_enabled;
    m_fieldOfView = other.m_fieldOfView;
    m_maxRange = other.m_maxRange;
    m_minRange = other.m_minRange;
    m_label = other.m_label;
    m_regionParametersModel = other.m_regionParametersModel;
    m_regionFactory = other.m_regionFactory;
    // The area's own parameters belong to what the text shows of it.
    m_params->setComment(other.comment());
    setScanSkipCount(other.scanSkipCount());
    setRegionCount(other.size());
    // With muting on, an added protection region brings a muting region along, so the count can
    // overshoot: on the way from 0 to 3 regions it goes to 2, then 4, and the surplus one is
    // dropped here.
    while (size() > other.size())
        leaveRegion(takeLast());
    // The factory may have refused a region, so this area can still hold fewer than the other one.
    const int common = qMin(size(), other.size());
    // A region copy leaves kind, number and enabled flag alone: match them
    // first, so the copy has the other's structure.
    for (int i = 0; i < common; ++i) {
        RegionObject *mine = regionOf(at(i));
        const RegionObject *theirs = regionOf(other.at(i));
        if (mine && theirs) {
            if (mine->zoneType() != theirs->zoneType())
                mine->setZoneType(theirs->zoneType());
            mine->setId(theirs->id());
            mine->setEnabled(theirs->isEnabled());
            // Muting regions have no parameters of their own.
            if (!mine->parametersManager() && theirs->parametersManager())
                mine->setParametersManager(new RegionParams);
            else if (mine->parametersManager() && !theirs->parametersManager())
                mine->setParametersManager(nullptr);
        }
    }
    // A muting region takes its protection region's shape when it is
    // linked: link before the points are copied, as a text load does.
    relinkMutingRegions();
    for (int i = 0; i < common; ++i)
        at(i)->copy(other.at(i).data());
    dropStrayMasters();
    refreshCounts();
}

void AreaObject::copy(const AreaObject *other)
{
    if (!other)
        return;
    // The batch is opened for a copy onto itself too, so areaChanged follows in either case.
    beginUpdate();
    UndoRedoSupport::operator=(*other);
    if (other != this)
        copyFields(*other);
    endUpdate();
}

UndoRedoSupport &AreaObject::operator=(const UndoRedoSupport &other)
{
    // The copy of an area assigns the undo part itself, so the base operator is called directly
    // only for an object that is no area.
    if (const auto *area = dynamic_cast<const AreaObject *>(&other))
        copy(area);
    else
        UndoRedoSupport::operator=(other);
    return *this;
}

BatchUpdateSupport &AreaObject::operator=(const BatchUpdateSupport &other)
{
    // In contrast to the operator for UndoRedoSupport, this one takes the area's fields and leaves
    // the undo part as it is. An object that is no area changes nothing.
    if (const auto *area = dynamic_cast<const AreaObject *>(&other)) {
        beginUpdate();
        if (area != this)
            copyFields(*area);
        endUpdate();
    }
    return *this;
}

// --- undo and batches ------------------------------------------------------

QString AreaObject::currentState() const
{
    return content();
}

void AreaObject::restoreState(QString text)
{
    // Undo brings back no more than content() writes: m_label, for one, is not in the text and
    // stays as it is.
    setContent(text, QStringList());
}

bool AreaObject::isUndoRedoEnabled() const
{
    return !isNoLaserArea();
}

void AreaObject::onUndoStackChanged()
{
    emit undoStackChanged();
}

void AreaObject::onBeginUpdate()
{
    // This holds back the area's own signals alone. A region's regionChanged still reaches
    // paramsChanged during the batch.
    blockSignals(true);
}

void AreaObject::onEndUpdate()
{
    // Signals are released first, as the areaChanged below would otherwise be lost. A pending
    // history reset comes before that signal too, so the step onAreaChanged records falls into the
    // new history.
    blockSignals(false);
    if (m_historyResetPending) {
        m_historyResetPending = false;
        resetUndoHistory();
    }
    emit areaChanged();
}

void AreaObject::resetUndoHistory()
{
    // A step being restored keeps the history it belongs to.
    if (isRestoring())
        return;
    // Inside a batch the history starts anew once, from the state the batch
    // ends in.
    if (updateCount() > 0)
        m_historyResetPending = true;
    else
        resetHistory();
}

void AreaObject::onAreaChanged()
{
    // Wrong links go first: a muting region freed of one counts as unlinked and gets its
    // protection region just below.
    dropStrayMasters();
    // Every link changes its region: all links go in one batch, whose end
    // comes back here with nothing left to link.
    if (hasUnlinkedFollower()) {
        beginUpdate();
        linkFollowers();
        endUpdate();
        return;
    }
    // One region in continuous operation is enough to keep the whole area from recording a step.
    for (const auto &region : qAsConst(*this)) {
        if (region->continuousOperation())
            return;
    }
    // A load records no step: its history starts when it ends.
    if (m_loading)
        return;
    pushState();
}

void AreaObject::loadContent(const QString &content)
{
    // A load started within a load leaves both the flag and the history to the outer one.
    const bool outer = !m_loading;
    m_loading = true;
    setContent(content, QStringList());
    if (!outer)
        return;
    // The flag is cleared after setContent has ended its batch, so the areaChanged of the load
    // meets it still set and records nothing. The history then starts from the loaded state.
    m_loading = false;
    resetUndoHistory();
}

bool AreaObject::hasUnlinkedFollower() const
{
    if (!m_mutingEnabled)
        return false;
    const int muting = regionCount(RegionType::MutingRegion);
    for (int i = 0; i < muting; ++i) {
        const RegionObject *follower = regionObject(RegionType::MutingRegion, i);
        // The test has to match the one in linkFollowers. A follower reported here but not linked
        // there would make onAreaChanged open a new batch on every return, without end; hence a
        // muting region without a protection region of its number does not count.
        if (follower && !follower->masterRegion() && region(RegionType::ProtectionRegion, i))
            return true;
    }
    return false;
}

void AreaObject::linkFollowers()
{
    if (!m_mutingEnabled)
        return;
    const int muting = regionCount(RegionType::MutingRegion);
    for (int i = 0; i < muting; ++i) {
        const QSharedPointer<AbstractRegionObject> protection
            = region(RegionType::ProtectionRegion, i);
        RegionObject *follower = regionObject(RegionType::MutingRegion, i);
        // A muting region belongs to the protection region with the same id. One that already has
        // a master keeps it, even if it is another region.
        if (protection && follower && !follower->masterRegion())
            follower->setMasterRegion(protection);
    }
}

template<typename Change>
void AreaObject::forEachRegionInBatch(Change change)
{
    beginUpdate();
    // The loop walks a copy of the list, whose shared pointers keep the regions alive, so a slot
    // that reacts to a change may alter the area's own list meanwhile.
    const RegionList regions = *this;
    for (const auto &region : regions)
        change(region);
    endUpdate();
}

// --- queries ---------------------------------------------------------------

int AreaObject::regionCount(int kind) const
{
    // The kind -1 stands for all regions, disabled ones included, while a count by kind takes in
    // enabled regions only.
    if (kind == -1)
        return size();
    int count = 0;
    for (const auto &region : *this) {
        if (isCountedAs(*region, kind))
            ++count;
    }
    return count;
}

AbstractRegionObject *AreaObject::regionAt(int index) const
{
    return index >= 0 && index < size() ? at(index).data() : nullptr;
}

QSharedPointer<AbstractRegionObject> AreaObject::sharedRegionAt(int index) const
{
    return index >= 0 && index < size() ? at(index) : QSharedPointer<AbstractRegionObject>();
}

RegionObject *AreaObject::regionObject(int kind, int id) const
{
    return regionOf(region(kind, id));
}

QSharedPointer<AbstractRegionObject> AreaObject::region(int kind, int id) const
{
    // Disabled regions are found as well, unlike in regionCount. The search runs from the end, so
    // of two regions with the same kind and id the later one is returned.
    for (int i = size() - 1; i >= 0; --i) {
        const auto &candidate = at(i);
        if (candidate->zoneType() == kind && candidate->id() == id)
            return candidate;
    }
    return QSharedPointer<AbstractRegionObject>();
}

bool AreaObject::isValid() const
{
    for (const auto &region : *this) {
        if (!region->isEnabled())
            continue;
        // A region that is no RegionObject cannot be asked and does not make the area invalid;
        // disabled regions are passed over above.
        const RegionObject *object = regionOf(region);
        if (object && !object->isValid())
            return false;
    }
    return true;
}

bool AreaObject::isDefault() const
{
    for (const auto &region : *this) {
        if (!region->isDefault())
            return false;
    }
    // A comment alone makes the area differ from the default, even when all its regions are
    // untouched.
    return comment().isEmpty();
}

bool AreaObject::hasChangedRegion() const
{
    for (const auto &region : *this) {
        if (region->changeState())
            return true;
    }
    return false;
}

QString AreaObject::comment() const
{
    return m_params->comment();
}

int AreaObject::scanSkipCount() const
{
    return m_params->scanSkipCount();
}

QString AreaObject::label() const
{
    // Without a label the number serves instead: the area with m_id 3 shows "3".
    return m_label.isEmpty() ? QString::number(m_id) : m_label;
}

int AreaObject::firstIndexOfType(int kind) const
{
    for (int position = 0; position < size(); ++position) {
        if (at(position)->zoneType() == kind)
            return position;
    }
    // Where the first region of that kind would stand.
    const int protection = regionCount(RegionType::ProtectionRegion);
    // The list is laid out as protection, muting, warning regions, with one muting region per
    // protection region. For two protection regions the first muting region belongs at 2, and the
    // first warning region at 4 with muting on or at 2 without.
    if (kind == RegionType::MutingRegion)
        return protection;
    if (kind == RegionType::WarningRegion)
        return m_mutingEnabled ? 2 * protection : protection;
    return 0;
}

int AreaObject::rowToRegionIndex(int row) const
{
    // Rows leave out the muting regions. With two protection regions and muting on, rows 0 and 1
    // are the indexes 0 and 1, and row 2 skips the two muting regions and becomes index 4. This
    // goes by the stored counts, so they have to be current.
    if (!m_mutingEnabled || row < m_protectionCount)
        return row;
    return m_warningCount > 0 ? row + m_protectionCount : row;
}

// --- values passed to every region ----------------------------------------

void AreaObject::setTotalSteps(double steps)
{
    // As in the setters down to setSupportsDetached, the comparison is with the area's stored
    // value, not with those of the regions. A region that has drifted from it is not brought back
    // by setting the same value again.
    if (m_totalSteps == steps)
        return;
    m_totalSteps = steps;
    forEachRegionInBatch([steps](const auto &region) { region->setTotalSteps(steps); });
}

void AreaObject::setStepsCount(double count)
{
    if (m_stepsCount == count)
        return;
    m_stepsCount = count;
    forEachRegionInBatch([count](const auto &region) { region->setStepCount(count); });
}

void AreaObject::setStepsFactor(int factor)
{
    if (m_stepsFactor == factor)
        return;
    m_stepsFactor = factor;
    forEachRegionInBatch([factor](const auto &region) { region->setStepsFactor(factor); });
    // Emitted after the batch, since the area's signals are blocked inside it.
    emit onStepsFactorChanged(factor);
}

void AreaObject::setTolerance(int tolerance)
{
    if (m_tolerance == tolerance)
        return;
    m_tolerance = tolerance;
    forEachRegionInBatch([tolerance](const auto &region) { region->setTolerance(tolerance); });
}

void AreaObject::setResponseTime(int index)
{
    if (m_responseTime == index)
        return;
    m_responseTime = index;
    forEachRegionInBatch([index](const auto &region) { region->setResponseTime(index); });
}

void AreaObject::setMaxRange(double range)
{
    if (m_maxRange == range)
        return;
    m_maxRange = range;
    forEachRegionInBatch([range](const auto &region) { region->setMaxRange(range); });
}

void AreaObject::setMinRange(double range)
{
    if (m_minRange == range)
        return;
    m_minRange = range;
    forEachRegionInBatch([range](const auto &region) { region->setMinRange(range); });
}

void AreaObject::setFieldOfView(QPainterPath field)
{
    if (m_fieldOfView == field)
        return;
    m_fieldOfView = field;
    forEachRegionInBatch([&field](const auto &region) { region->setFieldOfView(field); });
    emit fieldOfViewChanged(field);
}

void AreaObject::setSupportsDetached(bool state)
{
    if (m_supportsDetached == state)
        return;
    m_supportsDetached = state;
    forEachRegionInBatch([state](const auto &region) { region->setSupportsDetached(state); });
    emit supportsDetachedChanged(state);
}

void AreaObject::setOnDelay(int delay)
{
    // The area stores no delay of its own, so there is nothing to compare with and each call goes
    // through to the regions.
    forEachRegionInBatch([delay](const auto &region) {
        region->setOnDelay(delay);
        // The default goes along with the value, but only a RegionObject has one to set.
        if (RegionObject *object = regionOf(region))
            object->setOnDelayDefault(delay);
    });
}

void AreaObject::setOffDelay(int delay)
{
    forEachRegionInBatch([delay](const auto &region) {
        region->setOffDelay(delay);
        if (RegionObject *object = regionOf(region))
            object->setOffDelayDefault(delay);
    });
}

void AreaObject::setWarningRange(double range)
{
    forEachRegionInBatch([range](const auto &region) {
        // The choice goes by takesProtectionRange, so a region of unknown kind takes the warning
        // range too. The stored m_maxRange is not touched.
        if (!takesProtectionRange(region->zoneType()))
            region->setMaxRange(range);
    });
}

void AreaObject::setProtectionRange(double range)
{
    forEachRegionInBatch([range](const auto &region) {
        if (takesProtectionRange(region->zoneType()))
            region->setMaxRange(range);
    });
}

// --- the area's own values -------------------------------------------------

void AreaObject::setId(int id)
{
    m_id = id;
}

void AreaObject::setLabel(QString label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit onLabelChanged(label);
}

void AreaObject::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Enabling works the regions' flags out anew, while disabling leaves them as they are.
    if (enabled)
        updateRegionsEnabled();
    emit enabledChanged(enabled);
}

void AreaObject::setAreaType(AreaObject::AreaType type)
{
    if (m_areaType == type)
        return;
    // The type and the regions' flags change within one batch, so areaChanged comes when both are
    // in place.
    beginUpdate();
    m_areaType = type;
    updateRegionsEnabled();
    endUpdate();
}

void AreaObject::setComment(QString comment)
{
    m_params->setComment(comment);
    // The area has no change flag of its own: the mark is put on its regions, where
    // hasChangedRegion looks for it.
    setChangeState(true);
}

void AreaObject::setScanSkipCount(int count)
{
    if (m_params->scanSkipCount() == count)
        return;
    m_params->setScanSkipCount(count);
    // The scan skip count is an argument of the condition script, so the parameter descriptors
    // have to be selected again.
    updateRegionParamsModel(m_regionParametersModel);
}

void AreaObject::setScanSkipCountVisible(bool visible)
{
    if (m_scanSkipCountVisible == visible)
        return;
    beginUpdate();
    m_scanSkipCountVisible = visible;
    endUpdate();
}

template<typename T>
void AreaObject::storeAndReselectParams(T &member, T value)
{
    if (member == value)
        return;
    beginUpdate();
    member = value;
    updateRegionParamsModel(m_regionParametersModel);
    endUpdate();
}

void AreaObject::setMasterSlaveEnabled(bool enabled)
{
    storeAndReselectParams(m_masterSlaveEnabled, enabled);
}

void AreaObject::setVer24XCondition(bool condition)
{
    storeAndReselectParams(m_ver24XCondition, condition);
}

void AreaObject::setCurrentDevice(int device)
{
    storeAndReselectParams(m_currentDevice, device);
}

void AreaObject::setSlaveOutputsUsed(bool used)
{
    storeAndReselectParams(m_slaveOutputsUsed, used);
}

void AreaObject::setNoLaserAreaNumber(int number)
{
    if (m_noLaserAreaNumber == number)
        return;
    m_noLaserAreaNumber = number;
    // Emitted without a batch of its own. Inside a running one the signal is blocked, and the end
    // of that batch emits it instead.
    emit areaChanged();
}

void AreaObject::setFieldSeparator(QString separator)
{
    m_fieldSeparator = separator;
}

void AreaObject::setParamSeparator(QString separator)
{
    m_paramSeparator = separator;
}

void AreaObject::setRegionFactory(AbstractRegionFactory *factory)
{
    m_regionFactory = factory;
}

void AreaObject::setRegionParametersModel(QJsonObject model)
{
    if (m_regionParametersModel == model)
        return;
    m_regionParametersModel = model;
    updateRegionParamsModel(model);
}

QJsonArray AreaObject::selectRegionParams(QJsonObject model) const
{
    // A model lacking either key gives an empty selection, on which updateRegionParamsModel leaves
    // the regions alone.
    if (!model.contains(QLatin1String("params")) || !model.contains(QLatin1String("condition")))
        return QJsonArray();
    const QString condition = model.value(QLatin1String("condition")).toString();
    const int skipCount = scanSkipCount();
    // Every area starts at the default scan skip count and most keep it: the
    // condition's result for the default is taken once per condition, not
    // once per area.
    static thread_local QHash<QString, int> defaultSelections;
    // The end iterator stands for two cases, a skip count other than the default and a condition
    // not met before, and both run the script. The table is kept per thread, so it needs no lock.
    const bool atDefault = skipCount == SafetyAreaParams::DefaultScanSkipCount;
    const auto known
        = atDefault ? defaultSelections.constFind(condition) : defaultSelections.constEnd();
    int selection = 0;
    if (known != defaultSelections.constEnd()) {
        selection = known.value();
    } else {
        const QJSValue selected = globalFunctionExecutionSupport()->executeFunction(
            condition, skipCount, QList<QVariant>{0}, QString());
        selection = selected.toInt();
        // A failing script is not remembered: it is run and reported again.
        if (atDefault && !selected.isError())
            defaultSelections.insert(condition, selection);
    }
    return filterByModel(model.value(QLatin1String("params")).toArray(), selection);
}

void AreaObject::updateRegionParamsModel(QJsonObject model)
{
    const QJsonArray selected = selectRegionParams(model);
    // An empty selection does not clear anything: the regions keep the descriptors they have.
    if (selected.isEmpty())
        return;
    forEachRegionInBatch([&selected](const auto &region) { region->setParametersModel(selected); });
}

void AreaObject::setRegionsEnabled(bool enabled)
{
    for (const auto &region : qAsConst(*this)) {
        if (RegionObject *object = regionOf(region))
            object->setEnabled(enabled);
    }
    // The counts take in enabled regions only, so switching the regions changes them although the
    // list stays the same.
    refreshCounts();
}

void AreaObject::setChangeState(bool state)
{
    for (const auto &region : qAsConst(*this))
        region->setChangeState(state);
}

void AreaObject::setRegionColor(int position, QColor color)
{
    // Position 0 is left out, so the first region's colour cannot be set here; positions outside
    // the list are ignored.
    if (position >= 1 && position < size())
        at(position)->setColor(color);
}

void AreaObject::updateTranslation()
{
    for (const auto &region : qAsConst(*this)) {
        if (RegionObject *object = regionOf(region))
            object->setZoneLabel(object->zoneType());
    }
}

void AreaObject::setMutingItemEnabled(int index, bool enabled)
{
    bool &stored = m_mutingItemsEnabled[index];
    if (stored == enabled)
        return;
    beginUpdate();
    stored = enabled;
    updateRegionsEnabled();
    endUpdate();
}

void AreaObject::updateRegionsEnabled()
{
    beginUpdate();
    // In a reference area the reference regions are on and the protection, warning and muting
    // regions off; in any other area it is the reverse, with muting regions also needing
    // m_mutingEnabled. Regions of other kinds keep their flag.
    const bool reference = isReferenceArea();
    for (const auto &region : qAsConst(*this)) {
        RegionObject *object = regionOf(region);
        if (!object)
            continue;
        switch (object->zoneType()) {
        case RegionType::ReferenceRegion:
            object->setEnabled(reference);
            break;
        case RegionType::ProtectionRegion:
        case RegionType::WarningRegion:
            object->setEnabled(!reference);
            break;
        case RegionType::MutingRegion:
            object->setEnabled(!reference && m_mutingEnabled);
            break;
        default:
            break;
        }
    }
    // Counted before the batch ends, so whoever reacts to areaChanged finds counts that match the
    // new flags.
    refreshCounts();
    endUpdate();
}

void AreaObject::setMutingEnabled(bool enabled)
{
    if (m_mutingEnabled == enabled)
        return;
    beginUpdate();
    // The flag is set before the regions change, because linkFollowers below does nothing while it
    // is off.
    m_mutingEnabled = enabled;
    const int protection = regionCount(RegionType::ProtectionRegion);
    const int muting = regionCount(RegionType::MutingRegion);
    // Muting regions are added only when there are none, one for each protection region; addRegion
    // leaves them without a master, which linkFollowers supplies afterwards.
    if (enabled && muting == 0 && protection > 0) {
        for (int i = 0; i < protection; ++i)
            addRegion(RegionType::MutingRegion);
    } else if (!enabled && muting > 0) {
        // Removal goes from the last id down, 2, 1, 0 for three regions, so that no remaining
        // region has to be renumbered.
        for (int id = muting - 1; id >= 0; --id)
            removeRegion(RegionType::MutingRegion, id);
    }
    linkFollowers();
    updateRegionsEnabled();
    endUpdate();
}

void AreaObject::dropStrayMasters()
{
    for (const auto &region : qAsConst(*this)) {
        RegionObject *object = regionOf(region);
        if (!object)
            continue;
        const auto master = object->masterRegion();
        // A link may lead only from a muting region to a protection region. A change of kind can
        // leave one that does not, and a region that is its own master would also keep itself
        // alive through the shared pointer.
        if (master
            && (object->zoneType() != RegionType::MutingRegion
                || master->zoneType() != RegionType::ProtectionRegion || master == region))
            object->setMasterRegion(QSharedPointer<AbstractRegionObject>());
    }
}

void AreaObject::relinkMutingRegions()
{
    if (!m_mutingEnabled)
        return;
    const int muting = regionCount(RegionType::MutingRegion);
    for (int i = 0; i < muting; ++i) {
        RegionObject *follower = regionObject(RegionType::MutingRegion, i);
        // Here followsMaster decides, where linkFollowers looks for a missing master: a muting
        // region that has a master but does not follow it is linked again. Without a protection
        // region of its number the link is cleared.
        if (follower && !follower->followsMaster())
            follower->setMasterRegion(region(RegionType::ProtectionRegion, i));
    }
}

// --- structure -------------------------------------------------------------

void AreaObject::joinRegion(const QSharedPointer<AbstractRegionObject> &region)
{
    // The unique connection makes joining the same region twice harmless: one change still leads
    // to one call of paramsChanged.
    connect(region.data(), &AbstractRegionObject::regionChanged, this, &AreaObject::paramsChanged,
            Qt::UniqueConnection);
}

void AreaObject::leaveRegion(const QSharedPointer<AbstractRegionObject> &region)
{
    // Others may still hold the region through its shared pointer; with the connections cut, its
    // later changes no longer reach this area.
    disconnect(region.data(), nullptr, this, nullptr);
}

void AreaObject::prepareNewRegion(RegionObject *region) const
{
    // The cast picks the setter of AbstractRegionObject, which is not virtual, whatever
    // RegionObject itself declares under that name.
    static_cast<AbstractRegionObject *>(region)->setFieldOfView(m_fieldOfView);
    region->setTotalSteps(m_totalSteps);
    region->setStepCount(m_stepsCount);
    region->setStepsFactor(m_stepsFactor);
}

void AreaObject::insertRegion(int position, const QSharedPointer<AbstractRegionObject> &region)
{
    // A position past the end is pulled back: 3 in a list of two regions becomes 2 and appends.
    insert(qBound(0, position, size()), region);
    joinRegion(region);
}

void AreaObject::refreshCounts()
{
    updateRegionCount(RegionType::ProtectionRegion);
    updateRegionCount(RegionType::WarningRegion);
    updateRegionCount(RegionType::MutingRegion);
}

const int *AreaObject::storedCountField(RegionType::RegionTypeEnum kind) const
{
    switch (kind) {
    case RegionType::ProtectionRegion:
        return &m_protectionCount;
    case RegionType::WarningRegion:
        return &m_warningCount;
    case RegionType::MutingRegion:
        return &m_mutingCount;
    default:
        // Kinds without a stored count, such as the reference region, give null, and each caller
        // has its own fallback for that.
        return nullptr;
    }
}

int *AreaObject::storedCountField(RegionType::RegionTypeEnum kind)
{
    // Without as_const this would call itself for ever instead of the const overload. Dropping
    // const from the result is allowed, as the object is not const here.
    return const_cast<int *>(std::as_const(*this).storedCountField(kind));
}

int AreaObject::updateRegionCount(RegionType::RegionTypeEnum kind)
{
    int *const field = storedCountField(kind);
    return field ? (*field = regionCount(kind)) : 0;
}

void AreaObject::storeRegionCount(RegionType::RegionTypeEnum kind, int count)
{
    if (int *const field = storedCountField(kind))
        *field = count;
}

void AreaObject::countInsertedRegion(RegionType::RegionTypeEnum kind, int before,
                                     const AbstractRegionObject &inserted)
{
    // A region the factory made disabled adds nothing: with two before, the stored count stays 2,
    // otherwise it becomes 3.
    storeRegionCount(kind, before + (isCountedAs(inserted, kind) ? 1 : 0));
}

int AreaObject::storedRegionCount(RegionType::RegionTypeEnum kind) const
{
    const int *const field = storedCountField(kind);
    return field ? *field : regionCount(kind);
}

QSharedPointer<AbstractRegionObject> AreaObject::addRegion(RegionType::RegionTypeEnum kind)
{
    // The number of enabled regions of the kind becomes the new region's id; a kind that is not
    // counted gets 0 each time.
    return addCountedRegion(kind, countsEnabledRegions(kind) ? updateRegionCount(kind) : 0);
}

QSharedPointer<AbstractRegionObject> AreaObject::addCountedRegion(RegionType::RegionTypeEnum kind,
                                                                  int index)
{
    // A null result tells setRegionCount and setRegionsCount to stop adding.
    if (!m_regionFactory) {
        updateRegionCount(kind);
        return QSharedPointer<AbstractRegionObject>();
    }
    RegionObject *made = m_regionFactory->createRegion(index, kind);
    if (!made) {
        updateRegionCount(kind);
        return QSharedPointer<AbstractRegionObject>();
    }
    // The factory hands over a bare pointer, so the shared pointer takes it at once and owns it on
    // every way out.
    QSharedPointer<AbstractRegionObject> created(made);
    prepareNewRegion(made);
    if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion)
        made->setParametersModel(selectRegionParams(m_regionParametersModel));
    if (!isEmpty()) {
        const auto &first = at(0);
        // Protection and muting regions take the maximum range of the first region, the others the
        // area's m_maxRange; the minimum range comes from the first region for all. In an empty
        // area the values the factory gave stand.
        made->setMaxRange(takesProtectionRange(kind) ? first->maxRange() : m_maxRange);
        made->setMinRange(first->minRange());
    }

    // Nothing but the new region changes between the count before and the
    // insertion: the count after follows from the new region alone.
    QSharedPointer<AbstractRegionObject> placed = created;
    if (kind == RegionType::ProtectionRegion) {
        // A disabled protection region at the place takes the new one's text
        // and stays: it is the region that belongs to the area.
        if (index < size() && at(index)->zoneType() == RegionType::ProtectionRegion) {
            placed = at(index);
            placed->setContent(made->content(), QStringList());
            updateRegionCount(RegionType::ProtectionRegion);
        } else {
            insertRegion(index, created);
            countInsertedRegion(kind, index, *created);
        }
        // Needs the protection count stored just above, as the muting region goes in behind the
        // protection regions. The region passed is the one in the list, which need not be the one
        // just made.
        addMutingRegion(placed);
    } else if (kind == RegionType::MutingRegion) {
        // Behind the protection regions: with two of them, the first muting region goes to 2 and
        // the second to 3.
        insertRegion(m_protectionCount + index, created);
        countInsertedRegion(kind, index, *created);
        // The history starts anew with the muting region in place, so undo does not lead back to a
        // text without it.
        resetUndoHistory();
    } else {
        insertRegion(size(), created);
        countInsertedRegion(kind, index, *created);
    }
    // Outside a batch its end lets others change the area: count again.
    const bool inBatch = updateCount() > 0;
    // The batch is empty on purpose: its end is what emits areaChanged.
    beginUpdate();
    endUpdate();
    if (!inBatch)
        updateRegionCount(kind);
    return placed;
}

void AreaObject::addMutingRegion(QSharedPointer<AbstractRegionObject> master)
{
    if (!m_mutingEnabled || !master || !m_regionFactory)
        return;
    // The number of muting regions so far is the id of the new one, which fits its master as long
    // as both kinds are added in pairs.
    const int index = updateRegionCount(RegionType::MutingRegion);
    RegionObject *made = m_regionFactory->createRegion(index, RegionType::MutingRegion);
    if (!made)
        return;
    QSharedPointer<AbstractRegionObject> created(made);
    made->setMasterRegion(master);
    prepareNewRegion(made);
    // The ranges come from the master rather than from the first region, so the pair agrees even
    // when the protection regions differ.
    made->setMaxRange(master->maxRange());
    made->setMinRange(master->minRange());
    insertRegion(m_protectionCount + index, created);
    resetUndoHistory();
    updateRegionCount(RegionType::MutingRegion);
}

void AreaObject::removeRegion(int position)
{
    if (position < 0 || position >= size())
        return;
    // The shared pointer keeps the region alive until the end of the method, after the list has
    // let go of it.
    const QSharedPointer<AbstractRegionObject> taken = takeAt(position);
    const auto kind = taken->zoneType();
    const int remaining = regionCount(kind);
    if (remaining > 0) {
        const int first = firstIndexOfType(kind);
        // The regions behind the gap move down by one. With ids 0, 1, 2 and position 1 taken, two
        // remain and the loop runs for id 2, which becomes 1. Going upwards keeps each lookup
        // unambiguous, because the lower id is already free.
        for (int id = position - first + 1; id <= remaining; ++id) {
            if (RegionObject *next = regionObject(kind, id)) {
                next->setId(next->id() - 1);
                next->setZoneLabel(kind);
            }
        }
    }
    taken->reset();
    leaveRegion(taken);
    bool followerRemoved = false;
    if (m_mutingEnabled && kind == RegionType::ProtectionRegion) {
        // Protection regions stand first in the list, so the position taken is also the id of the
        // region and of its muting region.
        if (RegionObject *follower = regionObject(RegionType::MutingRegion, position)) {
            // The follower lets go of its master first, so it no longer holds on to the region
            // being removed.
            follower->setMasterRegion(QSharedPointer<AbstractRegionObject>());
            removeRegion(RegionType::MutingRegion, position);
            followerRemoved = true;
        }
    }
    if (kind == RegionType::MutingRegion)
        resetUndoHistory();
    // Inside a batch nothing else has changed the regions since they were
    // counted, unless the follower went through the text.
    if (updateCount() > 0 && !followerRemoved)
        storeRegionCount(kind, remaining);
    else
        updateRegionCount(kind);
    beginUpdate();
    endUpdate();
}

void AreaObject::removeRegion(RegionType::RegionTypeEnum kind, int id)
{
    removeCountedRegion(kind, id, regionCount(kind));
}

int AreaObject::removeCountedRegion(RegionType::RegionTypeEnum kind, int id, int count)
{
    // An unchanged count tells the caller that nothing was removed.
    if (count <= 0 || id < 0 || id >= count)
        return count;
    const int position = firstIndexOfType(kind) + id;
    // A region of the kind taken inside a batch leaves its kind's count
    // stored exactly: no need to count again.
    const bool storesCount = updateCount() > 0 && countsEnabledRegions(kind) && position < size()
                             && at(position)->zoneType() == kind;
    removeRegion(position);
    const int after = storesCount ? storedRegionCount(kind) : regionCount(kind);
    // The count stays the same when the place worked out held something else than an enabled
    // region of the kind, for instance a disabled one. The region is then sought through the text.
    if (after != count)
        return after;
    removeRegionThroughText(kind, id);
    return regionCount(kind);
}

void AreaObject::removeRegionThroughText(RegionType::RegionTypeEnum kind, int id)
{
    // The text is read back through setContent, which may land here again.
    if (m_removingThroughText)
        return;
    // While this is set, a nested call returns at once and leaves the count as it was, which ends
    // the removal loop in setRegionsCount.
    m_removingThroughText = true;
    const QString typeText = QStringLiteral("Type=%1").arg(kind);
    const QString idText = QStringLiteral("Id=%1").arg(id);
    QString text;
    const QStringList lines = content().split(m_fieldSeparator);
    for (const QString &line : lines) {
        if (!(line.contains(typeText) && line.contains(idText)))
            text += line + m_fieldSeparator;
    }
    setContent(text, QStringList());
    m_removingThroughText = false;
}

int AreaObject::setRegionsCount(RegionType::RegionTypeEnum kind, int count)
{
    // Requests outside the range are pulled in: -2 becomes 0, and anything above MaxRegionsPerKind
    // becomes that limit.
    const int wanted = qBound(0, count, MaxRegionsPerKind);
    int current = regionCount(kind);
    if (current == wanted) {
        // Even with nothing to add or remove, the stored count is brought in line with the list.
        updateRegionCount(kind);
        return current;
    }
    // One batch for the whole change: the area is written out and its undo
    // step taken once, not after every region.
    beginUpdate();
    while (current > wanted) {
        // The last region goes first, so the others keep their ids.
        const int after = removeCountedRegion(kind, current - 1, current);
        // Without this check a region that cannot be removed would keep the loop running for ever.
        if (after == current)
            break;
        current = after;
    }
    while (current < wanted) {
        // Inside the batch each addition counts its own region, so the
        // regions are not counted again for every one added.
        if (!addCountedRegion(kind, countsEnabledRegions(kind) ? current : 0))
            break;
        // The addition has just updated the stored count. One that did not grow, say because the
        // new region is disabled, ends the loop.
        const int after = storedRegionCount(kind);
        if (after <= current)
            break;
        current = after;
    }
    updateRegionCount(kind);
    endUpdate();
    // This is the count reached, which may fall short of the one asked for; setProtectionCount and
    // setWarningCount store it.
    return current;
}

void AreaObject::setRegionCount(int count)
{
    const int wanted = qMax(0, count);
    if (wanted == size())
        return;
    beginUpdate();
    while (size() > wanted)
        leaveRegion(takeLast());
    // Area 0 is filled with reference regions, the areas above it with protection regions.
    const auto kind = m_id > 0 ? RegionType::ProtectionRegion : RegionType::ReferenceRegion;
    while (size() < wanted) {
        const int before = size();
        // The size is checked as well, because a new protection region may be absorbed by a
        // disabled one and leave the list as long as before.
        if (!addRegion(kind) || size() <= before)
            break;
    }
    if (m_regionFactory && !isEmpty())
        m_regionFactory->initRegion(m_id, *this);
    // Regions taken off the end above were not counted out one by one, so all counts are taken
    // again.
    refreshCounts();
    endUpdate();
}

void AreaObject::setProtectionCount(int count)
{
    if (count != m_protectionCount)
        m_protectionCount = setRegionsCount(RegionType::ProtectionRegion, count);
}

void AreaObject::setWarningCount(int count)
{
    if (count != m_warningCount)
        m_warningCount = setRegionsCount(RegionType::WarningRegion, count);
}

void AreaObject::paramsChanged()
{
    // An empty batch turns the change of a region or of the area's parameters into areaChanged.
    beginUpdate();
    endUpdate();
}

void AreaObject::onRegionChanged()
{
    beginUpdate();
    endUpdate();
}

void AreaObject::onParametersChanged()
{
    if (isEmpty())
        return;
    const QStringList first = at(0)->parametersContent();
    for (const auto &region : qAsConst(*this)) {
        // All regions take the parameters of the first one. Their signals are blocked so that this
        // does not come back as changes of the area, and the former state is restored afterwards,
        // in case a region was blocked before.
        const bool wasBlocked = region->blockSignals(true);
        if (region->parametersContent() != first)
            region->setParametersContent(first);
        region->blockSignals(wasBlocked);
    }
}

void AreaObject::clear()
{
    beginUpdate();
    m_params->setComment(QString());
    for (const auto &region : qAsConst(*this)) {
        region->setChangeState(true);
        region->reset();
    }
    setRegionsCount(RegionType::WarningRegion, 0);
    // Area 0 keeps its reference regions; any other area ends up with a single protection region.
    if (m_id > 0)
        setRegionsCount(RegionType::ProtectionRegion, 1);
    if (m_params->scanSkipCount() != 0) {
        m_params->setScanSkipCount(0);
        updateRegionParamsModel(m_regionParametersModel);
    }
    endUpdate();
}

// --- text form -------------------------------------------------------------

QString AreaObject::content() const
{
    QString text;
    // Every item ends with the separator, the last one too; setContent skips the empty part this
    // leaves.
    const auto item = [this, &text](const char *key, const QString &value) {
        text += QLatin1String(key);
        text += QLatin1Char('=');
        text += value;
        text += m_paramSeparator;
    };
    const auto flag = [](bool on) {
        return on ? QStringLiteral("1") : QStringLiteral("0");
    };
    // The order matters, as setContent applies the items as they come: the muting flag, steps and
    // ranges stand before the counts, so regions added for those counts already take them on. The
    // area number is written but not read back.
    item("Area", QString::number(m_id));
    item("Type", QString::number(m_areaType));
    item("Enabled", flag(m_enabled));
    item("Comment", comment());
    item("ScanSkipCount", QString::number(scanSkipCount()));
    item("Muting", flag(m_mutingEnabled));
    item("TotalSteps", generalNumber(m_totalSteps));
    item("StepsCount", generalNumber(m_stepsCount));
    item("StepsFactor", QString::number(m_stepsFactor));
    item("MinRange", generalNumber(m_minRange));
    item("MaxRange", generalNumber(m_maxRange));
    // Counted from the list rather than taken from the stored fields, so the text is right even in
    // the middle of a change.
    item("ProtectionCount", QString::number(regionCount(RegionType::ProtectionRegion)));
    item("WarningCount", QString::number(regionCount(RegionType::WarningRegion)));
    text += m_fieldSeparator;
    // The region texts are most of the text and written in place. Regions
    // of one area have texts of much the same length: after the first one,
    // room for the others at once.
    for (int i = 0; i < size(); ++i) {
        if (i > 0)
            text += m_fieldSeparator;
        const int before = text.size();
        at(i)->appendContent(&text);
        if (i == 0) {
            // With four regions and 200 characters for the first one and a separator, room is made
            // for 3 * 200 + 100 = 700 more; the half is a reserve for longer texts.
            const int each = text.size() - before + m_fieldSeparator.size();
            text.reserve(text.size() + (size() - 1) * each + each / 2);
        }
    }
    return text;
}

void AreaObject::setContent(QString content)
{
    setContent(content, QStringList());
}

void AreaObject::applyHeaderItem(const QString &key, const QString &value)
{
    bool ok = false;
    int number = value.toInt(&ok);
    // Text that is no whole number counts as 0. The step values turn that down through their
    // limits and keep what they had, while the ranges and counts take it.
    if (!ok)
        number = 0;
    const bool insideSteps = number >= 1 && number <= MaxTotalSteps;
    // Keys without a branch here are passed over, among them the area number, so loading a text
    // into another area does not renumber it.
    if (key == QLatin1String("Type")) {
        setAreaType(AreaType(number));
    } else if (key == QLatin1String("Comment")) {
        setComment(value);
    } else if (key == QLatin1String("ScanSkipCount")) {
        setScanSkipCount(number);
    } else if (key == QLatin1String("Enabled")) {
        setEnabled(number == 1);
    } else if (key == QLatin1String("Muting")) {
        setMutingEnabled(number == 1);
    } else if (key == QLatin1String("TotalSteps")) {
        if (insideSteps)
            setTotalSteps(number);
    } else if (key == QLatin1String("StepsCount")) {
        if (insideSteps)
            setStepsCount(number);
    } else if (key == QLatin1String("StepsFactor")) {
        if (number >= 1 && number <= MaxStepsFactor)
            setStepsFactor(number);
    } else if (key == QLatin1String("MaxRange")) {
        setMaxRange(number);
    } else if (key == QLatin1String("MinRange")) {
        setMinRange(number);
    } else if (key == QLatin1String("ProtectionCount")) {
        setProtectionCount(number);
    } else if (key == QLatin1String("WarningCount")) {
        setWarningCount(number);
    }
}

void AreaObject::setContent(QString content, QStringList exceptions)
{
    Q_UNUSED(exceptions)
    updateRegionParamsModel(m_regionParametersModel);
    beginUpdate();
    // The pieces refer into content instead of copying it, so the string must stay unchanged until
    // the last region line is used.
    TextPieces lines(QStringRef(&content), m_fieldSeparator);
    QStringRef line;
    if (lines.next(&line)) {
        const QVector<QStringRef> items = line.split(m_paramSeparator, Qt::SkipEmptyParts);
        for (const QStringRef &item : items) {
            const QVector<QStringRef> parts = item.split(m_keyValueSeparator, Qt::SkipEmptyParts);
            if (parts.size() >= 2) {
                applyHeaderItem(parts.at(0).toString(), parts.at(1).toString());
            } else if (parts.size() == 1 && parts.at(0) == QLatin1String("Comment")) {
                // An empty comment leaves only its key after the split and has to be cleared here.
                // For the other keys an empty value is ignored.
                m_params->setComment(QString());
                setChangeState(true);
            }
        }
    }
    // The links are made before the region lines are read, so each muting region already has its
    // protection region when its own line arrives.
    relinkMutingRegions();
    // The lines are gathered first because the offset below depends on how many there are.
    QVector<QStringRef> regionLines;
    while (lines.next(&line))
        regionLines.append(line);
    // The reference area's regions are all reference regions and the one in
    // use is the last: a text laid out for another number of region slots
    // keeps that one in the last slot.
    const int offset = m_id == 0 ? size() - regionLines.size() : 0;
    // In area 0 with two slots and one line the offset is 1, and the line goes to index 1. With
    // one slot and two lines it is -1, and index 0 takes the second line. In other areas surplus
    // lines are ignored, and regions without a line keep their values.
    for (int index = qMax(0, offset); index < size() && index - offset < regionLines.size();
         ++index)
        at(index)->setContent(regionLines.at(index - offset).toString(), QStringList());
    // A region line may change its region's kind.
    dropStrayMasters();
    refreshCounts();
    endUpdate();
}

// --- preview picture -------------------------------------------------------

void AreaObject::paintScaleLabels(QPainter &painter, int side, int metres) const
{
    QFont font = painter.font();
    font.setPointSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const double d = metres;
    // The label of the full range plus a margin sets the width; labels right of it are drawn that
    // far left of their grid line or edge, so they end before it.
    const int labelWidth = metrics.horizontalAdvance(metresText(d)) + 14;
    const int labelHeight = metrics.height() + 5;
    const int quarter = side / 4;
    const int half = side / 2;
    // drawText takes the baseline, so these labels stand on the bottom edge, running for 5 metres
    // from -5m over -2.5m, 0m and 2.5m to 5m.
    painter.drawText(QPointF(0, side), metresText(-d));
    painter.drawText(QPointF(quarter - labelWidth, side), metresText(-d / 2));
    painter.drawText(QPointF(half, side), metresText(0));
    painter.drawText(QPointF(3 * quarter - labelWidth, side), metresText(d / 2));
    painter.drawText(QPointF(side - labelWidth, side), metresText(d));
    // The vertical labels run from the full range at the top downwards, set a label height below
    // their line except at the centre. The lowest is omitted, as the corner already has its label
    // from the row above.
    painter.drawText(QPointF(0, labelHeight), metresText(d));
    painter.drawText(QPointF(0, quarter + labelHeight), metresText(d / 2));
    painter.drawText(QPointF(0, half), metresText(0));
    painter.drawText(QPointF(0, 3 * quarter + labelHeight), metresText(-d / 2));
}

QPixmap AreaObject::pixmap()
{
    const int side = 500;
    const int penWidth = qMax(1, QPen().width());
    // A frame of 500 with a pen 1 wide needs 501 pixels each way, or its right and bottom lines
    // would be cut off.
    QPixmap picture(side + penWidth, side + penWidth);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, side, side);

    int extent = 0;
    for (const int kind :
         {RegionType::ProtectionRegion, RegionType::WarningRegion, RegionType::ReferenceRegion}) {
        const int count = regionCount(kind);
        for (int id = 0; id < count; ++id) {
            // Only protection, warning and reference regions decide the scale; muting regions are
            // drawn at it without adding to it.
            if (const RegionObject *object = regionObject(kind, id))
                extent = qMax(extent, object->maxDistance());
        }
    }
    // Distances count 1000 to the metre and the scale is rounded up to whole metres: 3200 gives 4.
    const int metres = int(std::ceil(extent / 1000.0));

    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, side, side);
    painter.setBrush(QColor(240, 240, 240));
    const QPointF centre(side / 2.0, side / 2.0);
    painter.drawPolygon(QPolygonF(QVector<QPointF>{centre, QPointF(0, side), QPointF(side, side)}));

    const bool noLaser = isNoLaserArea();
    if (!noLaser) {
        QPen cross(Qt::black);
        cross.setCosmetic(true);
        painter.setPen(cross);
        painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), side));
        painter.drawLine(QPointF(0, centre.y()), QPointF(side, centre.y()));
    }
    QPen grid(Qt::gray);
    grid.setWidthF(0.5);
    grid.setCosmetic(true);
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    for (const double at : {side / 4.0, 3 * side / 4.0}) {
        painter.drawLine(QPointF(at, 0), QPointF(at, side));
        painter.drawLine(QPointF(0, at), QPointF(side, at));
    }
    painter.drawEllipse(centre, side / 4.0, side / 4.0);
    painter.drawEllipse(centre, side / 2.0, side / 2.0);

    if (!noLaser)
        paintScaleLabels(painter, side, metres);

    // Without any region point there is no scale to draw the regions at.
    if (metres > 0) {
        // Read from the last call back: a region point is scaled and mirrored, then turned, then
        // moved to the centre, so x points up in the picture and y to the left. For 4 metres the
        // scale is 250 / 4000 = 0.0625, which puts the point (3200, 0) 200 pixels above the
        // centre.
        painter.translate(centre);
        painter.rotate(90);
        const double scale = (side / 2.0) / (metres * 1000.0);
        painter.scale(-scale, scale);
        painter.setPen(Qt::NoPen);
        // The full transform has to be set by now, since its inverse is what frees the highlight
        // pattern from it.
        const QTransform toDevice = painter.worldTransform().inverted();
        QVector<AbstractRegionObject *> mutings;
        for (const auto &region : qAsConst(*this)) {
            if (!region->isEnabled())
                continue;
            // Muting regions go over the regions they mute.
            if (region->zoneType() == RegionType::MutingRegion) {
                mutings.append(region.data());
                continue;
            }
            const QPainterPath outline = region->path();
            painter.fillPath(outline, region->brush());
            QBrush highlight = region->highlightBrush();
            // A brush is transformed along with the painter. The inverse cancels the scale, turn
            // and mirroring meant for the regions, so the number stays upright and legible at
            // three times its bitmap size.
            highlight.setTransform(QTransform::fromScale(3, 3) * toDevice);
            painter.fillPath(outline, highlight);
        }
        for (AbstractRegionObject *muting : qAsConst(mutings))
            MutingLook::paint(&painter, muting->zonePath(), muting->color(), ReportShrink);
    }
    return picture;
}
