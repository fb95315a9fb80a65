#ifndef RENDERINGPLATFORM_H
#define RENDERINGPLATFORM_H

#include <QByteArray>
#include <QString>

// What can be told about where this process's OpenGL would render without
// loading the OpenGL libraries or making a context.
//
// On X11 a graphics card renders for a client only through a device node of
// the card that the client opens (/dev/dri for the open drivers, /dev/nvidia*
// for NVIDIA's, /dev/dxg for a virtual machine's host card) or through the X
// server: a device it passes to the client (DRI3) or names to it (DRI2), or
// indirect rendering inside the server, which the client asks for with
// LIBGL_ALWAYS_INDIRECT. A server with a graphics card offers DRI2 or DRI3.
// Without any of these only a software rasteriser can draw OpenGL.
struct RenderingPlatform
{
    // The Qt platform plugin ("xcb", "offscreen", ...).
    QString platform;
    // The X server is reached through a local socket (":0", "unix:0"); a
    // server reached over the network may render with a card of its own.
    bool localDisplay = false;
    // The X server offers DRI2 or DRI3; also set when it could not be asked.
    bool serverDirectRendering = true;
    // A graphics device node exists on this machine.
    bool graphicsDevices = true;
    // LIBGL_ALWAYS_INDIRECT asks for rendering in the X server.
    bool indirectRendering = false;

    // Whether OpenGL can only be drawn by a software rasteriser there.
    bool softwareOnly() const;

    // The platform of this process (the application object must exist). It
    // asks the X server only on the xcb platform with a local display and no
    // graphics device node.
    static RenderingPlatform current();

    // Whether an X display name ("[host]:display[.screen]") names a server
    // on a local socket.
    static bool isLocalDisplay(const QByteArray &display);

    // Whether the device folder (normally /dev) holds a graphics device node.
    static bool hasGraphicsDevices(const QString &deviceFolder);

    // Whether the X server of the display offers DRI2 or DRI3; true when it
    // cannot be reached.
    static bool serverOffersDirectRendering(const QByteArray &display);
};

#endif // RENDERINGPLATFORM_H
