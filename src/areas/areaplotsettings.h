#ifndef AREAPLOTSETTINGS_H
#define AREAPLOTSETTINGS_H

#include <QPointF>

#include <optional>

class PlotAreaForm;

// What the Area page has told its plot: kept while the plot is not built
// yet and applied to it whole once it is.
struct AreaPlotSettings
{
    // Until a scanner is bound: the field of the scanners this page serves.
    int totalSteps = 1440;
    int sensorMaxRange = 30000;
    int sensorOpening = 270;
    int areaMaxRange = 20000;
    int areaMinRange = 270;

    int zoomLevel = 50;
    double rotation = 0.0;
    bool flipped = false;
    // Only a centre the page was given; else the view centres the scanner.
    std::optional<QPointF> center;
    bool drawFrameEnabled = true;
    bool teachingButtonEnabled = false;

    // The field first, then the zoom on it, then the view's posture.
    void applyTo(PlotAreaForm &plot) const;
    void applyGeometryTo(PlotAreaForm &plot) const;
};

#endif // AREAPLOTSETTINGS_H
