#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QVector>

// Counts a scanner's requests as the code under test meant them. Under load
// a reply can come later than a test rig's short reply time-out; the
// protocol then reports the time-out with a warning ("Timeout failed count
// N"), sends the request again, as it must, and drops the late reply.
//
// A time-out is placed in the emulator's stream of requests by the number
// of requests it had received when the warning came. The request that
// timed out was sent before the warning and its resend after it, so a
// resend is credited to a time-out by that place, never by equality alone:
// a monitor's stream sends equal requests one after another on purpose.
namespace ResentRequests {

// Whether a protocol's warning, alone or after its header, tells of a
// reply time-out.
inline bool isTimeout(const QString &message)
{
    return message.contains(QLatin1String("Timeout failed count"));
}

// The requests of log whose payload starts with prefix, each request sent
// again after its reply timed out counted once. logStart is the number of
// requests the emulator had received before the first one of log (those
// cleared or trimmed from it); timeouts holds the place of each time-out
// (the number of requests received when it was reported). A time-out
// placed before the log's first request is not the log's: its request and
// its resend went with what was cleared. For each time-out in turn, its
// resend is the first request from its place on that repeats one sent
// before it and is not already a resend: the request that timed out is
// mostly logged before the warning, but the emulator may take it in only
// just after it, the resend then right behind.
inline QList<QByteArray> distinct(const QList<QByteArray> &log, qint64 logStart,
                                  const QList<qint64> &timeouts,
                                  const QByteArray &prefix = QByteArray())
{
    QVector<bool> resent(log.size(), false);
    const auto repeatsEarlier = [&log](int at) {
        for (int i = 0; i < at; ++i) {
            if (log.at(i) == log.at(at))
                return true;
        }
        return false;
    };
    for (const qint64 place : timeouts) {
        if (place < logStart)
            continue;
        for (qint64 at = place - logStart; at < log.size(); ++at) {
            if (!resent.at(int(at)) && repeatsEarlier(int(at))) {
                resent[int(at)] = true;
                break;
            }
        }
    }
    QList<QByteArray> found;
    for (int i = 0; i < log.size(); ++i) {
        if (!resent.at(i) && log.at(i).startsWith(prefix))
            found.append(log.at(i));
    }
    return found;
}

} // namespace ResentRequests
