/*
 * Gives page tests a described scanner bound to a page, and scans with a zeroed geometry.
 */
#include "support_areapage.h"

#include "plotareaform.h"
#include "support_scanner.h"

#include <QLabel>

BoundPage::BoundPage(int maxAreas)
{
    describeScanner(sensor, maxAreas, 90);
    page.setSensor(&sensor);
}

QString BoundPage::plotLabel(const char *name)
{
    // A missing label reads as empty text, the same as a label without text.
    auto *label = page.plotView()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

SafetyLogData scanOf(QVector<int> ranges, bool flagged)
{
    SafetyLogData log;
    log.response.ranges = std::move(ranges);
    log.response.flagged = flagged;
    log.response.setScanGeometry(ScanGeometry(0, 0, 0, 0));
    return log;
}
