#include "support_protocolharness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

ProtocolHarness::ProtocolHarness(int replyTimeoutMs)
    : protocol(new SafetyCatProtocol(&owner)), command(new SafetyCatProtocolCommand(&owner))
{
    protocol->setCommand(command);
    protocol->createCommandGenerator();
    protocol->setReplyTimeout(replyTimeoutMs);
    QObject::connect(protocol, &SafetyProtocol::warning, &owner,
                     [this](const QString &, const QString &message) {
                         if (message == EmulatorMarker::droppedReplyWarning())
                             return;
                         warnings.append(message);
                         messages.append(message);
                     });
    QObject::connect(&connection, &VConnection::dataReceived, &owner,
                     [this](const QByteArray &bytes) { received += bytes; });
    QObject::connect(protocol, &SafetyProtocol::info, &owner,
                     [this](const QString &, const QString &message) { messages.append(message); });
    QObject::connect(protocol, &SafetyProtocol::error, &owner,
                     [this](const QString &, const QString &message) { messages.append(message); });
    QObject::connect(
        protocol,
        QOverload<QString, ReceivedEventArgs, QByteArray>::of(&SafetyProtocol::errorDetected),
        &owner, [this](const QString &, const ReceivedEventArgs &args, const QByteArray &) {
            messages.append(QString::fromLatin1(args.header + args.data));
        });
}

ProtocolHarness::~ProtocolHarness()
{
    // The protocol goes before the connection it borrowed.
    delete protocol;
    delete command;
}

bool ProtocolHarness::connect()
{
    if (!emulator.listen(0))
        return false;
    if (!connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()))
        return false;
    protocol->setConnection(&connection);
    return waitFor([this] { return emulator.clientCount() == 1; });
}

void ProtocolHarness::awaitPatientlyFromRequest(int request)
{
    // The emulator takes a request in on this thread after the protocol sent
    // it and started its reply timer; a new interval restarts the timer.
    QObject::connect(&emulator, &ScannerEmulator::requestReceived, &owner, [this, request] {
        if (emulator.requestLog().size() >= request
            && protocol->replyTimeout() != TestProgram::WaitBoundMs)
            protocol->setReplyTimeout(TestProgram::WaitBoundMs);
    });
}

void ProtocolHarness::timeOutOnceRepliesAreIn(int timeoutMs)
{
    protocol->setReplyTimeout(TestProgram::WaitBoundMs);
    // The marker counts the received bytes in a slot connected before this
    // one, and the protocol takes them in a slot connected after it.
    QObject::connect(&connection, &VConnection::dataReceived, &owner, [this, timeoutMs] {
        if (emulator.requestLog().size() < 2 && m_marker.repliesArrived()
            && protocol->replyTimeout() != timeoutMs)
            protocol->setReplyTimeout(timeoutMs);
    });
}

void ProtocolHarness::awaitPatientlyAfterTimeouts(int timeouts)
{
    // The protocol warns of a time-out, counted, before it sends again and
    // starts its timer with the interval set then.
    QObject::connect(protocol, &SafetyProtocol::warning, &owner,
                     [this, timeouts](const QString &, const QString &message) {
                         if (message.startsWith(QLatin1String("Timeout failed count"))
                             && protocol->timeoutFailures() >= timeouts)
                             protocol->setReplyTimeout(TestProgram::WaitBoundMs);
                     });
}

bool ProtocolHarness::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool ProtocolHarness::passMarker()
{
    return m_marker.pass();
}

bool ProtocolHarness::passMarkerBothWays()
{
    return m_marker.passBothWays();
}

QByteArray ProtocolHarness::frame(const QByteArray &payload)
{
    SafetyProtocolFormat codec;
    return codec.wrap(payload);
}
