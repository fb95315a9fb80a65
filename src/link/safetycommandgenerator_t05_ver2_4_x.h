#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H

#include "safetycommandgenerator_t05_ver2_3_x.h"

// Firmware 2.4: the configuration identifier and the encoder parameters
// addressed by index.
class SafetyCommandGenerator_t05_Ver2_4_X : public SafetyCommandGenerator_t05_Ver2_3_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent = nullptr);

public slots:
    virtual QByteArray configurationIdReadCommand() const;
    virtual QByteArray encoderReadCommand(int index) const;
    virtual QByteArray encoderSubCode(int index) const = 0;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
