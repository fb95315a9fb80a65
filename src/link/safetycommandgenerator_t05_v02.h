#ifndef SAFETYCOMMANDGENERATOR_T05_V02_H
#define SAFETYCOMMANDGENERATOR_T05_V02_H

#include "safetycommandgenerator_t05.h"

// Generation t05 v02. Everything it changed was replaced by later layers.
class SafetyCommandGenerator_t05_v02 : public SafetyCommandGenerator_t05
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_v02(QObject *parent = nullptr);
};

#endif // SAFETYCOMMANDGENERATOR_T05_V02_H
