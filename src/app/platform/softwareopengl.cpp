/*
 * Switches the process to software OpenGL or to plain raster windows, with ViewportChoice
 * answering what is selected and known.
 */
#include "softwareopengl.h"

#include "viewportchoice.h"

#include <QCoreApplication>

namespace {

const char SoftwareSwitch[] = "LIBGL_ALWAYS_SOFTWARE";

} // namespace

void useSoftwareOpenGL()
{
    // This replaces a value set by the user, and programs started later inherit it.
    qputenv(SoftwareSwitch, "1");
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

bool softwareOpenGLSelected()
{
    return ViewportChoice::softwareOpenGLRequested();
}

void keepOpenGLUnloadedWhereUnused()
{
    if (ViewportChoice::knownChoice() == ViewportChoice::Kind::Raster)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

QString openGLRendererName()
{
    return ViewportChoice::openGLRendererName();
}
