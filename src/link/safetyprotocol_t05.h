#ifndef SAFETYPROTOCOL_T05_H
#define SAFETYPROTOCOL_T05_H

#include "safetycommandgenerator.h"
#include "safetyprotocol.h"
#include "vcrc16calculator.h"
#include "zonedataargs.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class MutingSetting;
class SafetyCatCommnadGenerator;
class SafetyCommandGeneratorFactory;
class VersionReadMachine_t05_Ver2_1_plus;

// The t05 generation: the frame CRC, the command generator, the version
// read, the single requests, the wiring of the reply dispatcher and the
// write confirmations.
class SafetyProtocol_t05 : public SafetyProtocol
{
    Q_OBJECT

public:
    static constexpr int DefaultAreaLimit = 32;
    static constexpr int VersionReadDelayMs = 500;

    explicit SafetyProtocol_t05(QObject *parent = nullptr);
    ~SafetyProtocol_t05() override;

    virtual void createCommandGenerator();
    virtual void cancelVersionRead();
    // Gives up the version read, started or still to start: its request is
    // withdrawn (withdrawCommands) and the read ends without a verdict,
    // leaving everything else queued as it is. Whether a read was given up.
    bool withdrawVersionRead();
    virtual bool requestNormalMode();
    void setCommand(SafetyProtocolCommand *command) override;
    // The eight muting records the next read starts from; not owned.
    virtual void setMutingSettings(const QList<MutingSetting *> &settings);
    // Starts the version read after the version read delay (half a second
    // unless set); while one runs, stops it instead, and the stop schedules
    // the fresh start.
    virtual bool startVersionRead();
    void setVersionReadDelay(int milliseconds) { m_versionReadDelay = qMax(0, milliseconds); }
    int versionReadDelay() const { return m_versionReadDelay; }
    virtual SafetyCatCommnadGenerator *commandGenerator() const;
    virtual bool requestErrorLogClear();
    virtual bool requestErrorLogRead();
    virtual bool requestCrcCalculation();
    virtual bool requestDetectionLogClear();
    virtual bool requestDetectionLogRead(SafetyCommandGenerator::DetectionLogType type
                                         = SafetyCommandGenerator::DetectionLog);

    int areaLimit() const { return m_areaLimit; }
    void setAreaLimit(int limit) { m_areaLimit = limit; }
    QList<MutingSetting *> mutingSettings() const { return m_mutingSettings; }
    VersionReadMachine_t05_Ver2_1_plus *versionReadMachine() const;
    SafetyCommandGeneratorFactory *generatorFactory() const;
    const VCRC16Calculator &crc16() const { return m_crc16; }

public slots:
    virtual void onSlaveAddressCommandReady(const QByteArray &data);
    virtual void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type);
    virtual void onCommentReadCommandReady(const QByteArray &data, FromAreaType type);
    virtual void onInterlockReadCommandReady(const QByteArray &data);
    virtual void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type);
    virtual void onConfigurationIdReadCommandReady(const QByteArray &data);
    virtual void onRespTimeReadCommandDone(const QByteArray &data);
    virtual void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    virtual void onSensingReadCommandReady(const QByteArray &data);
    virtual void onAreaSeqReadCommandReady(const QByteArray &data);
    virtual void onMutingReadCommandReady(const QByteArray &data);
    virtual void onAreaCountReadCommandReady(const QByteArray &data);
    virtual void onUdpReadCommandReady(const QByteArray &data);
    virtual void onProtectionZoneReadDone(const ZoneDataArgs &args);
    virtual void onWarningZoneReadDone(const ZoneDataArgs &args);
    virtual void onMutingZoneReadDone(const ZoneDataArgs &args);
    virtual void onReferenceZoneReadDone(const ZoneDataArgs &args);

    void onFormatErrorDetected(SafetyProtocolFormat::FormatErrorType error,
                               const QByteArray &receiveData);
    void onCommandErrorDetected(SafetyProtocolCommand::CommandErrorType error,
                                const ReceivedEventArgs &receiveData, const QByteArray &status);
    void onRefAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    void onRespTimeWriteCommandDone(const SafetyProtocolCommand::SendData &data);
    void onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data);

private slots:
    void relayCodecError(const QString &header, const QString &message);

private:
    // The confirmation signal of a setting write, by the generator's table
    // of sub-codes; null for a parameter without one.
    using WroteSignal = void (SafetyProtocol::*)();
    static bool settingWroteSignal(const QByteArray &subCode, WroteSignal *signal);
    void wireCodec();
    void wireDispatcher(SafetyProtocolCommand *command);

    VCRC16Calculator m_crc16;
    int m_areaLimit = DefaultAreaLimit;
    QList<MutingSetting *> m_mutingSettings;
    QPointer<SafetyCatCommnadGenerator> m_commandGenerator;
    QPointer<VersionReadMachine_t05_Ver2_1_plus> m_versionReadMachine;
    int m_versionReadDelay = VersionReadDelayMs;
    // The pause before a version read starts.
    QTimer m_versionReadStart;
    QPointer<SafetyCommandGeneratorFactory> m_generatorFactory;
};

#endif // SAFETYPROTOCOL_T05_H
