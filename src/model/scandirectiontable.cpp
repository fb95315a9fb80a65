#include "scandirectiontable.h"

#include <cmath>
#include <cstring>
#include <memory>

ScanDirectionTable::ScanDirectionTable(const ScanGeometry &geometry, double baseAngle)
    : m_geometry(geometry), m_baseAngle(baseAngle)
{
    const qint64 steps = qint64(geometry.lastStep()) - geometry.firstStep() + 1;
    if (steps > MaxTabulatedSteps)
        return;
    // A field whose last step lies before its first clamps every step to
    // the first one.
    const int count = steps < 1 ? 1 : int(steps);
    m_cos.resize(count);
    m_sin.resize(count);
    for (int i = 0; i < count; ++i) {
        const double angle = geometry.stepAngle(geometry.firstStep() + i, baseAngle);
        m_cos[i] = std::cos(angle);
        m_sin[i] = std::sin(angle);
    }
}

bool ScanDirectionTable::matches(const ScanGeometry &geometry, double baseAngle) const
{
    // Compared bit for bit: -0.0 and 0.0 give the same angles, but a NaN
    // base angle must match itself rather than force a rebuild every time.
    return m_geometry == geometry && std::memcmp(&m_baseAngle, &baseAngle, sizeof baseAngle) == 0;
}

QPointF ScanDirectionTable::point(int step, int distance, double centreX, double centreY,
                                  int maxDistance) const
{
    if (m_cos.isEmpty())
        return m_geometry.stepToPoint(step, distance, m_baseAngle, centreX, centreY, maxDistance);
    distance = ScanGeometry::clampDistance(distance, maxDistance);
    const int index = m_geometry.clampStep(step) - m_geometry.firstStep();
    return QPointF(centreX + distance * m_cos.at(index), centreY + distance * m_sin.at(index));
}

const ScanDirectionTable &ScanDirectionTable::shared(const ScanGeometry &geometry, double baseAngle)
{
    thread_local std::unique_ptr<ScanDirectionTable> table;
    if (!table || !table->matches(geometry, baseAngle))
        table = std::make_unique<ScanDirectionTable>(geometry, baseAngle);
    return *table;
}
