#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H

#include "safetycommandgenerator_t05_ver2_1_x.h"

// Firmware 2.3: the error log with its update time.
class SafetyCommandGenerator_t05_Ver2_3_X : public SafetyCommandGenerator_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent = nullptr);

public slots:
    virtual QByteArray errorLogReadCommand() const;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H
