/*
 * Builds translated names such as "Area 2" from a number and, for areas, an optional comment.
 */
#include "regionname.h"

QString RegionName::area(int number)
{
    return tr("Area %1").arg(number);
}

QString RegionName::area(int number, const QString &comment)
{
    // An empty comment would leave a trailing " - ".
    if (comment.isEmpty())
        return area(number);
    return area(number) + QStringLiteral(" - ") + comment;
}

QString RegionName::protection(int number)
{
    return tr("Protection %1").arg(number);
}

QString RegionName::warning(int number)
{
    return tr("Warning %1").arg(number);
}

QString RegionName::muting(int number)
{
    return tr("Muting %1").arg(number);
}
