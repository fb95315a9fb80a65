/*
 * Sits on the 2.3 layer and answers versionType() with a constant 0.
 */
#include "safetyprotocol_t05_ver2_4_x.h"

SafetyProtocol_t05_Ver2_4_X::SafetyProtocol_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_3_X(parent)
{}

int SafetyProtocol_t05_Ver2_4_X::versionType() const
{
    return 0;
}
