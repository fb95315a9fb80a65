/*
 * Copies the stored settings into a plot through its setters: applyTo() sends all of them with the
 * plot's signals blocked, while applyGeometryTo() sends just the scanner's field and blocks
 * nothing itself.
 */
#include "areaplotsettings.h"

#include "plotareaform.h"

#include <QSignalBlocker>

void AreaPlotSettings::applyGeometryTo(PlotAreaForm &plot) const
{
    plot.setTotalSteps(totalSteps);
    plot.setSensorMaxRange(sensorMaxRange);
    plot.setSensorOpening(sensorOpening);
    plot.setAreaMaxRange(areaMaxRange);
    plot.setAreaMinRange(areaMinRange);
}

void AreaPlotSettings::applyTo(PlotAreaForm &plot) const
{
    // The page's own settings come back to nobody.
    const QSignalBlocker blocker(&plot);
    applyGeometryTo(plot);
    plot.setSensorRotation(rotation);
    plot.setSensorFlipped(flipped);
    plot.setZoomLevel(zoomLevel);
    // The origin is the default centre, so a stored centre must be applied after it.
    plot.centerView(QPointF(0, 0));
    if (center)
        plot.setCenterPos(*center);
    plot.setDrawFrameEnabled(drawFrameEnabled);
    plot.setTeachingButtonEnabled(teachingButtonEnabled);
}
