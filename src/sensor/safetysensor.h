#ifndef SAFETYSENSOR_H
#define SAFETYSENSOR_H

#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "lnxinformation.h"
#include "measurementresponse.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "safetyprotocolcommand.h"
#include "savefailure.h"
#include "scangeometry.h"
#include "sdcardsettings.h"
#include "sensorwaithold.h"
#include "versiontype.h"
#include "vsensor.h"
#include "zonedataargs.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPointer>
#include <QVector>

#include <functional>

class AreaTableModel;
class SafetyCatProtocol;
class SensorReadMachine;
class SensorWriteMachine;

// The scanner as the pages see it. It owns the protocol and the read
// procedure, turns the pages' requests into commands, paces live
// measurement by the scanner's replies and re-emits the protocol's and the
// procedure's results under its own names. The connection is lent to it by
// the connection panel and never owned.
//
// It keeps no password: passwords pass through to the protocol and are
// forgotten.
class SafetySensor : public VSensor
{
    Q_OBJECT

public:
    // The scanner keeps at most this many password characters.
    static constexpr int MaxPasswordLength = 8;

    explicit SafetySensor(VConnection *connection = nullptr, QObject *parent = nullptr);
    ~SafetySensor() override;

    QString errorString() const override;
    ScanGeometry scanGeometry() const override;
    VersionType versionType() const { return m_versionType; }
    bool open(const char *device, int baudRate) override;
    void unsetConnection() override;
    VConnection *connection() const override;
    void close() override;
    bool isConnected() const override;
    void startMeasurement() override;
    void pauseMeasurement() override;
    bool requestMeasurement() override;
    bool isMeasuring() const override;
    bool isSettingMode(int index) const override;
    bool isNormalMode(int index) const override;
    std::array<qreal, 4> zeroQuad() const override;
    LnxInformation *information() override;
    // Starts the verified write of a configuration. Refused (false) without
    // a link, while measuring (the measurement requests would keep the
    // queues from ever emptying), while a write runs, and for areas that
    // cannot be sent whole (an error names the area).
    bool writeSettings(const AreaList &areas, SafetyData::SafetySensorSettings *settings) override;
    bool startFlashWrite() override;
    bool finishFlashWrite() override;
    bool confirmFlashWrite() override;
    // While a write runs, asks it to discard (it sends the one "FE02");
    // otherwise sends "FE02" itself.
    bool discardFlashWrite() override;
    bool requestNormalMode() override;
    // Normal-mode requests sent or queued and not answered yet.
    int pendingNormalModeRequests() const;
    bool requestSettingMode(const QString &password) override;
    // A login to the setting mode was sent or queued and not answered yet.
    bool isLoginUnanswered() const;
    // Gives up such a login: it is not sent again, and an answer still due
    // to it is dropped, changing no mode. Whether there was one.
    bool withdrawLogin();
    // Gives up every wait the user may end by disconnecting
    // (SensorWaitHold::mayBeGivenUp): the requests are withdrawn as the
    // login's are and the waits end; the identification ends without a
    // verdict. The kinds given up, in that order.
    QList<SensorWaitHold::Wait> withdrawWaits();
    // Whether a request of the kind that the user waits for without a box
    // (the application's input held meanwhile) is still unanswered.
    bool isWaitingFor(SensorWaitHold::Wait wait) const;
    // A login went out on this link and neither its answer nor the scanner's
    // return to normal mode has come back (yet, or before the link ended):
    // the scanner may or may not be in its setting mode. Once: it is
    // forgotten, told with the link's end. A link lent anew starts without
    // one.
    bool takeUnansweredLogin();
    // Refused (false, nothing sent) outside the setting mode and for a
    // password the scanner could not keep whole.
    bool changePassword(const QString &password) override;
    // A new password went out on this link and neither its success nor its
    // refusal has come back (yet, or before the link ended): the scanner may
    // or may not hold it. A link lent anew starts without one.
    bool isPasswordChangeUnanswered() const { return m_passwordChangeUnanswered; }
    // The same, once: it is forgotten, told with the link's end.
    bool takeUnansweredPasswordChange();
    bool restoreDefaultSettings() override;
    // The last answer to the default-settings command of the last restore
    // was a refusal and no copy of the command went out since: the scanner
    // kept its settings. Kept past the end of the link, for the restore to
    // be told; the next restore starts without it.
    bool isDefaultSettingRefused() const { return m_defaultSettingRefused; }
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool requestCrcCalculation() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    bool readVersion() override;
    // Starts a read of the whole configuration; a read in progress is
    // stopped and started again from its beginning. Without a link the read
    // fails at once (readingFailed, readingEnded).
    void readSettings() override;

    SafetyCatProtocol *currentProtocol() const;
    SensorReadMachine *readMachine() const;
    SensorWriteMachine *writeMachine() const;
    // Aborts a running write; it discards the flash write and ends.
    void cancelWriting();

    // The configuration id pair of a configuration; two empty texts without
    // a protocol or when an area cannot be sent whole.
    QPair<QString, QString> configurationCrc(SafetyData::SafetySensorSettings *settings,
                                             const AreaList &areas);
    // The FoE transfer body of the protocol's settings, SD-card list and
    // areas; empty when an area cannot be sent whole.
    QByteArray buildFoeBody(bool flag);
    // True when the file holds the body; a failed save keeps the old file
    // and failure (when given) says why: no body is Other.
    bool saveFoeFile(const QString &fileName, bool flag, SaveFailure *failure = nullptr);
    // The FoE transfer body of the given settings set, areas (reference area
    // first) and device list, for this call only: the protocols keep the
    // set, area model and device list they hold. Empty without a protocol or
    // set, or when an area cannot be sent whole.
    QByteArray buildFoeBody(SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            const QList<QByteArray> &devices);
    SDCardSettings parseSdCardInfo(const QByteArray &bytes);
    // Emits sdCardInfoReady and returns true for a readable, valid file.
    bool loadSdCardInfo(const QString &fileName);
    // The detection fan from the sensor information.
    QPainterPath detectionRangePath() const;
    AreaTableModel *areaModel() const;
    int areaCount() const;
    QSharedPointer<AreaObject> areaAt(int row) const;
    AreaList allAreas() const;
    int maxRegionCount() const;
    void updateScanGeometry();
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings);
    void setRegionParametersModel(const QJsonObject &model);
    // Ends a running read (through its Cleared path, without a restart) and
    // aborts a running write.
    void stopMachines();

    // A new table of error code (error number + 64) to user text.
    static QHash<int, QString> errorDetails();

signals:
    void zoneReadReady(ZoneDataArgs args);
    void measurmentReady(SafetyLogData log);
    void measurementStarted();
    void measurementStopped();
    void measurementPaused();
    void modeChanged(VSensor::ActionMode mode, bool flashIncomplted);
    void settingModeChangeFailed();
    void passwordChangeCompleted();
    void defaultSettingDone();
    void versionReadDone(QList<QByteArray> version);
    void versionReadFailed();
    void versionTypeFailed();
    void writingStarted();
    void writingEnded(SafetyProtocolCommand::ConfirmStatus status);
    void parameterWriteSucceeded();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void parameterCountUpdated(int current);
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void writingStartFailed();
    void writingEndFailed();
    void sensingWriteDone();
    void crcCalculationDone();
    void readingStarted();
    // The read ended in a failure or was cleared: nothing was published.
    // readingEnded follows.
    void readingFailed();
    // Last signal of every read, whatever its end.
    void readingEnded();
    void errorLogCleared();
    void errorLogReady(ErrorLogData data);
    void detectionLogCleared();
    void detectionLogReady(QVector<DetectionLogData> data);
    void flashUpdateIncompleted();
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);
    void retryCountError();
    void behavingStrangeError();
    void parameterWriteFailed();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void areaWriteFailed();
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sdCardInfoReady(SDCardSettings settings);

public slots:
    void setVersionType(VersionType type);
    void unsetUnsupportConnection();
    void setConnection(VConnection *connection) override;
    void setMeasurmentType(VSensor::MeasurementType type) override;
    void setSdCardInfo(const QList<QByteArray> &info);
    void setMaxRetryCount(int maxCount);
    // How long each reply is awaited (a second unless set).
    void setReplyTimeout(int milliseconds);
    void setTimestampMultiple(int value);
    void setErrDistThreshold(int threshold);
    void setErrDistLimit(long value);
    void setAreaModel(AreaTableModel *model);
    void shift2normalMode();
    void shift2settingMode(bool flashIncompleted);
    void failSettingMode();
    void finishReadMachine();
    void failParameterWrite();
    void failAreaWrite();
    void measurmentAvailable(const MeasurementResponse &response,
                             const SafetyData::SafetyOperatingStatus &status);

private slots:
    void onReadMachineStopped();
    void onConnectionLost();

private:
    // Makes the request the user waits for, held from the moment it goes
    // out; whether it was made.
    bool waitsFor(SensorWaitHold::Wait wait, const std::function<bool()> &request);
    // Withdraws the requests of the kind and ends its wait; whether a
    // request was given up.
    bool withdraw(SensorWaitHold::Wait wait);
    void connectProtocol(SafetyCatProtocol *protocol);
    void addReadMachine(SafetyCatProtocol *protocol);
    void addWriteMachine(SafetyCatProtocol *protocol);
    // Emits the grid error of the first area that cannot be sent whole;
    // false when there is one.
    bool checkAreaGrids(const AreaList &areas);
    // Gets the protocol's own area model ready for the zone replies: region
    // slots per area from the sensor information and the reference row.
    void prepareAreaModel(SafetyCatProtocol *protocol);
    void clearRunningRead();
    // Forgets the bound connection, closing it when asked to.
    void unbind(bool closeLink);

    QVector<SafetyCatProtocol *> m_protocols;
    QVector<SensorReadMachine *> m_readMachines;
    QVector<SensorWriteMachine *> m_writeMachines;
    QPointer<VConnection> m_connection;
    bool m_settingMode = false;
    bool m_normalMode = false;
    bool m_paused = true;
    VersionType m_versionType = 0;
    ScanGeometry m_geometry;
    LnxInformation m_info;
    // A stop that readSettings asked for: the read starts again once stopped.
    bool m_restartRead = false;
    bool m_passwordChangeUnanswered = false;
    // The requests the user waits for without a box of their own.
    SensorWaitHold *m_waits = nullptr;
    bool m_defaultSettingRefused = false;
    bool m_loginUnanswered = false;
};

#endif // SAFETYSENSOR_H
