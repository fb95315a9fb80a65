#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H

#include "safetycommandgenerator_t05_ver2_3_x.h"

namespace SafetyData {
class SafetySensorSettings;
}

// Firmware 2.4: the configuration identifier and the encoder parameters
// addressed by index.
class SafetyCommandGenerator_t05_Ver2_4_X : public SafetyCommandGenerator_t05_Ver2_3_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent = nullptr);

public slots:
    virtual QByteArray configurationIdSubCode() const;
    virtual QByteArray configurationIdReadCommand() const;
    virtual QByteArray encoderReadCommand(int index) const;
    virtual QByteArray encoderSubCode(int index) const = 0;

    // The two configuration identifiers, 8 characters each: the last 8
    // characters of an identifier, or "00000000" for one of 7 or fewer.
    virtual QByteArray configurationIdWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                   bool replyForm) const;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
