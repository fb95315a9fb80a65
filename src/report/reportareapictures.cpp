#include "reportareapictures.h"

#include "areaobject.h"

QVector<QPixmap> reportAreaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                    bool referenceMonitorEnabled)
{
    QVector<QPixmap> pictures;
    for (int i = 0; i < areas.size(); ++i) {
        const QSharedPointer<AreaObject> &area = areas.at(i);
        if (!area)
            continue;
        // The list starts with the reference area.
        const bool reference = i == 0 || area->isReferenceArea();
        if (reference ? referenceMonitorEnabled : area->isEnabled())
            pictures.append(area->pixmap());
    }
    return pictures;
}
