/*
 * Lets the project-file commands work on the main window through the ProjectFileHost interface,
 * with the window only forward-declared here. The window owns this object and passes itself in;
 * setCommands adds the way back, by which the sensor information reaches the commands. Getters for
 * models and settings can answer null, so callers check them before use.
 */
#ifndef MAINWINDOWFILEHOST_H
#define MAINWINDOWFILEHOST_H

#include "projectfilehost.h"

#include <QCoreApplication>
#include <QStringList>

class MainWindow;
class ProjectFileCommands;

// The main window as the project-file commands see it: its sensor, mode
// selector, pages, progress box and title.
class MainWindowFileHost : public ProjectFileHost
{
    // Makes tr() look texts up under MainWindow, so the texts of this class share the window's
    // translations; under another context they would not be found there.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit MainWindowFileHost(MainWindow &window);

    // The commands whose dispatcher gets the sensor information.
    void setCommands(ProjectFileCommands *commands) { m_commands = commands; }

    QWidget *dialogParent() override;
    bool isOpeningFromWelcome() const override;
    void setOpeningFromWelcome(bool opening) override;
    bool isScannerConnected() const override;
    bool isMeasuring() const override;
    void pauseMeasurement() override;
    void startMeasurement() override;
    void updateFileSensorInformation() override;
    bool loadSdCardInfo(const QString &path) override;
    bool isConfigurationSelected() const override;
    bool isMonitorSelected() const override;
    bool isWelcomeVisible() const override;
    // Not a plain query: it can show the user a warning, so call it once per attempt.
    bool editionSettingsRejected() override;
    void synchronizeAreaEdition() override;
    AreaTableModel *editionAreaModel() override;
    SafetyData::SafetySensorSettings *editionSensorSettings() override;
    void clearEditionAreas() override;
    // Call warnEditionAlterations after this one, and before the next set is applied, or the
    // changes noted here are never shown.
    void applyEditionSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    void warnEditionAlterations() override;
    void setEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) override;
    void initializeEditionSettings() override;
    void restoreEditionType() override;
    void setEditionOnDelay(int delay) override;
    void setEditionOffDelay(int delay) override;
    void setEditionDate(const QString &date) override;
    AreaTableModel *monitorAreaModel() override;
    SafetyData::SafetySensorSettings *monitorSensorSettings() override;
    bool openMeasurementFile(const QString &path) override;
    void showEditionPage() override;
    void switchToEditionForNewProject() override;
    void switchToOfflineMonitoring() override;
    void applyVersionType() override;
    void setProjectType(int type) override;
    void setWelcomeProjectType(int type) override;
    void refreshFileActions() override;
    void showOperationProgress(const QString &text, int target, int direction) override;
    void hideOperationProgress() override;
    void cancelWelcomeOpened(bool cancelled) override;
    void clearOncePerLoginFlags() override;

private:
    // Not owned; the window holds this object and must outlive it.
    MainWindow &m_window;
    // Not owned, and null until setCommands is called.
    ProjectFileCommands *m_commands = nullptr;
    // What the pages changed of the last set loaded from a file.
    QStringList m_alterations;
};

#endif // MAINWINDOWFILEHOST_H
