#ifndef COMMANDLINESWITCHES_H
#define COMMANDLINESWITCHES_H

// Whether one of the arguments after the program's name is exactly "-d"
// (case sensitive), which selects software OpenGL. Read before the
// application object exists, so from argc and argv themselves.
bool hasSoftwareOpenGLSwitch(int argc, const char *const *argv);

#endif // COMMANDLINESWITCHES_H
