#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// One row of a report table: cells by column index, a grouping mark and a
// header flag. Tables travel as a vector of rows in display order; an empty
// vector means there is no table.
struct ReportRow
{
    enum Kind : int { NoGroup = 0, OpensGroup = 1, ClosesGroup = 2 };

    QMap<int, QString> cells;
    int kind = NoGroup;
    bool header = false;
};

using ReportRows = QVector<ReportRow>;
