#ifndef SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H
#define SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H

#include "safetyprotocolcommand_t05_ver2_1_x.h"

// Firmware 2.3: no change to the reply checks.
class SafetyProtocolCommand_t05_Ver2_3_X : public SafetyProtocolCommand_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMAND_T05_VER2_3_X_H
