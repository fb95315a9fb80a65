/*
 * Flattens the static areas and the nested band areas into one sorted list without repeats, so two
 * results can be compared directly.
 */
#include "encoderusedareas.h"

#include <algorithm>

namespace {
constexpr int NoArea = 255;
}

QList<int> encoderUsedAreas(const QList<int> &staticAreas, const QList<QList<int>> &bandAreas)
{
    QList<int> areas;
    const auto take = [&areas](const QList<int> &values) {
        for (int area : values) {
            if (area != NoArea)
                areas.append(area);
        }
    };
    take(staticAreas);
    for (const QList<int> &bands : bandAreas)
        take(bands);
    std::sort(areas.begin(), areas.end());
    // std::unique drops neighbouring repeats only, hence the sort first: 3, 1, 3 becomes 1, 3, 3
    // and then 1, 3.
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}
