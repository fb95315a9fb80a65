/*
 * Hands the parent to the 2.1 layer and adds no behaviour.
 */
#include "safetyprotocol_t05_ver2_3_x.h"

SafetyProtocol_t05_Ver2_3_X::SafetyProtocol_t05_Ver2_3_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_1_X(parent)
{}
