/*
 * Registers the enum and its list type once, through a static initialiser.
 */
#include "usetype.h"

void registerUseTypeMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<UseType>("UseType");
        qRegisterMetaType<QList<UseType>>("QList<UseType>");
        return true;
    }();
    Q_UNUSED(registered)
}
