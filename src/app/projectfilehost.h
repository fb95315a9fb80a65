#ifndef PROJECTFILEHOST_H
#define PROJECTFILEHOST_H

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class AreaTableModel;
class QWidget;

namespace SafetyData {
class SafetySensorSettings;
}

// What the project-file commands need of the window that runs them: the
// sensor's measurement, the mode selector, the edition and monitor pages
// and the window's own steps. The main window implements it.
class ProjectFileHost
{
public:
    virtual ~ProjectFileHost();

    // Parent of every box and dialog.
    virtual QWidget *dialogParent() = 0;

    // Raised while a command of the welcome page runs.
    virtual bool isOpeningFromWelcome() const = 0;
    virtual void setOpeningFromWelcome(bool opening) = 0;

    // The sensor.
    virtual bool isScannerConnected() const = 0;
    virtual bool isMeasuring() const = 0;
    virtual void pauseMeasurement() = 0;
    virtual void startMeasurement() = 0;
    // Product name, serial number, firmware version, total steps and
    // maximum range go onto the file dispatcher.
    virtual void updateFileSensorInformation() = 0;
    // Reads the FoE device file; true when it was readable and valid.
    virtual bool loadSdCardInfo(const QString &path) = 0;

    // The mode selector and the page shown.
    virtual bool isConfigurationSelected() const = 0;
    virtual bool isMonitorSelected() const = 0;
    virtual bool isWelcomeVisible() const = 0;

    // The edition page.
    // Runs the page's checks in their order; true when one of them found a
    // problem (and showed its warning).
    virtual bool editionSettingsRejected() = 0;
    virtual void synchronizeAreaEdition() = 0;
    virtual AreaTableModel *editionAreaModel() = 0;
    // The settings built from the edition page's pages.
    virtual SafetyData::SafetySensorSettings *editionSensorSettings() = 0;
    virtual void clearEditionAreas() = 0;
    // Spreads a loaded set over the edition page's pages and remembers what
    // they changed of it, for warnEditionAlterations.
    virtual void applyEditionSensorSettings(SafetyData::SafetySensorSettings *settings) = 0;
    // One warning naming what the pages changed of the last set loaded;
    // nothing when they took it as it came. Forgets the changes.
    virtual void warnEditionAlterations() = 0;
    virtual void setEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) = 0;
    // The page's settings back to their initial values and its device
    // table reset.
    virtual void initializeEditionSettings() = 0;
    virtual void restoreEditionType() = 0;
    virtual void setEditionOnDelay(int delay) = 0;
    virtual void setEditionOffDelay(int delay) = 0;
    virtual void setEditionDate(const QString &date) = 0;

    // The monitor page.
    virtual AreaTableModel *monitorAreaModel() = 0;
    virtual SafetyData::SafetySensorSettings *monitorSensorSettings() = 0;
    virtual bool openMeasurementFile(const QString &path) = 0;

    // Window steps.
    virtual void showEditionPage() = 0;
    // The edition mode entered for a configuration being set up, without
    // the once-per-connection steps.
    virtual void switchToEditionForNewProject() = 0;
    // The monitoring mode without a scanner, for a measurement log.
    virtual void switchToOfflineMonitoring() = 0;
    // The selected version type handed to the pages, the dispatcher and the
    // sensor again.
    virtual void applyVersionType() = 0;
    // Title template and the welcome page's project type.
    virtual void setProjectType(int type) = 0;
    virtual void setWelcomeProjectType(int type) = 0;
    // The File menu's Save and Save As back to what the window allows now.
    virtual void refreshFileActions() = 0;
    virtual void showOperationProgress(const QString &text, int target, int direction) = 0;
    virtual void hideOperationProgress() = 0;
    virtual void cancelWelcomeOpened(bool cancelled) = 0;
    // Clears the two once-per-login flags of the edition mode.
    virtual void clearOncePerLoginFlags() = 0;
};

#endif // PROJECTFILEHOST_H
