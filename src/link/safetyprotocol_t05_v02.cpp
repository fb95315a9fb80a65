/*
 * Passes the parent on to the t05 base and adds nothing.
 */
#include "safetyprotocol_t05_v02.h"

SafetyProtocol_t05_v02::SafetyProtocol_t05_v02(QObject *parent) : SafetyProtocol_t05(parent) {}
