#ifndef PTYEMULATORCHANNEL_H
#define PTYEMULATORCHANNEL_H

#include "emulatorchannel.h"

#include <QString>

class QSocketNotifier;

// The emulator's end of a pseudo-terminal pair: it serves the master side
// and hands out the slave's path for a serial connection to open. The pair
// is in raw mode from the start, so no byte is echoed or taken as a
// control character.
class PtyEmulatorChannel : public EmulatorChannel
{
    Q_OBJECT

public:
    explicit PtyEmulatorChannel(QObject *parent = nullptr);
    ~PtyEmulatorChannel() override;

    // Opens a new pair; false (with errorString) when the system has none.
    bool open();
    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    QString errorString() const { return m_error; }

    void write(const QByteArray &bytes) override;
    void drop() override;

private:
    void readMaster();
    void writePending();
    void closeFds();
    bool fail(const QString &what);

    int m_master = -1;
    // Held open so the master never sees a hang-up between two clients.
    int m_slave = -1;
    QString m_slavePath;
    QString m_error;
    QByteArray m_pending;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
};

#endif // PTYEMULATORCHANNEL_H
