#ifndef AREABUDGET_H
#define AREABUDGET_H

#include <QVector>

class AreaObject;

// The scanner's budget of regions shared by all areas, and how many areas
// may be active within it.
namespace AreaBudget {

// The regions the scanner holds over all areas but the reference area.
constexpr int TotalRegions = 176;
constexpr int MaxProtections = 5;
constexpr int MaxWarnings = 4;

// Cuts an area to the regions one area may hold: 5 protections, with muting
// on no more muting regions than protections, 4 warnings. Returns the count
// of all regions left.
int trimArea(AreaObject &area, bool muting);

// What the active-area spin box becomes.
struct ActiveAreaLimit
{
    // The value to show; lower than the spin box's when areas must go.
    int value = 0;
    // The new maximum, or -1 when it stays.
    int maximum = -1;
    // The regions of the areas ran past the budget.
    bool overflow = false;
};

// regionCounts holds the count of all regions of areas 1, 2, ... in order;
// remaining is the budget left, value and maximum the spin box's. With
// update, muting on lowers the value so that every further area keeps room
// for a protection region and its muting region. The maximum never exceeds
// the budget.
ActiveAreaLimit activeAreaLimit(const QVector<int> &regionCounts, bool muting, int remaining,
                                int value, int maximum, bool update);

} // namespace AreaBudget

#endif // AREABUDGET_H
