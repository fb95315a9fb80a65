/*
 * Carries the emulator's bytes over the master side of a pseudo-terminal, driven by the event
 * loop. open() builds the pair and two notifiers: one calls readMaster(), which passes input on
 * through bytesArrived, the other calls writePending(), which sends what write() queued in
 * m_pending. An error or end of file in use leads to drop(), which emits closed(); an error in
 * open() leads to fail(), which does not. Both release everything through closeFds().
 */
#include "ptyemulatorchannel.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyEmulatorChannel::PtyEmulatorChannel(QObject *parent)
    : EmulatorChannel(parent)
{
}

PtyEmulatorChannel::~PtyEmulatorChannel()
{
    closeFds();
}

bool PtyEmulatorChannel::fail(const QString &what)
{
    // The error text is taken before closeFds(), whose close() calls may change errno.
    m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    closeFds();
    return false;
}

bool PtyEmulatorChannel::open()
{
    closeFds();
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail(QStringLiteral("posix_openpt"));
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail(QStringLiteral("grantpt"));
    const char *name = ::ptsname(m_master);
    if (!name)
        return fail(QStringLiteral("ptsname"));
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return fail(QStringLiteral("open ") + m_slavePath);
    termios settings;
    if (::tcgetattr(m_slave, &settings) != 0)
        return fail(QStringLiteral("tcgetattr"));
    ::cfmakeraw(&settings);
    // The settings belong to the terminal, not to this descriptor, so a client that opens the path
    // later finds raw mode too.
    if (::tcsetattr(m_slave, TCSANOW, &settings) != 0)
        return fail(QStringLiteral("tcsetattr"));
    const int flags = ::fcntl(m_master, F_GETFL);
    // readMaster() reads until EAGAIN; on a blocking descriptor its last read would stall the
    // event loop.
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail(QStringLiteral("fcntl"));

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyEmulatorChannel::readMaster);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // There is nearly always room to write, so an enabled notifier would fire without pause; it is
    // on only while bytes wait.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyEmulatorChannel::writePending);
    return true;
}

void PtyEmulatorChannel::readMaster()
{
    char buffer[4096];
    // Checked again each round, because a slot on bytesArrived may close the channel.
    while (m_master >= 0) {
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0) {
            emit bytesArrived(QByteArray(buffer, static_cast<int>(count)));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // End of file or a real error: the pair is gone.
        drop();
        return;
    }
}

void PtyEmulatorChannel::write(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    m_pending += bytes;
    writePending();
}

void PtyEmulatorChannel::writePending()
{
    while (m_master >= 0 && !m_pending.isEmpty()) {
        const ssize_t count = ::write(m_master, m_pending.constData(), m_pending.size());
        if (count > 0) {
            // A write may be partial: if 60 of 100 bytes are taken, the other 40 stay queued in
            // order.
            m_pending.remove(0, static_cast<int>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The terminal's buffer is full: go on when it drains.
            m_writeNotifier->setEnabled(true);
            return;
        }
        drop();
        return;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
}

void PtyEmulatorChannel::drop()
{
    // Makes a second call do nothing, so closed() comes once per open pair.
    if (m_master < 0)
        return;
    closeFds();
    emit closed();
}

void PtyEmulatorChannel::closeFds()
{
    // The notifiers may be the ones whose signal brought us here.
    for (QSocketNotifier *notifier : {m_readNotifier, m_writeNotifier}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_readNotifier = m_writeNotifier = nullptr;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
    m_pending.clear();
}
