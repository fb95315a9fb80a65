/*
 * Serves every link, TCP or pty, along one path. attach wraps a channel in a session; a frame from
 * that session reaches handleFrame, which parses and logs it, gets a plan from the fault script
 * and passes the answer of replyTo to respond, which turns both into timed output steps. All
 * sessions share one codec, one pair of format and reply tables and one scanner state, so a mode
 * or setting changed by one client holds for the others too.
 */
#include "scanneremulator.h"

#include "configurationreads.h"
#include "configurationwrites.h"
#include "emulatorsession.h"
#include "monitoringcommands.h"
#include "ptyemulatorchannel.h"
#include "simplecommands.h"
#include "tcpemulatorchannel.h"
#include "versioncommand.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace {

// Erases from the front, so the list must run from oldest to newest: 12 entries with a limit of 10
// lose the first two. A limit of 0 keeps everything.
template<typename List>
void keepNewest(List &list, int limit)
{
    if (limit > 0 && list.size() > limit)
        list.erase(list.begin(), list.begin() + (list.size() - limit));
}

// Cuts bytes at the given offsets (out-of-range offsets are ignored).
QList<QByteArray> cutAt(const QByteArray &bytes, const QVector<int> &cuts)
{
    QList<QByteArray> chunks;
    int start = 0;
    for (const int cut : cuts) {
        // A cut at or before the previous one is skipped as well, so no chunk is empty because of
        // a cut. Ten bytes with cuts 3, 3, 12 and 7 give chunks of 3, 4 and 3 bytes.
        if (cut <= start || cut >= bytes.size())
            continue;
        chunks.append(bytes.mid(start, cut - start));
        start = cut;
    }
    // The rest is appended even when no cut applied, so there is at least one chunk and respond
    // has a first step to carry the reply's delay.
    chunks.append(bytes.mid(start));
    return chunks;
}

} // namespace

ScannerEmulator::ScannerEmulator(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    addSimpleCommands(m_formats, m_replies);
    addMonitoringCommands(m_formats, m_replies);
    addVersionCommand(m_formats, m_replies);
    addConfigurationWrites(m_formats, m_replies);
    addConfigurationReads(m_formats, m_replies);
    connect(&m_codec, &SafetyProtocolFormat::errorDetected, this,
            [this](SafetyProtocolFormat::FormatErrorType error, const QByteArray &) {
                // The rejected bytes stay out: they may hold a password.
                m_protocolFaults.append(QStringLiteral("rejected request frame: %1")
                                            .arg(SafetyProtocolFormat::errorName(error)));
                keepNewest(m_protocolFaults, m_historyLimit);
            });
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            attach(new TcpEmulatorChannel(socket));
    });
}

ScannerEmulator::~ScannerEmulator()
{
    // Sessions go before the codec they use, without reporting back.
    const QList<EmulatorSession *> sessions = std::exchange(m_sessions, {});
    for (EmulatorSession *session : sessions) {
        // Otherwise an ended signal sent during the deletion would run the lambda from attach,
        // which calls deleteLater on the session and emits clientDisconnected from an emulator
        // being destroyed.
        session->disconnect(this);
        delete session;
    }
}

bool ScannerEmulator::listen(quint16 port)
{
    if (m_server->listen(QHostAddress::LocalHost, port))
        return true;
    m_error = m_server->errorString();
    return false;
}

void ScannerEmulator::stopListening()
{
    m_server->close();
}

quint16 ScannerEmulator::serverPort() const
{
    return m_server->serverPort();
}

bool ScannerEmulator::openPty()
{
    auto *pty = new PtyEmulatorChannel;
    if (!pty->open()) {
        // The error text belongs to the channel, so it is fetched before the channel is deleted.
        m_error = pty->errorString();
        delete pty;
        return false;
    }
    m_ptyPath = pty->slavePath();
    attach(pty);
    return true;
}

QString ScannerEmulator::ptyPath() const
{
    return m_ptyPath;
}

bool ScannerEmulator::addFaultRule(const QString &text, QString *error)
{
    const std::optional<FaultRule> rule = FaultRule::parse(text, error);
    if (rule)
        m_faultScript.add(*rule);
    return rule.has_value();
}

bool ScannerEmulator::holdWrites(const QList<QByteArray> &payloads, QString *error)
{
    static const QList<QByteArray> writes = {"SW", "PW", "WW", "MW", "RW"};
    const ConfigurationImage held = m_state.image;
    // Turned on for the loop only; the previous mode is put back on success and on failure alike.
    const bool settingMode = std::exchange(m_state.settingMode, true);
    QString problem;
    int line = 0;
    for (const QByteArray &payload : payloads) {
        ++line;
        if (payload.isEmpty())
            continue;
        if (!writes.contains(payload.left(2))) {
            problem = QStringLiteral("not a setting or zone write");
        } else {
            problem = m_formats.problemWith(payload);
            if (problem.isEmpty()) {
                const EmulatorReply reply = m_replies.reply(payload, m_state);
                if (reply.payload.mid(reply.statusOffset, 2) != EmulatorReply::Success)
                    problem = QStringLiteral("refused");
            }
        }
        if (!problem.isEmpty())
            break;
    }
    m_state.settingMode = settingMode;
    if (problem.isEmpty())
        return true;
    m_state.image = held;
    if (error)
        *error = QStringLiteral("line %1: %2").arg(line).arg(problem);
    return false;
}

QList<QByteArray> ScannerEmulator::payloadLines(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    // Blank lines are emptied but not removed, which keeps the line numbers of holdWrites in step
    // with the text: "a\r\n \r\nb" becomes "a", "" and "b".
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            line.clear();
    }
    return lines;
}

void ScannerEmulator::setHistoryLimit(int limit)
{
    // A negative limit becomes 0 and so means no limit.
    m_historyLimit = qMax(0, limit);
    keepNewest(m_requestLog, m_historyLimit);
    keepNewest(m_protocolFaults, m_historyLimit);
}

int ScannerEmulator::clientCount() const
{
    return m_sessions.size();
}

bool ScannerEmulator::hasOutputPending() const
{
    return std::any_of(m_sessions.cbegin(), m_sessions.cend(),
                       [](const EmulatorSession *session) { return session->hasPendingOutput(); });
}

void ScannerEmulator::sendUnsolicited(const QByteArray &payload)
{
    const QByteArray frame = m_framer.frame(payload);
    for (EmulatorSession *session : qAsConst(m_sessions))
        session->write(frame);
}

void ScannerEmulator::dropConnections()
{
    // If a drop makes a session end at once, the lambda in attach removes it from m_sessions;
    // looping over a copy keeps the iteration valid, and deleteLater keeps the pointers usable
    // until control returns to the event loop.
    const QList<EmulatorSession *> sessions = m_sessions;
    for (EmulatorSession *session : sessions)
        session->drop();
}

void ScannerEmulator::attach(EmulatorChannel *channel)
{
    auto *session = new EmulatorSession(channel, &m_codec, this);
    m_sessions.append(session);
    connect(session, &EmulatorSession::frameReceived, this,
            [this, session](const QByteArray &content) { handleFrame(session, content); });
    connect(session, &EmulatorSession::bytesReceived, this, &ScannerEmulator::bytesReceived);
    connect(session, &EmulatorSession::bytesWritten, this, &ScannerEmulator::bytesSent);
    // The session is still emitting when this runs, hence deleteLater and not delete. It leaves
    // the list first, so clientCount is already lower when clientDisconnected is emitted.
    connect(session, &EmulatorSession::ended, this, [this, session] {
        m_sessions.removeOne(session);
        session->deleteLater();
        emit clientDisconnected();
    });
    emit clientConnected();
}

// A request must pass its format check and have a reply table before it can touch the scanner
// state. Otherwise it is recorded as a fault and still answered: a request starting with "ZZ" gets
// the echo "ZZ00" with the status "99".
EmulatorReply ScannerEmulator::replyTo(const QByteArray &payload)
{
    const QByteArray command = payload.left(2);
    const QString problem = m_formats.problemWith(payload);
    if (problem.isEmpty() && m_replies.contains(command))
        return m_replies.reply(payload, m_state);
    m_protocolFaults.append(
        problem.isEmpty()
            ? QStringLiteral("no reply table for \"%1\"").arg(QString::fromLatin1(command))
            : QStringLiteral("malformed request: %1").arg(problem));
    keepNewest(m_protocolFaults, m_historyLimit);
    return EmulatorReply::statusLast(command + "00", RejectedStatus);
}

void ScannerEmulator::handleFrame(EmulatorSession *session, const QByteArray &content)
{
    const QPair<QByteArray, QByteArray> parsed = m_codec.parse(content);
    if (parsed.first.isEmpty())
        return; // reported through the codec's errorDetected
    const QByteArray payload = parsed.first + parsed.second;
    m_requestLog.append(payload);
    // Counts the request before the log is trimmed, so subtracting the log's size gives the number
    // of requests no longer in it.
    ++m_requestsReceived;
    keepNewest(m_requestLog, m_historyLimit);
    // Slots connected directly run before the plan and the reply are made, so a fault rule or
    // state change they make already applies to this request.
    emit requestReceived(payload);
    const ReplyPlan plan = m_faultScript.planFor(payload);
    respond(session, replyTo(payload), plan);
}

void ScannerEmulator::respond(EmulatorSession *session, const EmulatorReply &reply,
                              const ReplyPlan &plan)
{
    // A step holds a wait in milliseconds, the bytes to write and whether to drop the link.
    // Unsolicited frames come first and go out whatever else the plan says.
    QVector<EmulatorSession::OutputStep> steps;
    for (const QByteArray &unsolicited : plan.unsolicited)
        steps.append({0, m_framer.frame(unsolicited), false});
    // A drop outranks the other choices: no reply is built, and only the unsolicited frames
    // precede it.
    if (plan.drop) {
        steps.append({session->remainingMs(plan.delayMs), QByteArray(), true});
        session->play(steps);
        return;
    }
    // Returns before takeHeld, so a reply held by an earlier merge stays held.
    if (plan.noReply || reply.isEmpty()) {
        session->play(steps);
        return;
    }
    QStringList problems;
    QByteArray bytes = m_framer.shapedFrame(reply, plan, &problems);
    for (const QString &problem : qAsConst(problems))
        m_protocolFaults.append(QStringLiteral("fault script: ") + problem);
    keepNewest(m_protocolFaults, m_historyLimit);
    // The session keeps this reply until a later one gets as far as takeHeld; both then leave as
    // one run of bytes.
    if (plan.merge) {
        session->hold(bytes);
        session->play(steps);
        return;
    }
    // Held bytes are put in front before cutting, so cut offsets count from them: with 20 bytes
    // held, a cut at 25 falls 5 bytes into the new reply.
    bytes.prepend(session->takeHeld());
    const QList<QByteArray> chunks = cutAt(bytes, plan.cuts);
    // Only the first chunk carries the reply's delay plus the plan's, for example remainingMs(50)
    // for 30 and 20; each later chunk waits pauseMs.
    for (int i = 0; i < chunks.size(); ++i)
        steps.append({i == 0 ? session->remainingMs(reply.delayMs + plan.delayMs) : plan.pauseMs,
                      chunks.at(i), false});
    // Repeats all the bytes uncut, merged ones included. A negative value means no duplicate,
    // while 0 still sends one.
    if (plan.duplicateAfterMs >= 0)
        steps.append({plan.duplicateAfterMs, bytes, false});
    session->play(steps);
}
