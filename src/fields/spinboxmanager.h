#ifndef SPINBOXMANAGER_H
#define SPINBOXMANAGER_H

#include "numberwidgetmanager.h"

#include <QSpinBox>

// An integer setting edited in a spin box.
class SpinBoxManager : public NumberWidgetManager<QSpinBox>
{
    Q_OBJECT

public:
    SpinBoxManager(QWidget *parent, ExternalValueSource *source);
};

#endif // SPINBOXMANAGER_H
