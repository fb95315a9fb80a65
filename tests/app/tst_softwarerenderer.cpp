#include "renderingplatform.h"
#include "testprogram.h"
#include "xvfbserver.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The program started with "-d" on an X server with OpenGL renders through
// the software rasteriser, and says which one; started without it where only
// a software rasteriser could render, it never loads the OpenGL driver.
class SoftwareRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void switchGivesSoftwareRenderer();
    void withoutSwitchOpenGLStaysUnloaded();
};

namespace {

// Starts the program on the display, without the OpenGL library's switches of
// this environment.
void startProgram(QProcess &program, const QByteArray &display, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The checks read the program's own trace lines, off by default.
    environment.insert(QStringLiteral("ZW_VERBOSE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
    environment.remove(QStringLiteral("LIBGL_ALWAYS_INDIRECT"));
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZW_PROGRAM), arguments);
}

// Reads the program's standard error until the pattern matches, it ends or
// 180 s pass (an instrumented build on a busy machine starts slowly); returns
// the match, with all read so far in log.
QRegularExpressionMatch waitForLine(QProcess &program, const QRegularExpression &line, QString &log)
{
    QRegularExpressionMatch match;
    QElapsedTimer clock;
    clock.start();
    while (!(match = line.match(log)).hasMatch() && clock.elapsed() < 180000
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        log += QString::fromLocal8Bit(program.readAllStandardError());
    }
    return match;
}

} // namespace

void SoftwareRendererTest::switchGivesSoftwareRenderer()
{
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed: the renderer cannot be shown here");
    XvfbServer server;
    QVERIFY2(server.start(), "the X server gave no display");

    QProcess program;
    startProgram(program, server.display(), {QStringLiteral("-d")});
    QVERIFY(program.waitForStarted(TestProgram::WaitBoundMs));
    QString log;
    const QRegularExpressionMatch match = waitForLine(
        program, QRegularExpression(QStringLiteral("OpenGL renderer: ([^\\n]*)")), log);
    XvfbServer::stop(program);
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

void SoftwareRendererTest::withoutSwitchOpenGLStaysUnloaded()
{
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed: no X server to start the program on");
    XvfbServer server;
    QVERIFY2(server.start(), "the X server gave no display");
    RenderingPlatform platform;
    platform.platform = QStringLiteral("xcb");
    platform.localDisplay = RenderingPlatform::isLocalDisplay(server.display());
    platform.graphicsDevices = RenderingPlatform::hasGraphicsDevices(QStringLiteral("/dev"));
    platform.serverDirectRendering
        = RenderingPlatform::serverOffersDirectRendering(server.display());
    if (!platform.softwareOnly())
        QSKIP("a graphics device is reachable here: the renderer decides the viewport");

    // The splash screen is the program's first window, shown before the main
    // window is built: a window that asks for OpenGL loads the driver then.
    QProcess program;
    startProgram(program, server.display(), {});
    QVERIFY(program.waitForStarted(TestProgram::WaitBoundMs));
    QString log;
    const QRegularExpressionMatch built = waitForLine(
        program, QRegularExpression(QStringLiteral("MainWindow constructor finished")), log);
    QByteArray mapped;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    if (built.hasMatch() && maps.open(QIODevice::ReadOnly))
        mapped = maps.readAll();
    XvfbServer::stop(program);
    QVERIFY2(built.hasMatch(), qPrintable(log));

    QVERIFY2(mapped.contains("libQt5Widgets"), "the program's own libraries are not listed");
    for (const char *driver : {"libGLX_mesa", "_dri.so", "libLLVM"})
        QVERIFY2(!mapped.contains(driver), driver);
}

ZW_TEST_GUILESS_MAIN(SoftwareRendererTest)
#include "tst_softwarerenderer.moc"
