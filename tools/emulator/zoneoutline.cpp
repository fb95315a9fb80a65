/*
 * Turns arcs and lines into one distance per scan step, then writes the steps as hexadecimal text.
 * Shapes are applied in call order: a later one overwrites the distances on steps it shares, while
 * vertex flags, once set, stay.
 */
#include "zoneoutline.h"

#include "configurationimage.h"
#include "scansteps.h"

#include <QtMath>

namespace {

constexpr int VertexBit = 0x8000;

} // namespace

ZoneOutline::ZoneOutline()
    : m_distances(ScanSteps::StepCount, 0), m_vertices(ScanSteps::StepCount, false)
{}

void ZoneOutline::addArc(double fromDegrees, double toDegrees, double radius)
{
    // Clamping drops the part of an arc outside the scan. If nothing remains, first exceeds last
    // and neither the loop nor markEnds() changes anything.
    const int first = qMax(0, ScanSteps::stepAt(fromDegrees));
    const int last = qMin(ScanSteps::StepCount - 1, ScanSteps::stepAt(toDegrees));
    for (int step = first; step <= last; ++step)
        m_distances[step] = qRound(radius);
    markEnds(first, last);
}

void ZoneOutline::addLine(const QPointF &a, const QPointF &b)
{
    const int atA = ScanSteps::stepAt(ScanSteps::degreesOf(a));
    const int atB = ScanSteps::stepAt(ScanSteps::degreesOf(b));
    // The corners may come in either order.
    const int first = qMax(0, qMin(atA, atB));
    const int last = qMin(ScanSteps::StepCount - 1, qMax(atA, atB));
    for (int step = first; step <= last; ++step) {
        // The steps at the ends may look just past the edge's corners.
        const double distance = ScanSteps::rayToLine(step, a, b);
        m_distances[step] = distance > 0 ? qRound(distance) : 0;
    }
    markEnds(first, last);
}

QByteArray ZoneOutline::points(int offset) const
{
    QByteArray text;
    text.reserve(4 * ScanSteps::StepCount);
    for (int step = 0; step < ScanSteps::StepCount; ++step) {
        int value = m_distances.at(step);
        // A step without a distance stays 0 whatever the offset.
        if (value > 0)
            value = qBound(0, value + offset, ConfigurationImage::DistanceMask);
        // A step that the offset brings down to 0 also loses its vertex flag.
        if (value > 0 && m_vertices.at(step))
            value |= VertexBit;
        // A distance of 1000 gives "03E8", or "83E8" on a vertex.
        text += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

void ZoneOutline::markEnds(int first, int last)
{
    if (first > last)
        return;
    m_vertices[first] = true;
    m_vertices[last] = true;
}
