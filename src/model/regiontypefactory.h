#ifndef REGIONTYPEFACTORY_H
#define REGIONTYPEFACTORY_H

class RegionType;

// A new strategy for the type id (1, 2, 3, 4 or 19), owned by the caller, or
// null for any other id.
RegionType *createRegionType(int typeId);

#endif // REGIONTYPEFACTORY_H
