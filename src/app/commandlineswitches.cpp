/*
 * Examines the command line in two forms, the raw argv and the string list, both from index 1
 * because entry 0 is the program's name.
 */
#include "commandlineswitches.h"

#include <QDir>

#include <cstring>

bool hasSoftwareOpenGLSwitch(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "-d") == 0)
            return true;
    }
    return false;
}

QStringList absoluteFileArguments(const QStringList &arguments, const QString &folder)
{
    QStringList absolute = arguments;
    const QDir start(folder);
    for (int i = 1; i < absolute.size(); ++i) {
        const QString &argument = absolute.at(i);
        // A switch stays as it is, while "../b.xml" started in "/home/u/a" becomes
        // "/home/u/b.xml".
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        absolute[i] = QDir::cleanPath(start.absoluteFilePath(argument));
    }
    return absolute;
}
