#ifndef SAFETYCOMMANDGENERATOR_H
#define SAFETYCOMMANDGENERATOR_H

#include "safetyprotocolcommand.h"

#include <QByteArray>
#include <QObject>

// Base of the command generator chain, one layer per firmware generation.
// The generator turns configuration data into the ASCII payloads of the
// requests sent to the scanner; it does no input or output and keeps
// nothing between requests. Only the last layer, SafetyCatCommnadGenerator,
// is instantiated.
class SafetyCommandGenerator : public QObject
{
    Q_OBJECT
public:
    // The setting parameters, in the order in which a whole configuration is
    // read and written.
    enum SensorParamType : int {
        Sensing,
        AreaCount,
        Udp,
        SlaveAddress,
        Interlock,
        Muting,
        ProjectInfo,
        Comment,
        Comment2,
        Comment3,
        Comment4,
        Comment5,
        Comment6,
        AreaSequence,
        EncoderBasic,
        EncoderSpeedLow1,
        EncoderSpeedLow2,
        EncoderSpeedLow3,
        EncoderSpeedLow4,
        EncoderSpeedLow5,
        EncoderSpeedLow6,
        EncoderSpeedLow7,
        EncoderSpeedLow8,
        EncoderSpeedHigh1,
        EncoderSpeedHigh2,
        EncoderSpeedHigh3,
        EncoderSpeedHigh4,
        EncoderSpeedHigh5,
        EncoderSpeedHigh6,
        EncoderSpeedHigh7,
        EncoderSpeedHigh8,
        ConfigurationID,
        TotalCount
    };
    Q_ENUM(SensorParamType)

    // The three variants in which the reference zone is written and read.
    enum ReferenceAreaType : int { Center, Min, Max };
    Q_ENUM(ReferenceAreaType)

    // Direction argument of the conversion maps.
    enum Direction : int { Sensor_To_Application, Application_To_Sensor };
    Q_ENUM(Direction)

    // A scanner code that a conversion map does not list is kept in the
    // record as UnlistedCode plus the code: an index no list offers, so the
    // pages show it as no row, and one that goes back to the scanner as the
    // code it came as. Codes are at most four hex digits.
    static constexpr int UnlistedCode = 0x10000;

    enum DetectionLogType : int { DetectionLog };
    Q_ENUM(DetectionLogType)

    // Widths, in characters, of setting fields.
    enum SettingDataSize : int {
        ResponseTime_Size = 2,
        MinDetectionWidth_Size = 2,
        MaxUserArea_Size = 2,
        InputDelay_Size = 2,
        DualProtectionEnable_Size = 2,
        ConfigurationName_Size = 128,
        ConfigurationDate_Size = 128,
        ConfigurationBy_Size = 128,
        AreaInformation_Size = 128,
        AreaSequence_Size = 2,
        AreaSequenceEnable_Size = 1,
        Enable_Size = 2,
        RestartInterlockEnable_Size = 2,
        RestartDelay_Size = 2,
        ReferenceTolerance_Size = 4,
        MutingSequence_Size = 2,
        MutingInputInterval_Size = 4,
        MaxMutingPeriod_Size = 4,
        MaxOverridePeriod_Size = 4,
        SlaveCount_Size = 2,
        SlaveOutputEnable_Size = 2,
        EncoderPulseCount_Size = 4,
        EncoderErrorTolerance_Size = 2,
        InputPatternCount_Size = 2,
        SpeedMonitor_Size = 2,
        UseType_Size = 2,
        StaticAreaCount_Size = 2,
        IndependentCheck_Size = 2,
        StaticAreaFor_Size = 2,
        SpeedLow_Size = 4,
        SpeedHigh_Size = 4
    };
    Q_ENUM(SettingDataSize)

    // Widths, in characters, of fields of the scanner's measurement and
    // status data.
    enum SensorDataSize : int {
        OperatingModeSize = 1,
        AreaNumberSize = 2,
        ErrorStatusSize = 1,
        ErrorLogDataSize = 4,
        ErrorLogMaxCount = 64,
        LastErrorNumberSize = 2,
        LockoutStatusSize = 1,
        OSSD1_1StatusSize = 1,
        OSSD1_2StatusSize = 1,
        Warn1_1StatusSize = 1,
        Warn1_2StatusSize = 1,
        OSSD2_1StatusSize = 1,
        OSSD2_2StatusSize = 1,
        Warn2_1StatusSize = 1,
        Warn2_2StatusSize = 1,
        MutingStateOSSD1Size = 1,
        MutingStateOSSD2Size = 1,
        ResetRequest1Size = 1,
        ResetRequest2Size = 1,
        EncoderSpeedSize = 4,
        AddressSize = 5,
        IPAddressSize = 12,
        DefaultGatewaySize = 12,
        SubnetMaskSize = 12,
        NanoSegEnabledSize = 1,
        LaserOffEnabledSize = 1,
        LaserOffAreaNumberSize = 2,
        ScanSkipCountSize = 2,
        ReferenceResponseTimeSize = 2
    };
    Q_ENUM(SensorDataSize)

    explicit SafetyCommandGenerator(QObject *parent = nullptr);

    static QByteArray normalModeCommand();
    // "FE" + the confirm status in 2 hex digits.
    static QByteArray flashWriteEndCommand(SafetyProtocolCommand::ConfirmStatus status);
    static QByteArray errorClearCommand();
    static QByteArray crcCalculationCommand();

public slots:
    // First pattern of the group of four that an encoder parameter index
    // addresses (low speeds 1-8, high speeds 9-16).
    virtual int encoderPatternOffset(int index) const;

    virtual QByteArray flashWriteStartCommand() const;

    // First entry of a transfer file; never sent over the live link.
    virtual QByteArray transferAccessCommand() const;
};

#endif // SAFETYCOMMANDGENERATOR_H
