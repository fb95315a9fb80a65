#ifndef SAFETYPROTOCOLCOMMAND_H
#define SAFETYPROTOCOLCOMMAND_H

#include "receivedeventargs.h"
#include "zonedataargs.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>

// The first area of a block of area comments (0, 32, ..., 160), passed with
// the comment and project-information reads.
using FromAreaType = int;
// Which encoder block a read carries: 0 the basic block, 1 to 16 the speed
// tables.
using EncoderParameterType = int;

// Judges every reply of the scanner: picks the check for its header (and
// sub-code), verifies length and status, and either emits one typed signal
// with the payload or reports the fault. A check returns true for a good
// reply (the awaiting command is done) and false for a bad one (the command
// is sent again). Each firmware generation is a layer of this chain; only
// the last layer is built.
class SafetyProtocolCommand : public QObject
{
    Q_OBJECT

public:
    // Status codes other than "00" that the checks know; the value is the
    // code's index for statusText().
    enum StatusType : int {
        FlashIncompleteStatus = 0,
        FlashUpdateIncompleteStatus = 1,
        RefusedStatus = 2,
        VersionTypeInvalidStatus = 3,
    };
    Q_ENUM(StatusType)

    enum CommandErrorType : int {
        NoError = -1,
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5,
    };
    Q_ENUM(CommandErrorType)

    // What the flash-write end carries and its reply echoes.
    enum ConfirmStatus : int {
        EndWriting = 0,
        ConfirmWriting = 1,
        DiscardWriting = 2,
    };
    Q_ENUM(ConfirmStatus)

    // What a write reply echoes back.
    struct SendData
    {
        QByteArray command;
        // The echoed sub-code, or the area write's leading block.
        QByteArray subHeader;
        QByteArray option;
        // The echoed written data, without the status field.
        QByteArray data;
        // Area writes: the echo after the area's number block.
        QByteArray areaData;
    };

    explicit SafetyProtocolCommand(QObject *parent = nullptr);

    // The dispatcher: runs the check that the reply's header selects.
    virtual bool checkReply(const ReceivedEventArgs &reply) = 0;
    virtual bool checkVersionRead(const ReceivedEventArgs &reply);
    virtual bool checkSettingRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSettingWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkProtectionZoneRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkProtectionAreaWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkWarningZoneRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkWarningAreaWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkMutingZoneRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkMutingAreaWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkReferenceZoneRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkReferenceAreaWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkProjectInfoWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSlaveAddressWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkAreaSequenceWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkInterlockWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkProjectInfoRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSlaveAddressRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkAreaSequenceRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkInterlockRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkResponseTimeWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkResponseTimeRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSensorDataRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSensingRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkSensingWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkMutingRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkMutingWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkConfigurationIdWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkConfigurationIdRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkAreaCountRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkAreaCountWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkUdpRead(const ReceivedEventArgs &reply) = 0;
    virtual bool checkUdpWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkCommentRead(const ReceivedEventArgs &reply, FromAreaType firstArea) = 0;
    virtual bool checkCommentWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool checkEncoderRead(const ReceivedEventArgs &reply, EncoderParameterType index) = 0;
    virtual bool checkEncoderWrite(const ReceivedEventArgs &reply, EncoderParameterType index) = 0;

    // "00", "66" and "67" always pass; strict rejects every other status,
    // lenient only "60". A rejection is reported through error().
    bool checkStatus(const QByteArray &status, bool strict);
    // The code of a StatusType ("66", "67", "60", "90"); empty out of range.
    static QString statusText(int index);

    bool checkNormalMode(const ReceivedEventArgs &reply);
    bool checkSettingMode(const ReceivedEventArgs &reply);
    bool checkPasswordChange(const ReceivedEventArgs &reply);
    bool checkDefaultSensor(const ReceivedEventArgs &reply);
    bool checkFlashStart(const ReceivedEventArgs &reply);
    bool checkFlashEnd(const ReceivedEventArgs &reply);
    bool checkErrorClear(const ReceivedEventArgs &reply);
    bool checkErrorLogRead(const ReceivedEventArgs &reply);
    bool checkCrcCalculation(const ReceivedEventArgs &reply);

    // Request payloads. The password field is exactly eight characters:
    // longer passwords are cut, shorter ones padded with "0" on the right.
    static QByteArray makeSettingModeCommand(const QString &password);
    static QByteArray makePasswordChangeCommand(const QString &password);
    static QByteArray makeDefaultSensorCommand();
    static QByteArray makeVersionReadCommand();
    static QByteArray makeFlashWriteStartCommand();
    static QByteArray makeFlashWriteEndCommand(ConfirmStatus status);
    static QByteArray makeSensorDataReadCommand();

signals:
    void protectionZoneReadDone(ZoneDataArgs args);
    void warningZoneReadDone(ZoneDataArgs args);
    void mutingZoneReadDone(ZoneDataArgs args);
    void referenceZoneReadDone(ZoneDataArgs arg);
    void interlockReadCommandDone(QByteArray data);
    void mutingReadCommandDone(QByteArray data);
    void respTimeWriteCommandDone(SafetyProtocolCommand::SendData data);
    void respTimeReadCommandDone(QByteArray responseTimes);
    void encoderReadCommandDone(QByteArray data, EncoderParameterType type);
    void configIdReadCommandDone(QByteArray data);
    void errorDetected(SafetyProtocolCommand::CommandErrorType error, ReceivedEventArgs receiveData,
                       QByteArray status);
    void settingWriteCommanderrorDetected();
    void areaWriteCommanderrorDetected();
    void mutAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void refAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void areaCountReadCommandDone(QByteArray receivedData);
    void udpReadCommandDone(QByteArray receiveData);
    void geneSettingReadCommandDone(QByteArray receiveData);
    void projInfoReadCommandDone(QByteArray receiveData, FromAreaType type);
    void slaveAddressCommandDone(QByteArray receiveData);
    void commentReadCommandDone(QByteArray receiveData, FromAreaType type);
    void areaSeqReadCommandDone(QByteArray receiveData);
    void normalModeCommandDone();
    void settingModeCommandDone(bool flashIncompleted);
    void settingModeCommandFailed();
    void passwordChangeCommandDone();
    // The scanner refused the new password: it keeps the one it had. The
    // reply still counts as a bad one.
    void passwordChangeCommandRefused();
    void defaultSensorCommandDone();
    // The scanner refused to restore its default settings: it keeps the
    // ones it had. The reply still counts as a bad one.
    void defaultSensorCommandRefused();
    void versionReadCommandDone(QByteArrayList receiveData);
    void versionTypeInvalid();
    void flashStartCommandDone();
    void flashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void errorClearCommandDone();
    void error01ReadCommandDone(QByteArray receiveData);
    void error02ReadCommandDone(QByteArray receiveData);
    void detectionLogClearCommandDone();
    void detectionLogReadCommandDone(QByteArray receiveData);
    void warnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void protAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void settingWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void sensorDataReadCommandDone(QByteArray data);
    void flashUpdateIncompleted();
    void crcCalculationCommandDone();
    void error(QString header, QString message);

protected:
    using DoneSignal = void (SafetyProtocolCommand::*)();

    // The status field of replies laid out as sub-code, status, data.
    static QByteArray leadingStatus(const ReceivedEventArgs &reply) { return reply.data.mid(2, 2); }
    // The status field of replies that end in it.
    static QByteArray trailingStatus(const ReceivedEventArgs &reply) { return reply.data.right(2); }

    // Reports a wrong length unless the data has exactly length characters.
    bool checkLength(const ReceivedEventArgs &reply, int length);
    // checkStatus, and a StatusError report when it rejects.
    bool checkReplyStatus(const ReceivedEventArgs &reply, const QByteArray &status, bool strict);
    void reportUnknownSubHeader(const ReceivedEventArgs &reply, const QByteArray &status);
    // A reply of exactly length characters that ends in a strict status;
    // emits done when it is good.
    bool checkSimpleReply(const ReceivedEventArgs &reply, int length, DoneSignal done);
    // checkSimpleReply; a reply of the length that carries the refusal
    // status also emits refused (it is still a bad reply, sent again).
    bool checkRefusableReply(const ReceivedEventArgs &reply, int length, DoneSignal done,
                             DoneSignal refused);
    // A reply laid out as sub-code "00", status and length - 4 characters of
    // data; returns the data through payload when it is good.
    bool checkLeadingStatusRead(const ReceivedEventArgs &reply, int length, QByteArray &payload);
};

Q_DECLARE_METATYPE(SafetyProtocolCommand::SendData)

#endif // SAFETYPROTOCOLCOMMAND_H
