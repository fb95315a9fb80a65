#ifndef VIEWPORTCHOICE_H
#define VIEWPORTCHOICE_H

#include <QString>

#include <optional>

class QWidget;
struct RenderingPlatform;

// Which widget the canvas paints on. OpenGL pays off only where a graphics
// card does the work: a software rasteriser (llvmpipe, softpipe, swrast)
// spends several times the CPU of Qt's own raster painter on the same
// picture, so it is used only when the user asked for software OpenGL.
namespace ViewportChoice {

enum class Kind { Raster, OpenGL };

// Whether an OpenGL renderer name (GL_RENDERER) names a software rasteriser.
bool isSoftwareRenderer(const QString &renderer);

// The choice for a platform that can (glAvailable) or cannot make an OpenGL
// context with the given renderer, with or without the user's request for
// software OpenGL.
Kind choose(bool glAvailable, const QString &renderer, bool softwareRequested);

// The choice where it is certain without an OpenGL context: the raster
// viewport where only a software rasteriser can render and software OpenGL
// was not asked for; nothing where a context must tell.
std::optional<Kind> chooseWithoutContext(const RenderingPlatform &platform, bool softwareRequested);

// Whether this process was asked to render OpenGL in software: Qt's
// attribute (set before the application object) or the OpenGL library's
// environment switch (set later).
bool softwareOpenGLRequested();

// The renderer name of an OpenGL context made on the current platform (the
// application object must exist); empty when no context can be made.
QString openGLRendererName();

// The choice for this process where it is certain without an OpenGL
// context, worked out once on first use (the application object must exist
// and software OpenGL be selected or not for good).
std::optional<Kind> knownChoice();

// The choice for this process, worked out once on first use: the known
// choice, or else from the renderer of a context made for it.
Kind current();

// A new viewport widget of the current kind, without parent.
QWidget *createViewport();

} // namespace ViewportChoice

#endif // VIEWPORTCHOICE_H
