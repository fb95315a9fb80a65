#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QTableView;

// Look shared by the read-only information tables (connector pins, process
// data maps): header colour, text font, column widths counted in blanks and
// the view set-up.

QColor infoHeaderColor();
QFont infoTextFont();
// The size of one line of the given number of blanks in the text font.
QSize blankLineSize(int blanks);
// Read-only, unselectable, headers hidden, last column stretched; the
// selection keeps its colour when the view loses focus.
void setUpInfoTableView(QTableView *view);
// Every row as high as the size hint of its first cell; rows sized to their
// contents stay so.
void fitRowHeightsToHints(QTableView *view);
