/*
 * Supplies the translated picker placeholder and turns 0-based area ids into 1-based names.
 */
#include "encodertexts.h"

#include "regionname.h"

#include <QCoreApplication>

QString selectAreaText()
{
    return QCoreApplication::translate("AreaPicker", "--Select area--");
}

QString areaText(int areaId)
{
    return RegionName::area(areaId + 1);
}
