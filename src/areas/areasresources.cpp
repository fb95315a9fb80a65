#include "areasresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerAreasResources()
{
    Q_INIT_RESOURCE(areas);
}

void initAreasResources()
{
    static const bool registered = (registerAreasResources(), true);
    Q_UNUSED(registered)
}
