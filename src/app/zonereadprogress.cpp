/*
 * Feeds one step of an area read into the progress box, doing nothing when the box is absent or
 * hidden.
 */
#include "zonereadprogress.h"

#include "operationprogress.h"
#include "zonedataargs.h"

#include <QCoreApplication>

void showZoneReadProgress(OperationProgress *box, const ZoneDataArgs &args)
{
    if (!box || !box->isVisible())
        return;
    if (args.areaNumber == 0) {
        // A negative count becomes 0 first; cast directly to unsigned it would turn into a huge
        // maximum.
        box->setMaximum(static_cast<quint64>(qMax(0, args.areaCount)));
        const char *text = nullptr;
        switch (args.regionType) {
        case 2:
            text = QT_TRANSLATE_NOOP("MainWindow", "Reading the reference areas.");
            break;
        case 3:
            text = QT_TRANSLATE_NOOP("MainWindow", "Reading the protection areas.");
            break;
        case 4:
            text = QT_TRANSLATE_NOOP("MainWindow", "Reading the warning areas.");
            break;
        case 19:
            text = QT_TRANSLATE_NOOP("MainWindow", "Reading the muting areas.");
            break;
        default:
            break;
        }
        // For other region types the detail text already in the box stays.
        if (text)
            box->setDetail(QCoreApplication::translate("MainWindow", text));
    }
    box->setProgress(args.areaNumber);
}
