/*
 * Decides from an item's "dependency" entry whether the item is available, leaving the verdict on
 * a dependency object to the subclass's isDependencyMet().
 */
#include "externalvaluesource.h"

#include "descriptorkeys.h"

#include <QJsonArray>

ExternalValueSource::~ExternalValueSource() = default;

bool ExternalValueSource::isItemAvailable(const QJsonObject &item) const
{
    const auto found = item.constFind(DescriptorKeys::Dependency);
    if (found == item.constEnd())
        return true;
    const QJsonValue dependency = found.value();
    if (dependency.isObject())
        return isDependencyMet(dependency.toObject());
    if (dependency.isArray()) {
        const QJsonArray elements = dependency.toArray();
        for (const QJsonValue &element : elements) {
            if (element.isObject() && !isDependencyMet(element.toObject()))
                return false;
        }
        // An empty array also ends here and counts as available.
        return true;
    }
    return !(dependency.isBool() && !dependency.toBool());
}
