/*
 * Answers errorLogReadCommand with a fixed payload; the other commands come from the inherited
 * layers.
 */
#include "safetycommandgenerator_t05_ver2_3_x.h"

SafetyCommandGenerator_t05_Ver2_3_X::SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::errorLogReadCommand() const
{
    return QByteArrayLiteral("ER02");
}
