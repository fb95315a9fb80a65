#include "plotresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerPlotResources()
{
    Q_INIT_RESOURCE(plot);
}

void initPlotResources()
{
    static const bool registered = (registerPlotResources(), true);
    Q_UNUSED(registered)
}
