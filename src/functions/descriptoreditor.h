#ifndef DESCRIPTOREDITOR_H
#define DESCRIPTOREDITOR_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class WidgetManager;

// The editor kind a setting descriptor asks for: its "widget_type" in lower
// case, empty when it names none.
QString descriptorWidgetKind(const QJsonObject &descriptor);

// Fills the editor with new items and keeps the value it showed, when it
// showed one: the value is left as extra value for the refill to choose and
// put back afterwards. An editor without a value takes the default.
void refillKeepingValue(WidgetManager *manager, const QJsonArray &items,
                        const QVariant &defaultValue);

#endif // DESCRIPTOREDITOR_H
