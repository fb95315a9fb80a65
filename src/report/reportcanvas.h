#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AbstractRegionFactory;
class AreaObject;
class AreaTableModel;
class AreaView;
class PlotAreaForm;
class QWidget;
class SafetySensor;

// What the report pages that draw areas on a canvas share: their private
// area model, their read-only canvas, the scanner geometry both take from
// the sensor, and the per-user settings they start from (read, never
// written).
namespace ReportCanvas {

constexpr int DefaultZoomLevel = 50;
// The protection range of the scanner model the report pages draw.
constexpr int ProtectionRange = 5300;

// An empty model without undo that creates regions through the factory.
void prepareModel(AreaTableModel *model, AbstractRegionFactory *factory);
// Hides the posture panel, the cursor read-out and the drawing tools and
// centres the view on the scanner.
void preparePlot(PlotAreaForm *plot);
// The page's geometry from "MainWindowGeometry" (kept without a stored
// value) and the canvas's zoom level from "confirmZoomLevel".
void restoreSettings(QWidget *page, PlotAreaForm *plot);
// Hides and disables the area view and binds it to the canvas: only its
// drawing of the current and the background area is used.
void prepareAreaView(AreaView *view, PlotAreaForm *plot);
// Area count, region count, field, ranges from the sensor's information.
void applySensor(SafetySensor *sensor, AreaTableModel *model, PlotAreaForm *plot);

// The text of each area, in list order; empty for a missing area.
QStringList areaTexts(const QVector<QSharedPointer<AreaObject>> &areas);
// The texts as one area-table content: each followed by a blank line.
QString joinedAreaTexts(const QStringList &texts);

} // namespace ReportCanvas
