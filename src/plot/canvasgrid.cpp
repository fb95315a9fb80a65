/*
 * Chooses the grid spacing for an extent, formats distance labels and lists the lines to label.
 * Side limits pass through truncated() first, so the integer arithmetic after it starts from int
 * values.
 */
#include "canvasgrid.h"

#include <cmath>
#include <limits>

namespace CanvasGrid {

Cells cellsFor(double extent)
{
    // Half-way values round away from zero, so 3.5 cells are enough.
    if (std::round(extent / 100000) > 3)
        return {100000, 1};
    // 35000 mm is 3.5 cells, rounded to 4, and gets this spacing; 34000 mm falls through to 1000.
    if (std::round(extent / 10000) > 3)
        return {10000, 2};
    if (std::round(extent / 1000) > 3)
        return {1000, 3};
    return {100, 4};
}

QString labelText(double millimetres)
{
    double number = millimetres;
    QString unit = QStringLiteral("mm");
    if (std::abs(millimetres) >= 1000) {
        number = millimetres / 1000;
        unit = QStringLiteral("m");
    } else if (std::abs(millimetres) >= 10) {
        number = millimetres / 10;
        unit = QStringLiteral("cm");
    }
    // Precision -1 prints the shortest exact form, so 1500 mm reads "1.5m".
    return QStringLiteral("%1%2").arg(number, 0, 'g', -1, QLatin1Char(' ')).arg(unit);
}

qint64 firstLine(double from, int cell)
{
    const qint64 start = truncated(from);
    // The remainder takes the sign of start: -250 with cells of 100 gives -200. The cell must not
    // be zero.
    return start - start % cell;
}

bool tooDense(double from, double to, int cell)
{
    return (double(truncated(to)) - double(firstLine(from, cell))) / cell > MaxLinesPerSide;
}

QVector<qint64> labelledLines(double from, double to, int cell)
{
    if (tooDense(from, to, cell))
        return {};
    const qint64 start = firstLine(from, cell);
    const qint64 end = truncated(to);
    const bool thinned = (end - start) / cell > 6;
    const qint64 every = qint64(cell) * 5;
    QVector<qint64> lines;
    for (qint64 at = start; at < end; at += cell) {
        // Multiples count from zero, not from start, so labels stay on the same lines as the view
        // moves.
        if (!thinned || at % every == 0)
            lines.append(at);
    }
    return lines;
}

int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    // Casting a double outside int's range is undefined, hence the checks before the cast.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace CanvasGrid
