#ifndef VIEWPORTCHOICE_H
#define VIEWPORTCHOICE_H

#include <QString>

class QWidget;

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

// Whether this process was asked to render OpenGL in software: Qt's
// attribute (set before the application object) or the OpenGL library's
// environment switch (set later).
bool softwareOpenGLRequested();

// The renderer name of an OpenGL context made on the current platform (the
// application object must exist); empty when no context can be made.
QString openGLRendererName();

// The choice for this process, worked out once on first use.
Kind current();

// A new viewport widget of the current kind, without parent.
QWidget *createViewport();

} // namespace ViewportChoice

#endif // VIEWPORTCHOICE_H
