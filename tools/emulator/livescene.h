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

    // Gives script the scan at the clock's time, and the output flags of
    // the active area's regions as the scanner reports them: a region's
    // flag is set (its output off) while any range lies inside it, and is
    // cleared as soon as none does (automatic restart). Flags past the
    // area's regions stay clear.
    void stage(MeasurementScript &script, const ConfigurationImage &image) const;

private:
    SceneClock m_clock;
};

#endif // LIVESCENE_H
