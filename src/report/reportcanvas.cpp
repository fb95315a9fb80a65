/*
 * Sets up the parts of a report page: the area model, the plot, the hidden area view and the text
 * of the areas. Each function works on the objects it is given and keeps nothing between calls.
 * applySensor() brings the scanner's limits into both model and plot, so that the two agree.
 */
#include "reportcanvas.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "lnxinformation.h"
#include "plotareaform.h"
#include "safetysensor.h"
#include "usersettings.h"

#include <QWidget>

void ReportCanvas::prepareModel(AreaTableModel *model, AbstractRegionFactory *factory)
{
    model->setRegionFactory(factory);
    // The undo state is reset last, after the areas are deleted and the undo size is set to 0.
    model->deleteLocalAreas();
    model->setMaxUndoSize(0);
    model->resetUndoState();
}

void ReportCanvas::preparePlot(PlotAreaForm *plot)
{
    plot->hideSensorPosturePanel();
    plot->hideMousePosition();
    plot->hideDrawFrame();
    plot->centerView(QPointF(0, 0));
}

void ReportCanvas::restoreSettings(QWidget *page, PlotAreaForm *plot)
{
    const UserSettings settings;
    const QByteArray geometry = settings.value(UserSettings::windowGeometry()).toByteArray();
    // Nothing is stored before the first save; the page then keeps its present size.
    if (!geometry.isEmpty())
        page->restoreGeometry(geometry);
    plot->setZoomLevel(settings.value(UserSettings::reportZoomLevel(), DefaultZoomLevel).toInt());
}

// The view stays out of sight, with no width and no input, but is still connected to the plot.
void ReportCanvas::prepareAreaView(AreaView *view, PlotAreaForm *plot)
{
    view->setMaximumWidth(0);
    view->setEnabled(false);
    view->hide();
    view->setPlotter(plot);
}

// A null area gives an empty text, so a text's index stays that of its area.
QStringList ReportCanvas::areaTexts(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QStringList texts;
    texts.reserve(areas.size());
    for (const QSharedPointer<AreaObject> &area : areas)
        texts.append(area ? area->content() : QString());
    return texts;
}

QString ReportCanvas::joinedAreaTexts(const QStringList &texts)
{
    const QString blankLine = QStringLiteral("\n\n");
    // Adds up the final size so that the text is allocated once: texts of 10 and 5 characters need
    // 12 + 7 = 19. The blank line follows the last text too.
    int length = 0;
    for (const QString &text : texts)
        length += text.size() + blankLine.size();
    QString whole;
    whole.reserve(length);
    for (const QString &text : texts) {
        whole += text;
        whole += blankLine;
    }
    return whole;
}

// Without a sensor or its information, model and plot keep what they had.
void ReportCanvas::applySensor(SafetySensor *sensor, AreaTableModel *model, PlotAreaForm *plot)
{
    LnxInformation *info = sensor ? sensor->information() : nullptr;
    if (!info)
        return;
    model->setItemCount(info->maxAreas());
    model->setRegionCount(info->maxRegions());
    // Pairs with endUpdate() below; an early return between the two would leave the update open.
    model->beginUpdate();
    model->setFieldOfView(sensor->detectionRangePath());
    model->setMinRange(info->minRange());
    model->setMaxRange(info->areaMaxRange());
    model->setProtectionRange(ProtectionRange);
    model->markReferenceArea(false);
    model->endUpdate();
    // The plot takes whole numbers, so the conversion drops any fraction. It gets both the
    // scanner's range and the smaller or equal limit for areas by separate calls, while the model
    // gets only the latter.
    plot->setSensorMaxRange(int(info->maxRange()));
    plot->setSensorOpening(info->fieldOfView());
    plot->setAreaMaxRange(int(info->areaMaxRange()));
    plot->setAreaMinRange(int(info->minRange()));
}
