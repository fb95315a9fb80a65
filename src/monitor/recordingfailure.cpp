#include "recordingfailure.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

#include <unistd.h>

namespace RecordingFailure {

SaveFailure diagnose(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return SaveFailure(SaveFailure::FolderMissing);
    if (target.isDir())
        return SaveFailure(SaveFailure::Folder);
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0)
        return SaveFailure::fromErrno(errno);
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() <= 0)
        return SaveFailure(SaveFailure::DiskFull);
    return SaveFailure(SaveFailure::Other);
}

SaveFailure diagnose(const QString &path, const SaveFailure &known)
{
    return known.isFailure() ? known : diagnose(path);
}

} // namespace RecordingFailure
