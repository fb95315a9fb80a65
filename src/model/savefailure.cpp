/*
 * Maps system error numbers to a small set of reasons and words them as translated sentences for
 * the user. fromErrno picks the reason, inTheWay can attach another file to it, and message and
 * openMessage pass their sentence patterns to composed, which adds the text from reasonText.
 * Nothing here touches the disk, and errno must be passed in before another call overwrites it.
 */
#include "savefailure.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

SaveFailure SaveFailure::fromErrno(int error)
{
    switch (error) {
    case 0:
        return SaveFailure();
    // No errno yields WriteProtected: a caller that knows the file itself is protected has to
    // choose that reason.
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFailure(FolderNotWritable);
    case ENOENT:
        return SaveFailure(FolderMissing);
    case EISDIR:
        return SaveFailure(Folder);
    // A file larger than the file system or the process's limit allows
    // meets the same end as one on a full disk: no room for it.
    case EFBIG:
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SaveFailure(DiskFull);
    case ELOOP:
        return SaveFailure(LinkLoop);
    case ENAMETOOLONG:
        return SaveFailure(NameTooLong);
    default:
        return SaveFailure(Other, QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString SaveFailure::reasonText() const
{
    switch (m_reason) {
    case NoFailure:
        return QString();
    case WriteProtected:
        return tr("it is write-protected.");
    case FolderMissing:
        return tr("its folder does not exist.");
    case FolderNotWritable:
        return tr("its folder cannot be written.");
    case Folder:
        return tr("it is a folder.");
    case DiskFull:
        return tr("the disk is full.");
    case Cancelled:
        return tr("the save was cancelled.");
    case LinkLoop:
        return tr("it is a link that leads back to itself.");
    case NameTooLong:
        return tr("its name is too long.");
    case NotRegularFile:
        return tr("it is not a regular file.");
    case Other:
        break;
    }
    if (m_detail.isEmpty())
        return tr("it cannot be written.");
    //: %1 is the operating system's own description of the error.
    return tr("it cannot be written (%1).").arg(m_detail);
}

SaveFailure SaveFailure::inTheWay(const QString &file) const
{
    SaveFailure failure = *this;
    failure.m_fileInTheWay = file;
    return failure;
}

bool SaveFailure::inTheWayOf(const QString &path) const
{
    // Compares absolute paths as text without following links, so a link and the file it leads to
    // count as two files.
    return !m_fileInTheWay.isEmpty()
           && QFileInfo(m_fileInTheWay).absoluteFilePath() != QFileInfo(path).absoluteFilePath();
}

QString SaveFailure::composed(const QString &path, const QString &named,
                              const QString &namedWithFileInTheWay) const
{
    // Without a failure reasonText is empty, so the general wording of Other keeps the sentence
    // from ending after its colon.
    const QString reason = isFailure() ? reasonText() : SaveFailure(Other).reasonText();
    if (inTheWayOf(path))
        return namedWithFileInTheWay.arg(QDir::toNativeSeparators(path),
                                         QDir::toNativeSeparators(m_fileInTheWay), reason);
    // One arg call fills both places in a single pass; with chained calls, a file named "a%2.txt"
    // would have its own "%2" replaced by the reason.
    return named.arg(QDir::toNativeSeparators(path), reason);
}

QString SaveFailure::message(const QString &path) const
{
    return composed(path, tr("%1 could not be saved: %2"),
                    tr("%1 could not be saved because of %2: %3"));
}

QString SaveFailure::openMessage(const QString &path) const
{
    return composed(path, tr("%1 could not be opened: %2"),
                    tr("%1 could not be opened because of %2: %3"));
}
