#include "encodertexts.h"

#include <QCoreApplication>

QString selectAreaText()
{
    return QCoreApplication::translate("AreaPicker", "--Select area--");
}

QString areaText(int areaId)
{
    return QCoreApplication::translate("AreaPicker", "Area %1").arg(areaId + 1);
}
