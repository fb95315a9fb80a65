/*
 * Computes the first window rectangle from the available screen area alone, with no stored state.
 */
#include "firststartgeometry.h"

#include <QtGlobal>

namespace {

const QSize SmallestFirstSize(1280, 800);
const int ScreenPercent = 80;

} // namespace

QRect firstStartGeometry(const QRect &available)
{
    if (!available.isValid())
        return QRect(QPoint(0, 0), SmallestFirstSize);
    // An area of 1366x768 gives a share of 1092x614, raised to 1280x800 and then cut to 1280x768.
    const QSize share(available.width() * ScreenPercent / 100,
                      available.height() * ScreenPercent / 100);
    const QSize size = SmallestFirstSize.expandedTo(share).boundedTo(available.size());
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}
