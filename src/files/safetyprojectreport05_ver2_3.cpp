/*
 * Supplies an error log caption from ramErrors_.
 */
#include "safetyprojectreport05_ver2_3.h"

SafetyProjectReport05_ver2_3::SafetyProjectReport05_ver2_3(QObject *parent)
    : SafetyProjectReport05_ver2_1(parent)
{
}

QString SafetyProjectReport05_ver2_3::errorLogCaption() const
{
    // A first row without details means no errors, hence no caption.
    if (ramErrors_.rows().isEmpty() || ramErrors_.rows().first().details.isEmpty())
        return QString();
    return ramErrors_.text();
}
