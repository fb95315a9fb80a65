#ifndef SCANGEOMETRY_H
#define SCANGEOMETRY_H

#include <QMetaType>
#include <QPointF>

// The angular layout of one scan: which step points straight ahead, how many
// steps make a full turn and which steps bound the field of view.
class ScanGeometry
{
public:
    ScanGeometry() = default;
    ScanGeometry(int frontStep, int totalSteps, int firstStep, int lastStep);

    int frontStep() const { return m_frontStep; }
    int totalSteps() const { return m_totalSteps; }
    int firstStep() const { return m_firstStep; }
    int lastStep() const { return m_lastStep; }
    void setFrontStep(int step) { m_frontStep = step; }
    void setTotalSteps(int steps) { m_totalSteps = steps; }

    bool isValid() const { return m_frontStep > 0 && m_totalSteps > 0; }

    // The point at `distance` along the ray of `step` (clamped to the field),
    // turned by baseAngle radians around the centre. A negative distance is
    // the centre itself; maxDistance > 0 caps the distance.
    QPointF stepToPoint(int step, int distance, double baseAngle, double centreX, double centreY,
                        int maxDistance) const;
    // The parts of stepToPoint: the distance after the rules above, the
    // step clamped to the field and the angle of a step's ray.
    static int clampDistance(int distance, int maxDistance);
    int clampStep(int step) const;
    double stepAngle(int step, double baseAngle) const;
    int degreesToStep(double degrees) const;
    int radiansToStep(double angle) const;

    bool operator==(const ScanGeometry &other) const;
    bool operator!=(const ScanGeometry &other) const { return !(*this == other); }

private:
    int m_frontStep = 540;
    int m_totalSteps = 1440;
    int m_firstStep = 0;
    int m_lastStep = 1080;
};

Q_DECLARE_METATYPE(ScanGeometry)

#endif // SCANGEOMETRY_H
