#ifndef SETTINGSREADPROCEDURE_H
#define SETTINGSREADPROCEDURE_H

#include <QObject>
#include <QPointer>

class OperationProgress;
class SafetySensor;
class SettingsCollectionMachine;
class SettingsReadHost;
struct ZoneDataArgs;

// Reads the whole configuration from the scanner for the edition page
// through the collection machine, showing its progress, and hands the
// result over only when the read succeeded and the edition is still chosen.
// The window connects the machine's start and end and the sensor's zone
// replies to the slots of the same names.
class SettingsReadProcedure : public QObject
{
    Q_OBJECT

public:
    SettingsReadProcedure(SettingsCollectionMachine *machine, SafetySensor *sensor,
                          OperationProgress *progress, SettingsReadHost *host,
                          QObject *parent = nullptr);

    // The save question before the scanner's configuration replaces the
    // edition page's (the Read from sensor step, the read on entering the
    // edition mode): true when the read may go on.
    bool askBeforeSensorRead();

public slots:
    void triggerReadFromSensor();
    void startSettingsCollection();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    // A read stopped from outside (the link ended) hands nothing over.
    void readParamsMachineStopped();
    void updateZoneReadProgress(const ZoneDataArgs &args);

private:
    QPointer<SettingsCollectionMachine> m_machine;
    QPointer<SafetySensor> m_sensor;
    QPointer<OperationProgress> m_progress;
    SettingsReadHost *m_host;
    // From the start request to the machine's end; a machine only counts as
    // running once the event loop has started it.
    bool m_reading = false;
};

#endif // SETTINGSREADPROCEDURE_H
