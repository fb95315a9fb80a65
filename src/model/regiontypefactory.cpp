/*
 * Turns a type id into a new strategy object on the heap. UnknownRegion has no case of its own and
 * also ends in null, so callers must check the result before using it.
 */
#include "regiontypefactory.h"

#include "regionmutingtype.h"
#include "regionpolygontype.h"
#include "regionprotectiontype.h"
#include "regionreferencetype.h"
#include "regionwarningtype.h"

RegionType *createRegionType(int typeId)
{
    switch (typeId) {
    case RegionType::PolygonRegion:
        return new RegionPolygonType;
    case RegionType::ReferenceRegion:
        return new RegionReferenceType;
    case RegionType::ProtectionRegion:
        return new RegionProtectionType;
    case RegionType::WarningRegion:
        return new RegionWarningType;
    case RegionType::MutingRegion:
        return new RegionMutingType;
    default:
        return nullptr;
    }
}
