#ifndef REGIONEDITS_H
#define REGIONEDITS_H

#include "drawtoolframe.h"

#include <QPointF>
#include <QVector>

class RegionObject;

// A point of the plot taken back to the scanner frame: turned about the
// origin by minus the plot's sensor rotation (degrees), then mirrored in y
// when the plot is flipped.
QPointF plotToRegionPoint(QPointF point, double rotation, bool flipped);

// A dragged control's position on the grid: 1 mm, 100 mm with Shift, ten
// times that with Ctrl; each coordinate divided by the grid is rounded to
// the nearest whole number.
QPointF snapToGrid(QPointF point, bool shift, bool control);

// The plot's sensor posture, for taking drawn shapes back to the scanner.
struct PlotPosture
{
    double rotation = 0;
    bool flipped = false;
};

// Drawn shapes added to (AddOperation) or cut from (RemoveOperation) a
// region; another operation changes nothing. Points arrive in plot
// coordinates; a circle's radius is measured between its converted points.
void editRegionLine(RegionObject &region, DrawToolFrame::OperationType type, QPointF start,
                    QPointF end, PlotPosture posture);
void editRegionSquare(RegionObject &region, DrawToolFrame::OperationType type,
                      const QVector<QPointF> &points, PlotPosture posture);
void editRegionCircle(RegionObject &region, DrawToolFrame::OperationType type, QPointF centre,
                      QPointF edge, PlotPosture posture);
// Arcs come as typed and pass unconverted.
void editRegionArc(RegionObject &region, DrawToolFrame::OperationType type, QPointF centre,
                   double radius, double startAngle, double endAngle);

// What a control item's move does to its region: the snapped position it
// takes, and whether the region's points moved with it.
struct ControlDrag
{
    QPointF position;
    bool regionMoved = false;
};

// The move of control id to proposed (flags of the item's last mouse event).
// Alt only previews; a negative id starts a continuous operation; a drag of
// a control moves it in the region (from the snapshot of selectControl).
ControlDrag dragRegionControl(RegionObject *region, int id, QPointF proposed, bool dragging,
                              bool shift, bool control, bool alt);

// The end of a drag: continuous operation off and one announced batch.
void finishControlDrag(RegionObject &region);

// Rewrites the region's points from taught points, one per scan step in step
// order (scanner frame): each point keeps its angle and takes the taught
// length rounded half up; it is a control where the taught contour turns by
// more than 20 degrees, or everywhere with showAll, and never at distance 0.
// A vector with fewer points than the region's grid is ignored whole, as
// rewriting part of the grid would mix two contours; returns whether the
// region was rewritten.
bool applyTaughtPoints(RegionObject &region, const QVector<QPointF> &points, bool showAll);

#endif // REGIONEDITS_H
