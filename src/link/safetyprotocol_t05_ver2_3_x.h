#ifndef SAFETYPROTOCOL_T05_VER2_3_X_H
#define SAFETYPROTOCOL_T05_VER2_3_X_H

#include "safetyprotocol_t05_ver2_1_x.h"

// Firmware 2.3: the built protocol runs none of its own code.
class SafetyProtocol_t05_Ver2_3_X : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_3_X(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOL_T05_VER2_3_X_H
