// zonewright-scan-floor: the fastest a client can monitor a scanner. It sends
// the measurement request "AR00", and sends it again the moment a reply is
// complete (its ETX is in), with nothing done in between, for a measuring
// time after a short warm-up. It prints the scans per second and how long
// the scanner took to answer, the floor beside which the application's own
// rate is read (scripts/monitor-rate.sh runs both in one go).

#include "replyframebuilder.h"

#include <QAbstractSocket>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Monitors a scanner (or zonewright-emulator) as fast as it answers and prints "
        "the scans per second and the reply times."));
    parser.addHelpOption();
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Scanner address (default 127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port (default 10940)."),
                                        QStringLiteral("port"), QStringLiteral("10940"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Measuring time (default 30)."),
                                           QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption warmupOption(QStringLiteral("warmup"),
                                          QStringLiteral("Seconds before measuring (default 2)."),
                                          QStringLiteral("s"), QStringLiteral("2"));
    parser.addOptions({hostOption, portOption, secondsOption, warmupOption});
    parser.process(app);
    const int measureMs = qMax(1, parser.value(secondsOption).toInt()) * 1000;
    const int warmupMs = qMax(0, parser.value(warmupOption).toInt()) * 1000;

    QTextStream out(stdout);
    const QByteArray request = ReplyFrameBuilder().frame(QByteArrayLiteral("AR00"));
    QTcpSocket socket;
    QElapsedTimer clock;
    qint64 sentAtNs = 0;
    bool measuring = false;
    qint64 replies = 0;
    std::vector<double> replyMs;
    auto send = [&] {
        sentAtNs = clock.nsecsElapsed();
        socket.write(request);
        socket.flush();
    };
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        clock.start();
        send();
        QTimer::singleShot(warmupMs, &app, [&] {
            measuring = true;
            QTimer::singleShot(measureMs, &app, [&] { app.quit(); });
        });
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        // A reply is text between STX and ETX: its ETX ends it. One request
        // is out at a time, so at most one reply ends in a read.
        if (!socket.readAll().contains('\x03'))
            return;
        const qint64 now = clock.nsecsElapsed();
        if (measuring) {
            ++replies;
            replyMs.push_back((now - sentAtNs) / 1e6);
        }
        send();
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &app, [&] {
        out << "scan floor: " << socket.errorString() << Qt::endl;
        app.exit(1);
    });
    socket.connectToHost(parser.value(hostOption),
                         static_cast<quint16>(parser.value(portOption).toUInt()));
    const int result = app.exec();
    socket.abort();
    if (result != 0 || replyMs.empty())
        return result != 0 ? result : 1;
    std::sort(replyMs.begin(), replyMs.end());
    double sum = 0;
    for (const double ms : replyMs)
        sum += ms;
    const auto percentile = [&](double p) {
        return replyMs[std::min(replyMs.size() - 1, size_t(p * double(replyMs.size())))];
    };
    out << QStringLiteral("scan floor over %1 s: %2 scans/s, reply %3 ms mean, %4 median, "
                          "%5 at 95 %, %6 max")
               .arg(measureMs / 1000)
               .arg(1000.0 * double(replies) / measureMs, 0, 'f', 1)
               .arg(sum / double(replyMs.size()), 0, 'f', 2)
               .arg(percentile(0.5), 0, 'f', 2)
               .arg(percentile(0.95), 0, 'f', 2)
               .arg(replyMs.back(), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
