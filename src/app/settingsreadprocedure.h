#ifndef SETTINGSREADPROCEDURE_H
#define SETTINGSREADPROCEDURE_H

#include "settingsreadhost.h"
#include "unappliedreadnotice.h"

#include <QObject>
#include <QPointer>

class OperationProgress;
class SafetySensor;
class SettingsCollectionMachine;
class QWidget;
struct ZoneDataArgs;

// Reads the whole configuration from the scanner for the edition page
// through the collection machine, showing its progress. The read lands in
// the sensor's own settings set and areas; the editor's content is replaced
// only when the whole read succeeded on a link still up and the edition is
// still chosen. A read that fails, is cut off or is cancelled leaves the
// editor as it was. The window connects the machine's start and end and the
// sensor's zone replies to the slots of the same names.
class SettingsReadProcedure : public QObject
{
    Q_OBJECT

public:
    SettingsReadProcedure(SettingsCollectionMachine *machine, SafetySensor *sensor,
                          OperationProgress *progress, SettingsReadHost *host,
                          QObject *parent = nullptr);

    // The save question before the scanner's configuration replaces the
    // edition page's (the Read from sensor step, the read on entering the
    // edition mode), asked for a widget of `parent`'s: whether the read may
    // go on. The link's end closes it as cancelled.
    SettingsReadHost::ReadAnswer askBeforeSensorRead(QWidget *parent);

    // For the box that tells the end of the link: true once when a read
    // ended, or is ending, with the link without replacing the editor's
    // content.
    bool takeUnappliedRead();

public slots:
    void triggerReadFromSensor();
    void startSettingsCollection();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    // A read stopped from outside (the link ended) hands nothing over.
    void readParamsMachineStopped();
    void updateZoneReadProgress(const ZoneDataArgs &args);

private:
    void endRead(bool applied, bool linkUp);

    QPointer<SettingsCollectionMachine> m_machine;
    QPointer<SafetySensor> m_sensor;
    QPointer<OperationProgress> m_progress;
    SettingsReadHost *m_host;
    // From the start request to the machine's end; a machine only counts as
    // running once the event loop has started it.
    bool m_reading = false;
    UnappliedReadNotice m_unapplied;
};

#endif // SETTINGSREADPROCEDURE_H
