#include "detectiontableheader.h"

#include "detectiontabletypes.h"

DetectionTableHeader::DetectionTableHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As the table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void DetectionTableHeader::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QVector<int> &roles)
{
    // The lamp's size is fixed and the graph fills what is left of the row.
    if (topLeft.isValid() && topLeft.column() > DetectionTableTypes::NameColumn)
        return;
    QHeaderView::dataChanged(topLeft, bottomRight, roles);
}
