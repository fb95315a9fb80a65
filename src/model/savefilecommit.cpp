/*
 * Brackets the life of a QSaveFile: opening first sweeps away abandoned temporaries beside the
 * target, and committing renames the new content into place only after a clean flush. Callers
 * open, write and commit in that order. One process-wide hook may run just before the rename.
 */
#include "savefilecommit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The function-local static is built on first use, so setting the hook does not depend on
// initialisation order.
std::function<void(QSaveFile &)> &beforeCommitHook()
{
    static std::function<void(QSaveFile &)> hook;
    return hook;
}

// A temporary file stays this long before it counts as left behind.
constexpr qint64 StaleAfterSeconds = 60;

} // namespace

int removeStaleSaveTemporaries(const QString &target, const QDateTime &now)
{
    const QFileInfo targetInfo(target);
    const QDir folder = targetInfo.absoluteDir();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(targetInfo.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    int removed = 0;
    const QFileInfoList candidates
        = folder.entryInfoList(QStringList{targetInfo.fileName() + QStringLiteral(".??????")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        // The wildcard's question marks accept any character, so this narrows the match:
        // "a.txt.ab-123" is listed but skipped here.
        if (!pattern.match(candidate.fileName()).hasMatch() || candidate.isSymLink())
            continue;
        // An age of 60 seconds is kept and 61 is removed; a time later than now counts as negative
        // and is kept.
        if (candidate.lastModified().secsTo(now) <= StaleAfterSeconds)
            continue;
        if (QFile::remove(candidate.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool openSaveFile(QSaveFile &file)
{
    removeStaleSaveTemporaries(file.fileName());
    return file.open(QIODevice::WriteOnly);
}

bool commitSaveFile(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (beforeCommitHook())
        beforeCommitHook()(file);
    return file.commit();
}

void setBeforeCommitHook(std::function<void(QSaveFile &)> hook)
{
    beforeCommitHook() = std::move(hook);
}
