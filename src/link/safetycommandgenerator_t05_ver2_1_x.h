#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H

#include "safetycommandgenerator_t05_v02.h"

// Firmware 2.1. Everything it changed was replaced by later layers.
class SafetyCommandGenerator_t05_Ver2_1_X : public SafetyCommandGenerator_t05_v02
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent = nullptr);
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_1_X_H
