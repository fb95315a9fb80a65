#ifndef SILENTCONNECTION_H
#define SILENTCONNECTION_H

#include "vconnection.h"

// A link that is always up and swallows what is sent: for driving the
// protocol engine by hand (benchmarks, fuzz targets) without a peer.
class SilentConnection : public VConnection
{
public:
    bool open(const QString &, long) override { return true; }
    void close() override {}
    bool isConnected() const override { return true; }
    qlonglong send(const QByteArray &data) override { return data.size(); }
    void flush() override {}
    VConnectionType connectionType() const override { return EthernetConnectionType; }
    QString deviceName() const override { return QString(); }
    long deviceExtra() const override { return 0; }
    QString errorString() const override { return QString(); }
};

#endif // SILENTCONNECTION_H
