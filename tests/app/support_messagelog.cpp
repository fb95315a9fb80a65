/*
 * Redirects Qt's messages into one list for the whole file while a MessageLog lives. Since the
 * list is shared, constructing a second log empties what the first had collected.
 */
#include "support_messagelog.h"

#include <QPair>
#include <QVector>

namespace {

QVector<QPair<QtMsgType, QString>> collected;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other types are dropped, and nothing is passed on to the previous handler.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        collected.append({type, message});
}

QStringList ofType(QtMsgType type)
{
    QStringList messages;
    for (const auto &entry : qAsConst(collected)) {
        if (entry.first == type)
            messages.append(entry.second);
    }
    return messages;
}

} // namespace

MessageLog::MessageLog()
{
    collected.clear();
    m_previous = qInstallMessageHandler(collect);
}

MessageLog::~MessageLog()
{
    // Nested logs must end in reverse order for the right handler to return.
    qInstallMessageHandler(m_previous);
}

QStringList MessageLog::warnings() const
{
    return ofType(QtWarningMsg);
}

QStringList MessageLog::criticals() const
{
    return ofType(QtCriticalMsg);
}

QStringList MessageLog::all() const
{
    QStringList messages;
    for (const auto &entry : qAsConst(collected))
        messages.append(entry.second);
    return messages;
}
