#include "savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::function<void(SaveFile &)> &beforeRenameHook()
{
    static std::function<void(SaveFile &)> hook;
    return hook;
}

// A temporary file stays this long before it counts as left behind.
constexpr qint64 StaleAfterSeconds = 60;

const QLatin1String TemporaryMark(".zwsave-");

QString resolvedTarget(const QString &target)
{
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

bool syncToDisk(int descriptor)
{
#ifdef Q_OS_UNIX
    return descriptor >= 0 && ::fsync(descriptor) == 0;
#else
    return descriptor >= 0;
#endif
}

// The rename is on the disk only once the folder is.
void syncFolder(const QString &folder)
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

} // namespace

SaveFile::SaveFile(const QString &target, QObject *parent)
    : QIODevice(parent), m_target(resolvedTarget(target))
{}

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
    const QFileInfoList candidates = targetInfo.absoluteDir().entryInfoList(
        QStringList{QLatin1Char('.') + targetInfo.fileName() + TemporaryMark + QLatin1Char('*')},
        QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QFileInfo &candidate : candidates) {
        if (!isOwnTemporary(target, candidate.fileName()) || candidate.isSymLink())
            continue;
        if (candidate.lastModified().secsTo(now) <= StaleAfterSeconds)
            continue;
        if (QFile::remove(candidate.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool SaveFile::open(OpenMode mode)
{
    if (m_used || (mode & ~(WriteOnly | Text)) != 0 || !(mode & WriteOnly))
        return fail(QStringLiteral("A save file is opened once, write-only."));
    m_used = true;
    removeStaleTemporaries(m_target);
    m_cancelled = false;
    m_file.setFileTemplate(temporaryTemplate(m_target));
    m_file.setAutoRemove(true);
    if (!m_file.open())
        return fail(SaveFailure::fromErrno(errno));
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
    const qint64 written = m_file.write(data, size);
    if (written != size)
        setErrorString(m_file.errorString());
    return written;
}

void SaveFile::cancelWriting()
{
    m_cancelled = true;
}

bool SaveFile::commit()
{
    if (!isOpen())
        return fail(QStringLiteral("The file was not open."));
    if (m_cancelled) {
        close();
        return fail(SaveFailure(SaveFailure::Cancelled));
    }
    // QFileDevice::close does not report a failed last flush: it is
    // flushed and checked first.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError || !syncToDisk(m_file.handle())) {
        const SaveFailure reason = SaveFailure::fromErrno(errno);
        close();
        return fail(reason);
    }
    if (beforeRenameHook())
        beforeRenameHook()(*this);
    const QFileInfo previous(m_target);
    m_file.setPermissions(previous.exists()
                              ? previous.permissions()
                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                    | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    QIODevice::close();
    m_file.close();
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(),
                    QFile::encodeName(m_target).constData())
        != 0) {
        const SaveFailure reason = SaveFailure::fromErrno(errno);
        m_file.remove();
        m_file.setAutoRemove(false);
        return fail(reason);
    }
    m_file.setAutoRemove(false);
    syncFolder(previous.absolutePath());
    m_failure = SaveFailure();
    return true;
}

bool SaveFile::fail(const QString &text)
{
    m_failure = SaveFailure(SaveFailure::Other, text);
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
