/*
 * Decides once per process whether the canvas paints through OpenGL or Qt's raster painter, and
 * makes the matching widget. The cheap platform check comes first; only when it leaves the matter
 * open does current() create a context to read the renderer's name.
 */
#include "viewportchoice.h"

#include "renderingplatform.h"

#include <QCoreApplication>
#include <QGLFormat>
#include <QGLWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace ViewportChoice {

namespace {

const char SoftwareSwitch[] = "LIBGL_ALWAYS_SOFTWARE";

} // namespace

bool isSoftwareRenderer(const QString &renderer)
{
    // The name is searched for anywhere in the text, as drivers add further details around it.
    for (const char *name : {"llvmpipe", "softpipe", "swrast"}) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Kind choose(bool glAvailable, const QString &renderer, bool softwareRequested)
{
    if (!glAvailable)
        return Kind::Raster;
    if (isSoftwareRenderer(renderer) && !softwareRequested)
        return Kind::Raster;
    return Kind::OpenGL;
}

std::optional<Kind> chooseWithoutContext(const RenderingPlatform &platform, bool softwareRequested)
{
    if (!softwareRequested && platform.softwareOnly())
        return Kind::Raster;
    return std::nullopt;
}

bool softwareOpenGLRequested()
{
    // Only the exact value "1" counts for the environment switch.
    return QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL)
           || qgetenv(SoftwareSwitch) == "1";
}

QString openGLRendererName()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    // The string belongs to the OpenGL library and may be null, so it is copied while the context
    // is still current.
    const auto *name
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

std::optional<Kind> knownChoice()
{
    // The first call fixes the answer; later changes to the attribute or the environment have no
    // effect.
    static const std::optional<Kind> kind
        = chooseWithoutContext(RenderingPlatform::current(), softwareOpenGLRequested());
    return kind;
}

Kind current()
{
    // A platform may claim OpenGL and still fail to make a context (the
    // offscreen one without a display does): the renderer query tries one.
    static const Kind kind = [] {
        if (const std::optional<Kind> known = knownChoice())
            return *known;
        const bool claimed = QGLFormat::hasOpenGL();
        const QString renderer = claimed ? openGLRendererName() : QString();
        // An empty renderer name means that no context could be made or it gave no name, and
        // counts as no OpenGL.
        return choose(claimed && !renderer.isEmpty(), renderer, softwareOpenGLRequested());
    }();
    return kind;
}

QWidget *createViewport()
{
    if (current() == Kind::OpenGL)
        return new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::AlphaChannel | QGL::NoDepthBuffer));
    return new QWidget;
}

} // namespace ViewportChoice
