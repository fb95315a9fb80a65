/*
 * Manages the two copies of one area and their previews as a unit. A setter passes a small change
 * function and a mask to forAreas or forPreviews, which run it on the selected copies; in the
 * other direction, signals of the copies are relayed with a tag that names the copy. The row also
 * carries an error flag, which a local change clears, and a force-valid flag. Copying from one
 * side to the other goes through copyKeepingEnabled, inside one update batch of the target.
 */
#include "areatableitem.h"

#include <QMetaType>

namespace {

// The initializer of the static runs once per process, however many rows are created. Qt looks up
// the argument types of queued connections by name, so the qualified and the short spelling each
// need an entry.
void registerAreaTypeOnce()
{
    static const bool registered = [] {
        qRegisterMetaType<AreaTableItem::AreaType>("AreaTableItem::AreaType");
        qRegisterMetaType<AreaTableItem::AreaType>("AreaType");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

// Members are initialised in the order in which the class declares them, so the two areas must
// stay declared before the previews built from them.
AreaTableItem::AreaTableItem(QObject *parent, AbstractRegionFactory *factory, int maxUndoSize)
    : AbstractAreaTableItem(parent), m_localArea(new AreaObject(nullptr, factory)),
      m_remoteArea(new AreaObject(nullptr, factory)), m_localPreview(new AreaPreview(m_localArea)),
      m_remotePreview(new AreaPreview(m_remoteArea))
{
    registerAreaTypeOnce();
    // Undo depth and enabled flag are set before the connections are made, so none of this set-up
    // is relayed as a change of the row.
    m_localArea->setMaxUndoSize(maxUndoSize);
    m_remoteArea->setMaxUndoSize(maxUndoSize);
    m_localArea->setEnabled(true);
    m_remoteArea->setEnabled(true);
    connect(m_localArea.data(), &AreaObject::areaChanged, this, &AreaTableItem::onLocalAreaChanged);
    connect(m_remoteArea.data(), &AreaObject::areaChanged, this,
            [this] { emit areaChanged(RemoteAreaType); });
    // Only the local undo stack is relayed; listeners of the row hear nothing when the remote
    // history changes.
    connect(m_localArea.data(), &AreaObject::undoStackChanged, this,
            [this] { emit undoStackChanged(LocalAreaType); });
    connect(m_localPreview.data(), &AreaPreview::previewChanged, this,
            [this] { emit previewChanged(LocalAreaType); });
    connect(m_remotePreview.data(), &AreaPreview::previewChanged, this,
            [this] { emit previewChanged(RemoteAreaType); });
}

AreaTableItem::~AreaTableItem() = default;

// Runs change at most once per selected copy. The mask is tested by bit: 1 reaches the local area,
// 2 the remote one and 255 both, the remote one second unless RemoteFirst is given. All calls are
// over when this returns, so callers may capture their arguments by reference.
template<typename Change>
void AreaTableItem::forAreas(AreaTypes types, Change change, Order order)
{
    const bool local = types.testFlag(LocalAreaType);
    const bool remote = types.testFlag(RemoteAreaType);
    if (order == Order::RemoteFirst && remote)
        change(m_remoteArea.data());
    if (local)
        change(m_localArea.data());
    if (order == Order::LocalFirst && remote)
        change(m_remoteArea.data());
}

template<typename Change>
void AreaTableItem::forPreviews(AreaTypes types, Change change, Order order)
{
    const bool local = types.testFlag(LocalAreaType);
    const bool remote = types.testFlag(RemoteAreaType);
    if (order == Order::RemoteFirst && remote)
        change(m_remotePreview.data());
    if (local)
        change(m_localPreview.data());
    if (order == Order::LocalFirst && remote)
        change(m_remotePreview.data());
}

// The flag is cleared first, so whoever handles areaChanged already finds error() false.
// errorChanged goes out only if an error was set.
void AreaTableItem::onLocalAreaChanged()
{
    setError(false);
    emit areaChanged(LocalAreaType);
}

// --- queries ---------------------------------------------------------------

QSharedPointer<AreaObject> AreaTableItem::area(AreaTableItem::AreaType type) const
{
    // The returned pointer shares ownership, so an area that a caller still holds outlives the
    // row.
    return type == RemoteAreaType ? m_remoteArea : m_localArea;
}

QSharedPointer<AreaPreview> AreaTableItem::preview(AreaTableItem::AreaType type) const
{
    return type == RemoteAreaType ? m_remotePreview : m_localPreview;
}

QString AreaTableItem::content(AreaTableItem::AreaType type) const
{
    return area(type)->content();
}

QString AreaTableItem::label(AreaTableItem::AreaType type) const
{
    return area(type)->label();
}

// History alone is not enough: a disabled copy answers false even when it has earlier states.
// canRedo follows the same rule for later ones.
bool AreaTableItem::canUndo(AreaTableItem::AreaType type) const
{
    const auto copy = area(type);
    return copy->hasPreviousItem() && copy->isEnabled();
}

bool AreaTableItem::canRedo(AreaTableItem::AreaType type) const
{
    const auto copy = area(type);
    return copy->hasNextItem() && copy->isEnabled();
}

bool AreaTableItem::isNoLaserArea(AreaTableItem::AreaType type) const
{
    return area(type)->isNoLaserArea();
}

bool AreaTableItem::isDefault(AreaTableItem::AreaType type) const
{
    return area(type)->isDefault();
}

bool AreaTableItem::hasChangedRegion(AreaTableItem::AreaType type) const
{
    return area(type)->hasChangedRegion();
}

bool AreaTableItem::isEnabled(AreaTableItem::AreaType type) const
{
    return area(type)->isEnabled();
}

int AreaTableItem::areaNumber(AreaTableItem::AreaType type) const
{
    return area(type)->id();
}

// Compares the text forms, so a difference that the text does not hold goes unnoticed. Both
// copying directions below use the same comparison to decide whether there is anything to copy.
bool AreaTableItem::isChanged() const
{
    return m_localArea->content() != m_remoteArea->content();
}

bool AreaTableItem::isValid() const
{
    return m_localArea->isValid();
}

// --- setters ---------------------------------------------------------------

void AreaTableItem::setMaxUndoSize(int value, AreaTableItem::AreaTypes types)
{
    forAreas(types, [value](AreaObject *area) { area->setMaxUndoSize(value); });
}

void AreaTableItem::setFieldOfView(QPainterPath field, AreaTableItem::AreaTypes types)
{
    forAreas(types, [&field](AreaObject *area) { area->setFieldOfView(field); });
}

void AreaTableItem::setWarningRange(double range, AreaTableItem::AreaTypes types)
{
    forAreas(types, [range](AreaObject *area) { area->setWarningRange(range); });
}

void AreaTableItem::setProtectionRange(double range, AreaTableItem::AreaTypes types)
{
    forAreas(types, [range](AreaObject *area) { area->setProtectionRange(range); });
}

void AreaTableItem::setMaxRange(double range, AreaTableItem::AreaTypes types)
{
    forAreas(types, [range](AreaObject *area) { area->setMaxRange(range); });
}

void AreaTableItem::setMinRange(double range, AreaTableItem::AreaTypes types)
{
    forAreas(types, [range](AreaObject *area) { area->setMinRange(range); });
}

void AreaTableItem::setTolerance(int tolerance, AreaTableItem::AreaTypes types)
{
    forAreas(types, [tolerance](AreaObject *area) { area->setTolerance(tolerance); });
}

void AreaTableItem::setMutingEnabled(bool enabled, AreaTableItem::AreaTypes types)
{
    forAreas(types, [enabled](AreaObject *area) { area->setMutingEnabled(enabled); });
}

void AreaTableItem::setMutingItemEnabled(int index, bool enabled, AreaTableItem::AreaTypes types)
{
    forAreas(types,
             [index, enabled](AreaObject *area) { area->setMutingItemEnabled(index, enabled); });
}

void AreaTableItem::setMasterSlaveEnabled(bool enabled, AreaTableItem::AreaTypes types)
{
    forAreas(types, [enabled](AreaObject *area) { area->setMasterSlaveEnabled(enabled); });
}

void AreaTableItem::setVer24XCondition(bool condition, AreaTableItem::AreaTypes types)
{
    forAreas(types, [condition](AreaObject *area) { area->setVer24XCondition(condition); });
}

// The parameter is a bool in spite of its name: true becomes device index 1 in the area and false
// becomes 0.
void AreaTableItem::setCurrentDevice(bool index, AreaTableItem::AreaTypes types)
{
    forAreas(types, [index](AreaObject *area) { area->setCurrentDevice(index ? 1 : 0); });
}

void AreaTableItem::setSlaveOutputsUsed(bool enabled, AreaTableItem::AreaTypes types)
{
    forAreas(types, [enabled](AreaObject *area) { area->setSlaveOutputsUsed(enabled); });
}

void AreaTableItem::setScanSkipCountVisible(bool visible, AreaTableItem::AreaTypes types)
{
    forAreas(types, [visible](AreaObject *area) { area->setScanSkipCountVisible(visible); });
}

void AreaTableItem::setScanSkipCount(int count, AreaTableItem::AreaTypes types)
{
    forAreas(types, [count](AreaObject *area) { area->setScanSkipCount(count); });
}

void AreaTableItem::setAreaType(AreaObject::AreaType areaType, AreaTableItem::AreaTypes types)
{
    forAreas(types, [areaType](AreaObject *area) { area->setAreaType(areaType); });
}

void AreaTableItem::setLabel(QString label, AreaTableItem::AreaTypes types)
{
    forAreas(types, [&label](AreaObject *area) { area->setLabel(label); });
}

void AreaTableItem::setEnabled(bool enabled, AreaTableItem::AreaTypes types)
{
    forAreas(types, [enabled](AreaObject *area) { area->setEnabled(enabled); });
}

void AreaTableItem::setOnDelay(int delay, AreaTableItem::AreaTypes types)
{
    forAreas(types, [delay](AreaObject *area) { area->setOnDelay(delay); });
}

void AreaTableItem::setOffDelay(int delay, AreaTableItem::AreaTypes types)
{
    forAreas(types, [delay](AreaObject *area) { area->setOffDelay(delay); });
}

void AreaTableItem::setNoLaserAreaNumber(int id, AreaTableItem::AreaTypes types)
{
    forAreas(types, [id](AreaObject *area) { area->setNoLaserAreaNumber(id); });
}

void AreaTableItem::setChangeState(bool state, AreaTableItem::AreaTypes types)
{
    forAreas(types, [state](AreaObject *area) { area->setChangeState(state); });
}

void AreaTableItem::setSupportsDetached(bool state, AreaTableItem::AreaTypes types)
{
    forAreas(types, [state](AreaObject *area) { area->setSupportsDetached(state); });
}

void AreaTableItem::setRegionCount(int count, AreaTableItem::AreaTypes types)
{
    forAreas(types, [count](AreaObject *area) { area->setRegionCount(count); });
}

void AreaTableItem::setRegionParametersModel(QJsonObject model, AreaTableItem::AreaTypes types)
{
    forAreas(types, [&model](AreaObject *area) { area->setRegionParametersModel(model); });
}

// With the remote copy served first, a listener that compares the two sides on a local change
// already finds the remote one updated.
void AreaTableItem::setRegionFactory(AbstractRegionFactory *factory, AreaTableItem::AreaTypes types)
{
    forAreas(
        types, [factory](AreaObject *area) { area->setRegionFactory(factory); },
        Order::RemoteFirst);
}

void AreaTableItem::undo(AreaTableItem::AreaTypes types)
{
    forAreas(types, [](AreaObject *area) { area->undo(); });
}

void AreaTableItem::redo(AreaTableItem::AreaTypes types)
{
    forAreas(types, [](AreaObject *area) { area->redo(); });
}

void AreaTableItem::resetUndoOperation(AreaTableItem::AreaTypes types)
{
    forAreas(types, [](AreaObject *area) { area->resetHistory(); });
}

// Needs an endUpdate with the same mask; with another mask, a copy would get a begin without its
// end, or the reverse.
void AreaTableItem::beginUpdate(AreaTableItem::AreaTypes types)
{
    forAreas(types, [](AreaObject *area) { area->beginUpdate(); });
}

void AreaTableItem::endUpdate(AreaTableItem::AreaTypes types)
{
    forAreas(types, [](AreaObject *area) { area->endUpdate(); });
}

void AreaTableItem::setContent(QString text, AreaTableItem::AreaTypes types)
{
    const QStringList exceptions{QStringLiteral("Area")};
    forAreas(
        types, [&text, &exceptions](AreaObject *area) { area->setContent(text, exceptions); },
        Order::RemoteFirst);
}

void AreaTableItem::loadContent(const QString &text, AreaTableItem::AreaTypes types)
{
    forAreas(
        types, [&text](AreaObject *area) { area->loadContent(text); }, Order::RemoteFirst);
}

void AreaTableItem::reset(AreaTableItem::AreaTypes types)
{
    forAreas(
        types, [](AreaObject *area) { area->clear(); }, Order::RemoteFirst);
}

void AreaTableItem::setId(int index, AreaTableItem::AreaTypes types)
{
    forAreas(types, [index](AreaObject *area) {
        area->setId(index);
        // Numbering an ordinary area also enables it, even if the number stays the same: setId(3)
        // on a disabled ordinary area leaves it enabled. For other area types this step leaves the
        // flag alone.
        if (area->areaType() == AreaObject::OrdinaryAreaType)
            area->setEnabled(true);
    });
}

void AreaTableItem::setRotationOffset(double offset, AreaTableItem::AreaTypes types)
{
    forPreviews(types, [offset](AreaPreview *preview) { preview->setRotationOffset(offset); });
}

void AreaTableItem::setMirrored(bool state, AreaTableItem::AreaTypes types)
{
    forPreviews(types, [state](AreaPreview *preview) { preview->setMirrored(state); });
}

void AreaTableItem::setPreviewDisabledCondition(AreaPreview::DisabledCondition func,
                                                AreaTableItem::AreaTypes types)
{
    forPreviews(
        types, [&func](AreaPreview *preview) { preview->setDisabledCondition(func); },
        Order::RemoteFirst);
}

void AreaTableItem::setResolution(AreaTableItem::AreaResolutionType resolution,
                                  AreaTableItem::AreaTypes types)
{
    // The remote id decides for both copies, whatever the mask selects. The row must therefore
    // have a number above 0 before its resolution can be set.
    if (m_remoteArea->id() <= 0)
        return;
    // The numbers follow from the step angle. At 0.25° a full turn has 360 * 4 = 1440 steps, and
    // 270° has 270 * 4 + 1 = 1081 with both end steps counted. The factor is the step size in
    // quarter degrees, so 0.5° gives 720, 541 and 2. A value outside the enum keeps the
    // quarter-degree set.
    double totalSteps = 1440.0;
    double stepsCount = 1081.0;
    int stepsFactor = 1;
    if (resolution == HalfDegreeResolution) {
        totalSteps = 720.0;
        stepsCount = 541.0;
        stepsFactor = 2;
    } else if (resolution == OneDegreeResolution) {
        totalSteps = 360.0;
        stepsCount = 271.0;
        stepsFactor = 4;
    }
    forAreas(
        types,
        [=](AreaObject *area) {
            area->setTotalSteps(totalSteps);
            area->setStepsCount(stepsCount);
            area->setStepsFactor(stepsFactor);
        },
        Order::RemoteFirst);
}

// Emits nothing, so a view that depends on the flag has to be told separately, as
// AreaTableModel::setForceValid does.
void AreaTableItem::setForceValid(bool enabled)
{
    m_forceValid = enabled;
}

// The early return limits errorChanged to real changes, so clearing the flag on a row without an
// error causes no repaint.
void AreaTableItem::setError(bool error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged(error);
}

void AreaTableItem::copyKeepingEnabled(AreaObject *source, AreaObject *target)
{
    target->beginUpdate();
    // Read before the copy, because copying the area or its text may overwrite the flag that has
    // to survive.
    const bool enabled = target->isEnabled();
    target->copy(source);
    // An area copy leaves the muting flag, the steps and the regions' own
    // tolerance and response time alone; the two copies of a row must end
    // equal in all the text holds, so the text completes the copy.
    const QString text = source->content();
    if (target->content() != text)
        target->setContent(text, QStringList());
    // Put back before endUpdate, so the batch closes with the target in its final state.
    target->setEnabled(enabled);
    target->endUpdate();
}

void AreaTableItem::localToRemoteArea()
{
    // Equal texts end the call without opening a batch on the remote copy. Unlike
    // remoteToLocalArea, this direction does not reset the histories.
    if (m_localArea->content() == m_remoteArea->content())
        return;
    copyKeepingEnabled(m_localArea.data(), m_remoteArea.data());
}

void AreaTableItem::remoteToLocalArea()
{
    if (m_localArea->content() != m_remoteArea->content())
        copyKeepingEnabled(m_remoteArea.data(), m_localArea.data());
    // The histories are reset after the copy, so a step recorded while copying cannot lead back to
    // the discarded edits.
    m_localArea->resetHistory();
    m_remoteArea->resetHistory();
}
