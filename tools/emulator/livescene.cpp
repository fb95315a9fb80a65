#include "livescene.h"

#include "configurationimage.h"
#include "defaultconfiguration.h"
#include "monitoringscript.h"
#include "scansteps.h"
#include "scenelayout.h"

namespace {

constexpr int CountWidth = 2;

int countAt(const QByteArray &counts, int block, int areaIndex)
{
    return counts.mid((block * ConfigurationImage::AreaCount + areaIndex) * CountWidth, CountWidth)
        .toInt(nullptr, 16);
}

// True when a range falls inside the zone's outline at a step that has one.
bool isIntruded(const QByteArray &zone, const QVector<int> &ranges)
{
    const QByteArray points = zone.mid(ConfigurationImage::ZoneDataLength);
    const int steps
        = qMin(int(points.size() / ConfigurationImage::PointLength), int(ranges.size()));
    for (int step = 0; step < steps; ++step) {
        const int limit
            = points.mid(step * ConfigurationImage::PointLength, ConfigurationImage::PointLength)
                  .toInt(nullptr, 16)
              & ConfigurationImage::DistanceMask;
        if (limit > 0 && ranges.at(step) < limit)
            return true;
    }
    return false;
}

// One flag per output: "1" (set: the output is off) while something lies in
// the area's region of that kind, "0" while the region is clear; the zones
// are numbered on from those of the areas before it; outputs past the
// area's regions stay "0".
QByteArray outputs(const ConfigurationImage &image, ConfigurationImage::ZoneKind kind, int block,
                   int areaIndex, int width, const QVector<int> &ranges)
{
    const QByteArray counts = DefaultConfiguration::heldSetting(image, "01");
    int first = 0;
    for (int area = 0; area < areaIndex; ++area)
        first += countAt(counts, block, area);
    const int regions = areaIndex >= 0 && areaIndex < ConfigurationImage::AreaCount
                            ? countAt(counts, block, areaIndex)
                            : 0;
    QByteArray states(width, '0');
    for (int i = 0; i < qMin(regions, width); ++i) {
        const QByteArray zone = DefaultConfiguration::heldZone(image, kind, first + i);
        states[i] = isIntruded(zone, ranges) ? '1' : '0';
    }
    return states;
}

} // namespace

QVector<int> LiveScene::rangesAt(qint64 ms)
{
    const QPointF object = SceneLayout::objectCentreAt(ms);
    QVector<int> ranges(ScanSteps::StepCount);
    for (int step = 0; step < ScanSteps::StepCount; ++step) {
        double distance = SceneLayout::wallDistance(step);
        const double toObject = ScanSteps::rayToCircle(step, object, SceneLayout::ObjectRadius);
        if (toObject > 0 && toObject < distance)
            distance = toObject;
        ranges[step] = qRound(distance);
    }
    return ranges;
}

void LiveScene::stage(MeasurementScript &script, const ConfigurationImage &image) const
{
    script.ranges = rangesAt(m_clock.elapsedMs());
    // The status counts the areas after the reference area from 0; the
    // area count setting holds the region counts of areas 1 to 176.
    const int areaIndex = script.areaNumber;
    script.ossd = outputs(image, ConfigurationImage::Protection, 0, areaIndex, 8, script.ranges);
    script.warning = outputs(image, ConfigurationImage::Warning, 1, areaIndex, 7, script.ranges);
}
