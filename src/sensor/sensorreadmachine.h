#ifndef SENSORREADMACHINE_H
#define SENSORREADMACHINE_H

#include "referencemonitorsetting.h"
#include "safetyprotocolcommand.h"
#include "zonedataargs.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QStringList>
#include <QVector>

class AreaObject;
class AreaParameterSetting;
class AreaSequenceSetting;
class AuxiliarySetting;
class EncoderInputSetting;
class GeneralSetting;
class IPAddressSetting;
class InterlockSetting;
class LaserOffModeSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class SafetyCatProtocol;
class SensingSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// Reads a scanner's whole configuration: the 32 setting parameters, then
// every zone. The records the protocol decodes are collected into a settings
// set of the machine's own; the zones land in the area objects handed in
// before the start. Driven by the protocol's signals only; it has no timer.
//
// It ends in Finished after a complete read, in Error when the protocol gave
// up, and in Cleared when someone emitted errorStateCleared. Only a Finished
// read holds the scanner's configuration.
class SensorReadMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    enum Outcome : int { NotEnded, Completed, Failed, Cleared };
    Q_ENUM(Outcome)

    explicit SensorReadMachine(QObject *parent = nullptr);
    ~SensorReadMachine() override;

    // Builds the states and transitions against the protocol and connects its
    // decode signals; once, before the first start.
    void setProtocol(SafetyCatProtocol *protocol);
    SafetyCatProtocol *protocol() const;
    // The protocol's version type; -1 without a protocol.
    int versionType() const;

    void setAreas(const AreaList &areas);
    AreaList areas() const { return m_areas; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    // How the last read ended; NotEnded while one runs or before the first.
    Outcome outcome() const { return m_outcome; }

    // True for the payloads a read queues: setting and zone reads.
    static bool isReadRequest(const QByteArray &payload);

signals:
    void zoneReadUpdate(ZoneDataArgs args);
    // Ends a running read through the Cleared state.
    void errorStateCleared();
    // The area read found no zone to ask for: nothing will answer it.
    void noZonesToRead();

public slots:
    void setGeneral(GeneralSetting *data);
    void setSensing(SensingSetting *data);
    void setAuxiliarySettings(AuxiliarySetting *data);
    void setAreaInformation(const QStringList &comments, FromAreaType type);
    void setAreaSequence(AreaSequenceSetting *data, FromAreaType type);
    void setInterlock(const QList<InterlockSetting *> &data);
    void setUdpComm(UdpCommunicationSetting *data);
    void setReferenceMonitor(ReferenceMonitorSetting *data);
    void setMuting(const QList<MutingSetting *> &data);
    void setEncoderInput(EncoderInputSetting *data);
    void setExtendedEncoderInput(EncoderInputSetting *data, EncoderParameterType type);
    void setConfigrationId(GeneralSetting *data);
    void setAddress(IPAddressSetting *data);
    void set7SegDisplay(NanoSegDisplaySetting *data);
    void setLaserOffMode(LaserOffModeSetting *data);
    void setResponseTime(AreaParameterSetting *data);
    void setScanSkipCount(AreaParameterSetting *data);
    void setAuxiliaryOutput(SensingSetting *data);
    void setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type);

private slots:
    void parameterInitialized();
    void settingReadEntered();
    void allAreasReadEntered();
    void sensorReadFinished();
    void sensorReadError();
    void sensorReadCleared();

private:
    void connectDecoders();
    // The configuration id ends the settings part only as the answer to the
    // last setting read queued; a late answer to an earlier read's request
    // must not cut the new one short.
    bool settingReadsPending() const;
    void endReplyCapture();

    QPointer<SafetyCatProtocol> m_protocol;
    SafetyData::SafetySensorSettings *m_settings;
    AreaList m_areas;
    Outcome m_outcome = NotEnded;
};

#endif // SENSORREADMACHINE_H
