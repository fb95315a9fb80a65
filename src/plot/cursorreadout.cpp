#include "cursorreadout.h"

#include "plotareaform.h"
#include "scangeometry.h"
#include "valuehelpers.h"

#include <QLineF>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

constexpr double OriginTolerance = 1e-12;
constexpr double AngleStep = 0.25;
// The widest values the read-out shows: lengths of six digits with a sign
// (the canvas reaches beyond the scanner's range when zoomed out), the widest
// quarter-degree angle and a four-digit step.
constexpr qint64 WidestLength = 888888;
constexpr double WidestAngle = -188.75;
constexpr int WidestStep = 8888;

// The direction of p as QLineF measures it: counter-clockwise from +x with y
// pointing down, 0 <= a < 360.
double screenAngle(QPointF p)
{
    return QLineF(QPointF(), p).angle();
}

} // namespace

QPointF perpendicularOf(QPointF p)
{
    if (std::fabs(p.x()) < OriginTolerance && std::fabs(p.y()) < OriginTolerance)
        return QPointF(0, 0);
    return QPointF(-p.y(), p.x());
}

qint64 roundHalfUp(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::floor(value + 0.5);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

PolarReadout toPolarReadout(QPointF p, bool signedAngle)
{
    PolarReadout readout;
    readout.distance = std::floor(std::hypot(p.x(), p.y()) + 0.5);
    double angle = std::fmod(360.0 - (screenAngle(p) - 90.0), 360.0);
    if (signedAngle && angle > 270.0)
        angle -= 360.0;
    // Adding 0 turns a negative zero into a plain one.
    readout.angle = roundToMultiple(angle, AngleStep) + 0.0;
    return readout;
}

int readoutStep(QPointF fixPos, const ScanGeometry *geometry)
{
    if (!geometry || !geometry->isValid())
        return -1;
    if (!std::isfinite(fixPos.x()) || !std::isfinite(fixPos.y()))
        return -1;
    return geometry->degreesToStep(360.0 - screenAngle(fixPos));
}

QString CursorReadout::angleText() const
{
    return QString::number(angle, 'g', 6);
}

CursorReadout cursorReadout(QPointF rawPos, QPointF fixPos, const ScanGeometry *geometry)
{
    const QPointF perpendicular = perpendicularOf(rawPos);
    const PolarReadout polar = toPolarReadout(rawPos, true);
    CursorReadout readout;
    readout.x = roundHalfUp(perpendicular.x());
    readout.y = roundHalfUp(perpendicular.y());
    readout.radius = roundHalfUp(polar.distance);
    readout.angle = roundToMultiple(polar.angle, AngleStep) + 0.0;
    readout.step = readoutStep(fixPos, geometry);
    return readout;
}

CursorReadoutTexts cursorReadoutTexts(const CursorReadout &readout,
                                      const CursorReadoutTexts &formats)
{
    CursorReadoutTexts texts;
    texts.x = formats.x.arg(readout.x);
    texts.y = formats.y.arg(readout.y);
    texts.radius = formats.radius.arg(readout.radius);
    texts.angle = formats.angle.arg(readout.angleText());
    texts.step = formats.step.arg(readout.step);
    return texts;
}

CursorReadout widestCursorReadout()
{
    CursorReadout widest;
    widest.x = -WidestLength;
    widest.y = -WidestLength;
    widest.radius = WidestLength;
    widest.angle = WidestAngle;
    widest.step = WidestStep;
    return widest;
}

void keepCursorReadoutWidth(PlotAreaForm &plot, const std::function<CursorReadoutTexts()> &formats)
{
    plot.setReadoutWidestTexts([formats] {
        const CursorReadoutTexts widest = cursorReadoutTexts(widestCursorReadout(), formats());
        return QStringList{widest.x, widest.y, widest.radius, widest.angle, widest.step};
    });
}

void showCursorReadout(PlotAreaForm &plot, QPointF rawPos, QPointF fixPos,
                       const ScanGeometry *geometry, const CursorReadoutTexts &formats)
{
    // A canvas whose page gave no formats ahead keeps the widths of these.
    if (!plot.keepsReadoutWidths())
        keepCursorReadoutWidth(plot, [formats] { return formats; });
    const CursorReadoutTexts texts
        = cursorReadoutTexts(cursorReadout(rawPos, fixPos, geometry), formats);
    plot.setXText(texts.x);
    plot.setYText(texts.y);
    plot.setRadiusText(texts.radius);
    plot.setAngleText(texts.angle);
    plot.setStepText(texts.step);
}
