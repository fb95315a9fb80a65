#include "softwareopengl.h"

#include <QCoreApplication>

void useSoftwareOpenGL()
{
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}
