#pragma once

#include "areaparametersetting.h"
#include "areasequencesetting.h"
#include "auxiliarysetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "ipaddresssetting.h"
#include "laseroffmodesetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"

#include <QList>
#include <QMetaType>
#include <QObject>

namespace SafetyData {

// One scanner's complete settings: a pointer to one record per kind, plus
// eight interlock and eight muting records, one per protection channel. The
// set holds no values of its own. Records it creates are its children;
// records handed in are stored as they are and stay their owner's.
//
// A copy shares the record pointers: it creates and owns nothing, and its
// pointers are valid only while the records' owners live.
class SafetySensorSettings : public QObject
{
    Q_OBJECT

public:
    // Protection channel n, shown to the user as "Protection" n+1.
    enum ProtectionType : int {
        Protection1 = 0,
        Protection2,
        Protection3,
        Protection4,
        Protection5,
        Protection6,
        Protection7,
        Protection8
    };
    Q_ENUM(ProtectionType)
    static constexpr int ProtectionCount = 8;

    explicit SafetySensorSettings(QObject *parent = nullptr);
    SafetySensorSettings(const SafetySensorSettings &other);
    ~SafetySensorSettings() override;

    AreaParameterSetting *areaParameterSetting() const { return m_areaParameterSetting; }
    GeneralSetting *generalSetting() const { return m_generalSetting; }
    SensingSetting *sensingSetting() const { return m_sensingSetting; }
    ReferenceMonitorSetting *referenceMonitorSetting() const { return m_referenceMonitorSetting; }
    AuxiliarySetting *auxiliarySetting() const { return m_auxiliarySetting; }
    EncoderInputSetting *encoderInputSetting() const { return m_encoderInputSetting; }
    AreaSequenceSetting *areaSequenceSetting() const { return m_areaSequenceSetting; }
    IPAddressSetting *ipAddressSetting() const { return m_ipAddressSetting; }
    NanoSegDisplaySetting *nanoSegDisplaySetting() const { return m_nanoSegDisplaySetting; }
    LaserOffModeSetting *laserOffModeSetting() const { return m_laserOffModeSetting; }
    UdpCommunicationSetting *udpCommunicationSetting() const { return m_udpCommunicationSetting; }

    QList<InterlockSetting *> interlockSettings() const { return m_interlockSettings; }
    QList<MutingSetting *> mutingSettings() const { return m_mutingSettings; }
    int interlockSettingCount() const { return m_interlockSettings.size(); }
    int mutingSettingCount() const { return m_mutingSettings.size(); }
    // The entry of a channel, or null when the list has no such entry.
    // Takes a ProtectionType or a plain channel number.
    InterlockSetting *interlockSetting(int type) const;
    MutingSetting *mutingSetting(int type) const;

signals:
    void areaParameterSettingChanged(AreaParameterSetting *areaParameterSetting);
    void generalSettingChanged(GeneralSetting *generalSetting);
    void sensingSettingChanged(SensingSetting *sensingSetting);
    void interlockSettingsChanged(QList<InterlockSetting *> interlockSettings);
    void referenceMonitorSettingChanged(ReferenceMonitorSetting *referenceMonitorSetting);
    void mutingSettingsChanged(QList<MutingSetting *> mutingSettings);
    void auxiliarySettingChanged(AuxiliarySetting *auxiliarySetting);
    void encoderInputSettingChanged(EncoderInputSetting *encoderInputSetting);
    void areaSequenceSettingChanged(AreaSequenceSetting *areaSequenceSetting);
    void ipAddressSettingChanged(IPAddressSetting *ipAddressSetting);
    void nanoSegDisplaySettingChanged(NanoSegDisplaySetting *nanoSegDisplaySetting);
    void laserOffModeSettingChanged(LaserOffModeSetting *laserOffModeSetting);
    void udpCommunicationSettingChanged(UdpCommunicationSetting *udpCommunicationSetting);

public slots:
    // Resets every record present to its defaults; the set itself emits
    // nothing.
    void init();
    void setAreaParameterSetting(AreaParameterSetting *areaParameter);
    void setGeneralSetting(GeneralSetting *generalSetting);
    void setSensingSetting(SensingSetting *sensingSetting);
    void setInterlockSettings(QList<InterlockSetting *> interlocks);
    // Replaces one entry without a signal. A list too short for the channel
    // is first replaced by eight empty entries; a type outside the eight
    // channels is ignored.
    void setInterlockSetting(ProtectionType type, InterlockSetting *interlockSetting);
    void setReferenceMonitorSetting(ReferenceMonitorSetting *referenceMonitorSetting);
    void setMutingSettings(QList<MutingSetting *> mutings);
    void setMutingSetting(ProtectionType type, MutingSetting *mutingSetting);
    void setAuxiliarySetting(AuxiliarySetting *auxiliarySetting);
    void setEncoderInputSetting(EncoderInputSetting *encoderInputSetting);
    void setAreaSequenceSetting(AreaSequenceSetting *areaSequenceSetting);
    void setIpAddressSetting(IPAddressSetting *ipAddressSetting);
    void setNanoSegDisplaySetting(NanoSegDisplaySetting *nanoSegDisplay);
    void setLaserOffModeSetting(LaserOffModeSetting *laserOffMode);
    void setUdpCommunicationSetting(UdpCommunicationSetting *udpCommunicationSetting);

private:
    AreaParameterSetting *m_areaParameterSetting = nullptr;
    GeneralSetting *m_generalSetting = nullptr;
    SensingSetting *m_sensingSetting = nullptr;
    QList<InterlockSetting *> m_interlockSettings;
    ReferenceMonitorSetting *m_referenceMonitorSetting = nullptr;
    QList<MutingSetting *> m_mutingSettings;
    AuxiliarySetting *m_auxiliarySetting = nullptr;
    EncoderInputSetting *m_encoderInputSetting = nullptr;
    AreaSequenceSetting *m_areaSequenceSetting = nullptr;
    IPAddressSetting *m_ipAddressSetting = nullptr;
    NanoSegDisplaySetting *m_nanoSegDisplaySetting = nullptr;
    LaserOffModeSetting *m_laserOffModeSetting = nullptr;
    UdpCommunicationSetting *m_udpCommunicationSetting = nullptr;
};

} // namespace SafetyData

Q_DECLARE_METATYPE(SafetyData::SafetySensorSettings)
