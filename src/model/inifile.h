#ifndef INIFILE_H
#define INIFILE_H

#include "savefailure.h"

#include <QByteArray>
#include <QString>

// A settings file of the application on disk, read and replaced whole.
class IniFile
{
public:
    // The file's text; empty when it is missing, not a regular file (a pipe
    // or a device would block or never end), unreadable or larger than any
    // settings file (IniDocument::MaximumSize).
    static QByteArray read(const QString &path);

    // Replaces the file with the text through the save helper, making its
    // folder when missing. A file the user write-protected is refused, and
    // on any failure the previous file stays as it was, false is returned
    // and failure (when given) says why.
    static bool save(const QString &path, const QByteArray &text, SaveFailure *failure = nullptr);
};

#endif // INIFILE_H
