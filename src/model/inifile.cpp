/*
 * Reads a settings file whole with an upper size limit, and replaces it through SaveFile. Reading
 * reports every failure as empty text, while save returns false and passes a reason on through
 * failWith.
 */
#include "inifile.h"

#include "inidocument.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool failWith(SaveFailure *failure, const SaveFailure &reason)
{
    if (failure)
        *failure = reason;
    return false;
}

} // namespace

QByteArray IniFile::read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // One byte more than the limit is asked for, so a file of exactly the limit is accepted and a
    // larger one is noticed without reading all of it.
    const QByteArray text = file.read(IniDocument::MaximumSize + 1);
    return text.size() > IniDocument::MaximumSize ? QByteArray() : text;
}

bool IniFile::save(const QString &path, const QByteArray &text, SaveFailure *failure)
{
    // The save helper refuses a file the user write-protected, and a folder
    // that cannot be written, before anything is written.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return failWith(failure, SaveFailure(SaveFailure::FolderNotWritable));
    SaveFile file(path);
    // The order matters: commit is reached only after the whole text was written.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) {
        if (failure)
            *failure = SaveFailure();
        return true;
    }
    return failWith(failure, file.failure().isFailure()
                                 ? file.failure()
                                 : SaveFailure(SaveFailure::Other, file.errorString()));
}
