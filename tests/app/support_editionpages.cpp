/*
 * Prepares scanner configurations and windows for work on the editor's pages. The project file is
 * not put together by hand: the areas' text passes through a local area model, and a file manager
 * saves from that model. The other two helpers act on a live window, one polling until the
 * expected configuration has arrived, the other checking the page right after each click.
 */
#include "support_editionpages.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "fileareamanager.h"
#include "mainwindow.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"

#include <QPushButton>
#include <QStackedWidget>

bool writeEditionProject(const QString &path, SafetyData::SafetySensorSettings *settings,
                         const QVector<QSharedPointer<AreaObject>> &areas,
                         const QJsonObject &regionParameters)
{
    // The factory and the model are declared before the file manager, which is given a pointer to
    // the model, so both are destroyed after it.
    RegionFactory factory;
    AreaTableModel model;
    model.setRegionFactory(&factory);
    if (!regionParameters.isEmpty())
        model.setRegionParametersModel(regionParameters);
    model.setRegionCount(ProfileRegionSlots);
    model.setItemCount(areas.size());
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : areas)
        texts << area->content();
    model.setLocalContent(texts.join(QLatin1String(AreaTexts::AreaSeparator)));
    // The reference region is copied once more, straight from region 0 of the source's area 0 into
    // the model's slot 0, replacing what the joined text left there. This reads areas.at(0), so
    // the caller must pass at least one area.
    RegionObject *kept = model.localArea(0)->regionObject(RegionType::ReferenceRegion, 0);
    const RegionObject *reference = areas.at(0)->regionObject(RegionType::ReferenceRegion, 0);
    if (!kept || !reference)
        return false;
    kept->setContent(reference->content(), QStringList());
    FileAreaManager files;
    files.setAreaModel(&model);
    files.setSensorSettings(settings);
    return files.saveFile(path, false);
}

bool connectAndReadForMonitoring(MainWindow &window, SensorRig &rig, const QString &firstComment)
{
    rig.emulator.clearRequestLog();
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), rig.emulator.serverPort());
    // Area 0 is the reference area, so the first area's comment sits at index 1, and the size test
    // before it keeps that access in range. The log was cleared before connecting, so an AR
    // request found here belongs to this connection.
    return SensorRig::waitFor([&window, &rig, &firstComment] {
        const QVector<QSharedPointer<AreaObject>> areas = window.monitorPage()->allAreas();
        return window.sensorInfoLabel().text().contains(QStringLiteral("SN"))
               && !rig.requests("AR").isEmpty() && areas.size() > 1
               && areas.at(1)->comment() == firstComment;
    });
}

bool clickSteps(SensorEditionWidget &edition, const ScriptedPrompts &prompts,
                const QList<std::pair<QPushButton *, int>> &steps)
{
    // A click runs its directly connected handlers before it returns, so the check needs no wait.
    // The first failure leaves the later buttons unclicked.
    for (const auto &[button, page] : steps) {
        button->click();
        if (!button->isChecked() || edition.stack()->currentIndex() != page) {
            qWarning() << "stopped at" << button->objectName() << prompts.texts();
            return false;
        }
    }
    return true;
}

namespace CheckTexts {

const QString InvalidUdp
    = QStringLiteral("UDP setting is invalid.\n"
                     "UDP setting should be properly configured before proceeding to next step.\n"
                     "Hints:\n"
                     "  - Each field should not contain \"0.0.0.0\".\n"
                     "  - IP address and default gateway should be distinct.\n"
                     "  - IP address and default gateway should be in the same local network.");
// Differs from VelocityBand9 only in the lower bound, -10 against -9.
const QString VelocityBand10
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Select velocity value outside of range from -10 to 9 [cm/sec].\n"
                     "Please check the configuration.");
const QString VelocityBand9
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Select velocity value outside of range from -9 to 9 [cm/sec].\n"
                     "Please check the configuration.");
const QString DuplicateArea
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Please assign area so that no area is used more than once.\n"
                     "Please check the configuration.");

} // namespace CheckTexts
