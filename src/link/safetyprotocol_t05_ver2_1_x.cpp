/*
 * Hands the parent to the v02 layer and adds no behaviour.
 */
#include "safetyprotocol_t05_ver2_1_x.h"

SafetyProtocol_t05_Ver2_1_X::SafetyProtocol_t05_Ver2_1_X(QObject *parent)
    : SafetyProtocol_t05_v02(parent)
{}
