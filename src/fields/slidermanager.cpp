#include "slidermanager.h"

SliderManager::SliderManager(QWidget *parent, ExternalValueSource *source)
    : NumberWidgetManager<QSlider>(parent, source)
{
    QSlider *slider = editor();
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksAbove);
    // Values set from code arrive with signals blocked and leave the tool
    // tip as it was.
    connect(slider, &QSlider::valueChanged, slider,
            [slider](int value) { slider->setToolTip(QString::number(value)); });
    connect(slider, &QSlider::valueChanged, this,
            [this](int value) { emit localValueChanged(value); });
}
