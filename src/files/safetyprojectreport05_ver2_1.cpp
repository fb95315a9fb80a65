/*
 * Passes the parent on and inherits all of its report content.
 */
#include "safetyprojectreport05_ver2_1.h"

SafetyProjectReport05_ver2_1::SafetyProjectReport05_ver2_1(QObject *parent)
    : SafetyProjectReport05_ver2_0(parent)
{
}
