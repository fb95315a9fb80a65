#ifndef REGIONWARNINGTYPE_H
#define REGIONWARNINGTYPE_H

#include "regionpolygontype.h"

// The warning region: as protection, but also valid when nothing lies beyond
// the minimum range.
class RegionWarningType : public RegionPolygonType
{
public:
    int typeId() const override;
    bool isValid(QVector<RegionPoint> grid, double minRange) override;
};

#endif // REGIONWARNINGTYPE_H
