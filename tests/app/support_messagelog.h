#ifndef SUPPORT_MESSAGELOG_H
#define SUPPORT_MESSAGELOG_H

#include <QStringList>
#include <QtGlobal>

// Collects the warning and critical messages written while it lives.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList warnings() const;
    QStringList criticals() const;
    // Every collected message, warnings and criticals in order.
    QStringList all() const;

private:
    QtMessageHandler m_previous;
};

#endif // SUPPORT_MESSAGELOG_H
