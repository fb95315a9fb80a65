#include "scangeometry.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

ScanGeometry::ScanGeometry(int frontStep, int totalSteps, int firstStep, int lastStep)
    : m_frontStep(frontStep), m_totalSteps(totalSteps), m_firstStep(firstStep), m_lastStep(lastStep)
{}

QPointF ScanGeometry::stepToPoint(int step, int distance, double baseAngle, double centreX,
                                  double centreY, int maxDistance) const
{
    distance = clampDistance(distance, maxDistance);
    const double angle = stepAngle(clampStep(step), baseAngle);
    return QPointF(centreX + distance * std::cos(angle), centreY + distance * std::sin(angle));
}

int ScanGeometry::clampDistance(int distance, int maxDistance)
{
    distance = std::max(0, distance);
    if (maxDistance > 0)
        distance = std::min(distance, maxDistance);
    return distance;
}

int ScanGeometry::clampStep(int step) const
{
    return std::max(m_firstStep, std::min(step, m_lastStep));
}

double ScanGeometry::stepAngle(int step, double baseAngle) const
{
    // A geometry without a turn length has no angle per step; every ray then
    // points along the base angle rather than yielding NaN coordinates.
    const double perStep = m_totalSteps > 0 ? 2.0 * M_PI / m_totalSteps : 0.0;
    return baseAngle + (step - m_frontStep) * perStep;
}

int ScanGeometry::radiansToStep(double angle) const
{
    // The half step added before rounding makes angle 0 land one step past
    // the front step; the scanner's step numbering expects exactly that.
    const double value = m_totalSteps * angle / (2.0 * M_PI) + 0.5;
    const double rounded = std::floor(value + 0.5);
    const double step = rounded + m_frontStep - m_firstStep;
    const double clamped = std::max<double>(m_firstStep, std::min<double>(step, m_lastStep));
    return static_cast<int>(clamped);
}

int ScanGeometry::degreesToStep(double degrees) const
{
    double angle = std::fmod(degrees, 360.0) * M_PI / 180.0;
    if (angle > M_PI)
        angle -= 2.0 * M_PI;
    return radiansToStep(angle);
}

bool ScanGeometry::operator==(const ScanGeometry &other) const
{
    return m_frontStep == other.m_frontStep && m_totalSteps == other.m_totalSteps
           && m_firstStep == other.m_firstStep && m_lastStep == other.m_lastStep;
}
