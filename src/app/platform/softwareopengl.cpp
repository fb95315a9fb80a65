#include "softwareopengl.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

const char SoftwareSwitch[] = "LIBGL_ALWAYS_SOFTWARE";

} // namespace

void useSoftwareOpenGL()
{
    qputenv(SoftwareSwitch, "1");
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

bool softwareOpenGLSelected()
{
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
    const auto *name
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}
