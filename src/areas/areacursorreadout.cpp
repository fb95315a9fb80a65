/*
 * Turns a plot position into the numbers shown for the cursor; position, radius and angle come
 * from the raw point, the scan step from the corrected one.
 */
#include "areacursorreadout.h"

#include "scangeometry.h"
#include "valuehelpers.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {

constexpr double Origin = 1e-12;

} // namespace

AreaCursorReadout AreaCursorReadout::at(QPointF rawPos, QPointF fixPos,
                                        const ScanGeometry *geometry)
{
    AreaCursorReadout readout;
    const bool atScanner = std::abs(rawPos.x()) <= Origin && std::abs(rawPos.y()) <= Origin;
    // Halves go up (-2.5 shows -2), as qRound rounds them.
    readout.x = atScanner ? 0 : qRound(-rawPos.y());
    readout.y = atScanner ? 0 : qRound(rawPos.x());

    const QLineF ray(QPointF(0, 0), rawPos);
    readout.radius = qRound(ray.length());
    // QLineF counts counter-clockwise from +x; this turns clockwise from straight up. Right (0)
    // gives 90, up (90) gives 0, and upper left (135) gives 315, which becomes -45.
    double angle = std::fmod(360.0 - (ray.angle() - 90.0), 360.0);
    if (angle > 270.0)
        angle -= 360.0;
    readout.angle = roundToMultiple(angle, 0.25);

    if (geometry && geometry->isValid())
        readout.step = geometry->degreesToStep(360.0 - QLineF(QPointF(0, 0), fixPos).angle());
    return readout;
}
