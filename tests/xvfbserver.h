#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include "testprogram.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

// An X server of the test's own (Xvfb on a free display it picks itself),
// for tests that run a program or ask a server what it offers. Stopped when
// the object goes.
class XvfbServer
{
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;
    ~XvfbServer() { stop(m_server); }

    // Whether Xvfb is installed here.
    static bool available() { return !program().isEmpty(); }

    // Starts the server and waits (at most 10 s) until it names its
    // display; false when it did not.
    bool start()
    {
        m_server.start(program(), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                   QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                   QStringLiteral("tcp")});
        if (!m_server.waitForStarted(TestProgram::WaitBoundMs))
            return false;
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < TestProgram::WaitBoundMs
               && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        number = number.trimmed();
        if (number.isEmpty())
            return false;
        m_display = ':' + number;
        return true;
    }

    // The display name (":N") once started.
    QByteArray display() const { return m_display; }

    // Stops a process a test started: politely, then for good.
    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

private:
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    QProcess m_server;
    QByteArray m_display;
};

#endif // XVFBSERVER_H
