#ifndef UNPRIVILEGED_H
#define UNPRIVILEGED_H

#include "foecutoffcase.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// Root writes whatever it likes, read-only or not: a case that needs a
// protection to hold runs its work in a child as the user and group
// without rights, in a folder given to that user.
constexpr uid_t Nobody = 65534;

// Gives a folder and everything in it to the user without rights, so that a
// child running as that user meets only the protection the case sets up.
inline bool giveToNobody(const QString &folder)
{
    if (::geteuid() != 0)
        return true;
    bool given = ::chown(QFile::encodeName(folder).constData(), Nobody, Nobody) == 0;
    for (const QString &name : entries(folder))
        given = ::lchown(QFile::encodeName(QDir(folder).filePath(name)).constData(), Nobody, Nobody)
                    == 0
                && given;
    return given;
}

// Drops to the user without rights (in a child); false when it could not.
inline bool dropPrivileges()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0
           && ::geteuid() == Nobody;
}

#endif // UNPRIVILEGED_H
