/*
 * Passes the parent on; the t05 base does all reply checking.
 */
#include "safetyprotocolcommand_t05_v02.h"

SafetyProtocolCommand_t05_v02::SafetyProtocolCommand_t05_v02(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{}
