#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// The program started with "-d" on an X server with OpenGL renders through
// the software rasteriser, and says which one.
class SoftwareRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void switchGivesSoftwareRenderer();
};

namespace {

// Stops a process this test started: politely, then for good.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

void SoftwareRendererTest::switchGivesSoftwareRenderer()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("Xvfb is not installed: the renderer cannot be shown here");

    QProcess display;
    display.start(server,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QVERIFY(display.waitForStarted(5000));
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && clock.elapsed() < 10000) {
        display.waitForReadyRead(200);
        number += display.readAllStandardOutput();
    }
    number = number.trimmed();
    QVERIFY2(!number.isEmpty(), "the X server gave no display");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":") + QString::fromLatin1(number));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZW_PROGRAM), {QStringLiteral("-d")});
    QVERIFY(program.waitForStarted(5000));
    QString log;
    const QRegularExpression line(QStringLiteral("OpenGL renderer: ([^\\n]*)"));
    QRegularExpressionMatch match;
    clock.restart();
    while (!(match = line.match(log)).hasMatch() && clock.elapsed() < 20000
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        log += QString::fromLocal8Bit(program.readAllStandardError());
    }
    stop(program);
    stop(display);
    QVERIFY2(match.hasMatch(), qPrintable(log));

    const QString renderer = match.captured(1).trimmed();
    qInfo("software OpenGL renderer under Xvfb: %s", qPrintable(renderer));
    QFile evidence(QCoreApplication::applicationDirPath()
                   + QStringLiteral("/software_renderer.txt"));
    QVERIFY(evidence.open(QIODevice::WriteOnly | QIODevice::Truncate));
    evidence.write(renderer.toUtf8() + '\n');
    QVERIFY2(renderer.contains(QLatin1String("llvmpipe"), Qt::CaseInsensitive)
                 || renderer.contains(QLatin1String("softpipe"), Qt::CaseInsensitive)
                 || renderer.contains(QLatin1String("software"), Qt::CaseInsensitive),
             qPrintable(renderer));
}

QTEST_GUILESS_MAIN(SoftwareRendererTest)
#include "tst_softwarerenderer.moc"
