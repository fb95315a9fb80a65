#ifndef FIRSTSTARTGEOMETRY_H
#define FIRSTSTARTGEOMETRY_H

#include <QRect>

// Where the main window opens when no geometry is stored: centred on the
// available screen area, at the larger of 1280x800 and 80 % of that area,
// never larger than the area itself.
QRect firstStartGeometry(const QRect &available);

#endif // FIRSTSTARTGEOMETRY_H
