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
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
        return error;
    // A file system that cannot rename without replacing: a second link,
    // which is never made over anything, then the first name removed.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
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
