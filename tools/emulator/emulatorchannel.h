#ifndef EMULATORCHANNEL_H
#define EMULATORCHANNEL_H

#include <QByteArray>
#include <QObject>

// One client link of the emulator (a TCP connection or a pty).
class EmulatorChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void write(const QByteArray &bytes) = 0;
    // Ends the link from the scanner's side.
    virtual void drop() = 0;

signals:
    void bytesArrived(QByteArray bytes);
    void closed();
};

#endif // EMULATORCHANNEL_H
