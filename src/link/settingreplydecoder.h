#ifndef SETTINGREPLYDECODER_H
#define SETTINGREPLYDECODER_H

#include <QByteArray>

class GeneralSetting;
class LaserOffModeSetting;
class NanoSegDisplaySetting;
class ReferenceMonitorSetting;
class SafetyCommandGenerator_t05;
class SensingSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// Decodes the payloads of the setting-read replies that fill the function
// and general records, in the layouts that the command generator writes.
// Coded values go back through the generator's conversion tables; a code
// that no value maps to is stored as 0. A null record is left alone.
class SettingReplyDecoder
{
public:
    explicit SettingReplyDecoder(const SafetyCommandGenerator_t05 &generator)
        : m_generator(generator)
    {}

    // "00": resets and fills the sensing, laser-off, 7-segment and
    // reference-monitor records.
    void decodeSensing(const QByteArray &payload, SensingSetting *sensing,
                       LaserOffModeSetting *laserOff, NanoSegDisplaySetting *segmentDisplay,
                       ReferenceMonitorSetting *referenceMonitor) const;
    // "02": fills the UDP record without resetting it.
    void decodeUdp(const QByteArray &payload, UdpCommunicationSetting *udp) const;
    // "03": resets the general record and sets the slave address.
    void decodeSlaveAddress(const QByteArray &payload, GeneralSetting *general) const;
    // "04": resets and fills the eight interlock records of the set.
    void decodeInterlock(const QByteArray &payload,
                         SafetyData::SafetySensorSettings *settings) const;
    // "06": resets and fills the eight muting records of the set.
    void decodeMuting(const QByteArray &payload, SafetyData::SafetySensorSettings *settings) const;
    // "07": the configuration's name, date and author.
    void decodeProjectInfo(const QByteArray &payload, GeneralSetting *general) const;
    // "18": the two configuration identifiers, "0x" in front.
    void decodeConfigurationId(const QByteArray &payload, GeneralSetting *general) const;

    // The restart mode of the two interlock flags: 1 for (1, 1), 0 for
    // (1, other), 2 for (other, 0), 0 otherwise.
    static int startRestartMode(int restartType, int value);

private:
    const SafetyCommandGenerator_t05 &m_generator;
};

#endif // SETTINGREPLYDECODER_H
