#ifndef SUPPORT_AREAMODEL_H
#define SUPPORT_AREAMODEL_H

#include "areatablemodel.h"
#include "regionfactory.h"

#include <memory>

// An area table of that many rows whose areas each hold that many regions,
// built by a factory that lives as long as the fixture.
class AreaModelFixture
{
public:
    std::unique_ptr<AreaTableModel> makeModel(int rows, int regions);

private:
    RegionFactory m_factory;
};

#endif // SUPPORT_AREAMODEL_H
