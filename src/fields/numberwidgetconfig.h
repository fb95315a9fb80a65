#ifndef NUMBERWIDGETCONFIG_H
#define NUMBERWIDGETCONFIG_H

#include "descriptorkeys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QVariant>

// Configures a number editor (a spin box or a slider) from a descriptor's
// "values". A new editor has the range 0..0, which means "not configured":
// it, and an editor showing a negative value, takes the default value;
// a configured one keeps what it shows. Signals stay blocked throughout.
namespace NumberWidgetConfig {

template<typename Widget>
int valueToKeep(const Widget *widget)
{
    return widget->minimum() == 0 && widget->maximum() == 0 ? -1 : widget->value();
}

template<typename Widget>
void applyLimit(Widget *widget, const QJsonObject &limits, bool allLimits)
{
    // Object form: every limit given, max before min before step. Array
    // form: one limit per element, in that order of preference.
    if (limits.contains(DescriptorKeys::Max)) {
        widget->setMaximum(limits.value(DescriptorKeys::Max).toInt());
        if (!allLimits)
            return;
    }
    if (limits.contains(DescriptorKeys::Min)) {
        widget->setMinimum(limits.value(DescriptorKeys::Min).toInt());
        if (!allLimits)
            return;
    }
    if (limits.contains(DescriptorKeys::Step))
        widget->setSingleStep(limits.value(DescriptorKeys::Step).toInt());
}

template<typename Widget>
void finish(Widget *widget, int keep, const QVariant &defaultValue)
{
    if (keep < 0)
        keep = defaultValue.toInt();
    widget->setValue(keep);
}

template<typename Widget>
void configure(Widget *widget, const QJsonObject &config, const QVariant &defaultValue)
{
    const QSignalBlocker blocker(widget);
    const int keep = valueToKeep(widget);
    applyLimit(widget, config, true);
    finish(widget, keep, defaultValue);
}

template<typename Widget>
void configure(Widget *widget, const QJsonArray &config, const QVariant &defaultValue)
{
    const QSignalBlocker blocker(widget);
    const int keep = valueToKeep(widget);
    for (const QJsonValue &element : config)
        applyLimit(widget, element.toObject(), false);
    finish(widget, keep, defaultValue);
}

} // namespace NumberWidgetConfig

#endif // NUMBERWIDGETCONFIG_H
