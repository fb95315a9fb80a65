/*
 * Passes the parent to the base; the commands are inherited unchanged.
 */
#include "safetycommandgenerator_t05_v02.h"

SafetyCommandGenerator_t05_v02::SafetyCommandGenerator_t05_v02(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{}
