#pragma once

#include <QSharedPointer>

class AreaObject;
class PlotAreaForm;

// What the report pages need of an area view: one area drawn on a canvas,
// optionally with another area drawn grey behind it.
class AreaDrawing
{
public:
    AreaDrawing() = default;
    AreaDrawing(const AreaDrawing &) = delete;
    AreaDrawing &operator=(const AreaDrawing &) = delete;
    virtual ~AreaDrawing();

    virtual void setPlotter(PlotAreaForm *plot) = 0;
    // Null shows no area.
    virtual void setArea(QSharedPointer<AreaObject> area) = 0;
    virtual void setBackgroundArea(AreaObject *area) = 0;
    virtual void removeBackgroundArea() = 0;
};
