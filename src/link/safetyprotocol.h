#ifndef SAFETYPROTOCOL_H
#define SAFETYPROTOCOL_H

#include "areaobject.h"
#include "areatablemodel.h"
#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "measurementresponse.h"
#include "receivedeventargs.h"
#include "regionfactory.h"
#include "safetyoperatingstatus.h"
#include "safetyprotocolcommand.h"
#include "safetyprotocolformat.h"
#include "safetysensorsettings.h"
#include "zonedataargs.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

#include "vconnection.h"

// The engine under every exchange with the scanner: a queue of payloads to
// send and a queue of the payload that awaits its reply, run stop-and-wait
// over one lent connection. One frame is on the wire at a time; a reply is
// awaited for a second; a bad reply or a time-out sends the payload again,
// and the fifth failure of one kind in a row gives up. The scanner may still
// answer the copy that timed out: such a late answer is dropped, never taken
// as the answer to the payload after it. Received bytes are
// cut into frames by the codec and each good frame goes to the reply
// dispatcher, whose typed signals the upper layers decode into the data
// model. The engine also relays messages (with passwords masked) and keeps
// the raw reply log that the configuration checksum is made from.
//
// This is the root of one layer per firmware generation; only the last,
// SafetyCatProtocol, is built.
class SafetyProtocol : public QObject
{
    Q_OBJECT

public:
    static constexpr int ReplyTimeoutMs = 1000;
    static constexpr int DefaultMaxRetryCount = 5;
    static constexpr int DefaultErrDistThreshold = 10000;
    static constexpr long DefaultErrDistLimit = 0xFFFFF;

    explicit SafetyProtocol(QObject *parent = nullptr);
    ~SafetyProtocol() override;

    virtual int versionType() const;
    virtual void setRegionParametersModel(const QJsonObject &model);
    // Lends the engine a connection (null: none); the engine never owns it.
    // Whatever was queued for the previous one is dropped.
    virtual void setConnection(VConnection *connection);
    virtual void unsetConnection();
    virtual void setCommand(SafetyProtocolCommand *command);
    // A bad reply: the awaited payload goes back to the head of the send
    // queue, to leave again when the reply timer fires.
    virtual void retry();
    // Gives up on everything queued and reports behavingStrangeError.
    virtual void abort();
    // The link is known to be gone, so no reply can come: gives up on
    // everything queued and reports retryCountError at once, as the last
    // reply time-out would.
    void giveUp();
    // Why the last retryCountError went out.
    enum class GiveUp { NoAnswer, BadReplies, LinkGone };
    GiveUp lastGiveUp() const { return m_lastGiveUp; }

    // How long a reply is awaited before the payload is sent again
    // (ReplyTimeoutMs unless set); takes effect at the next wait.
    void setReplyTimeout(int milliseconds);
    int replyTimeout() const { return m_replyTimer.interval(); }

    virtual void startReplyLog();
    virtual void stopReplyLog();
    virtual void clearReplyLog();
    virtual QByteArray replyLogCopy() const;
    virtual QByteArray replyLogCopyForCrc() const;

    // Appends a payload; sends it when nothing was queued before.
    void enqueueCommand(const QByteArray &payload);
    // The send pump: false without a usable connection.
    bool sendNextCommand();

    bool requestSettingMode(const QString &password);
    bool requestPasswordChange(const QString &password);
    bool requestDefaultSettings();
    bool requestFlashWriteStart();
    bool requestFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus status);
    // Asks for one measurement; at most one such request waits at a time.
    // Called while the answer to the previous measurement request is being
    // handed on, the new request is sent at once instead of after the
    // handlers of that answer.
    bool requestSensorData();

    QByteArray wrapPayload(const QByteArray &payload);
    QByteArray wrapPayloads(const QList<QByteArray> &payloads);
    static QByteArray removeCrcExcludedFields(const QByteArray &frames);
    bool queuesEmpty() const;
    // Payloads written to the connection so far.
    quint64 sentCount() const { return m_sentCount; }
    void clearQueues();
    // Removes the waiting payloads that match from the send queue, quietly:
    // the payload on the wire stays awaited and nothing is emitted. Returns
    // the number removed.
    int dropQueuedCommands(const std::function<bool(const QByteArray &)> &match);
    // Gives up the payloads that match, waiting to be sent or awaiting their
    // reply: none of them goes out again, and the next payload leaves. An
    // answer still due to a copy already sent is dropped when it comes.
    // Returns the number given up.
    int withdrawCommands(const std::function<bool(const QByteArray &)> &match);
    // The payloads that match, waiting to be sent or awaiting their reply.
    int pendingCommandCount(const std::function<bool(const QByteArray &)> &match) const;

    // The area model the zone replies are decoded into: the engine's own,
    // or the one setAreaModel named.
    AreaTableModel *areaModel() const { return m_areaModel; }
    RegionFactory *regionFactory() { return &m_regionFactory; }
    int areaCount() const;
    // The scanner copy of the area in row index, or null.
    QSharedPointer<AreaObject> areaAt(int index) const;
    // Every row's scanner copy (kind 2, RemoteAreaType) or local copy (any
    // other kind), in row order.
    QVector<QSharedPointer<AreaObject>> collectAreas(int kind) const;

    QList<QByteArray> sendQueue() const { return m_sendQueue; }
    QList<QByteArray> awaitingQueue() const { return m_awaitingQueue; }
    bool isReplyTimerActive() const { return m_replyTimer.isActive(); }
    QByteArray receiveBuffer() const { return m_receiveBuffer.bytes(); }
    QByteArray replyLog() const { return m_replyLog; }
    bool isReplyLogActive() const { return m_replyLogActive; }

    SafetyProtocolCommand *command() const { return m_command; }
    VConnection *connection() const { return m_connection; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }

    int flashState() const { return m_flashState; }
    int maxRetryCount() const { return m_maxRetryCount; }
    void setMaxRetryCount(int count) { m_maxRetryCount = count; }
    int receptionFailures() const { return m_receptionFailures; }
    int timeoutFailures() const { return m_timeoutFailures; }
    bool referenceMonitorFlag() const { return m_referenceMonitorFlag; }
    void setReferenceMonitorFlag(bool flag) { m_referenceMonitorFlag = flag; }
    QByteArray writtenData() const { return m_writtenData; }
    void setWrittenData(const QByteArray &data) { m_writtenData = data; }
    QByteArray readBackData() const { return m_readBackData; }
    void setReadBackData(const QByteArray &data) { m_readBackData = data; }
    int timestampMultiple() const { return m_timestampMultiple; }
    void setTimestampMultiple(int multiple) { m_timestampMultiple = multiple; }
    int errDistThreshold() const { return m_errDistThreshold; }
    void setErrDistThreshold(int threshold) { m_errDistThreshold = threshold; }
    long errDistLimit() const { return m_errDistLimit; }
    void setErrDistLimit(long limit) { m_errDistLimit = limit; }
    QList<QByteArray> sdCardInfo() const { return m_sdCardInfo; }
    void setSdCardInfo(const QList<QByteArray> &info) { m_sdCardInfo = info; }

    // Decoding helpers of the reply decoders.
    static QByteArray takeFront(int count, QByteArray &text);
    static int hexValue(const QByteArray &text, int count = 0, bool fromRight = false);
    static qint64 hexValue64(const QByteArray &text);
    static qint16 hexValue16(const QByteArray &text);
    // Every byte XORed with the scrambling constant of configuration images;
    // applying it twice gives the bytes back.
    static QByteArray xorBytes(const QByteArray &bytes);
    static int startRestartMode(int restartType, int value);

public slots:
    virtual void fetchSensorReadData(const QByteArray &data);
    void onPasswordChangeCommandDone();
    void onDefaultSensorCommandDone();
    void onFlashStartCommandDone();
    void onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void onError01ReadCommandDone(const QByteArray &data);
    void onError02ReadCommandDone(const QByteArray &data);
    void fetchDetectionLogData(const QByteArray &receiveData);
    void setAreaModel(AreaTableModel *model);
    void ondataRecived(const QByteArray &bytes);
    void onConnected();
    void ondisconnected();
    void onTimeout();

signals:
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);
    void errorDetected(SafetyProtocolCommand::CommandErrorType type, ReceivedEventArgs receiveData,
                       QByteArray status);
    void errorDetected(QString header, ReceivedEventArgs receiveData, QByteArray status);
    // Setting reads: each carries the record of the engine's settings set.
    void UdpCommunicationReady(UdpCommunicationSetting *setting);
    void sensingSettingReady(SensingSetting *setting);
    void generalSettingReady(GeneralSetting *setting);
    void areaSequenceReady(AreaSequenceSetting *setting, FromAreaType type);
    void interlockReady(QList<InterlockSetting *> settings);
    void referenceMonitorReady(ReferenceMonitorSetting *setting);
    void mutingReady(QList<MutingSetting *> settings);
    void encoderInputReady(EncoderInputSetting *setting);
    void configurationIdReady(GeneralSetting *setting);
    void responseTimeReady(AreaParameterSetting *setting);
    void nanoSegDisplayReady(NanoSegDisplaySetting *setting);
    void laserOffModeReady(LaserOffModeSetting *setting);
    // Setting reads of other scanner generations, which the built class
    // never emits; the read procedure still stores what they would carry.
    void auxiliarySettingReady(AuxiliarySetting *setting);
    void areaInfoReady(QStringList comments, FromAreaType type);
    void addressReady(IPAddressSetting *setting);
    void extendedEncoderInputReady(EncoderInputSetting *setting, EncoderParameterType type);
    void scanSkipCountReady(AreaParameterSetting *setting);
    void referenceResponseTimeReady(ReferenceMonitorSetting::ResponseTimeType type);
    void auxiliaryOutputReady(SensingSetting *setting);
    // After every zone reply; also the progress of an area read.
    void zoneReadReady(ZoneDataArgs args);
    void sensingSettingWrote();
    void generalSettingAndAreaInfoWrote();
    void areaSequenceSettingWrote();
    void edmSettingWrote();
    void interlockSettingWrote();
    void referenceMonitorSettingWrote();
    void mutingSettingWrote();
    void masterSlaveSettingWrote();
    void encoderInputSettingWrote();
    void warningRegionWrote(int areaId, int warningId);
    void protectRegionWrote(int areaId, bool isDual);
    void mutingRegionWrote(int areaId, bool isDual);
    void referenceRegionWrote(int typeId);
    void responseTimeWrote();
    void normalModeShifted();
    void settingModeShifted(bool flashIncompleted);
    void settingModeFailed();
    void passwordChangeDone();
    // A well-formed refusal of a new password (the request is sent again,
    // as after any bad reply).
    void passwordChangeRefused();
    void defaultParamSetDone();
    // A well-formed refusal of the default settings (the request is sent
    // again, as after any bad reply).
    void defaultParamSetRefused();
    void versionReadDone(QList<QByteArray> version);
    void versionReadFailed();
    void versionTypeInvalid();
    void flashWriteStarted();
    void flashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    void errorLogClearDone();
    void errorLogReady(ErrorLogData data);
    void detectionLogClearDone();
    void detectionLogReady(QVector<DetectionLogData> data);
    void sensorDataReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void flashUpdateIncompleted();
    void crcClaculated();
    void referenceAreaReadCompleted();
    void referenceAreaWrote();
    void parametersWriteFailed();
    void areasWriteFailed();
    void allCommandsSent();
    // A request went out on the connection, a copy sent again included;
    // command holds its two command letters only, never its data.
    void requestSent(QByteArray command);
    void allCommandsReceived();
    void retryCountError();
    void behavingStrangeError();

protected:
    SafetyProtocolFormat &frameFormat() { return m_format; }
    // Connects the dispatcher's signals that the engine itself handles,
    // after dropping those of the previous dispatcher.
    void wireCommand(SafetyProtocolCommand *command);
    // Appends a single request; sends it when the send queue was empty.
    bool queueRequest(const QByteArray &payload);

protected slots:
    // Relays with every password masked.
    void relayInfo(const QString &header, const QString &message);
    void relayWarning(const QString &header, const QString &message);
    void relayError(const QString &header, const QString &message);

private:
    // Counts one failure; true when the limit was reached, in which case the
    // queues are empty and retryCountError has gone out. Below the limit the
    // (translated) message, its %1 the count, goes out as a warning.
    bool countFailure(int &counter, const QString &message);
    // The awaited payload goes back to the head of the send queue.
    void requeueAwaited();
    void handleFrame(const QByteArray &content);
    // Settles the awaited measurement request while its answer is being
    // handed on; false when no such answer is in hand.
    bool settleAnsweredMeasurement();
    // Counts one late answer with this header as taken; false when none is
    // due.
    bool takeLateAnswer(const QByteArray &header);
    // Forgets the copies sent again and the answers still due to them.
    void forgetLateAnswers();

    int m_flashState = 0;
    int m_maxRetryCount = DefaultMaxRetryCount;
    int m_receptionFailures = 0;
    int m_timeoutFailures = 0;
    GiveUp m_lastGiveUp = GiveUp::NoAnswer;
    QPointer<SafetyProtocolCommand> m_command;
    QPointer<VConnection> m_connection;
    bool m_referenceMonitorFlag = false;
    QByteArray m_writtenData;
    QByteArray m_readBackData;
    QList<QByteArray> m_sendQueue;
    QList<QByteArray> m_awaitingQueue;
    // Counts the payloads sent, so that a reply handler that sends anew
    // cannot make the engine settle the new payload with the old reply.
    quint64 m_sentCount = 0;
    // While a reply that answers the awaited payload is handed on: whether
    // it is still to be settled, and whether a handler settled it already.
    bool m_answerInHand = false;
    bool m_answerSettled = false;
    // The awaited payload sent again after its time-out, and how many of
    // its earlier copies may still be answered.
    QByteArray m_timedOutPayload;
    int m_timedOutCopies = 0;
    // Late answers still due to such copies after one copy was answered, by
    // reply header; only for replies that echo nothing, the others are told
    // apart by their echo.
    QHash<QByteArray, int> m_lateAnswers;
    SafetyProtocolFormat m_format;
    SafetyData::SafetySensorSettings *m_settings;
    QPointer<AreaTableModel> m_areaModel;
    RegionFactory m_regionFactory;
    int m_timestampMultiple = 1;
    FrameReceiveBuffer m_receiveBuffer;
    int m_errDistThreshold = DefaultErrDistThreshold;
    long m_errDistLimit = DefaultErrDistLimit;
    bool m_replyLogActive = false;
    QByteArray m_replyLog;
    QList<QByteArray> m_sdCardInfo;
    QTimer m_replyTimer;
};

#endif // SAFETYPROTOCOL_H
