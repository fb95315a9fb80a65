#pragma once

#include "areadrawing.h"

#include <QPointer>
#include <QVector>

#include <memory>

class QGraphicsItemGroup;

// Draws an area as the filled outlines of its regions, in the regions' own
// colours, and a background area in grey behind it. The drawing is taken
// when the area is set; it does not follow later edits.
class RegionOutlineDrawing : public AreaDrawing
{
public:
    RegionOutlineDrawing();
    ~RegionOutlineDrawing() override;

    void setPlotter(PlotAreaForm *plot) override;
    void setArea(QSharedPointer<AreaObject> area) override;
    void setBackgroundArea(AreaObject *area) override;
    void removeBackgroundArea() override;

    // The region outlines drawn now: the area's, then the background's.
    int areaPathCount() const;
    int backgroundPathCount() const;

private:
    void redraw(QGraphicsItemGroup *group, AreaObject *area, bool grey);

    QPointer<PlotAreaForm> m_plot;
    bool m_onCanvas = false;
    // Owned here until the canvas takes them; they leave the canvas with the
    // drawing.
    std::unique_ptr<QGraphicsItemGroup> m_areaGroup;
    std::unique_ptr<QGraphicsItemGroup> m_backgroundGroup;
};
