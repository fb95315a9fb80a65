#ifndef SUPPORT_AREAPAGE_H
#define SUPPORT_AREAPAGE_H

#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "safetylogdata.h"
#include "safetysensor.h"

#include <QString>
#include <QVector>

// A page bound to an unconnected scanner of that many areas.
struct BoundPage
{
    SafetySensor sensor;
    AreaEditionWidget page;

    explicit BoundPage(int maxAreas = 8);

    AreaTableModel &model() { return *page.areaTableModel(); }
    QSharedPointer<AreaObject> area(int row) { return model().localArea(row); }
    // The text of one of the plot's labels; builds the page's views.
    QString plotLabel(const char *name);
};

// A scan as it arrives before the page gives it the scanner's geometry.
SafetyLogData scanOf(QVector<int> ranges, bool flagged = false);

#endif // SUPPORT_AREAPAGE_H
