#ifndef CONFIGURATIONIMAGE_H
#define CONFIGURATIONIMAGE_H

#include <QByteArray>
#include <QHash>
#include <QMap>

// The configuration the emulated scanner holds: what the setting and zone
// writes stored, in the form the matching reads send back.
struct ConfigurationImage
{
    // One scan step of a zone: four hexadecimal characters.
    static constexpr int PointLength = 4;
    static constexpr int StepCount = 1081;
    static constexpr int PointsLength = PointLength * StepCount;
    // A point's distance, below its vertex flag.
    static constexpr int DistanceMask = 0x7FFF;
    // The zones (areas) of each kind the scanner holds.
    static constexpr int AreaCount = 176;
    // The protection total, warning total and two more fields ahead of a
    // zone's points.
    static constexpr int ZoneDataLength = 8;
    // Tolerance and response-time index ahead of the reference centre's
    // points.
    static constexpr int ReferenceCentreDataLength = 6;
    static constexpr int ReferenceVariantCount = 3;

    enum ZoneKind : int { Protection, Warning, Muting };

    // Setting data by the two-character sub-code of its write.
    QHash<QByteArray, QByteArray> settings;
    // Zone data and points (ZoneDataLength + PointsLength characters) by
    // zone number, one map per kind.
    QMap<int, QByteArray> zones[3];
    // The reference variants (centre, minimum, maximum): the centre's
    // tolerance and response time, then the points; the others the points.
    QByteArray referenceZones[ReferenceVariantCount];

    // The points of a zone written without any: every step empty.
    static QByteArray emptyPoints() { return QByteArray(PointsLength, '0'); }
};

#endif // CONFIGURATIONIMAGE_H
