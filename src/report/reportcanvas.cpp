#include "reportcanvas.h"

#include "areatablemodel.h"
#include "lnxinformation.h"
#include "plotareaform.h"
#include "safetysensor.h"

#include <QSettings>
#include <QWidget>

void ReportCanvas::prepareModel(AreaTableModel *model, AbstractRegionFactory *factory)
{
    model->setRegionFactory(factory);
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
    const QSettings settings;
    const QByteArray geometry = settings.value(QStringLiteral("MainWindowGeometry")).toByteArray();
    if (!geometry.isEmpty())
        page->restoreGeometry(geometry);
    plot->setZoomLevel(
        settings.value(QStringLiteral("confirmZoomLevel"), DefaultZoomLevel).toInt());
}

void ReportCanvas::applySensor(SafetySensor *sensor, AreaTableModel *model, PlotAreaForm *plot)
{
    LnxInformation *info = sensor ? sensor->information() : nullptr;
    if (!info)
        return;
    model->setItemCount(info->maxAreas());
    model->setRegionCount(info->maxRegions());
    model->beginUpdate();
    model->setFieldOfView(sensor->detectionRangePath());
    model->setMinRange(info->minRange());
    model->setMaxRange(info->areaMaxRange());
    model->setProtectionRange(ProtectionRange);
    model->markReferenceArea(false);
    model->endUpdate();
    plot->setSensorMaxRange(int(info->maxRange()));
    plot->setSensorOpening(info->fieldOfView());
    plot->setAreaMaxRange(int(info->areaMaxRange()));
    plot->setAreaMinRange(int(info->minRange()));
}
