#ifndef SAFETYPROTOCOLCOMMAND_T05_VER2_1_X_H
#define SAFETYPROTOCOLCOMMAND_T05_VER2_1_X_H

#include "safetyprotocolcommand_t05_v02.h"

// Firmware 2.1: no change to the reply checks.
class SafetyProtocolCommand_t05_Ver2_1_X : public SafetyProtocolCommand_t05_v02
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_1_X(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMAND_T05_VER2_1_X_H
