#ifndef PLOTSHAPECONNECTIONS_H
#define PLOTSHAPECONNECTIONS_H

#include "plotareaform.h"

// Connects, once each, a plot's drawn shapes and sensor posture to an
// editor of a region on it: its selectObjectDrawn, lineObjectDrawn,
// squareObjectDrawn, circleObjectDrawn, arcObjectDrawn, setSensorRotation
// and setSensorFlipped slots.
template<typename Editor>
void connectPlotShapes(PlotAreaForm *plot, Editor *editor)
{
    QObject::connect(plot, &PlotAreaForm::onSelectReady, editor, &Editor::selectObjectDrawn,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::onLineReady, editor, &Editor::lineObjectDrawn,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::onSquareReady, editor, &Editor::squareObjectDrawn,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::onCircleReady, editor, &Editor::circleObjectDrawn,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::onArcReady, editor, &Editor::arcObjectDrawn,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::sensorRotationChanged, editor, &Editor::setSensorRotation,
                     Qt::UniqueConnection);
    QObject::connect(plot, &PlotAreaForm::sensorFlipped, editor, &Editor::setSensorFlipped,
                     Qt::UniqueConnection);
}

#endif // PLOTSHAPECONNECTIONS_H
