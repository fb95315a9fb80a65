/*
 * Finds the reason a recording failed and words what became of its scans. A reason the writer
 * already holds wins; otherwise the path is probed, from its folder down to the free space, and
 * the first hit is the answer. The text side builds on the kept file, which may be none.
 */
#include "recordingfailure.h"

#include "diskspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The system is asked directly, so that errno holds the cause; it is read at once, before
    // another call can change it.
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0)
        return SaveFailure::fromErrno(errno);
    if (DiskSpace::isFull(folder.absoluteFilePath()))
        return SaveFailure(SaveFailure::DiskFull);
    return SaveFailure(SaveFailure::Other);
}

SaveFailure diagnose(const QString &path, const SaveFailure &known)
{
    return known.isFailure() ? known : diagnose(path);
}

QString keptScans(int scans, const QString &kept)
{
    return QCoreApplication::translate("RecordingFailure",
                                       "The scans recorded until then, %1 in all, were kept in %2.")
        .arg(scans)
        .arg(QDir::toNativeSeparators(kept));
}

QString keptLines(const QString &target, const QString &kept, int scans)
{
    QString text = kept.isEmpty() ? QCoreApplication::translate(
                       "RecordingFailure", "No scan was recorded, so no file was kept.")
                                  : keptScans(scans, kept);
    // A target that is itself the kept file was already named above.
    if (QFileInfo::exists(target) && QFileInfo(target) != QFileInfo(kept)) {
        text += QLatin1Char('\n')
                + QCoreApplication::translate("RecordingFailure", "%1 was left as it was.")
                      .arg(QDir::toNativeSeparators(target));
    }
    return text;
}

} // namespace RecordingFailure
