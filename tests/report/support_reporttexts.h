#pragma once

#include <QStringList>

class ReportTableView;

// The names and the values of a report table's rows, in row order.
QStringList tableKeys(const ReportTableView &table);
QStringList tableValues(const ReportTableView &table);
