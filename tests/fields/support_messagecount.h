#ifndef SUPPORT_MESSAGECOUNT_H
#define SUPPORT_MESSAGECOUNT_H

#include <QStringList>
#include <QtGlobal>

// Collects the messages of one type written while it lives; they are not
// printed.
class MessageCount
{
public:
    explicit MessageCount(QtMsgType type);
    ~MessageCount();
    MessageCount(const MessageCount &) = delete;
    MessageCount &operator=(const MessageCount &) = delete;

    int count() const;
    QString last() const;

private:
    QtMessageHandler m_previous;
};

#endif // SUPPORT_MESSAGECOUNT_H
