/*
 * Gathers what can be learned about the display and graphics hardware and judges whether only
 * software rendering is left. current() fills the fields from the platform name, the environment,
 * the device folder and, if still undecided, the X server; softwareOnly() combines them. A failed
 * query to the server counts as direct rendering being offered.
 */
#include "renderingplatform.h"

#include <QDir>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Device nodes through which a client reaches a graphics card: the open
// drivers' folder, NVIDIA's nodes, a virtual machine's host card, and the
// nodes of the vendor drivers of embedded chips.
const char *const DeviceNodePatterns[]
    = {"dri", "nvidia*", "dxg", "mali*", "galcore", "pvr_sync", "kgsl*"};

} // namespace

bool RenderingPlatform::softwareOnly() const
{
    return platform == QLatin1String("xcb") && localDisplay && !serverDirectRendering
           && !graphicsDevices && !indirectRendering;
}

RenderingPlatform RenderingPlatform::current()
{
    RenderingPlatform result;
    // The name is empty until the application object exists, so current() belongs after its
    // construction.
    result.platform = QGuiApplication::platformName();
    const QByteArray display = qgetenv("DISPLAY");
    result.localDisplay = isLocalDisplay(display);
    result.graphicsDevices = hasGraphicsDevices(QStringLiteral("/dev"));
    result.indirectRendering = !qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_INDIRECT");
    // The server is asked only when its answer can matter; in the other cases softwareOnly() is
    // already false, and a connection is saved.
    if (result.platform == QLatin1String("xcb") && result.localDisplay && !result.graphicsDevices)
        result.serverDirectRendering = serverOffersDirectRendering(display);
    return result;
}

bool RenderingPlatform::isLocalDisplay(const QByteArray &display)
{
    // The display number follows the last colon: ":0" has an empty host and is local, while
    // "localhost:10.0" is not. An empty value has no colon and is not local.
    const int colon = display.lastIndexOf(':');
    if (colon < 0 || colon + 1 >= display.size())
        return false;
    // A socket path ("/tmp/.X11-unix/X0:0") is local as well.
    const QByteArray host = display.left(colon);
    return host.isEmpty() || host == "unix" || host.startsWith("unix/") || host.startsWith('/');
}

bool RenderingPlatform::hasGraphicsDevices(const QString &deviceFolder)
{
    QStringList patterns;
    for (const char *pattern : DeviceNodePatterns)
        patterns.append(QString::fromLatin1(pattern));
    const QDir folder(deviceFolder);
    // QDir::System is needed because device nodes are otherwise left out of the listing.
    return !folder.entryList(patterns, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

bool RenderingPlatform::serverOffersDirectRendering(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    bool offered = true;
    if (!xcb_connection_has_error(connection)) {
        const char *names[] = {"DRI3", "DRI2"};
        xcb_query_extension_cookie_t cookies[2];
        // Both queries are sent before either reply is awaited, which saves a round trip.
        for (int i = 0; i < 2; ++i)
            cookies[i] = xcb_query_extension(connection, std::strlen(names[i]), names[i]);
        offered = false;
        for (const xcb_query_extension_cookie_t &cookie : cookies) {
            xcb_query_extension_reply_t *reply
                = xcb_query_extension_reply(connection, cookie, nullptr);
            // A missing reply counts as an offer. The loop does not stop early, so each reply is
            // fetched and freed.
            offered = offered || !reply || reply->present;
            std::free(reply);
        }
    }
    // A connection that failed must be released too, as xcb_connect() returns an object even then.
    xcb_disconnect(connection);
    return offered;
}
