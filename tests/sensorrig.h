#ifndef SENSORRIG_H
#define SENSORRIG_H

#include "emulatormarker.h"
#include "safetysensor.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vethernetconnection.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class SourceConfiguration;

// A sensor object bound to an emulated scanner over loopback TCP, with every
// signal of the sensor recorded by name in order and every relayed message
// kept as "header: message".
// Replies are awaited for ReplyTimeoutMs, under a third of the real second.
class SensorRig : public QObject
{
    Q_OBJECT

public:
    static constexpr int ReplyTimeoutMs = 300;

    SensorRig();
    ~SensorRig() override;

    // Starts the emulator, opens the connection and lends it to the sensor.
    bool connect();
    // Connects, then writes the configuration into the emulated scanner
    // through the sensor's own link and forgets that traffic.
    bool connectLoaded(const SourceConfiguration &source);

    // Processes events until the condition holds or timeoutMs passed, or a
    // dialog failure came meanwhile (TestProgram::failDialog).
    static bool waitFor(const std::function<bool()> &condition,
                        int timeoutMs = TestProgram::WaitBoundMs);
    static void settle(int ms);
    // Runs the calls queued so far, then whether the emulator has received
    // a measurement request the sensor sends now: everything the sensor sent
    // before it has come in too.
    bool sentBeforeNowReceived();
    // Runs the calls queued so far, then reads the scanner's version through
    // the sensor and waits for its answer: whatever the sensor had sent
    // before has reached the emulator by then, and its replies have been
    // handled. False on no connection or no answer.
    bool roundTrip();
    // Runs the calls queued so far, writes a request that changes nothing
    // (EmulatorMarker) straight onto the link, past the sensor, and waits
    // until the emulator logged it and every reply it sent or was to send
    // has reached the sensor and been handled: whatever the sensor wrote
    // before has reached the emulator, and whatever the replies set off has
    // happened. The sensor drops the marker's reply; its warning is kept out
    // of signalNames and messages.
    bool passMarker();

    // The requests the emulator received whose payload starts with prefix.
    QList<QByteArray> requests(const QByteArray &prefix = QByteArray()) const;
    // The same, each request sent again after its reply timed out counted
    // once (see ResentRequests): under load a reply can come later than the
    // rig's short time-out. Only the time-outs reported since the log's
    // first request count: those of a log cleared since (as connectLoaded
    // clears the loading's) went with it.
    QList<QByteArray> distinctRequests(const QByteArray &prefix = QByteArray()) const;
    // Places the time-outs of another sensor that talks to the emulator (a
    // main window's) too, from now on, so that distinctRequests also counts
    // its resends once.
    void countTimeoutsOf(SafetySensor &other);
    // The recorded signal names that are in the given list, in order.
    QStringList signalsAmong(const QStringList &names) const;
    int signalCount(const QString &name) const;

    ScannerEmulator emulator;
    VEthernetConnection connection;
    SafetySensor sensor;
    QStringList signalNames;
    QStringList messages;

private slots:
    void recordSignal();

private:
    // Places each reported time-out in the emulator's stream of requests.
    void placeTimeout(const QString &message);

    EmulatorMarker m_marker{emulator, connection};
    // The number of requests the emulator had received when each time-out
    // of the sensors came (see ResentRequests).
    QList<qint64> m_timeouts;
};

#endif // SENSORRIG_H
