#pragma once

#include <QPixmap>
#include <QSharedPointer>
#include <QVector>

class AreaObject;

// The area pictures of a PDF report, in area order: the reference area's
// only with reference monitoring on, every other area's when it is
// enabled. With reference monitoring on, the first picture is therefore
// the reference area's.
QVector<QPixmap> reportAreaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                    bool referenceMonitorEnabled);
