#include "savefile.h"

#include "diskspace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::function<void(SaveFile &)> &beforeRenameHook()
{
    static std::function<void(SaveFile &)> hook;
    return hook;
}

std::function<int(int)> &syncHook()
{
    static std::function<int(int)> hook;
    return hook;
}

// A temporary file stays this long before it counts as left behind.
constexpr qint64 StaleAfterSeconds = 60;

const QLatin1String TemporaryMark(".zwsave-");

// Links are followed as far as the system follows them.
constexpr int MaxLinks = 40;

struct ResolvedTarget
{
    QString path;
    bool loop = false;
};

// The file at the end of target's chain of links (target itself when it is
// no link); a chain that does not end is a loop.
ResolvedTarget resolveLinks(const QString &target)
{
    QString path = QFileInfo(target).absoluteFilePath();
    for (int hop = 0; hop < MaxLinks; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return {path, false};
        path = info.symLinkTarget();
    }
    return {QFileInfo(target).absoluteFilePath(), true};
}

#ifdef Q_OS_UNIX
// Whether this process may write name, by its effective identity.
bool mayWrite(const QByteArray &name, int what)
{
    return ::faccessat(AT_FDCWD, name.constData(), what, AT_EACCESS) == 0;
}

SaveFailure checkFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? SaveFailure(SaveFailure::FolderMissing)
                                                   : SaveFailure::fromErrno(error);
    }
    if (!S_ISDIR(status.st_mode))
        return SaveFailure(SaveFailure::FolderMissing);
    if (!mayWrite(name, W_OK | X_OK))
        return SaveFailure(SaveFailure::FolderNotWritable);
    return SaveFailure();
}

// The save's hidden temporary name is longer than the target's: a name the
// folder takes may leave no room for it.
bool temporaryNameFits(const QString &path)
{
    const QFileInfo info(path);
    const long longest
        = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const QString temporary = QFileInfo(SaveFile::temporaryTemplate(path)).fileName();
    return longest <= 0 || QFile::encodeName(temporary).size() <= longest;
}

// The checks of a resolved target, before anything is written.
SaveFailure checkResolved(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return SaveFailure(SaveFailure::Folder);
        // A read-only medium protects its files as a mode does.
        if (!mayWrite(name, W_OK))
            return errno == EACCES || errno == EPERM || errno == EROFS
                       ? SaveFailure(SaveFailure::WriteProtected)
                       : SaveFailure::fromErrno(errno);
    } else if (errno != ENOENT) {
        const int error = errno;
        if (error != ENOTDIR && error != EACCES)
            return SaveFailure::fromErrno(error);
    }
    const SaveFailure folder = checkFolder(QFileInfo(path).absolutePath());
    if (folder.isFailure())
        return folder;
    return temporaryNameFits(path) ? SaveFailure() : SaveFailure(SaveFailure::NameTooLong);
}
#else
SaveFailure checkResolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return SaveFailure(SaveFailure::Folder);
    if (info.exists() && !info.isWritable())
        return SaveFailure(SaveFailure::WriteProtected);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return SaveFailure(SaveFailure::FolderMissing);
    if (!folder.isWritable())
        return SaveFailure(SaveFailure::FolderNotWritable);
    return SaveFailure();
}
#endif

// A refusal of the file a link leads to names that file: the message names
// the link the user chose and the file in the way.
SaveFailure inTheWayOfLink(const SaveFailure &refused, const QString &target,
                           const QString &resolved)
{
    return refused.isFailure() && QFileInfo(target).absoluteFilePath() != resolved
               ? refused.inTheWay(resolved)
               : refused;
}

// The reason of a failed call by its errno, or Other with the file's own
// words when the call left no errno.
SaveFailure failureOf(int error, const QFileDevice &file)
{
    const SaveFailure failure = SaveFailure::fromErrno(error);
    return failure.isFailure() ? failure : SaveFailure(SaveFailure::Other, file.errorString());
}

// Removes the regular files of folder whose names match the wildcard and the
// test, last modified more than a minute before now; the number removed.
int removeStale(const QDir &folder, const QString &wildcard,
                const std::function<bool(const QString &)> &matches, const QDateTime &now)
{
    const QFileInfoList candidates
        = folder.entryInfoList(QStringList{wildcard}, QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QFileInfo &candidate : candidates) {
        if (!matches(candidate.fileName()) || candidate.isSymLink())
            continue;
        if (candidate.lastModified().secsTo(now) <= StaleAfterSeconds)
            continue;
        if (QFile::remove(candidate.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

SaveFile::SaveFile(const QString &target, QObject *parent)
    : QIODevice(parent), m_named(QFileInfo(target).absoluteFilePath())
{
    const ResolvedTarget resolved = resolveLinks(target);
    m_target = resolved.path;
    m_linkLoop = resolved.loop;
}

SaveFile::~SaveFile()
{
    if (isOpen())
        close();
}

QString SaveFile::temporaryName() const
{
    return m_file.fileName();
}

QString SaveFile::temporaryTemplate(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + TemporaryMark
                                       + QStringLiteral("XXXXXX"));
}

bool SaveFile::isSaveTemporary(const QString &name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..+\\.zwsave-[A-Za-z0-9]{6}")));
    return pattern.match(name).hasMatch();
}

bool SaveFile::isOwnTemporary(const QString &target, const QString &name)
{
    static const QString letters = QStringLiteral("[A-Za-z0-9]{6}");
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QLatin1Char('.') + QFileInfo(target).fileName() + TemporaryMark)
        + letters));
    return pattern.match(name).hasMatch();
}

int SaveFile::removeStaleTemporaries(const QString &target, const QDateTime &now)
{
    const QFileInfo targetInfo(target);
    return removeStale(
        targetInfo.absoluteDir(),
        QLatin1Char('.') + targetInfo.fileName() + TemporaryMark + QLatin1Char('*'),
        [&target](const QString &name) { return isOwnTemporary(target, name); }, now);
}

int SaveFile::removeStaleTemporariesIn(const QString &folder, const QDateTime &now)
{
    return removeStale(QDir(folder), QStringLiteral(".*") + TemporaryMark + QLatin1Char('*'),
                       &SaveFile::isSaveTemporary, now);
}

QString SaveFile::finalTarget(const QString &target)
{
    const ResolvedTarget resolved = resolveLinks(target);
    return resolved.loop ? QString() : resolved.path;
}

void SaveFile::syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#else
    Q_UNUSED(folder)
#endif
}

SaveFailure SaveFile::checkTarget(const QString &target)
{
    const ResolvedTarget resolved = resolveLinks(target);
    if (resolved.loop)
        return SaveFailure(SaveFailure::LinkLoop);
    return inTheWayOfLink(checkResolved(resolved.path), target, resolved.path);
}

int SaveFile::syncFile(int descriptor)
{
    if (descriptor < 0)
        return EBADF;
    if (syncHook())
        return syncHook()(descriptor);
#ifdef Q_OS_UNIX
    return ::fsync(descriptor) == 0 ? 0 : errno;
#else
    return 0;
#endif
}

void SaveFile::setSyncHook(std::function<int(int)> hook)
{
    syncHook() = std::move(hook);
}

SaveFailure SaveFile::shortWriteFailure() const
{
    // A printer's file that came out short on a disk without room met the
    // full disk.
    const QFileInfo temporary(temporaryName());
    if (DiskSpace::isFull(temporary.absolutePath()))
        return SaveFailure(SaveFailure::DiskFull);
#ifdef Q_OS_UNIX
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && temporary.size() >= qint64(limit.rlim_cur))
        return SaveFailure(SaveFailure::DiskFull);
#endif
    return SaveFailure(SaveFailure::Other);
}

bool SaveFile::open(OpenMode mode)
{
    if (m_used || (mode & ~(WriteOnly | Text)) != 0 || !(mode & WriteOnly))
        return fail(QStringLiteral("A save file is opened once, write-only."));
    m_used = true;
    if (m_linkLoop)
        return fail(SaveFailure(SaveFailure::LinkLoop));
    // Nothing is written where the save cannot end in a rename.
    const SaveFailure refused = inTheWayOfLink(checkResolved(m_target), m_named, m_target);
    if (refused.isFailure())
        return fail(refused);
    removeStaleTemporariesIn(QFileInfo(m_target).absolutePath());
    m_cancelled = false;
    m_file.setFileTemplate(temporaryTemplate(m_target));
    m_file.setAutoRemove(true);
    errno = 0;
    if (!m_file.open())
        return fail(failureOf(errno, m_file));
    // Unbuffered here: the temporary file buffers, and its flush is checked.
    return QIODevice::open(mode | Unbuffered);
}

void SaveFile::close()
{
    // Closing without a commit discards what was written.
    if (!isOpen())
        return;
    QIODevice::close();
    m_file.close();
    m_file.remove();
    m_file.setAutoRemove(false);
}

bool SaveFile::seek(qint64 pos)
{
    return m_file.seek(pos) && QIODevice::seek(pos);
}

qint64 SaveFile::size() const
{
    return m_file.size();
}

qint64 SaveFile::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 SaveFile::writeData(const char *data, qint64 size)
{
    errno = 0;
    const qint64 written = m_file.write(data, size);
    if (written != size && !m_writeFailure.isFailure()) {
        m_writeFailure = failureOf(errno, m_file);
        setErrorString(m_writeFailure.reasonText());
    }
    return written;
}

void SaveFile::cancelWriting()
{
    m_cancelled = true;
}

bool SaveFile::completeOnDisk()
{
    if (!isOpen())
        return fail(QStringLiteral("The file was not open."));
    if (m_cancelled) {
        // A save given up after a failed write names the write's reason.
        const SaveFailure reason
            = m_writeFailure.isFailure() ? m_writeFailure : SaveFailure(SaveFailure::Cancelled);
        close();
        return fail(reason);
    }
    // QFileDevice::close does not report a failed last flush: it is
    // flushed and checked first. A write that failed before tells why.
    errno = 0;
    bool written
        = !m_writeFailure.isFailure() && m_file.flush() && m_file.error() == QFileDevice::NoError;
    if (written) {
        const int syncError = syncFile(m_file.handle());
        written = syncError == 0;
        errno = syncError;
    }
    if (!written) {
        const SaveFailure reason
            = m_writeFailure.isFailure() ? m_writeFailure : failureOf(errno, m_file);
        close();
        return fail(reason);
    }
    return true;
}

void SaveFile::keepTargetPermissions()
{
    const QFileInfo previous(m_target);
    m_file.setPermissions(previous.exists()
                              ? previous.permissions()
                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                    | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
}

bool SaveFile::commit()
{
    if (!completeOnDisk())
        return false;
    if (beforeRenameHook())
        beforeRenameHook()(*this);
    // The target may have been protected while the save was written.
    const SaveFailure refused = checkResolved(m_target);
    if (refused.isFailure()) {
        close();
        return fail(refused);
    }
    keepTargetPermissions();
    QIODevice::close();
    m_file.close();
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(),
                    QFile::encodeName(m_target).constData())
        != 0) {
        const SaveFailure reason = failureOf(errno, m_file);
        m_file.remove();
        m_file.setAutoRemove(false);
        return fail(reason);
    }
    m_file.setAutoRemove(false);
    syncFolder(QFileInfo(m_target).absolutePath());
    m_failure = SaveFailure();
    return true;
}

bool SaveFile::keepTemporary()
{
    if (!completeOnDisk())
        return false;
    keepTargetPermissions();
    QIODevice::close();
    m_file.close();
    m_file.setAutoRemove(false);
    m_failure = SaveFailure();
    return true;
}

bool SaveFile::fail(const QString &text)
{
    // A misuse of the class: the developer reads the text, the user is told
    // the file cannot be written, in their language.
    m_failure = SaveFailure(SaveFailure::Other);
    setErrorString(text);
    return false;
}

bool SaveFile::fail(const SaveFailure &failure)
{
    m_failure = failure;
    setErrorString(failure.reasonText());
    return false;
}

void SaveFile::setBeforeRenameHook(std::function<void(SaveFile &)> hook)
{
    beforeRenameHook() = std::move(hook);
}
