#ifndef ABSTRACTREGIONFACTORY_H
#define ABSTRACTREGIONFACTORY_H

#include "regiontype.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class AbstractRegionObject;
class RegionObject;

// Makes regions and prepares the first region of an area.
class AbstractRegionFactory : public QObject
{
    Q_OBJECT
public:
    explicit AbstractRegionFactory(QObject *parent = nullptr);
    ~AbstractRegionFactory() override;

    // A new region without parent; the caller takes it into a QSharedPointer.
    virtual RegionObject *createRegion(int id, RegionType::RegionTypeEnum type) = 0;
    virtual void initRegion(int areaNumber, QVector<QSharedPointer<AbstractRegionObject>> &regions)
        = 0;
};

#endif // ABSTRACTREGIONFACTORY_H
