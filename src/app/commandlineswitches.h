#ifndef COMMANDLINESWITCHES_H
#define COMMANDLINESWITCHES_H

#include <QString>
#include <QStringList>

// Whether one of the arguments after the program's name is exactly "-d"
// (case sensitive), which selects software OpenGL. Read before the
// application object exists, so from argc and argv themselves.
bool hasSoftwareOpenGLSwitch(int argc, const char *const *argv);

// The arguments with every file argument (after the program's name, neither
// empty nor a switch starting with "-") made absolute against folder, the
// working folder the program started in: later opens must not depend on
// anything that changes the current folder meanwhile.
QStringList absoluteFileArguments(const QStringList &arguments, const QString &folder);

#endif // COMMANDLINESWITCHES_H
