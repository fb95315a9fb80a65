/*
 * Passes the parent on and inherits all of its report content.
 */
#include "safetyprojectreport05_ver2_0.h"

SafetyProjectReport05_ver2_0::SafetyProjectReport05_ver2_0(QObject *parent)
    : SafetyProjectReport05(parent)
{
}
