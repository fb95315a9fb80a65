/*
 * Skips null areas and picks the test per area: a reference area's own enabled state is ignored,
 * so positions can differ from the input's.
 */
#include "reportareapictures.h"

#include "areaobject.h"

QVector<QPixmap> reportAreaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                    bool referenceMonitorEnabled)
{
    QVector<QPixmap> pictures;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        if (area->isReferenceArea() ? referenceMonitorEnabled : area->isEnabled())
            pictures.append(area->pixmap());
    }
    return pictures;
}
