#ifndef SAFETYPROTOCOL_T05_VER2_4_X_H
#define SAFETYPROTOCOL_T05_VER2_4_X_H

#include "safetyprotocol_t05_ver2_3_x.h"

// Firmware 2.4: the version type of the current command set.
class SafetyProtocol_t05_Ver2_4_X : public SafetyProtocol_t05_Ver2_3_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_4_X(QObject *parent = nullptr);

    int versionType() const override;
};

#endif // SAFETYPROTOCOL_T05_VER2_4_X_H
