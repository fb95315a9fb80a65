/*
 * Spreads a safety sensor configuration over the editor's pages and gathers the pages back into a
 * set. Spreading goes from apply through the general, function, protection and area steps, then
 * compares the page's switches with the set, because the page may have refused some. Collecting
 * runs the other way: the own set is reset, the kept values are put back, and the page values are
 * written over them. Both directions share m_unedited, which apply fills and the collecting
 * methods read, so a set should be spread before the pages are collected. Profile descriptors take
 * a separate, table-driven path to the Function page.
 */
#include "settingsexchange.h"

#include "applicationversion.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "confirmwidget.h"
#include "functionselector.h"
#include "generalsettingwidget.h"
#include "mappedlistvalues.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetycommandgenerator_t05.h"
#include "settingalterations.h"

#include <QJsonObject>

#include <algorithm>

using SafetyData::SafetySensorSettings;

namespace {

using ProtectionType = SafetySensorSettings::ProtectionType;

// Bound of the loops that talk to the Function page. Records from this index up have no editor;
// copyComparedValues still covers them by running to the set's ProtectionCount.
constexpr int EditedChannels = UneditedRecords::EditedChannels;

// Normalizes a descriptor's name for comparison with the slot tables: " Encoder_Input " becomes
// "encoder_input". A missing or non-string name becomes an empty string, which matches no slot.
QString descriptorName(const QJsonObject &object)
{
    return object.value(QStringLiteral("name")).toString().trimmed().toLower();
}

// Calls visit(name, object) for every object of the array.
template<typename Visit>
void forEachDescriptor(const QJsonArray &array, Visit visit)
{
    // Entries that are not objects are skipped, so a malformed array element does not stop the
    // ones after it.
    for (const QJsonValue &value : array) {
        if (value.isObject())
            visit(descriptorName(value.toObject()), value.toObject());
    }
}

// A missing "items" key, or one that is not an array, gives an empty array; a whole-block slot is
// then still called, with nothing in it.
QJsonArray itemsOf(const QJsonObject &object)
{
    return object.value(QStringLiteral("items")).toArray();
}

// Where the profile's descriptor blocks go on the Function page: a whole
// block's "items" array, or single entries of it, each to its slot for the
// first delivery and for an update (none where the stage takes nothing).
using ItemsSlot = void (FunctionSelector::*)(const QJsonArray &);
using ParamSlot = void (FunctionSelector::*)(const QJsonObject &);

// The block text is compared with a trimmed, lower-case name, so it must be written in lower case
// here or it would not match.
struct BlockSlot
{
    const char *block;
    ItemsSlot first;
    ItemsSlot update;
};

// Like BlockSlot, but picks one named entry out of the block's items; the slot receives that
// entry's object instead of the array. Both names must be lower case.
struct ItemSlot
{
    const char *block;
    const char *item;
    ParamSlot first;
    ParamSlot update;
};

// The interlock block arrives whole at the first delivery, while updates come separately for
// interlock1 and interlock2. A new block needs a row here and no change in deliverDescriptors.
const BlockSlot BlockSlots[] = {
    {"encoder_input", &FunctionSelector::initEncoderInputModel, nullptr},
    {"interlock", &FunctionSelector::initInterlockModel, nullptr},
    {"interlock1", nullptr, &FunctionSelector::updateInterlock1Model},
    {"interlock2", nullptr, &FunctionSelector::updateInterlock2Model},
};

// encoder_input stands in both tables: its first delivery goes as a whole block through
// BlockSlots, while an update reaches the page through the two single entries here.
const ItemSlot ItemSlots[] = {
    {"sensing", "minimum_detection_width", &FunctionSelector::initMinDetectWidthModel,
     &FunctionSelector::updateMinDetectWidthModel},
    {"sensing", "auxiliary_output1", &FunctionSelector::initAuxOutput1Model,
     &FunctionSelector::updateAuxOutput1Model},
    {"sensing", "auxiliary_output2", &FunctionSelector::initAuxOutput2Model,
     &FunctionSelector::updateAuxOutput2Model},
    {"encoder_input", "input_e_enable", nullptr, &FunctionSelector::updateInputEModel},
    {"encoder_input", "independent_check", nullptr, &FunctionSelector::updateIndependentCheckModel},
};

// Position of the first enabled record; the number of records when none is.
template<typename Record>
int firstEnabled(const QList<Record *> &records)
{
    // Null records are passed over but still count as positions, so the result stays a valid
    // channel index.
    const auto found = std::find_if(records.cbegin(), records.cend(), [](const Record *record) {
        return record && record->enabled();
    });
    // For the flags off, off, on this gives 2; for three records that are all off it gives 3, and
    // for an empty list 0.
    return int(found - records.cbegin());
}

template<typename Record>
bool anyEnabled(const QList<Record *> &records)
{
    // The position equals the size exactly when nothing was found, so an empty list (0 < 0) counts
    // as none enabled.
    return firstEnabled(records) < records.size();
}

// Whether a record of the protections the pages edit is enabled. The
// records beyond them are put back as they came whatever the switches
// show: counting them would turn a switch on that the pages then write
// into records of their own.
template<typename Record>
bool anyEditedEnabled(const QList<Record *> &records)
{
    return anyEnabled(records.mid(0, EditedChannels));
}

// The enabled flags the pages give a protection's records: a record is on
// only while its function's switch is.
bool interlockShown(const FunctionSelector &page, ProtectionType type)
{
    return page.isInterlockChecked() && page.isInterlockEnabled(type);
}

// Counterpart of interlockShown: both the muting switch and the protection's own switch must be
// on. showsSwitchesOf and collectProtections share these helpers, so the alteration check and the
// collected flags cannot disagree.
bool mutingShown(const FunctionSelector &page, ProtectionType type)
{
    return page.isMutingChecked() && page.isMutingEnabled(type);
}

// Delay of one protection region, by its id within the area. A missing area or region yields 0,
// which lets collectAreaParameters fill its lists without gaps.
int regionDelay(const AreaObject *area, int id, bool onDelay)
{
    const RegionObject *region
        = area ? area->regionObject(RegionType::ProtectionRegion, id) : nullptr;
    if (!region)
        return 0;
    return onDelay ? region->onDelay() : region->offDelay();
}

// The rows of the active areas: the sequence page sizes its table by the
// rows it is given, and the Function step sizes it again by the area count,
// which would drop every destination when the two differed.
QVector<AreaSequenceDestination> activeDestinations(const AreaSequenceSetting &sequence,
                                                    int activeAreas)
{
    // With 4 active areas the rows for area ids 0 to 3 are kept in their order, while rows with id
    // 4 or -1 are dropped.
    QVector<AreaSequenceDestination> rows;
    for (const AreaSequenceDestination &row : sequence.destination()) {
        if (row.areaId() >= 0 && row.areaId() < activeAreas)
            rows.append(row);
    }
    return rows;
}

// The row a write carries for a value of a list the scanner knows by codes:
// the value itself, or for a value without a code the first row's.
int written(SafetyCommandGenerator_t05::MappedList list, int value)
{
    return SafetyCommandGenerator_t05::writtenValue(list, value);
}

} // namespace

// The own set is held through a QPointer, which becomes null when the set is destroyed; that is
// why initialize and collect test it first.
SettingsExchange::SettingsExchange(const Pages &pages, SafetySensorSettings *own)
    : m_pages(pages), m_own(own)
{}

QString SettingsExchange::applicationVersionText()
{
    return ApplicationVersion::stamp();
}

// Looks the range up by index. The values do not rise with the index: 0 and below give 2100, 1
// gives 3300, 2 and 3 give 5300, and 4 gives 2800.
double SettingsExchange::protectionRange(int minDetectWidthIndex)
{
    if (minDetectWidthIndex <= 0)
        return 2100.0;
    switch (minDetectWidthIndex) {
    case 1:
        return 3300.0;
    case 4:
        return 2800.0;
    // Takes indexes 2, 3 and whatever lies above 4, so an index added later gets the largest range
    // unless it has its own case.
    default:
        return 5300.0;
    }
}

// --- spreading a set over the pages -----------------------------------------

void SettingsExchange::apply(SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // A value without a code is shown, kept and written as the row written
    // in its place; the set handed stays as it came, for the warning.
    m_unedited.keep(settings);
    // Must follow keep, so that the fallbacks read from m_unedited already belong to this set and
    // not to the one spread before.
    applyGeneral(*settings);
    applyFunction(*settings);
    // Evaluated after applyFunction, once the page's rules have settled the switches. The page
    // test comes first because showsSwitchesOf dereferences the page; without a Function page
    // nothing counts as altered.
    m_altered = m_pages.function
                && (MappedListValues::anyWithoutCode(*settings) || !showsSwitchesOf(*settings));
    if (m_pages.confirm)
        m_pages.confirm->setSensorSettings(settings);
    // Comes last, so that highlights raised while the values were being set do not stay on the
    // page.
    if (m_pages.function)
        m_pages.function->clearHighlights();
}

void SettingsExchange::initialize()
{
    if (!m_own)
        return;
    // Resetting first and then applying the own set makes apply keep the defaults, which replaces
    // the values kept from an earlier set.
    m_own->init();
    apply(m_own);
}

void SettingsExchange::applyGeneral(const SafetySensorSettings &settings)
{
    // A missing page or record leaves the General page as it is. The four values below are the
    // ones it shows; the version stamp and configuration ids are filled in by collectGeneral.
    const GeneralSetting *general = settings.generalSetting();
    if (!m_pages.general || !general)
        return;
    m_pages.general->setDate(general->date());
    m_pages.general->setProductId(general->productID());
    m_pages.general->setUserName(general->userName());
    m_pages.general->setSlaveAddress(general->slaveAddress());
}

int SettingsExchange::protectionCountFor(const SafetySensorSettings &settings,
                                         int areaProtectionCount)
{
    // Taking the maximum means a set without enabled interlocks asks for as many protections as it
    // has interlock records. With channel 0 enabled in both lists, both positions are 0 and the
    // Area page's count decides: for a count of 2 the result is 2.
    return std::max({areaProtectionCount, firstEnabled(settings.interlockSettings()),
                     firstEnabled(settings.mutingSettings())});
}

// Sets the counts first and the values afterwards, since the page's tables and groups depend on
// how many areas and protections it shows. Both the page and the sensing record are needed;
// without either, only the Area page is filled.
void SettingsExchange::applyFunction(SafetySensorSettings &settings)
{
    FunctionSelector *page = m_pages.function;
    const SensingSetting *sensing = settings.sensingSetting();
    if (page && sensing) {
        // The same count later filters the sequence rows, so the table and its rows agree in size.
        page->setAreaCount(sensing->activeAreas());
        page->setProtectionCount(
            protectionCountFor(settings, m_pages.area ? m_pages.area->maxProtectionCount() : 0));
        page->setWarningCount(m_pages.area ? m_pages.area->maxWarningCount() : 0);
        page->setMinDetectWidth(sensing->minimumDetectionWidth());
        // Passed through written so that the page shows the row the scanner would get, also for a
        // delay without a code.
        page->setAreaInputDelay(
            written(SafetyCommandGenerator_t05::InputDelayList, sensing->areaInputDelay()));
        if (const NanoSegDisplaySetting *display = settings.nanoSegDisplaySetting())
            page->setUpsideDownConfig(display->enabled());
        page->setAuxiliaryOutput1(sensing->auxOutput1());
        page->setAuxiliaryOutput2(sensing->auxOutput2());
        if (const UdpCommunicationSetting *udp = settings.udpCommunicationSetting()) {
            page->setCommunicationMode(udp->communicationModeIndex());
            page->setDataType(udp->communicationData());
            page->setDataInterval(udp->interval());
            page->setPortNumber(udp->portNumber());
            page->setUdpIpAddress(udp->ipAddress());
            page->setUdpGateway(udp->gateway());
        }
        // Called inside the check above because applyProtections dereferences the page and the
        // sensing record without testing them. The encoder switch follows it, and muting is
        // unavailable with the encoder input, so the muting switches may still change after this
        // call.
        applyProtections(settings);
        if (const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting())
            page->setReferenceMonitorChecked(reference->enabled());
        if (EncoderInputSetting *encoder = settings.encoderInputSetting()) {
            // The record goes in before its switch, so the encoder values are in place when the
            // input is turned on.
            page->setEncoderInputSetting(encoder);
            page->setEncoderInputChecked(encoder->enabled());
        }
        if (const AreaSequenceSetting *sequence = settings.areaSequenceSetting()) {
            page->setAreaSequenceChecked(sequence->isEnabled());
            page->setAreaSequenceSetting(activeDestinations(*sequence, sensing->activeAreas()));
        }
    }
    // Stands outside the condition: the Area page can be filled without a Function page, and
    // applyArea makes its own null checks.
    applyArea(settings);
}

// Applies the interlocks first and the muting second, with the function's main switch set before
// the single protections. Interlock and muting exclude each other on the page, so for a set
// holding both the order of these calls matters to what remains on. Precondition: the page and the
// sensing record exist.
void SettingsExchange::applyProtections(const SafetySensorSettings &settings)
{
    FunctionSelector *page = m_pages.function;
    const SensingSetting *sensing = settings.sensingSetting();
    page->setInterlockChecked(anyEditedEnabled(settings.interlockSettings()), false);
    // Runs downwards, so protection 0 is the last one applied. A missing record leaves that
    // protection's controls as they were.
    for (int channel = EditedChannels - 1; channel >= 0; --channel) {
        const InterlockSetting *record = settings.interlockSetting(channel);
        if (!record)
            continue;
        const auto type = ProtectionType(channel);
        // Channels 0 and 1 have enabling calls of their own, made before the call that takes the
        // type; the latter is made for every channel with a record.
        if (channel == 0)
            page->changeInterlock1Enabled(record->enabled());
        else if (channel == 1)
            page->changeInterlock2Enabled(record->enabled());
        page->setInterlockChecked(type, record->enabled());
        page->setStartRestartMode(type, record->startRestartMode());
        page->setInterlockDelay(
            type, written(SafetyCommandGenerator_t05::InterlockDelayList, record->delay()));
    }
    page->setInterlockHWChecked(sensing->interlockHardwareInputUsed());

    page->setMutingChecked(anyEditedEnabled(settings.mutingSettings()), false);
    for (int channel = EditedChannels - 1; channel >= 0; --channel) {
        const MutingSetting *record = settings.mutingSetting(channel);
        if (!record)
            continue;
        const auto type = ProtectionType(channel);
        if (channel == 0)
            page->changeMuting1Enabled(record->enabled());
        else if (channel == 1)
            page->changeMuting2Enabled(record->enabled());
        page->setEachMutingChecked(type, record->enabled());
        page->setMutingInputSequence(type, record->inputSequence());
        // The three times below go through written as well; the page then holds values that have a
        // code, and collectProtections can take them back without converting them.
        page->setMutingInputInterval(type, written(SafetyCommandGenerator_t05::MutingInputTimeList,
                                                   record->inputTimeDifference()));
        page->setMaximumMutingPeriod(type, written(SafetyCommandGenerator_t05::MutingPeriodList,
                                                   record->maximumMutingPeriod()));
        page->setMaximumOverridePeriod(type, written(SafetyCommandGenerator_t05::OverridePeriodList,
                                                     record->maximumOverridePeriod()));
    }
    page->setMutingHWChecked(sensing->mutingHardwareInputUsed());
}

// Compares the set with what the page shows after its rules have run. For example, a set with
// interlock and muting both on for channel 0 gives false once the page has switched one of them
// off. The page must not be null.
bool SettingsExchange::showsSwitchesOf(const SafetySensorSettings &settings) const
{
    const FunctionSelector *page = m_pages.function;
    // Stops at EditedChannels, because later records are put back as they came and cannot be
    // altered by the page.
    for (int channel = 0; channel < EditedChannels; ++channel) {
        const auto type = ProtectionType(channel);
        const InterlockSetting *interlock = settings.interlockSetting(channel);
        if (interlock && interlock->enabled() != interlockShown(*page, type))
            return false;
        const MutingSetting *muting = settings.mutingSetting(channel);
        if (muting && muting->enabled() != mutingShown(*page, type))
            return false;
    }
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    // A missing record counts as agreement, since there is no switch in the set that the page
    // could contradict.
    return (!encoder || encoder->enabled() == page->isEncoderInputChecked())
           && (!sequence || sequence->isEnabled() == page->isAreaSequenceChecked())
           && (!reference || reference->enabled() == page->isReferenceMonitorChecked());
}

// Takes the ranges and switches from the set, unlike synchronizeAreaPage, which takes them from
// the Function page as it stands.
void SettingsExchange::applyArea(const SafetySensorSettings &settings)
{
    AreaEditionWidget *area = m_pages.area;
    if (!area)
        return;
    area->setWarningRange(m_warningRange);
    if (const SensingSetting *sensing = settings.sensingSetting())
        area->setProtectionRange(protectionRange(sensing->minimumDetectionWidth()));
    if (const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting())
        area->setReferenceMonitorEnabled(reference->enabled());
    // Looks at every muting record, also those beyond the protections the Function page edits.
    area->setMutingEnabled(anyEnabled(settings.mutingSettings()));
}

// Needs both pages and does nothing when either is missing. To be called when the Function page's
// values have changed, as the Area page is not updated by them here otherwise. The warning range
// does not depend on that page and is left alone.
void SettingsExchange::synchronizeAreaPage()
{
    if (!m_pages.area || !m_pages.function)
        return;
    m_pages.area->setProtectionRange(protectionRange(shownMinDetectWidth()));
    m_pages.area->setMutingEnabled(m_pages.function->isMutingChecked());
    m_pages.area->setReferenceMonitorEnabled(m_pages.function->isReferenceMonitorChecked());
}

// Used for the Area page's range as well as for the collected width, so both follow the same value
// even when the profile gives the page no width editor.
int SettingsExchange::shownMinDetectWidth() const
{
    const FunctionSelector *page = m_pages.function;
    return page && page->hasMinDetectWidthEditor() ? page->minDetectWidth()
                                                   : m_unedited.minimumDetectionWidth();
}

// --- collecting the pages ---------------------------------------------------

SafetySensorSettings *SettingsExchange::collect()
{
    if (!m_own)
        return nullptr;
    // The order of these steps carries the result: init clears what an earlier collect left,
    // restoreInto puts back what no page shows, and the page values then overwrite the rest.
    // Restoring last would undo the user's edits.
    m_own->init();
    m_unedited.restoreInto(m_own);
    collectGeneral();
    // collectFunction and collectProtections dereference the page, so the check has to be made
    // here. Without the page their values stay as init and restoreInto left them.
    if (m_pages.function) {
        collectFunction(*m_own);
        collectProtections(*m_own);
    }
    collectAreaParameters();
    // The same object comes back from each call, so a later collect overwrites what an earlier
    // caller received.
    return m_own;
}

// Fills the records of the target in place, leaving the source untouched, so that the target can
// be changed afterwards without altering the set it is compared with.
void SettingsExchange::copyComparedValues(const SafetySensorSettings &from,
                                          SafetySensorSettings &to)
{
    // A copy of a set shares its records: each record is copied on its own.
    UneditedRecords::copyRecord(from.sensingSetting(), to.sensingSetting());
    UneditedRecords::copyRecord(from.referenceMonitorSetting(), to.referenceMonitorSetting());
    UneditedRecords::copyRecord(from.nanoSegDisplaySetting(), to.nanoSegDisplaySetting());
    UneditedRecords::copyRecord(from.udpCommunicationSetting(), to.udpCommunicationSetting());
    // Covers all records and not just the edited ones, because the description compares the values
    // of every interlock and muting record.
    for (int channel = 0; channel < SafetySensorSettings::ProtectionCount; ++channel) {
        UneditedRecords::copyRecord(from.interlockSetting(channel), to.interlockSetting(channel));
        UneditedRecords::copyRecord(from.mutingSetting(channel), to.mutingSetting(channel));
    }
    // Of the encoder record and, below, the area sequence, just the switch is copied; the target
    // keeps its other values.
    if (from.encoderInputSetting() && to.encoderInputSetting())
        to.encoderInputSetting()->setEnabled(from.encoderInputSetting()->enabled());
    if (from.areaSequenceSetting() && to.areaSequenceSetting())
        to.areaSequenceSetting()->setEnabled(from.areaSequenceSetting()->isEnabled());
}

// Repeats the collecting steps on a temporary set, so that the own set is not disturbed. The set
// handed should be the one last spread, since the values without an editor come from m_unedited,
// which apply filled from it.
QStringList SettingsExchange::alterationsOf(const SafetySensorSettings &handed) const
{
    if (!m_pages.function)
        return QStringList();
    // The values as the pages would give them back.
    SafetySensorSettings shown;
    // Starting from the handed values means that anything the collecting steps do not write stays
    // equal and is not reported as a change.
    copyComparedValues(handed, shown);
    // The records beyond the pages as the set kept them.
    m_unedited.restoreInto(&shown);
    collectFunction(shown);
    collectProtections(shown);
    // A delay without a code shows up here: the page was given the row written in its place, so
    // the collected value differs from the one handed.
    return SettingAlterations::describe(handed, shown, EditedChannels);
}

void SettingsExchange::collectGeneral()
{
    GeneralSetting *general = m_own->generalSetting();
    if (!general)
        return;
    // The stamp is the time of collecting; the date shown on the General page is not read back.
    general->setDate(GeneralSetting::currentDateText());
    if (m_pages.general) {
        general->setProductID(m_pages.general->productId());
        general->setUserName(m_pages.general->userName());
        general->setSlaveAddress(m_pages.general->slaveAddress());
    }
    general->setAppVersion(applicationVersionText());
    general->setPassword(QString());
    if (m_pages.confirm) {
        general->setConfigurationID(m_pages.confirm->configurationID());
        general->setConfigurationIDNotFull(m_pages.confirm->configurationIDNotFull());
    }
    m_own->setGeneralSetting(general);
}

// Writes the Function page's values into the given set, which is the own set for collect and a
// temporary one for alterationsOf; it must therefore not touch m_own. The caller makes sure that
// the page exists.
void SettingsExchange::collectFunction(SafetySensorSettings &into) const
{
    const FunctionSelector *page = m_pages.function;
    if (SensingSetting *sensing = into.sensingSetting()) {
        // Without the profile's editors the values go back as they came.
        sensing->setMinimumDetectionWidth(shownMinDetectWidth());
        sensing->setAreaInputDelay(page->areaInputDelay());
        sensing->setAuxOutput1(page->hasAuxiliaryOutput1Editor() ? page->auxiliaryOutput1()
                                                                 : m_unedited.auxOutput1());
        sensing->setAuxOutput2(page->hasAuxiliaryOutput2Editor() ? page->auxiliaryOutput2()
                                                                 : m_unedited.auxOutput2());
        sensing->setInterlockHardwareInputUsed(page->interlockHardwareInputs());
        sensing->setMutingHardwareInputUsed(page->mutingHardwareInputs());
    }
    if (UdpCommunicationSetting *udp = into.udpCommunicationSetting()) {
        // Mode 0 turns UDP off, 1 turns it on with on-request mode, and 2 turns it on with target
        // mode. While off, the record still carries on-request mode, because every id but 2 maps
        // to it.
        const int mode = page->udpModeId();
        udp->setEnabled(mode != 0);
        udp->setCommunicationMode(mode == 2 ? UdpCommunicationSetting::TargetMode
                                            : UdpCommunicationSetting::OnRequestMode);
        udp->setCommunicationData(
            UdpCommunicationSetting::CommunicationDataType(page->udpDataType()));
        udp->setInterval(page->udpInterval());
        udp->setIpAddress(page->udpIpAddress());
        udp->setPortNumber(page->udpPortNumber());
    }
    if (NanoSegDisplaySetting *display = into.nanoSegDisplaySetting()) {
        display->setEnabled(page->isUpsideDownChecked());
        into.setNanoSegDisplaySetting(display);
    }
    if (ReferenceMonitorSetting *reference = into.referenceMonitorSetting()) {
        reference->setEnabled(page->isReferenceMonitorChecked());
        into.setReferenceMonitorSetting(reference);
    }
    if (AreaSequenceSetting *sequence = into.areaSequenceSetting()) {
        // The switch and the rows are written together; the rows are taken from the page also
        // while the sequence is switched off.
        sequence->setEnabled(page->isAreaSequenceChecked());
        sequence->setDestination(page->areaSequenceDestinations());
        into.setAreaSequenceSetting(sequence);
    }
    if (EncoderInputSetting *encoder = into.encoderInputSetting()) {
        encoder->setEnabled(page->isEncoderInputChecked());
        if (page->isEncoderInputChecked()) {
            encoder->setEncoderPulse(page->encoderPulses());
            encoder->setErrorTolerance(page->errorTolerance());
            encoder->setHardwareInputUsed(page->isEncoderHardwareInputChecked());
            // setPatterns announces only a real change.
            encoder->setPatterns(page->encoderPatterns());
        } else {
            // Off, the encoder page's values are not in use, and it fits
            // them to the areas shown: they go back as they came.
            m_unedited.restoreEncoderValues(encoder);
        }
        into.setEncoderInputSetting(encoder);
    }
}

// Writes the edited protections into the given set, for collect and alterationsOf alike. The
// enabled flags come from the page for hidden protections too, while their other values come from
// m_unedited. The page must exist.
void SettingsExchange::collectProtections(SafetySensorSettings &into) const
{
    const FunctionSelector *page = m_pages.function;
    for (int channel = 0; channel < EditedChannels; ++channel) {
        const auto type = ProtectionType(channel);
        InterlockSetting *interlock = into.interlockSetting(channel);
        MutingSetting *muting = into.mutingSetting(channel);
        if (interlock)
            interlock->setEnabled(interlockShown(*page, type));
        if (muting)
            muting->setEnabled(mutingShown(*page, type));
        // With one protection shown, channel 0 is read from the page and channel 1 is restored.
        // Reading the hidden one would replace its values with those of a reset group.
        if (channel >= page->shownProtectionCount()) {
            // A hidden protection's groups are reset and off; its values
            // go back as they came.
            m_unedited.restoreHiddenProtection(channel, &into);
        } else {
            if (interlock) {
                // Without the profile's editor the mode goes back as it came.
                interlock->setStartRestartMode(page->hasStartRestartEditor(type)
                                                   ? page->interlockStartRestartMode(type)
                                                   : m_unedited.startRestartMode(channel));
                // Taken as the page holds it: applyProtections had already replaced a delay
                // without a code, so no conversion is needed here.
                interlock->setDelay(page->interlockDelay(type));
            }
            if (muting) {
                muting->setInputSequence(page->mutingInputSequence(type));
                muting->setInputTimeDifference(page->mutingInputInterval(type));
                muting->setMaximumMutingPeriod(page->maximumMutingPeriod(type));
                muting->setMaximumOverridePeriod(page->maximumOverridePeriod(type));
            }
        }
        if (interlock)
            into.setInterlockSetting(type, interlock);
        if (muting)
            into.setMutingSetting(type, muting);
    }
}

// Builds four parallel lists from the Area page's local areas, in which the same position
// describes the same area.
void SettingsExchange::collectAreaParameters()
{
    AreaParameterSetting *parameters = m_own->areaParameterSetting();
    if (!parameters || !m_pages.area)
        return;
    const QVector<QSharedPointer<AreaObject>> areas = m_pages.area->localAreas();
    QStringList comments;
    QVector<ResponseTimeSetting> onDelays;
    QVector<ResponseTimeSetting> offDelays;
    QVector<int> skipCounts;
    // Starts at 1, leaving out the first entry, so list position 0 belongs to row 1. Five local
    // areas give four items in each list; one or none gives empty lists.
    for (int row = 1; row < areas.size(); ++row) {
        const AreaObject *area = areas.at(row).data();
        // A null area still adds an item to every list, an empty comment and zeros, because
        // skipping it would shift all later areas by one position.
        comments << (area ? area->comment() : QString());
        skipCounts << (area ? area->scanSkipCount() : 0);
        // Pairs the delays of protection regions 0 and 1; a region the area does not have
        // contributes 0.
        onDelays << ResponseTimeSetting(regionDelay(area, 0, true), regionDelay(area, 1, true));
        offDelays << ResponseTimeSetting(regionDelay(area, 0, false), regionDelay(area, 1, false));
    }
    parameters->setComments(comments);
    parameters->setResponseOnDelays(onDelays);
    parameters->setResponseOffDelays(offDelays);
    parameters->setScanSkipCount(skipCounts);
    m_own->setAreaParameterSetting(parameters);
}

// --- profile descriptors ------------------------------------------------------

void SettingsExchange::setDescriptors(const QJsonArray &params)
{
    deliverDescriptors(params, DescriptorStage::First);
}

void SettingsExchange::updateDescriptors(const QJsonArray &params)
{
    deliverDescriptors(params, DescriptorStage::Update);
}

// Matches every descriptor against both tables for the given stage. In the first stage a "sensing"
// block holding "minimum_detection_width" ends in initMinDetectWidthModel, and in an update the
// same entry ends in updateMinDetectWidthModel. Names without a slot are ignored, and a name that
// occurs twice is delivered twice, in array order.
void SettingsExchange::deliverDescriptors(const QJsonArray &params, DescriptorStage stage)
{
    FunctionSelector *page = m_pages.function;
    if (!page)
        return;
    const bool first = stage == DescriptorStage::First;
    forEachDescriptor(params, [page, first](const QString &name, const QJsonObject &object) {
        for (const BlockSlot &slot : BlockSlots) {
            const ItemsSlot call = first ? slot.first : slot.update;
            // The null test comes first, as a stage may have no slot and calling through a null
            // member pointer is undefined.
            if (call && name == QLatin1String(slot.block))
                (page->*call)(itemsOf(object));
        }
        // Tells whether an entry belongs to the current block and has a slot for this stage; it
        // serves both the early exit and the delivery below.
        const auto itemOfBlock = [&name, first](const ItemSlot &slot) {
            return (first ? slot.first : slot.update) && name == QLatin1String(slot.block);
        };
        // Leaves the lambda for this descriptor alone, and the walk goes on with the next one. It
        // spares reading the items of blocks that have no single entries to deliver.
        if (std::none_of(std::begin(ItemSlots), std::end(ItemSlots), itemOfBlock))
            return;
        // Capturing by reference is fine because forEachDescriptor calls the visitor at once and
        // does not store it.
        forEachDescriptor(itemsOf(object), [&](const QString &item, const QJsonObject &param) {
            for (const ItemSlot &slot : ItemSlots) {
                if (itemOfBlock(slot) && item == QLatin1String(slot.item))
                    (page->*(first ? slot.first : slot.update))(param);
            }
        });
    });
}
