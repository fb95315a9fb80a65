#include "support_reporttexts.h"

#include "reporttablemodel.h"
#include "reporttableview.h"

QStringList tableKeys(const ReportTableView &table)
{
    QStringList list;
    for (int row = 0; row < table.tableModel()->rowCount(); ++row)
        list << table.tableModel()->key(row);
    return list;
}

QStringList tableValues(const ReportTableView &table)
{
    QStringList list;
    for (int row = 0; row < table.tableModel()->rowCount(); ++row)
        list << table.value(row);
    return list;
}
