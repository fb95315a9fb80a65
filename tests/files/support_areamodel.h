#ifndef SUPPORT_AREAMODEL_H
#define SUPPORT_AREAMODEL_H

#include "areatablemodel.h"
#include "regionfactory.h"

#include <QStringList>

// An area table with a reference area (row 0) and numbered areas whose
// regions carry points, built the way the application sizes its model.
class AreaModelFixture
{
public:
    static constexpr double maxRange = 30000;

    explicit AreaModelFixture(int rows);

    AreaTableModel &model() { return m_model; }
    QSharedPointer<AreaObject> local(int row) const { return m_model.localArea(row); }
    QSharedPointer<AreaObject> remote(int row) const { return m_model.remoteArea(row); }

    // Gives the row's local area the regions and points of a typical
    // configuration: protection, warning and (with muting) muting regions,
    // every fifth point a vertex, distances from the seed; muting regions
    // keep the outline they follow.
    void fill(int row, int protection, int warning, bool muting, int seed);
    // The reference area: its one reference region with points.
    void fillReference(int seed);
    // Points of a region as its text form wants them.
    static void setPoints(RegionObject *region, int seed, int count = 1081);

    QStringList localTexts() const;
    QStringList remoteTexts() const;

private:
    RegionFactory m_factory;
    AreaTableModel m_model;
};

#endif // SUPPORT_AREAMODEL_H
