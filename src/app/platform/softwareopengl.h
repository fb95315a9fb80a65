#ifndef SOFTWAREOPENGL_H
#define SOFTWAREOPENGL_H

#include <QString>

// Makes every OpenGL surface of the process use the software rasteriser.
//
// Before the application object exists this sets Qt's software OpenGL
// attribute as well; afterwards (the flavour file is read then) only the
// environment switch of the system's OpenGL library takes effect, which is
// in force for every surface created later. Either way it holds for the
// rest of the run.
void useSoftwareOpenGL();

// Whether software OpenGL was selected for this process.
bool softwareOpenGLSelected();

// Where the canvas will not use OpenGL, which is certain when only a software
// rasteriser could draw it here and software OpenGL is not selected, makes
// every window a plain raster one: then no window asks for OpenGL and its
// libraries are never loaded. Call once software OpenGL is selected or not
// for good (after the flavour file) and before the first window is made.
void keepOpenGLUnloadedWhereUnused();

// The renderer name of an OpenGL context made on the current platform
// (the application object must exist); empty when no context can be made.
QString openGLRendererName();

#endif // SOFTWAREOPENGL_H
