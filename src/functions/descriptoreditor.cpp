/*
 * Reads the editor kind from a descriptor and refills an editor around its present value.
 */
#include "descriptoreditor.h"

#include "descriptorkeys.h"
#include "widgetmanager.h"

QString descriptorWidgetKind(const QJsonObject &descriptor)
{
    return descriptor.value(DescriptorKeys::WidgetType).toString().toLower();
}

void refillKeepingValue(WidgetManager *manager, const QJsonArray &items,
                        const QVariant &defaultValue)
{
    if (!manager)
        return;
    // Read before initialize replaces the items; an invalid QVariant means there is nothing to
    // carry over.
    const QVariant current = manager->localValue();
    if (current.isValid())
        manager->setExtraValue(current);
    manager->initialize(items, defaultValue);
    if (current.isValid())
        manager->setLocalValue(current);
}
