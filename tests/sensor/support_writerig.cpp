/*
 * Drives a protocol against an emulator in the same thread and keeps the reply time-out matched to
 * what the emulator will do. connect() links the two; from then on each request the emulator
 * receives passes through awaitReplyTo(), which picks the long or the short time-out from the
 * fault rules. Waiting is done in waitFor(), whose event loop lets both sides make progress.
 */
#include "support_writerig.h"

#include <QElapsedTimer>
#include <QTest>

WriteRig::WriteRig()
    : protocol(new SafetyCatProtocol(&owner)), command(new SafetyCatProtocolCommand(&owner))
{
    protocol->setCommand(command);
    protocol->createCommandGenerator();
    protocol->setReplyTimeout(TestProgram::WaitBoundMs);
    QObject::connect(protocol, &SafetyProtocol::error, &owner,
                     [this](const QString &header, const QString &message) {
                         errors.append(header + QLatin1Char(' ') + message);
                     });
    // The emulator takes a request in on this thread after the protocol sent
    // it and started its reply timer; a new interval restarts the timer.
    QObject::connect(&emulator, &ScannerEmulator::requestReceived, &owner,
                     [this](const QByteArray &request) { awaitReplyTo(request); });
    // Once the protocol has given up, the short time-out must not stay for the next request, which
    // could then be sent twice before the emulator has taken it in.
    QObject::connect(protocol, &SafetyProtocol::retryCountError, &owner,
                     [this] { protocol->setReplyTimeout(TestProgram::WaitBoundMs); });
    // No reply comes over a closed link.
    const auto closed = [this] {
        protocol->setReplyTimeout(UnansweredTimeoutMs);
    };
    QObject::connect(&connection, &VConnection::disconnected, &owner, closed);
    QObject::connect(&connection, &VConnection::connectionFailed, &owner, closed);
}

WriteRig::~WriteRig()
{
    // Deleted here, while the members its signals write to, such as errors, are still alive.
    // Deleting a child takes it off its owner, so owner does not delete it again.
    delete protocol;
    delete command;
}

bool WriteRig::connect()
{
    emulator.state().settingMode = true;
    if (!emulator.listen(0))
        return false;
    if (!connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()))
        return false;
    protocol->setConnection(&connection);
    // An open socket on this side does not mean that the emulator has accepted it yet; requests
    // are left until it counts the client.
    return waitFor([this] { return emulator.clientCount() == 1; });
}

bool WriteRig::addFaultRule(const QString &text)
{
    const std::optional<FaultRule> rule = FaultRule::parse(text);
    if (!rule)
        return false;
    emulator.addFaultRule(*rule);
    // A copy with its own countdown, which awaitReplyTo() runs down apart from the emulator's
    // rule.
    if (rule->kind == FaultRule::NoReply)
        m_unanswered.append(*rule);
    return true;
}

// Chooses the time-out for the request just received. With one rule that has remaining 2, the
// first two matching requests get UnansweredTimeoutMs and the third gets WaitBoundMs again; a rule
// with Always is never used up.
void WriteRig::awaitReplyTo(const QByteArray &request)
{
    int timeout = TestProgram::WaitBoundMs;
    for (FaultRule &rule : m_unanswered) {
        if (rule.remaining == 0 || !rule.matches(request))
            continue;
        if (rule.remaining != FaultRule::Always)
            --rule.remaining;
        timeout = UnansweredTimeoutMs;
    }
    if (protocol->replyTimeout() != timeout)
        protocol->setReplyTimeout(timeout);
}

WriteRig::Areas WriteRig::makeAreas(const QVector<QPair<int, int>> &counts, bool referenceEnabled)
{
    // The reference area takes index 0, so the area at index i has the id i.
    Areas areas;
    auto reference = QSharedPointer<AreaObject>::create(nullptr, &factory);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setEnabled(referenceEnabled);
    reference->addRegion(RegionType::ReferenceRegion);
    areas.append(reference);
    for (int i = 0; i < counts.size(); ++i) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setAreaType(AreaObject::OrdinaryAreaType);
        area->setId(i + 1);
        area->setEnabled(true);
        area->setProtectionCount(counts.at(i).first);
        area->setWarningCount(counts.at(i).second);
        areas.append(area);
    }
    return areas;
}

QStringList WriteRig::requestHeads() const
{
    QStringList heads;
    for (const QByteArray &request : emulator.requestLog()) {
        // "PW0010" and whatever follows it is cut to six characters, while "SW0300FE" becomes
        // "SW03" because S is no zone letter.
        const bool zone = request.size() > 2 && QByteArray("PWM").contains(request.at(0))
                          && (request.at(1) == 'W' || request.at(1) == 'R');
        heads.append(QString::fromLatin1(zone ? request.left(6) : request.left(4)));
    }
    return heads;
}

int WriteRig::requestCount(const QByteArray &payload) const
{
    return emulator.requestLog().count(payload);
}

bool WriteRig::waitUntilIdle() const
{
    return waitFor([this] { return protocol->queuesEmpty() && !protocol->isReplyTimerActive(); });
}

bool WriteRig::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that came true during the last wait still
    // counts even when that wait overran.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}
