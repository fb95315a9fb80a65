#ifndef SAFETYPROTOCOL_T05_VER2_1_X_H
#define SAFETYPROTOCOL_T05_VER2_1_X_H

#include "safetyprotocol_t05_v02.h"

// Firmware 2.1: the built protocol runs none of its own code.
class SafetyProtocol_t05_Ver2_1_X : public SafetyProtocol_t05_v02
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_1_X(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOL_T05_VER2_1_X_H
