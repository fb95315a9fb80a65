#ifndef CANVASGRID_H
#define CANVASGRID_H

#include <QString>
#include <QVector>

// The power-of-ten grid behind the canvas.
namespace CanvasGrid {

struct Cells
{
    int cell = 100; // finest spacing drawn, in millimetres
    int levels = 4; // levels from the finest up to 100000 mm
};

// The coarsest of 100000, 10000 and 1000 mm that the larger side of the grid
// (extent, in millimetres) holds at least three and a half times; else 100.
Cells cellsFor(double extent);

// A distance label: metres from 1000 mm on, centimetres from 10 mm on, else
// millimetres ("2m", "50cm", "-3m", "0mm").
QString labelText(double millimetres);

// The first grid line of a spacing for a side starting at from: the multiple
// of cell next to from toward zero.
qint64 firstLine(double from, int cell);

// Most lines (or circles) one grid level draws along a side; a denser level,
// which only an absurd scene size can ask for, is left out rather than
// stalling the canvas.
constexpr qint64 MaxLinesPerSide = 4096;

// Whether a side from from to to holds more than MaxLinesPerSide lines of
// the spacing.
bool tooDense(double from, double to, int cell);

// The grid lines from firstLine up to, not including, to that carry a
// label: all of them, or with more than six whole cells only the multiples
// of five cells. None when the side is too dense.
QVector<qint64> labelledLines(double from, double to, int cell);

// Converts with truncation toward zero like a plain cast, but a value
// outside int's range saturates and NaN gives 0.
int truncated(double value);

} // namespace CanvasGrid

#endif // CANVASGRID_H
