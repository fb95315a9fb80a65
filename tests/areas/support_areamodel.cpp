/*
 * Builds the table empty and adds its rows last, once the factory and the region count are set.
 */
#include "support_areamodel.h"

std::unique_ptr<AreaTableModel> AreaModelFixture::makeModel(int rows, int regions)
{
    auto model = std::make_unique<AreaTableModel>();
    model->setRegionFactory(&m_factory);
    model->setRegionCount(regions);
    model->setItemCount(rows);
    return model;
}
