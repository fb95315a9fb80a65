#ifndef SAFETYPROTOCOLCOMMAND_T05_V02_H
#define SAFETYPROTOCOLCOMMAND_T05_V02_H

#include "safetyprotocolcommand_t05.h"

// Firmware generation t05 v02: no change to the reply checks.
class SafetyProtocolCommand_t05_v02 : public SafetyProtocolCommand_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_v02(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOLCOMMAND_T05_V02_H
