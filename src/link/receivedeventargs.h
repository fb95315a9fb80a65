#ifndef RECEIVEDEVENTARGS_H
#define RECEIVEDEVENTARGS_H

#include <QByteArray>
#include <QMetaType>
#include <QPair>

// One reply as the frame codec splits it: the two command letters and the
// rest of the payload (as a rule sub-code or echo, status field, data).
struct ReceivedEventArgs
{
    ReceivedEventArgs() = default;
    ReceivedEventArgs(const QByteArray &header, const QByteArray &data) : header(header), data(data)
    {}
    // From the (header, data) pair of SafetyProtocolFormat::parse.
    explicit ReceivedEventArgs(const QPair<QByteArray, QByteArray> &parsed)
        : header(parsed.first), data(parsed.second)
    {}

    QByteArray header;
    QByteArray data;
};

Q_DECLARE_METATYPE(ReceivedEventArgs)

#endif // RECEIVEDEVENTARGS_H
