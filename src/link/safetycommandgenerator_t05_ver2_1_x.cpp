/*
 * Supplies only the constructor; the command building stays with the base layers.
 */
#include "safetycommandgenerator_t05_ver2_1_x.h"

SafetyCommandGenerator_t05_Ver2_1_X::SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent)
    : SafetyCommandGenerator_t05_v02(parent)
{}
