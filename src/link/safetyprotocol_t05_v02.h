#ifndef SAFETYPROTOCOL_T05_V02_H
#define SAFETYPROTOCOL_T05_V02_H

#include "safetyprotocol_t05.h"

// The t05 v02 generation; the built protocol runs none of its own code.
class SafetyProtocol_t05_v02 : public SafetyProtocol_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_v02(QObject *parent = nullptr);
};

#endif // SAFETYPROTOCOL_T05_V02_H
