/*
 * Bundles the setting records of a sensor into one object: single records, plus a muting and an
 * interlock record per protection channel. The constructor creates the records as its children and
 * then resets them through init(). Whole-record and whole-list setters go through changeSetting
 * with a signal, whereas the per-channel setters write the list entry directly. Ownership follows
 * the QObject parent, not the pointers held here, and copies share the records of their source.
 */
#include "safetysensorsettings.h"

#include "settingchange.h"

namespace SafetyData {

namespace {

template<typename Record>
Record *entryAt(const QList<Record *> &list, int type)
{
    // Null can mean a channel out of range or an entry that is itself null; the caller cannot tell
    // which.
    return type >= 0 && type < list.size() ? list.at(type) : nullptr;
}

// A list too short for the channel is replaced by one empty entry per
// channel; the records it held are dropped from it, not deleted.
template<typename Record>
void replaceEntry(QList<Record *> &list, int type, Record *record)
{
    // A channel out of range is ignored without any notice to the caller.
    if (type < 0 || type >= SafetySensorSettings::ProtectionCount)
        return;
    if (type >= list.size()) {
        // The reset affects the other channels too: if a list of one record is asked to store
        // channel 1, the list is emptied and refilled with nulls, so slot 0 loses its record and
        // only slot 1 is filled.
        list.clear();
        for (int channel = 0; channel < SafetySensorSettings::ProtectionCount; ++channel)
            list.append(nullptr);
    }
    // Writing through the index detaches a list whose data is shared, so a copy of the settings
    // keeps its old entry.
    list[type] = record;
}

// Null records do occur: replaceEntry pads with them, and the per-channel setters store a null
// they are given.
template<typename Record>
void initIfPresent(Record *record)
{
    if (record)
        record->init();
}

} // namespace

SafetySensorSettings::SafetySensorSettings(QObject *parent) : QObject(parent)
{
    // The initializer of a local static runs once, so the type is registered with the first object
    // built here and not again for later ones.
    static const int registered
        = qRegisterMetaType<SafetySensorSettings>("SafetyData::SafetySensorSettings");
    Q_UNUSED(registered)

    m_mutingSettings.reserve(ProtectionCount);
    m_interlockSettings.reserve(ProtectionCount);
    // The position in each list is the channel number, which the accessors rely on.
    for (int channel = 0; channel < ProtectionCount; ++channel) {
        m_mutingSettings.append(new MutingSetting(this));
        m_interlockSettings.append(new InterlockSetting(this));
    }

    m_generalSetting = new GeneralSetting(this);
    m_sensingSetting = new SensingSetting(this);
    m_auxiliarySetting = new AuxiliarySetting(this);
    m_ipAddressSetting = new IPAddressSetting(this);
    m_areaSequenceSetting = new AreaSequenceSetting(this);
    // These arguments are matched by position alone. init() is called on this record at the end of
    // the constructor, so whatever it resets replaces the values given here.
    m_encoderInputSetting = new EncoderInputSetting(
        this, false, {}, {}, {}, {}, {}, {}, {}, 0, {}, {},
        -EncoderInputSetting::INITIAL_ENCODER_SPEED, EncoderInputSetting::INITIAL_ENCODER_SPEED,
        EncoderInputSetting::MAX_ERROR_TOLERANCE_VER_1_0_X, false, false, 1, false, {}, {}, {},
        false, EncoderInputSetting::INITIAL_PATTERN_COUNT, EncoderInputSetting::MAX_AREA_COUNT);
    m_laserOffModeSetting = new LaserOffModeSetting(this);
    m_areaParameterSetting = new AreaParameterSetting(this);
    m_nanoSegDisplaySetting = new NanoSegDisplaySetting(this);
    m_referenceMonitorSetting = new ReferenceMonitorSetting(this);
    m_udpCommunicationSetting = new UdpCommunicationSetting(this);

    // This has to stay last, since a record created after it would miss its reset.
    init();
}

// The copy is shallow: it takes the pointers, not the records, so a change made to a record
// through one object shows in the other. The copy has no parent and does not become the records'
// parent, so it must not use them after their owner is destroyed.
SafetySensorSettings::SafetySensorSettings(const SafetySensorSettings &other)
    : QObject(), m_areaParameterSetting(other.m_areaParameterSetting),
      m_generalSetting(other.m_generalSetting), m_sensingSetting(other.m_sensingSetting),
      m_interlockSettings(other.m_interlockSettings),
      m_referenceMonitorSetting(other.m_referenceMonitorSetting),
      m_mutingSettings(other.m_mutingSettings), m_auxiliarySetting(other.m_auxiliarySetting),
      m_encoderInputSetting(other.m_encoderInputSetting),
      m_areaSequenceSetting(other.m_areaSequenceSetting),
      m_ipAddressSetting(other.m_ipAddressSetting),
      m_nanoSegDisplaySetting(other.m_nanoSegDisplaySetting),
      m_laserOffModeSetting(other.m_laserOffModeSetting),
      m_udpCommunicationSetting(other.m_udpCommunicationSetting)
{}

SafetySensorSettings::~SafetySensorSettings()
{
    // The lists only point at records; the children go with the QObject.
    m_interlockSettings.clear();
    m_mutingSettings.clear();
}

InterlockSetting *SafetySensorSettings::interlockSetting(int type) const
{
    return entryAt(m_interlockSettings, type);
}

MutingSetting *SafetySensorSettings::mutingSetting(int type) const
{
    return entryAt(m_mutingSettings, type);
}

void SafetySensorSettings::init()
{
    // Going through the accessors makes a short list harmless, as missing channels come back null
    // and are skipped. Entries at or beyond ProtectionCount are not reset.
    for (int channel = 0; channel < ProtectionCount; ++channel) {
        initIfPresent(mutingSetting(channel));
        initIfPresent(interlockSetting(channel));
    }
    initIfPresent(m_generalSetting);
    initIfPresent(m_sensingSetting);
    initIfPresent(m_auxiliarySetting);
    initIfPresent(m_ipAddressSetting);
    initIfPresent(m_areaSequenceSetting);
    initIfPresent(m_encoderInputSetting);
    initIfPresent(m_laserOffModeSetting);
    initIfPresent(m_areaParameterSetting);
    initIfPresent(m_nanoSegDisplaySetting);
    initIfPresent(m_referenceMonitorSetting);
    initIfPresent(m_udpCommunicationSetting);
}

void SafetySensorSettings::setAreaParameterSetting(AreaParameterSetting *areaParameter)
{
    changeSetting(this, m_areaParameterSetting, areaParameter,
                  &SafetySensorSettings::areaParameterSettingChanged);
}

void SafetySensorSettings::setGeneralSetting(GeneralSetting *generalSetting)
{
    changeSetting(this, m_generalSetting, generalSetting,
                  &SafetySensorSettings::generalSettingChanged);
}

void SafetySensorSettings::setSensingSetting(SensingSetting *sensingSetting)
{
    changeSetting(this, m_sensingSetting, sensingSetting,
                  &SafetySensorSettings::sensingSettingChanged);
}

// The length is not checked here; entryAt and replaceEntry cope with a list that is too short.
void SafetySensorSettings::setInterlockSettings(QList<InterlockSetting *> interlocks)
{
    changeSetting(this, m_interlockSettings, interlocks,
                  &SafetySensorSettings::interlockSettingsChanged);
}

void SafetySensorSettings::setInterlockSetting(ProtectionType type,
                                               InterlockSetting *interlockSetting)
{
    // Unlike setInterlockSettings, this emits no signal, so a caller whose listeners need to know
    // must tell them itself.
    replaceEntry(m_interlockSettings, type, interlockSetting);
}

void SafetySensorSettings::setReferenceMonitorSetting(
    ReferenceMonitorSetting *referenceMonitorSetting)
{
    changeSetting(this, m_referenceMonitorSetting, referenceMonitorSetting,
                  &SafetySensorSettings::referenceMonitorSettingChanged);
}

void SafetySensorSettings::setMutingSettings(QList<MutingSetting *> mutings)
{
    changeSetting(this, m_mutingSettings, mutings, &SafetySensorSettings::mutingSettingsChanged);
}

void SafetySensorSettings::setMutingSetting(ProtectionType type, MutingSetting *mutingSetting)
{
    // This is silent as well. A null is stored as it is; mutingSetting() then returns it and
    // init() passes over it.
    replaceEntry(m_mutingSettings, type, mutingSetting);
}

void SafetySensorSettings::setAuxiliarySetting(AuxiliarySetting *auxiliarySetting)
{
    changeSetting(this, m_auxiliarySetting, auxiliarySetting,
                  &SafetySensorSettings::auxiliarySettingChanged);
}

void SafetySensorSettings::setEncoderInputSetting(EncoderInputSetting *encoderInputSetting)
{
    // The new record takes the place of the one built with explicit arguments in the constructor,
    // and a later init() acts on the new one.
    changeSetting(this, m_encoderInputSetting, encoderInputSetting,
                  &SafetySensorSettings::encoderInputSettingChanged);
}

void SafetySensorSettings::setAreaSequenceSetting(AreaSequenceSetting *areaSequenceSetting)
{
    changeSetting(this, m_areaSequenceSetting, areaSequenceSetting,
                  &SafetySensorSettings::areaSequenceSettingChanged);
}

void SafetySensorSettings::setIpAddressSetting(IPAddressSetting *ipAddressSetting)
{
    changeSetting(this, m_ipAddressSetting, ipAddressSetting,
                  &SafetySensorSettings::ipAddressSettingChanged);
}

void SafetySensorSettings::setNanoSegDisplaySetting(NanoSegDisplaySetting *nanoSegDisplay)
{
    changeSetting(this, m_nanoSegDisplaySetting, nanoSegDisplay,
                  &SafetySensorSettings::nanoSegDisplaySettingChanged);
}

void SafetySensorSettings::setLaserOffModeSetting(LaserOffModeSetting *laserOffMode)
{
    changeSetting(this, m_laserOffModeSetting, laserOffMode,
                  &SafetySensorSettings::laserOffModeSettingChanged);
}

void SafetySensorSettings::setUdpCommunicationSetting(
    UdpCommunicationSetting *udpCommunicationSetting)
{
    changeSetting(this, m_udpCommunicationSetting, udpCommunicationSetting,
                  &SafetySensorSettings::udpCommunicationSettingChanged);
}

} // namespace SafetyData
