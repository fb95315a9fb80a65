/*
 * Checks RenderingPlatform in two parts: the rule that joins five facts into one verdict, and
 * three functions that find such facts out. The rule gets its facts from table rows, display names
 * are judged as plain text, and device nodes are imitated by files in a temporary folder, so these
 * tests do not depend on the machine. The last two tests concern a live X server, one that is
 * started for the purpose and one that cannot be reached.
 */
#include "renderingplatform.h"
#include "testprogram.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// What tells, without OpenGL, that only a software rasteriser can render:
// the platform, the display's socket, the X server's direct-rendering
// extensions, the machine's graphics device nodes and the indirect switch.
class TestRenderingPlatform : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs it once per row.
    void softwareOnly_data();
    void softwareOnly();
    void localDisplay_data();
    void localDisplay();
    void graphicsDevices_data();
    void graphicsDevices();
    void virtualServerOffersNoDirectRendering();
    void unreachableServerCountsAsOffering();
};

void TestRenderingPlatform::softwareOnly_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("localDisplay");
    QTest::addColumn<bool>("serverDirectRendering");
    QTest::addColumn<bool>("graphicsDevices");
    QTest::addColumn<bool>("indirectRendering");
    QTest::addColumn<bool>("softwareOnly");

    // The only row that yields true. Each of the next six changes a single fact against it, which
    // shows that every condition is needed by itself; the last row reverses all four flags at
    // once.
    QTest::newRow("virtual X server, no card") << "xcb" << true << false << false << false << true;
    QTest::newRow("server offers DRI") << "xcb" << true << true << false << false << false;
    QTest::newRow("card node here") << "xcb" << true << false << true << false << false;
    QTest::newRow("server over the network") << "xcb" << false << false << false << false << false;
    QTest::newRow("indirect rendering asked") << "xcb" << true << false << false << true << false;
    QTest::newRow("offscreen") << "offscreen" << true << false << false << false << false;
    QTest::newRow("wayland") << "wayland" << true << false << false << false << false;
    QTest::newRow("all against") << "xcb" << false << true << true << true << false;
}

void TestRenderingPlatform::softwareOnly()
{
    QFETCH(QString, platform);
    QFETCH(bool, localDisplay);
    QFETCH(bool, serverDirectRendering);
    QFETCH(bool, graphicsDevices);
    QFETCH(bool, indirectRendering);
    QFETCH(bool, softwareOnly);

    RenderingPlatform facts;
    facts.platform = platform;
    facts.localDisplay = localDisplay;
    facts.serverDirectRendering = serverDirectRendering;
    facts.graphicsDevices = graphicsDevices;
    facts.indirectRendering = indirectRendering;
    QCOMPARE(facts.softwareOnly(), softwareOnly);
}

void TestRenderingPlatform::localDisplay_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("local");

    // No host before the colon, "unix", or a socket path means this machine. The screen number
    // after the dot plays no part.
    QTest::newRow(":0") << QByteArray(":0") << true;
    QTest::newRow(":74.0") << QByteArray(":74.0") << true;
    QTest::newRow("unix:0") << QByteArray("unix:0") << true;
    QTest::newRow("unix/:1") << QByteArray("unix/:1") << true;
    QTest::newRow("socket path") << QByteArray("/tmp/launch-a1/org.x:0") << true;
    // The host name looks local, but a forwarded display leads to an X server at the other end of
    // the connection.
    QTest::newRow("ssh forwarding") << QByteArray("localhost:10.0") << false;
    QTest::newRow("named host") << QByteArray("plant-pc:0") << false;
    QTest::newRow("tcp/host") << QByteArray("tcp/plant-pc:0") << false;
    // The display number follows the last colon, so the host here is "::1". Splitting at the first
    // colon would find an empty host and wrongly call it local.
    QTest::newRow("IPv6 host") << QByteArray("::1:0") << false;
    // Names that cannot be taken apart count as not local, and softwareOnly() is then false.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no colon") << QByteArray("0") << false;
    QTest::newRow("no number") << QByteArray(":") << false;
}

void TestRenderingPlatform::localDisplay()
{
    QFETCH(QByteArray, display);
    QFETCH(bool, local);
    QCOMPARE(RenderingPlatform::isLocalDisplay(display), local);
}

void TestRenderingPlatform::graphicsDevices_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("found");

    // Ordinary nodes that must not count as a graphics card, the framebuffer fb0 among them.
    const QStringList plain{"null", "zero", "tty0", "ttyUSB0", "ptmx", "fb0", "kvm"};
    QTest::newRow("empty") << QStringList() << QStringList() << false;
    QTest::newRow("no card") << plain << QStringList{"input", "pts", "shm"} << false;
    QTest::newRow("dri folder") << plain << QStringList{"dri"} << true;
    // With no files listed, the test body puts a node into the dri folder. In the row above the
    // folder stays empty and counts all the same.
    QTest::newRow("dri node") << QStringList() << QStringList{"dri"} << true;
    QTest::newRow("nvidiactl") << (plain + QStringList{"nvidiactl"}) << QStringList() << true;
    QTest::newRow("nvidia0") << QStringList{"nvidia0"} << QStringList() << true;
    QTest::newRow("dxg") << QStringList{"dxg"} << QStringList() << true;
    QTest::newRow("mali0") << QStringList{"mali0"} << QStringList() << true;
    QTest::newRow("galcore") << QStringList{"galcore"} << QStringList() << true;
    QTest::newRow("kgsl-3d0") << QStringList{"kgsl-3d0"} << QStringList() << true;
    // Names that merely begin like a real one, such as "driver" for "dri", must not match.
    QTest::newRow("similar names")
        << QStringList{"drm_dp_aux0", "dri.bak0", "nvram"} << QStringList{"driver"} << false;
}

void TestRenderingPlatform::graphicsDevices()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, found);

    QTemporaryDir devices;
    QVERIFY(devices.isValid());
    const QDir root(devices.path());
    // Ordinary empty files are enough, so the search has to go by name and not by the kind of
    // file.
    for (const QString &name : files) {
        QFile node(root.filePath(name));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    for (const QString &name : folders)
        QVERIFY(root.mkdir(name));
    if (folders.contains(QStringLiteral("dri")) && files.isEmpty()) {
        QFile node(root.filePath(QStringLiteral("dri/renderD128")));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    QCOMPARE(RenderingPlatform::hasGraphicsDevices(devices.path()), found);
}

void TestRenderingPlatform::virtualServerOffersNoDirectRendering()
{
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed: no X server to ask");
    XvfbServer server;
    QVERIFY2(server.start(), "the X server gave no display");
    QVERIFY(!RenderingPlatform::serverOffersDirectRendering(server.display()));
}

// Pretending there is no direct rendering would be the costly mistake, since true here makes
// softwareOnly() false, as in the row "server offers DRI".
void TestRenderingPlatform::unreachableServerCountsAsOffering()
{
    // No server listens on this display: nothing is known, so a card may
    // render.
    QVERIFY(RenderingPlatform::serverOffersDirectRendering(":65000"));
}

ZW_TEST_MAIN(TestRenderingPlatform)
#include "tst_renderingplatform.moc"
