#pragma once

#include <QByteArray>
#include <QList>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QStringList>

// Counts a scanner's requests as the code under test meant them. Under load
// a reply can come later than a test rig's short reply time-out; the
// protocol then sends the request again, as it must, and drops the late
// reply. Such a resend is the same payload next in the emulator's request
// log, and it follows a time-out the protocol reported with a warning
// ("Timeout failed count N").
namespace ResentRequests {

// Whether a protocol's warning, alone or after its header, tells of a
// reply time-out.
inline bool isTimeout(const QString &message)
{
    return message.contains(QLatin1String("Timeout failed count"));
}

// The time-outs among the given messages.
inline int timeouts(const QStringList &messages)
{
    int count = 0;
    for (const QString &message : messages)
        count += isTimeout(message) ? 1 : 0;
    return count;
}

// The requests of log whose payload starts with prefix, each request sent
// again after its reply timed out counted once: a request equal to the one
// before it is taken for a resend while the time-outs last.
inline QList<QByteArray> distinct(const QList<QByteArray> &log, int timeouts,
                                  const QByteArray &prefix = QByteArray())
{
    int resends = timeouts;
    QList<QByteArray> found;
    QByteArray previous;
    for (const QByteArray &request : log) {
        const bool resent = request == previous && resends > 0;
        previous = request;
        if (resent) {
            --resends;
            continue;
        }
        if (request.startsWith(prefix))
            found.append(request);
    }
    return found;
}

// The reply time-outs a protocol or a sensor reports through its
// warning(header, message) signal, from the counter's making on.
class TimeoutCounter
{
public:
    template<typename Reporter>
    explicit TimeoutCounter(Reporter *reporter)
    {
        QObject::connect(reporter, &Reporter::warning, &m_context,
                         [this](const QString &, const QString &message) {
                             m_count += isTimeout(message) ? 1 : 0;
                         });
    }

    int count() const { return m_count; }

private:
    QObject m_context;
    int m_count = 0;
};

} // namespace ResentRequests
