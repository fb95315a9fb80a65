#include "wizardresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerWizardResources()
{
    Q_INIT_RESOURCE(wizard);
}

void initWizardResources()
{
    static const bool registered = (registerWizardResources(), true);
    Q_UNUSED(registered)
}
