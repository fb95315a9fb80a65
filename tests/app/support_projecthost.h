#ifndef SUPPORT_PROJECTHOST_H
#define SUPPORT_PROJECTHOST_H

#include "areatablemodel.h"
#include "documentstate.h"
#include "projectfilehost.h"
#include "regionfactory.h"
#include "safetysensorsettings.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

// An area table sized as the application sizes the edition page's: a
// reference row and numbered areas.
class AreaObject;
class QAction;

class AreaModelStandIn
{
public:
    explicit AreaModelStandIn(int rows = 4);
    AreaTableModel &model() { return m_model; }
    QStringList remoteTexts() const;
    // Gives the area's protection and warning regions 1081 points each,
    // so that a file holding it is large.
    static void fillWithPoints(AreaObject *area, int seed);

private:
    RegionFactory m_factory;
    AreaTableModel m_model;
};

// Writes a configuration file (by its suffix) whose settings carry the user
// name and whose area 1 carries the comment.
bool writeConfiguration(const QString &path, const QString &userName, const QString &comment);

// A window for the project-file commands: it records every step asked of
// it in order ("log") and keeps the state the tests look at.
class FakeProjectHost : public ProjectFileHost
{
public:
    FakeProjectHost();

    QWidget *dialogParent() override { return &window; }
    bool isOpeningFromWelcome() const override { return openingFromWelcome; }
    void setOpeningFromWelcome(bool opening) override { openingFromWelcome = opening; }
    bool isScannerConnected() const override { return scannerConnected; }
    bool isMeasuring() const override { return measuring; }
    void pauseMeasurement() override;
    void startMeasurement() override;
    void updateFileSensorInformation() override { log << "updateFileSensorInformation"; }
    bool loadSdCardInfo(const QString &path) override;
    bool isConfigurationSelected() const override { return configurationSelected; }
    bool isMonitorSelected() const override { return monitorSelected; }
    bool isWelcomeVisible() const override { return page == 0; }
    // The edition page's changed state, as the document asks and clears it.
    void resetEditionChangeState();
    bool editionSettingsRejected() override;
    void synchronizeAreaEdition() override { log << "synchronizeAreaEdition"; }
    AreaTableModel *editionAreaModel() override { return &edition.model(); }
    SafetyData::SafetySensorSettings *editionSensorSettings() override { return &editionSettings; }
    void clearEditionAreas() override;
    void applyEditionSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    void warnEditionAlterations() override { log << "warnEditionAlterations"; }
    void setEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) override;
    void initializeEditionSettings() override { log << "initializeEditionSettings"; }
    void restoreEditionType() override { log << "restoreEditionType"; }
    void setEditionOnDelay(int delay) override { onDelay = delay; }
    void setEditionOffDelay(int delay) override { offDelay = delay; }
    void setEditionDate(const QString &text) override { date = text; }
    AreaTableModel *monitorAreaModel() override { return &monitor.model(); }
    SafetyData::SafetySensorSettings *monitorSensorSettings() override { return &monitorSettings; }
    bool openMeasurementFile(const QString &path) override;
    void showEditionPage() override;
    void switchToEditionForNewProject() override { log << "switchToEditionForNewProject"; }
    void switchToOfflineMonitoring() override;
    void applyVersionType() override { log << "applyVersionType"; }
    void setProjectType(int type) override;
    void setWelcomeProjectType(int type) override { welcomeProjectType = type; }
    // Save As follows what the window's File menu allows (saveAllowed).
    void refreshFileActions() override;
    void showOperationProgress(const QString &text, int target, int direction) override;
    void hideOperationProgress() override { log << "hideOperationProgress"; }
    void cancelWelcomeOpened(bool cancelled) override;
    void clearOncePerLoginFlags() override { log << "clearOncePerLoginFlags"; }

    // The user name of the settings the edition page got last; empty when
    // none.
    QString appliedUserName() const;

    QWidget window;
    AreaModelStandIn edition;
    AreaModelStandIn monitor;
    SafetyData::SafetySensorSettings editionSettings;
    SafetyData::SafetySensorSettings monitorSettings;
    QStringList log;
    bool openingFromWelcome = false;
    bool measuring = false;
    bool scannerConnected = false;
    // The Save As action the File menu's state reaches, and that state.
    QAction *saveAs = nullptr;
    bool saveAllowed = true;
    bool configurationSelected = true;
    bool monitorSelected = false;
    bool changed = false;
    // What the page's checks answer.
    bool rejected = false;
    bool sdCardReadable = true;
    bool measurementReadable = true;
    // The path of the last measurement file asked for.
    QString measurementPath;
    int page = 0;
    int welcomeProjectType = 0;
    int projectType = 0;
    int onDelay = -1;
    int offDelay = -1;
    QString date;
    // The window's title as the document shows it ("Zonewright - *" with a
    // file), "Zonewright" until it changes.
    QString title = QStringLiteral("Zonewright");
    // The window's file and changed state, for the commands.
    DocumentState document;
    QPointer<SafetyData::SafetySensorSettings> applied;
    int appliedAreaCount = -1;
};

#endif // SUPPORT_PROJECTHOST_H
