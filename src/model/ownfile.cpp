#include "ownfile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setFailure(SaveFailure *failure, const SaveFailure &reason)
{
    if (failure)
        *failure = reason;
}

// The reason a create or an open of name failed with error: not a regular
// file when something else holds the name (the exclusive create met it, the
// no-follow open met a link), else the error's own.
SaveFailure failureOfExisting(const QByteArray &name, int error)
{
    struct stat status = {};
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return SaveFailure(SaveFailure::NotRegularFile);
    return SaveFailure::fromErrno(error);
}

// Back to blocking calls once the file is known to be a regular file.
bool clearNonBlocking(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

struct RefusedCalls
{
    int rename = 0;
    int link = 0;
};

RefusedCalls &refusedCalls()
{
    static RefusedCalls refused;
    return refused;
}

// The system call, or the error a test has the file system answer with.
int noReplaceRename(const char *source, const char *target)
{
    if (refusedCalls().rename != 0) {
        errno = refusedCalls().rename;
        return -1;
    }
    return ::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE);
}

int secondLink(const char *source, const char *target)
{
    if (refusedCalls().link != 0) {
        errno = refusedCalls().link;
        return -1;
    }
    return ::link(source, target);
}

} // namespace

namespace OwnFile {

bool isForeign(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

int create(const QString &path, SaveFailure *failure)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL with O_CREAT fails on any entry of the name, a link included;
    // O_NONBLOCK keeps even a pipe put there meanwhile from holding the
    // open up.
    const int descriptor = ::open(
        name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        const int error = errno;
        setFailure(failure, failureOfExisting(name, error));
        return -1;
    }
    if (!clearNonBlocking(descriptor)) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(name.constData());
        setFailure(failure, SaveFailure::fromErrno(error));
        return -1;
    }
    setFailure(failure, SaveFailure());
    return descriptor;
}

int renameToNew(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (noReplaceRename(source.constData(), target.constData()) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return error;
    // A file system that cannot rename without replacing: a second link,
    // which is never made over anything, then the first name removed.
    if (secondLink(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return 0;
    }
    const int linkError = errno;
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != ENOSYS)
        return linkError;
    // Nor a second link (FAT, exFAT, NTFS through FUSE): the name is checked
    // free just before a plain rename. This leaves a small window: a file
    // that another process makes under that name between the check and the
    // rename is replaced. Only a process writing that very name at that
    // moment meets it. Where the link was refused for want of rights, the
    // rename is refused too and tells why.
    struct stat status = {};
    if (::lstat(target.constData(), &status) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

void setRefusedCalls(int renameError, int linkError)
{
    refusedCalls() = {renameError, linkError};
}

int openForReading(const QString &path, SaveFailure *failure)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor
        = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        setFailure(failure, failureOfExisting(name, error));
        return -1;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !clearNonBlocking(descriptor)) {
        ::close(descriptor);
        setFailure(failure, SaveFailure(SaveFailure::NotRegularFile));
        return -1;
    }
    setFailure(failure, SaveFailure());
    return descriptor;
}

} // namespace OwnFile
