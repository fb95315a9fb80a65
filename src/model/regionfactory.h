#ifndef REGIONFACTORY_H
#define REGIONFACTORY_H

#include "abstractregionfactory.h"

// Makes RegionObjects: protection and warning regions get a parameter set of
// their own. Holds no state.
class RegionFactory : public AbstractRegionFactory
{
    Q_OBJECT
public:
    explicit RegionFactory(QObject *parent = nullptr);

    RegionObject *createRegion(int id, RegionType::RegionTypeEnum type) override;
    // The first region of area 0 becomes a disabled reference region, that of
    // any other area an enabled protection region. An empty list is left alone.
    void initRegion(int areaNumber,
                    QVector<QSharedPointer<AbstractRegionObject>> &regions) override;
};

#endif // REGIONFACTORY_H
