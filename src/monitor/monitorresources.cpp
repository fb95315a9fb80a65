#include "monitorresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerMonitorResources()
{
    Q_INIT_RESOURCE(monitor);
}

void initMonitorResources()
{
    static const bool registered = (registerMonitorResources(), true);
    Q_UNUSED(registered)
}
