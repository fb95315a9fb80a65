#include "applicationresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE may not be used inside a namespace.
static bool registerApplicationResources()
{
    Q_INIT_RESOURCE(application);
    Q_INIT_RESOURCE(translations);
    return true;
}

void initApplicationResources()
{
    static const bool registered = registerApplicationResources();
    Q_UNUSED(registered)
}
