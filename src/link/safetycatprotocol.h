#ifndef SAFETYCATPROTOCOL_H
#define SAFETYCATPROTOCOL_H

#include "configurationcommands.h"
#include "measurementresponse.h"
#include "safetyoperatingstatus.h"
#include "safetyprotocol_t05_ver2_4_x.h"
#include "sdcardsettings.h"

#include <QList>

class RegionObject;

// The protocol of the EtherCAT scanners: the layer that is built. The
// sensor object creates it, hands it a SafetyCatProtocolCommand with
// setCommand, calls createCommandGenerator and lends it a connection.
//
// It reads a scanner's whole configuration (readAllSettings, then
// readAllZones) into the engine's settings set and the scanner copies of
// its area model, decodes the measurement replies, and turns a
// configuration into the payloads of its checksum and its transfer image.
class SafetyCatProtocol : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT

public:
    using ListCallback = ConfigurationCommands::ListCallback;

    explicit SafetyCatProtocol(QObject *parent = nullptr);

    // Queues the 32 setting reads in parameter order; the configuration id
    // ("SR18") comes last and its configurationIdReady ends the settings.
    virtual bool readAllSettings();
    // Queues a zone read per region of the scanner copies in use: the
    // reference variants (with reference monitoring on), then the
    // protection, warning and (with a muting record enabled) muting zones.
    virtual bool readAllZones();

    // The reply forms of the parameters, handed to callback; the generator's
    // totals are left as they are.
    virtual QByteArray buildParameterCommands(const ListCallback &callback,
                                              SafetyData::SafetySensorSettings *settings,
                                              const ConfigurationCommands::Areas &areas);
    virtual QByteArray buildAreaCommands(const ListCallback &callback,
                                         SafetyData::SafetySensorSettings *settings,
                                         const ConfigurationCommands::Areas &areas);
    // The transfer image of the engine's settings and the local copies of
    // its areas: deviceCallback turns the SD-card information into the
    // device part, commandCallback the write sequence into frames.
    virtual QByteArray buildTransferImage(const ListCallback &commandCallback,
                                          const ListCallback &deviceCallback, bool flag);
    // The same image of the given settings, areas and device list, leaving
    // the engine's own set, area model and device list as they are.
    QByteArray buildTransferImage(const ListCallback &commandCallback,
                                  const ListCallback &deviceCallback,
                                  SafetyData::SafetySensorSettings *settings,
                                  const ConfigurationCommands::Areas &areas,
                                  const QList<QByteArray> &devices);
    virtual QByteArray makeVersionCommand() const;
    virtual SDCardSettings loadSdCardData(const QByteArray &image);

    virtual SafetyData::SafetyOperatingStatus decodeOperatingStatus(const QByteArray &body);
    MeasurementResponse decodeRanges(const QByteArray &body) const;

    // Running zone numbers of the zone reads.
    int protectionZoneIndex() const { return m_protectionZoneIndex; }
    int warningZoneIndex() const { return m_warningZoneIndex; }
    int mutingZoneIndex() const { return m_mutingZoneIndex; }

public slots:
    void fetchSensorReadData(const QByteArray &data) override;
    virtual void fetchPatternNumber(QByteArray &data,
                                    SafetyData::SafetyOperatingStatus &operatingStatus);

    void onSensingReadCommandReady(const QByteArray &data) override;
    void onAreaCountReadCommandReady(const QByteArray &data) override;
    void onUdpReadCommandReady(const QByteArray &data) override;
    void onSlaveAddressCommandReady(const QByteArray &data) override;
    void onInterlockReadCommandReady(const QByteArray &data) override;
    void onMutingReadCommandReady(const QByteArray &data) override;
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onAreaSeqReadCommandReady(const QByteArray &data) override;
    void onConfigurationIdReadCommandReady(const QByteArray &data) override;
    void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type) override;
    void onRespTimeReadCommandDone(const QByteArray &data) override;

    void onProtectionZoneReadDone(const ZoneDataArgs &args) override;
    void onWarningZoneReadDone(const ZoneDataArgs &args) override;
    void onMutingZoneReadDone(const ZoneDataArgs &args) override;
    void onReferenceZoneReadDone(const ZoneDataArgs &args) override;

    // One code for the three kinds: the echo after the zone block is what
    // the read-back is compared with.
    void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;

protected:
    void setProtectionZoneIndex(int index) { m_protectionZoneIndex = index; }
    void setWarningZoneIndex(int index) { m_warningZoneIndex = index; }
    void setMutingZoneIndex(int index) { m_mutingZoneIndex = index; }

private:
    void confirmZoneWrite(const SafetyProtocolCommand::SendData &data);
    // Queues payloads, starting the pump with the first when nothing was
    // queued; the result is the pump's, or true.
    bool queueAll(const QList<QByteArray> &payloads);
    // The number of regions of kind in each scanner copy, by row; areas not
    // in use and the reference row count 0.
    QVector<int> zoneRegionCounts(int kind) const;
    // Places a zone of kind by counting (zoneIndex, reset by zone 0).
    void placeZone(const ZoneDataArgs &args, int kind, int &zoneIndex);
    // The zone counters count within the regions as they are: when a
    // settings read changes the areas or their region counts, the next zone
    // read starts over.
    void startZonesAfresh();
    bool anyMutingEnabled() const;

    int m_protectionZoneIndex = 0;
    int m_warningZoneIndex = 0;
    int m_mutingZoneIndex = 0;
};

#endif // SAFETYCATPROTOCOL_H
