#ifndef SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H
#define SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H

#include "safetyprotocolcommand_t05_ver2_3_x.h"

// Firmware 2.4: response-time tables and the configuration id.
class SafetyProtocolCommand_t05_Ver2_4_X : public SafetyProtocolCommand_t05_Ver2_3_X
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent = nullptr);

    bool checkResponseTimeWrite(const ReceivedEventArgs &reply) override;
    bool checkResponseTimeRead(const ReceivedEventArgs &reply) override;
    bool checkConfigurationIdWrite(const ReceivedEventArgs &reply) override;
    bool checkConfigurationIdRead(const ReceivedEventArgs &reply) override;

    // Scan steps per zone for a step factor: 1081, 541 and 271 for the
    // factors 0, 1 and 2; 0 for any other.
    static int scanStepCount(int stepFactor);
};

#endif // SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H
