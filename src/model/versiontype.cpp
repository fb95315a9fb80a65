/*
 * A static initialiser runs the name's registration on the first call.
 */
#include "versiontype.h"

#include <QMetaType>

void registerVersionTypeMetaType()
{
    static const int registered = qRegisterMetaType<VersionType>("VersionType");
    Q_UNUSED(registered)
}
