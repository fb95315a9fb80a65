#ifndef SLIDERMANAGER_H
#define SLIDERMANAGER_H

#include "numberwidgetmanager.h"

#include <QSlider>

// An integer setting edited with a horizontal slider whose tool tip shows
// the value the user chose.
class SliderManager : public NumberWidgetManager<QSlider>
{
    Q_OBJECT

public:
    SliderManager(QWidget *parent, ExternalValueSource *source);
};

#endif // SLIDERMANAGER_H
