/*
 * Passes the parent on; its other overrides are inline.
 */
#include "safetyprojectreport05_ver2_4.h"

SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4(QObject *parent)
    : SafetyProjectReport05_ver2_3(parent)
{
}
