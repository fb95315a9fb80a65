#ifndef SOFTWAREOPENGL_H
#define SOFTWAREOPENGL_H

// Makes every OpenGL surface of the process use the software rasteriser.
//
// Before the application object exists this sets Qt's software OpenGL
// attribute as well; afterwards (the flavour file is read then) only the
// environment switch of the system's OpenGL library takes effect, which is
// in force for every surface created later. Either way it holds for the
// rest of the run.
void useSoftwareOpenGL();

#endif // SOFTWAREOPENGL_H
