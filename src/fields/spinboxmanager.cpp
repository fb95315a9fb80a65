/*
 * Edits an integer setting in a spin box and reports changes through localValueChanged.
 */
#include "spinboxmanager.h"

SpinBoxManager::SpinBoxManager(QWidget *parent, ExternalValueSource *source)
    : NumberWidgetManager<QSpinBox>(parent, source)
{
    connect(editor(), qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { emit localValueChanged(value); });
}
