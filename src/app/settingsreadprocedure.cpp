#include "settingsreadprocedure.h"

#include "loadyield.h"
#include "operationprogress.h"
#include "prompts.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "settingscollectionmachine.h"
#include "settingsreadhost.h"
#include "zonereadprogress.h"

#include <QCoreApplication>
#include <QDebug>

SettingsReadProcedure::SettingsReadProcedure(SettingsCollectionMachine *machine,
                                             SafetySensor *sensor, OperationProgress *progress,
                                             SettingsReadHost *host, QObject *parent)
    : QObject(parent), m_machine(machine), m_sensor(sensor), m_progress(progress), m_host(host)
{
    Q_ASSERT(host);
    // A run stopped from outside ends without a report the window hears of.
    if (machine)
        connect(machine, &QStateMachine::stopped, this,
                &SettingsReadProcedure::readParamsMachineStopped);
}

SettingsReadHost::ReadAnswer SettingsReadProcedure::askBeforeSensorRead(QWidget *parent)
{
    const Prompts::LinkQuestion question(parent);
    const SettingsReadHost::ReadAnswer answer
        = m_host->askToSaveBeforeRead(tr("The application is reading settings from sensor."),
                                      tr("Do you want to save your changes?"), question.asker());
    return question.closedWithTheLink() ? SettingsReadHost::ReadAnswer::LinkEnded : answer;
}

void SettingsReadProcedure::triggerReadFromSensor()
{
    m_host->setReadFromSensorEnabled(false);
    if (m_sensor && m_sensor->isConnected()) {
        // Nothing the user sees is reset before the read's result is known;
        // a link that ended while the question was open reads nothing.
        if (askBeforeSensorRead(m_host->questionParent()) == SettingsReadHost::ReadAnswer::Read
            && m_sensor && m_sensor->isConnected())
            startSettingsCollection();
        else
            m_host->restoreEditionType();
    } else if (m_host->askToSaveChanges(tr("The application is loading settings from file."),
                                        tr("Do you want to save your changes?"))) {
        m_host->openFoeSettings();
    } else {
        m_host->restoreEditionType();
    }
    m_host->setReadFromSensorEnabled(true);
}

void SettingsReadProcedure::startSettingsCollection()
{
    if (!m_machine || m_reading || m_machine->isRunning()) {
        qCritical() << "read params machine is running";
        return;
    }
    m_reading = true;
    m_unapplied.readStarted();
    // The read fills the sensor's own areas; the machine prepares none of
    // the editor's (nor those a read before it left the machine).
    m_machine->setAllAreas(SettingsCollectionMachine::AreaList());
    m_machine->start();
}

void SettingsReadProcedure::readParamsMachineStarted()
{
    if (m_machine)
        m_host->showOperationProgress(tr("Reading the settings from sensor..."), 0, 1);
}

void SettingsReadProcedure::readParamsMachineFinished()
{
    // What is pending runs first (a link's end among it, told as a read
    // that changed nothing); then a read is taken whole, nothing else
    // running in between, so a link's end comes before the take or after it.
    if (m_machine && m_machine->collected()) {
        const QPointer<SettingsReadProcedure> self(this);
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    m_reading = false;
    const bool linkUp = m_sensor && m_sensor->isConnected();
    // A read is taken whole or not at all: all its replies in, and its link
    // still up when it is handed over.
    bool applied = false;
    if (m_machine && m_machine->collected() && linkUp) {
        SafetyData::SafetySensorSettings *settings = m_machine->sensorSettings();
        if (m_host->isConfigurationChecked() && settings) {
            const SettingsReadHost::AreaList areas = m_machine->allAreas();
            if (SensingSetting *sensing = settings->sensingSetting())
                sensing->setActiveAreas(areas.size() - 1);
            const LoadYieldHold whole;
            m_host->applyReadResult(areas, settings);
            applied = true;
        }
    } else {
        qCritical() << "readParamsMachineFinished m_readParamsMachine is error state";
    }
    endRead(applied, linkUp);
}

void SettingsReadProcedure::readParamsMachineStopped()
{
    // Stopped from outside: the link ended, or is ending.
    m_reading = false;
    endRead(false, false);
}

void SettingsReadProcedure::endRead(bool applied, bool linkUp)
{
    m_unapplied.readEnded(applied, linkUp);
    // Unapplied, the step bar goes back to the step it showed before.
    if (!applied)
        m_host->restoreEditionType();
    m_host->hideOperationProgress();
    m_host->endReadProgress();
}

bool SettingsReadProcedure::takeUnappliedRead()
{
    return m_unapplied.take(m_reading);
}

void SettingsReadProcedure::updateZoneReadProgress(const ZoneDataArgs &args)
{
    showZoneReadProgress(m_progress, args);
}
