#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class RegionObject;

// What the settings report shows of one region.
struct ReportRegion
{
    int id = -1;
    int tolerance = 0;    // mm
    int responseTime = 0; // 1: the off response time; any other value: one second
    int onDelay = 0;      // code of the region parameter "OnDelay"
    int offDelay = 0;     // code of the region parameter "OffDelay"
};

// What the settings report shows of one area: its comment, its scan skip
// count and its regions by kind (2 reference, 3 protection, 4 warning).
class ReportArea
{
public:
    enum RegionKind : int { Reference = 2, Protection = 3, Warning = 4 };

    QString comment;
    int scanSkipCount = 0;

    void addRegion(int kind, const ReportRegion &region);
    // Takes what the report shows of one of the area's regions.
    void addRegion(const RegionObject &region);

    static ReportArea fromArea(const AreaObject &area);
    // Null areas stay null.
    static QVector<QSharedPointer<const ReportArea>>
    fromAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    int regionCount(int kind) const;
    // The region of that kind and id, or null when the area has none.
    const ReportRegion *region(int kind, int id) const;

private:
    QMap<int, QVector<ReportRegion>> regions_;
};

// The areas of a report: element 0 is the reference area, element k the
// numbered area k; a null element stands for an area that is not there.
using ReportAreas = QVector<QSharedPointer<const ReportArea>>;
