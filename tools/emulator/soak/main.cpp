// zonewright-emulator-soak: starts zonewright-emulator, monitors it as the
// application does (one "AR00" request after each reply, the emulator
// pacing its answers at the scanner's 30 ms) and prints the emulator's
// resident memory once a minute, to show whether it levels off.

#include "replyframebuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace {

// VmRSS of a process in KiB, or -1.
qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:   5120 kB" the label is cut off, the blanks are trimmed and the first word
        // gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

// Runs in three stages: start the emulator and learn its port, keep one request going over a
// socket, and sample the memory from a timer until the time is up. Returns 1 if the emulator does
// not start, names no port or closes the link during the run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Monitors zonewright-emulator and prints its resident memory every minute."));
    parser.addHelpOption();
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("How long to run (default 30)."),
                                           QStringLiteral("minutes"), QStringLiteral("30"));
    const QCommandLineOption emulatorOption(
        QStringLiteral("emulator"),
        QStringLiteral("The emulator program (default: beside this one)."), QStringLiteral("path"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/zonewright-emulator"));
    const QCommandLineOption sampleOption(
        QStringLiteral("sample-seconds"),
        QStringLiteral("Seconds between two memory lines (default 60)."), QStringLiteral("s"),
        QStringLiteral("60"));
    parser.addOptions({minutesOption, emulatorOption, sampleOption});
    parser.process(app);
    // Text that is no number converts to 0, which the lower bound turns into one minute; the
    // sample interval is treated the same way.
    const int minutes = qMax(1, parser.value(minutesOption).toInt());
    const int sampleMs = qMax(1, parser.value(sampleOption).toInt()) * 1000;

    QTextStream out(stdout);
    QProcess emulator;
    emulator.setProgram(parser.value(emulatorOption));
    // Port 0 lets the system pick a free port, so the port has to be read from the emulator's
    // standard error below.
    emulator.setArguments(
        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--quiet")});
    emulator.setProcessChannelMode(QProcess::SeparateChannels);
    emulator.start();
    if (!emulator.waitForStarted(5000)) {
        out << "cannot start " << emulator.program() << Qt::endl;
        return 1;
    }
    // "listening on 127.0.0.1:PORT"
    QByteArray banner;
    QElapsedTimer waited;
    waited.start();
    const QRegularExpression portPattern(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    quint16 port = 0;
    // Gives up after about 10 seconds. Each wait is limited to 200 ms so that the deadline is
    // checked even when nothing arrives.
    while (port == 0 && waited.elapsed() < 10000) {
        emulator.waitForReadyRead(200);
        banner += emulator.readAllStandardError();
        const QRegularExpressionMatch match = portPattern.match(QString::fromLatin1(banner));
        if (match.hasMatch())
            port = static_cast<quint16>(match.captured(1).toUInt());
    }
    if (port == 0) {
        out << "the emulator did not say its port" << Qt::endl;
        emulator.kill();
        emulator.waitForFinished();
        return 1;
    }

    const QByteArray request = ReplyFrameBuilder().frame(QByteArrayLiteral("AR00"));
    QTcpSocket socket;
    qint64 replies = 0;
    // The first request starts the chain; from then on only replies cause new requests.
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        // Replies are text between STX and ETX: each ETX ends one.
        const qint64 ended = socket.readAll().count('\x03');
        replies += ended;
        // Sends one request per finished reply, so the number under way stays at one. A reply
        // split over two reads still counts once, since only its last part holds the ETX.
        for (qint64 i = 0; i < ended; ++i)
            socket.write(request);
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, [&] {
        out << "the emulator closed the link" << Qt::endl;
        app.exit(1);
    });
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);

    QElapsedTimer clock;
    clock.start();
    out << "minute\trss_kib\treplies" << Qt::endl;
    auto sample = [&] {
        out << QString::number(clock.elapsed() / 60000.0, 'f', 1) << '\t'
            << residentKiB(emulator.processId()) << '\t' << replies << Qt::endl;
    };
    // Gives a first line to compare with, taken before the event loop runs and so with 0 replies.
    sample();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        sample();
        // The end is checked only at a sample, so a run of 1 minute with samples every 45 seconds
        // stops at 90 seconds. The 500 ms of slack lets a timer that fires slightly early still
        // end the run, which would otherwise last another whole interval.
        if (clock.elapsed() >= qint64(minutes) * 60000 - 500)
            app.quit();
    });
    sampler.start(sampleMs);
    // Reads and discards what the emulator prints, as QProcess would otherwise keep buffering it
    // in this program's memory during a long run.
    QObject::connect(&emulator, &QProcess::readyReadStandardError,
                     [&] { emulator.readAllStandardError(); });
    const int result = app.exec();
    socket.abort();
    emulator.terminate();
    // The emulator gets 3 seconds to end by itself before it is killed; the wait after that lets
    // the process finish before its QProcess is destroyed.
    if (!emulator.waitForFinished(3000))
        emulator.kill();
    emulator.waitForFinished(3000);
    return result;
}
