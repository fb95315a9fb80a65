/*
 * Stands in for the main window behind the project-file commands, using small area tables with
 * known content. Many of the host's overrides only append a line to the log and set plain members,
 * so a test can read back both the order of the steps and their outcome. The document reads and
 * clears the changed flag through two callbacks, and its signals feed the title and the window's
 * file path. The same kind of area table is also used to write configuration files for tests to
 * open.
 */
#include "support_projecthost.h"

#include "areaobject.h"
#include "fileareamanager.h"
#include "regionobject.h"

#include <QAction>
#include <QFileInfo>

AreaModelStandIn::AreaModelStandIn(int rows)
{
    m_model.setRegionFactory(&m_factory);
    m_model.setMaxRange(30000);
    m_model.setRegionCount(1);
    m_model.setItemCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (const auto &area : {m_model.localArea(row), m_model.remoteArea(row)}) {
            // Row 0 is the reference row; with the default of 4 rows, rows 1 to 3 keep the type
            // they were created with.
            if (row == 0)
                area->setAreaType(AreaObject::ReferenceAreaType);
            area->setEnabled(true);
        }
    }
}

QStringList AreaModelStandIn::remoteTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model.rowCount(); ++row)
        texts.append(m_model.remoteAreaContent(row));
    return texts;
}

void AreaModelStandIn::fillWithPoints(AreaObject *area, int seed)
{
    area->setProtectionCount(1);
    area->setWarningCount(1);
    for (int i = 0; i < area->regionCount(-1); ++i) {
        auto *region = qobject_cast<RegionObject *>(area->regionAt(i));
        if (!region)
            continue;
        QVector<RegionPoint> points = region->points();
        for (int p = 0; p < points.size(); ++p) {
            // Seed 2 and point 3 give 500 + (74 + 33) % 4000 = 607. For seeds from zero up, short
            // of overflow, distances stay within 500 to 4499, below the 30000 set as the table's
            // maximum range.
            points[p].setPolar(500 + (seed * 37 + p * 11) % 4000, points[p].angle);
            points[p].control = p % 5 == 0;
        }
        // The loop edited a local copy of the points, so the region changes only here.
        region->setPoints(points);
    }
}

bool writeConfiguration(const QString &path, const QString &userName, const QString &comment)
{
    FileAreaManager dispatcher;
    AreaModelStandIn areas;
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setUserName(userName);
    areas.model().localArea(1)->setComment(comment);
    // The dispatcher gets pointers to locals, so the save has to happen before this function
    // returns.
    dispatcher.setAreaModel(&areas.model());
    dispatcher.setSensorSettings(&settings);
    return dispatcher.saveFile(path, false);
}

FakeProjectHost::FakeProjectHost()
    : document([this] { return changed; }, [this] { resetEditionChangeState(); })
{
    document.setTitleTemplate(QStringLiteral("Zonewright - *"));
    title = QStringLiteral("Zonewright");
    // The window is the context object, so the connection ends with it.
    QObject::connect(&document, &DocumentState::titleChanged, &window,
                     [this](const QString &shown) { title = shown; });
    QObject::connect(&document, &DocumentState::fileChanged, &window, &QWidget::setWindowFilePath);
}

void FakeProjectHost::pauseMeasurement()
{
    log << "pauseMeasurement";
    measuring = false;
}

void FakeProjectHost::startMeasurement()
{
    log << "startMeasurement";
    measuring = true;
}

bool FakeProjectHost::loadSdCardInfo(const QString &path)
{
    log << "loadSdCardInfo " + QFileInfo(path).fileName();
    // The step is logged even when the answer is false; true needs both the flag and an existing
    // regular file.
    return sdCardReadable && QFileInfo(path).isFile();
}

void FakeProjectHost::resetEditionChangeState()
{
    log << "resetEditionChangeState";
    changed = false;
}

bool FakeProjectHost::editionSettingsRejected()
{
    log << "checks";
    return rejected;
}

void FakeProjectHost::clearEditionAreas()
{
    log << "clearEditionAreas";
    edition.model().deleteRemoteAreas();
    edition.model().deleteLocalAreas();
}

void FakeProjectHost::applyEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    log << "applyEditionSensorSettings";
    // Held in a QPointer, which turns null if the settings object is deleted later.
    applied = settings;
}

void FakeProjectHost::setEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    log << "setEditionAllAreas";
    appliedAreaCount = areas.size();
}

bool FakeProjectHost::openMeasurementFile(const QString &path)
{
    log << "openMeasurementFile " + QFileInfo(path).fileName();
    measurementPath = path;
    return measurementReadable;
}

void FakeProjectHost::showEditionPage()
{
    log << "showEditionPage";
    // Page 0 is the welcome page, 1 the edition page and 2 offline monitoring.
    page = 1;
}

void FakeProjectHost::switchToOfflineMonitoring()
{
    log << "switchToOfflineMonitoring";
    page = 2;
}

void FakeProjectHost::setProjectType(int type)
{
    log << QStringLiteral("setProjectType %1").arg(type);
    projectType = type;
    // The welcome page's type follows the project type here, while setWelcomeProjectType changes
    // it alone.
    welcomeProjectType = type;
}

void FakeProjectHost::refreshFileActions()
{
    log << QStringLiteral("refreshFileActions");
    // The action is null until a test assigns one.
    if (saveAs)
        saveAs->setEnabled(saveAllowed);
}

void FakeProjectHost::showOperationProgress(const QString &text, int target, int direction)
{
    log << QStringLiteral("progress %1 %2 %3").arg(text).arg(target).arg(direction);
}

void FakeProjectHost::cancelWelcomeOpened(bool cancelled)
{
    log << QStringLiteral("cancelWelcomeOpened %1").arg(cancelled);
}

QString FakeProjectHost::appliedUserName() const
{
    return applied ? applied->generalSetting()->userName() : QString();
}
