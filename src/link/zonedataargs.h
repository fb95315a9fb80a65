#ifndef ZONEDATAARGS_H
#define ZONEDATAARGS_H

#include <QByteArray>
#include <QMetaType>

// One zone-read reply, cut into its parts; areaNumber and areaCount also
// serve as the progress of an area read.
struct ZoneDataArgs
{
    // The area number (reference zone: 0 centre, 1 minimum, 2 maximum).
    int areaNumber = 0;
    // The area's leading block after the status.
    QByteArray header;
    // Four characters per scan step.
    QByteArray points;
    // Everything after the status field.
    QByteArray body;
    // 2 reference, 3 protection, 4 warning, 19 muting.
    int regionType = 0;
    // The number of areas of this type that the scanner states.
    int areaCount = 0;
};

Q_DECLARE_METATYPE(ZoneDataArgs)

#endif // ZONEDATAARGS_H
