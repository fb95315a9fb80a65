/*
 * Joins a sensor object to an emulated scanner over a local socket and turns what passes between
 * them into lists a test can check. The constructor wires the sensor's signals to the name and
 * message lists; connect() then brings up emulator, link and sensor in that order, and the waiting
 * methods run the event loop until their condition holds. Time-outs are stored as positions in the
 * emulator's running request count, so distinctRequests() can match them with the log.
 */
#include "sensorrig.h"

#include "lnxinformation.h"
#include "resentrequests.h"
#include "safetycatprotocol.h"
#include "sourceconfiguration.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

SensorRig::SensorRig()
{
    sensor.setReplyTimeout(ReplyTimeoutMs);
    const QMetaObject *meta = sensor.metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("recordSignal()"));
    const QMetaMethod warning = QMetaMethod::fromSignal(&SafetySensor::warning);
    // Starting at QObject's own method count leaves out inherited signals such as destroyed.
    // warning is left out as well, because its handler below must first decide whether to record
    // it; recording it here too would list it twice.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method != warning)
            QObject::connect(&sensor, method, this, slot);
    }
    const auto keep = [this](const QString &header, const QString &message) {
        messages.append(header + QStringLiteral(": ") + message);
    };
    QObject::connect(&sensor, &SafetySensor::info, this, keep);
    QObject::connect(&sensor, &SafetySensor::warning, this,
                     [this, keep](const QString &header, const QString &message) {
                         if (message == EmulatorMarker::droppedReplyWarning())
                             return;
                         placeTimeout(message);
                         signalNames.append(QStringLiteral("warning"));
                         keep(header, message);
                     });
    QObject::connect(&sensor, &SafetySensor::error, this, keep);
}

SensorRig::~SensorRig()
{
    // signalNames and messages are declared after sensor, so they are destroyed before it.
    // Detaching here means a signal set off by it still finds them alive.
    sensor.unsetConnection();
}

bool SensorRig::connect()
{
    if (!emulator.listen(0))
        return false;
    if (!connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()))
        return false;
    sensor.setConnection(&connection);
    return waitFor([this] { return emulator.clientCount() == 1; });
}

bool SensorRig::connectLoaded(const SourceConfiguration &source)
{
    // Set before connecting, to the same slot count the source's area model was built with.
    sensor.information()->setValue(QStringLiteral("max_regions"),
                                   QString::number(SourceConfiguration::RegionSlots));
    if (!connect())
        return false;
    emulator.state().settingMode = true;
    SafetyCatProtocol *protocol = sensor.currentProtocol();
    for (const QByteArray &payload : source.writePayloads())
        protocol->enqueueCommand(payload);
    const bool written
        = waitFor([protocol] { return protocol->queuesEmpty(); }, TestProgram::ExchangeBoundMs);
    emulator.clearRequestLog();
    signalNames.clear();
    return written && emulator.protocolFaults().isEmpty();
}

bool SensorRig::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Only a failure counted after this point ends the wait; older ones do not. The condition is
    // tested first, so one that already holds succeeds whatever the bound.
    const int dialogFailures = TestProgram::dialogFailures();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs || TestProgram::dialogFailures() != dialogFailures)
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool SensorRig::passMarker()
{
    return m_marker.passBothWays();
}

void SensorRig::settle(int ms)
{
    QTest::qWait(ms);
}

bool SensorRig::sentBeforeNowReceived()
{
    const int before = requests("AR").size();
    return TestProgram::processQueuedCalls() && sensor.requestMeasurement()
           && waitFor([this, before] { return requests("AR").size() > before; });
}

bool SensorRig::roundTrip()
{
    // Both spies exist before the request goes out, so no outcome can be missed. Either signal
    // ends the wait, but only versionReadDone gives true.
    QSignalSpy done(&sensor, &SafetySensor::versionReadDone);
    QSignalSpy failed(&sensor, &SafetySensor::versionReadFailed);
    if (!TestProgram::processQueuedCalls() || !sensor.readVersion())
        return false;
    return waitFor([&done, &failed] { return !done.isEmpty() || !failed.isEmpty(); })
           && !done.isEmpty() && TestProgram::processQueuedCalls();
}

QList<QByteArray> SensorRig::requests(const QByteArray &prefix) const
{
    QList<QByteArray> found;
    for (const QByteArray &request : emulator.requestLog()) {
        if (request.startsWith(prefix))
            found.append(request);
    }
    return found;
}

QList<QByteArray> SensorRig::distinctRequests(const QByteArray &prefix) const
{
    // The difference is the number of requests received before the log's first one. With 12
    // received and 5 in the log it is 7, which puts the log on the same count as m_timeouts.
    const QList<QByteArray> log = emulator.requestLog();
    return ResentRequests::distinct(log, emulator.requestsReceived() - log.size(), m_timeouts,
                                    prefix);
}

void SensorRig::countTimeoutsOf(SafetySensor &other)
{
    QObject::connect(&other, &SafetySensor::warning, this,
                     [this](const QString &, const QString &message) { placeTimeout(message); });
}

void SensorRig::placeTimeout(const QString &message)
{
    if (ResentRequests::isTimeout(message))
        m_timeouts.append(emulator.requestsReceived());
}

QStringList SensorRig::signalsAmong(const QStringList &names) const
{
    QStringList found;
    for (const QString &name : signalNames) {
        if (names.contains(name))
            found.append(name);
    }
    return found;
}

int SensorRig::signalCount(const QString &name) const
{
    return signalNames.count(name);
}

void SensorRig::recordSignal()
{
    // One slot serves many signals, so the name comes from the signal that is calling it. sender()
    // and senderSignalIndex() are valid only during such a call; calling this directly would leave
    // sender() null.
    const QMetaMethod method = sender()->metaObject()->method(senderSignalIndex());
    signalNames.append(QString::fromLatin1(method.name()));
}
