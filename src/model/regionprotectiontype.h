#ifndef REGIONPROTECTIONTYPE_H
#define REGIONPROTECTIONTYPE_H

#include "regionpolygontype.h"

// The protection region: valid only with a long enough stretch beyond the
// minimum range.
class RegionProtectionType : public RegionPolygonType
{
public:
    int typeId() const override;
    bool isValid(QVector<RegionPoint> grid, double minRange) override;
};

#endif // REGIONPROTECTIONTYPE_H
