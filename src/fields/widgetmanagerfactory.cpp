/*
 * Turns a widget type name into a new manager by a chain of case-sensitive comparisons. A further
 * kind needs its header included and a branch here; until then its name yields null, which callers
 * have to expect.
 */
#include "widgetmanagerfactory.h"

#include "checkboxmanager.h"
#include "comboboxmanager.h"
#include "minmaxspinbox.h"
#include "slidermanager.h"
#include "spinboxmanager.h"

WidgetManager *createWidgetManager(const QString &widgetType, QWidget *parent,
                                   ExternalValueSource *source)
{
    if (widgetType == QLatin1String("combobox"))
        return new ComboBoxManager(parent, source);
    if (widgetType == QLatin1String("spinbox"))
        return new SpinBoxManager(parent, source);
    if (widgetType == QLatin1String("slider"))
        return new SliderManager(parent, source);
    if (widgetType == QLatin1String("checkbox"))
        return new CheckBoxManager(parent, source);
    if (widgetType == QLatin1String("minmaxspinbox"))
        return new MinMaxSpinBox(parent, source);
    return nullptr;
}
