/*
 * Allocates a generator per call and keeps no pointer to it, so with a null parent the caller has
 * to delete it.
 */
#include "safetycommandgeneratorfactory.h"

#include "safetycatcommnadgenerator.h"

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent) : QObject(parent) {}

SafetyCatCommnadGenerator *SafetyCommandGeneratorFactory::create(int versionType,
                                                                 QObject *parent) const
{
    Q_UNUSED(versionType)
    return new SafetyCatCommnadGenerator(parent);
}
