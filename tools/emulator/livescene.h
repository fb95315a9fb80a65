#ifndef LIVESCENE_H
#define LIVESCENE_H

#include "sceneclock.h"

#include <QVector>

struct ConfigurationImage;
struct MeasurementScript;

// What the emulated scanner sees when nothing scripts its scans: the room
// and the walking object of SceneLayout at the time of its clock, and its
// protection and warning outputs switching as the object crosses the
// regions of the active area.
class LiveScene
{
public:
    SceneClock &clock() { return m_clock; }
    const SceneClock &clock() const { return m_clock; }

    // One scan at a time: per step, the distance to the walls or to the
    // object where it stands in the way.
    static QVector<int> rangesAt(qint64 ms);

    // Gives script the scan at the clock's time, and the outputs of the
    // active area's regions as the scanner switches them: the output of a
    // region is off while any range lies inside it, and comes back on as
    // soon as none does (automatic restart). Outputs past the area's
    // regions are off.
    void stage(MeasurementScript &script, const ConfigurationImage &image) const;

private:
    SceneClock m_clock;
};

#endif // LIVESCENE_H
