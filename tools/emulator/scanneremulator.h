#ifndef SCANNEREMULATOR_H
#define SCANNEREMULATOR_H

#include "faultscript.h"
#include "replyframebuilder.h"
#include "replytable.h"
#include "requestformattable.h"
#include "safetyprotocolformat.h"
#include "scannerstate.h"

#include <QList>
#include <QObject>
#include <QStringList>

class EmulatorChannel;
class EmulatorSession;
class QTcpServer;

// A stand-in for the scanner at the other end of a link. It takes request
// frames over loopback TCP or a pty, checks each request against its own
// table of request formats, answers from its own reply tables and can be
// scripted to misbehave. Every request is logged; every mistake of the
// client (a malformed request, a rejected frame) lands in protocolFaults(),
// which a test expects to stay empty. It runs in the caller's event loop.
class ScannerEmulator : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 10940;
    // The status of a reply to a request the scanner cannot take.
    static constexpr char RejectedStatus[] = "99";

    explicit ScannerEmulator(QObject *parent = nullptr);
    ~ScannerEmulator() override;

    // Listens on 127.0.0.1; port 0 picks a free one (see serverPort).
    bool listen(quint16 port = 0);
    // Takes no new connection until listen is called again (the sessions
    // already open stay; dropConnections ends them): the scanner has gone.
    void stopListening();
    quint16 serverPort() const;
    // Opens a pty pair and serves its master; the slave is ptyPath().
    bool openPty();
    QString ptyPath() const;
    QString errorString() const { return m_error; }

    RequestFormatTable &requestFormats() { return m_formats; }
    ReplyTable &replies() { return m_replies; }
    ScannerState &state() { return m_state; }

    // Holds what the write payloads (setting and zone writes: "SW", "PW",
    // "WW", "MW", "RW") write, as the scanner takes them in setting mode,
    // through its own request formats and reply tables; the reads answer
    // from it; empty payloads are skipped. At the first payload that is no write, is malformed or
    // is refused, it keeps the configuration it held, names the payload's line (counted from 1) and
    // the reason in error and returns false.
    bool holdWrites(const QList<QByteArray> &payloads, QString *error = nullptr);
    // The payloads of a configuration file, one a line as holdWrites takes
    // them: a line ends at "\n" or "\r\n" and keeps its spaces, since
    // setting payloads may end in blanks (padded names); a line of blanks
    // only counts as empty.
    static QList<QByteArray> payloadLines(const QByteArray &text);

    void addFaultRule(const FaultRule &rule) { m_faultScript.add(rule); }
    bool addFaultRule(const QString &text, QString *error = nullptr);
    void clearFaultRules() { m_faultScript.clear(); }

    QList<QByteArray> requestLog() const { return m_requestLog; }
    void clearRequestLog() { m_requestLog.clear(); }
    // The requests received since the emulator was made, whether cleared or
    // trimmed from the log since or not: the log's first request is the one
    // received after requestsReceived() - requestLog().size() others.
    qint64 requestsReceived() const { return m_requestsReceived; }
    QStringList protocolFaults() const { return m_protocolFaults; }
    void clearProtocolFaults() { m_protocolFaults.clear(); }
    // Keeps only the newest limit requests and faults (0, the default, keeps
    // all, as tests want). A long-running emulator serving a monitoring
    // client receives a request every 30 ms: without a limit its memory grows
    // as long as it runs.
    void setHistoryLimit(int limit);

    int clientCount() const;
    // Whether output for a client (a delayed reply, a duplicate, the rest of
    // a cut reply, a drop) still waits for its time.
    bool hasOutputPending() const;
    // A frame that no request asked for, to every client.
    void sendUnsolicited(const QByteArray &payload);
    // Closes every client link from the scanner's side.
    void dropConnections();

signals:
    void clientConnected();
    void clientDisconnected();
    void requestReceived(QByteArray payload);
    void bytesReceived(QByteArray bytes);
    void bytesSent(QByteArray bytes);

private:
    void attach(EmulatorChannel *channel);
    void handleFrame(EmulatorSession *session, const QByteArray &content);
    EmulatorReply replyTo(const QByteArray &payload);
    void respond(EmulatorSession *session, const EmulatorReply &reply, const ReplyPlan &plan);

    RequestFormatTable m_formats;
    ReplyTable m_replies;
    ScannerState m_state;
    FaultScript m_faultScript;
    ReplyFrameBuilder m_framer;
    SafetyProtocolFormat m_codec;
    QTcpServer *m_server;
    QString m_ptyPath;
    QList<EmulatorSession *> m_sessions;
    QList<QByteArray> m_requestLog;
    qint64 m_requestsReceived = 0;
    QStringList m_protocolFaults;
    int m_historyLimit = 0;
    QString m_error;
};

#endif // SCANNEREMULATOR_H
