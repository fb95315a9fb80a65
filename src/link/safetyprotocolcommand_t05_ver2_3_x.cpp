/*
 * Hands the parent down the chain and inherits every reply check.
 */
#include "safetyprotocolcommand_t05_ver2_3_x.h"

SafetyProtocolCommand_t05_Ver2_3_X::SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_1_X(parent)
{}
