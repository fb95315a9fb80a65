#ifndef SUPPORT_SENTREQUESTS_H
#define SUPPORT_SENTREQUESTS_H

#include <QByteArray>
#include <QList>
#include <QObject>

class SafetySensor;

// What a sensor (a window's) puts on its link from now on, by the two
// command letters of each request, every copy sent again included: what the
// window itself sends, whether or not anything at the other end still
// listens.
class SentRequests : public QObject
{
    Q_OBJECT

public:
    explicit SentRequests(SafetySensor &sensor, QObject *parent = nullptr);

    QList<QByteArray> commands() const { return m_commands; }
    int count() const { return m_commands.size(); }

private:
    QList<QByteArray> m_commands;
};

#endif // SUPPORT_SENTREQUESTS_H
