#ifndef ZONEOUTLINE_H
#define ZONEOUTLINE_H

#include <QByteArray>
#include <QPointF>
#include <QVector>

// The outline of a zone built from shapes, as the scanner keeps it: one
// distance per scan step (0 where the zone has none) and a vertex flag on
// the steps where one shape ends and the next begins.
class ZoneOutline
{
public:
    ZoneOutline();

    // An arc around the scanner between two directions (degrees from
    // straight ahead).
    void addArc(double fromDegrees, double toDegrees, double radius);
    // A straight edge from a to b, over the steps that look at it.
    void addLine(const QPointF &a, const QPointF &b);

    int distance(int step) const { return m_distances.value(step); }
    bool isVertex(int step) const { return m_vertices.value(step); }

    // The point fields, four hexadecimal characters per step, with offset
    // added to every step that has a distance (a result below 0 gives 0).
    QByteArray points(int offset = 0) const;

private:
    void markEnds(int first, int last);

    QVector<int> m_distances;
    QVector<bool> m_vertices;
};

#endif // ZONEOUTLINE_H
