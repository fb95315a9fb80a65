#ifndef VCONNECTION_H
#define VCONNECTION_H

#include "passwordtracemasker.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;

enum VConnectionType : int { SerialConnectionType = 1, EthernetConnectionType = 2 };

// A byte link to the scanner. It knows nothing of frames: it opens and
// closes the link, writes whole byte strings and hands every received chunk
// to dataReceived as it arrives.
class VConnection : public QObject
{
    Q_OBJECT

public:
    explicit VConnection(QObject *parent = nullptr);

public slots:
    // Opens again with the stored device and extra value.
    virtual bool reopen();
    // Opens the device with the stored extra value.
    virtual bool open(const QString &device);
    // The extra value is the baud rate (serial) or the TCP port (Ethernet).
    virtual bool open(const QString &device, long extra) = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    // The number of bytes the transport accepted, or -1.
    virtual qlonglong send(const QByteArray &data) = 0;
    virtual void flush() = 0;
    virtual VConnectionType connectionType() const = 0;
    virtual QString deviceName() const = 0;
    virtual long deviceExtra() const = 0;
    virtual QString errorString() const = 0;

signals:
    void connected();
    void connecting();
    void disconnected();
    void disconnecting();
    void connectionFailed();
    void dataReceived(QByteArray bytes);
    void dataSentCount(qlonglong count);
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);

protected:
    // Hands every chunk the device receives to dataReceived (traced) and
    // every count it writes to dataSentCount.
    void attachDevice(QIODevice *device);
    // Traces bytes about to be written.
    void traceSend(const QByteArray &data);
    void traceClose();

private:
    // Traces and hands on one received chunk.
    void deliverReceived(const QByteArray &bytes);

    PasswordTraceMasker m_receiveMasker;
    PasswordTraceMasker m_sendMasker;
};

#endif // VCONNECTION_H
