#ifndef WIDGETMANAGERFACTORY_H
#define WIDGETMANAGERFACTORY_H

#include <QString>

class ExternalValueSource;
class QWidget;
class WidgetManager;

// The manager for a "widget_type", compared exactly: "combobox", "spinbox",
// "slider", "checkbox" or "minmaxspinbox"; null for anything else. The
// manager is a child of parent; source may be null.
WidgetManager *createWidgetManager(const QString &widgetType, QWidget *parent,
                                   ExternalValueSource *source);

#endif // WIDGETMANAGERFACTORY_H
