#include "foefilepair.h"

#include "ownfile.h"
#include "projectfilenames.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String AsideMark(".zwprevious");
// A journal is a few short lines; more is not read.
constexpr qint64 JournalLimit = 4096;

std::function<bool(FoeFilePair::Step)> &pairStepHook()
{
    static std::function<bool(FoeFilePair::Step)> hook;
    return hook;
}

bool renameFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool existsOrDangles(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What tells a file written by a save from any other file of its name: its
// device and inode (a rename keeps them), its size and its modification
// time to the nanosecond; empty when there is no regular file at path.
QByteArray identityOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QByteArray();
    return QByteArray::number(quint64(status.st_dev)) + ':'
           + QByteArray::number(quint64(status.st_ino)) + ':'
           + QByteArray::number(qint64(status.st_size)) + ':'
           + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(status.st_mtim.tv_nsec));
}

// How many free names an old file that cannot go back is tried under.
constexpr int KeptNameTries = 1000;

// The n-th name for an old copy of the file at path, beside it:
// "foe_config-previous.foe", "foe_config-previous-2.foe", ...
QString oldCopyName(const QString &path, int n)
{
    const QFileInfo file(path);
    QString name = file.completeBaseName() + QStringLiteral("-previous");
    if (n > 1)
        name += QLatin1Char('-') + QString::number(n);
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return file.absoluteDir().filePath(name);
}

// Renames from to the first free name for an old copy of beside, never
// over anything. 0 with the name in kept, or the errno of the failure.
int renameToOldCopy(const QString &from, const QString &beside, QString *kept)
{
    for (int n = 1; n <= KeptNameTries; ++n) {
        const QString name = oldCopyName(beside, n);
        const int error = OwnFile::renameToNew(from, name);
        if (error == 0)
            *kept = name;
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

} // namespace

QString FoeFilePair::fileName(const QString &extension)
{
    return QStringLiteral("foe_config.%1").arg(extension);
}

FoeFilePair::FoeFilePair(const QString &folder) : m_folder(folder)
{
    m_members[0].named
        = QDir(m_folder).filePath(fileName(ProjectFileNames::foeDeviceFileExtension()));
    m_members[1].named = QDir(m_folder).filePath(fileName(ProjectFileNames::foeFileExtension()));
}

QString FoeFilePair::bodyPath() const
{
    return m_members[0].named;
}

QString FoeFilePair::configurationPath() const
{
    return m_members[1].named;
}

QString FoeFilePair::journalPath() const
{
    return QDir(m_folder).filePath(QStringLiteral(".foe_config.zwpair"));
}

QString FoeFilePair::failureMessage() const
{
    return m_failure.isFailure() ? m_failure.message(m_failedFile) : QString();
}

QString FoeFilePair::openFailureMessage() const
{
    return m_failure.isFailure() ? m_failure.openMessage(m_failedFile) : QString();
}

bool FoeFilePair::changedFiles() const
{
    for (const Undone &undone : m_undone)
        if (undone.kind != Undone::Kept)
            return true;
    return false;
}

QStringList FoeFilePair::keptFiles() const
{
    QStringList kept;
    for (const Undone &undone : m_undone)
        if (undone.kind == Undone::Kept || undone.kind == Undone::KeptWithCopy)
            kept.append(undone.file);
    return kept;
}

QStringList FoeFilePair::oldCopies() const
{
    QStringList copies;
    for (const Undone &undone : m_undone)
        if (undone.kind == Undone::KeptWithCopy)
            copies.append(undone.oldCopy);
    return copies;
}

QString FoeFilePair::restoredNote() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    const auto putBack
        = std::count_if(m_undone.cbegin(), m_undone.cend(),
                        [](const Undone &undone) { return undone.kind == Undone::PutBack; });
    if (putBack == std::ptrdiff_t(m_members.size()))
        return tr("The last save of the FoE files in %1 was cut off. Both files were put back as "
                  "they were before it.")
            .arg(folder);
    QString text = tr("The last save of the FoE files in %1 was cut off.").arg(folder);
    if (m_undone.isEmpty())
        text += QLatin1Char('\n') + tr("It had not changed the FoE files yet.");
    for (const Undone &undone : m_undone) {
        const QString file = QDir::toNativeSeparators(undone.file);
        if (undone.kind == Undone::PutBack)
            text += QLatin1Char('\n') + tr("%1 was put back as it was before it.").arg(file);
        else if (undone.kind == Undone::Removed)
            text += QLatin1Char('\n')
                    + tr("%1 had been written by that save and was removed.").arg(file);
        else if (undone.kind == Undone::KeptWithCopy)
            text += QLatin1Char('\n')
                    + tr("%1 was not written by that save and was left in place; the file that "
                         "was there before that save was kept as %2.")
                          .arg(file, QDir::toNativeSeparators(undone.oldCopy));
    }
    return text;
}

QString FoeFilePair::restoredMessage() const
{
    QString text = restoredNote();
    for (const Undone &undone : m_undone)
        if (undone.kind == Undone::Kept)
            text += QLatin1Char('\n')
                    + tr("%1 was not written by that save and was kept as it is.")
                          .arg(QDir::toNativeSeparators(undone.file));
    return text;
}

QStringList FoeFilePair::presentFiles() const
{
    QStringList present;
    for (const Member &member : m_members)
        if (QFileInfo(member.named).isFile())
            present.append(member.named);
    return present;
}

void FoeFilePair::syncFolders() const
{
    SaveFile::syncFolder(m_folder);
    for (const Member &member : m_members)
        if (QFileInfo(member.target).absolutePath() != QFileInfo(m_folder).absoluteFilePath())
            SaveFile::syncFolder(QFileInfo(member.target).absolutePath());
}

void FoeFilePair::setStepHook(std::function<bool(Step)> hook)
{
    pairStepHook() = std::move(hook);
}

bool FoeFilePair::fail(const QString &file, const SaveFailure &failure)
{
    // The first failure is the one to tell; undoing may fail after it.
    if (!m_failure.isFailure()) {
        m_failure = failure.isFailure() ? failure : SaveFailure(SaveFailure::Other);
        m_failedFile = file;
    }
    return false;
}

bool FoeFilePair::fail(const Member &member, const SaveFailure &failure)
{
    const bool linked
        = QFileInfo(member.named).absoluteFilePath() != QFileInfo(member.target).absoluteFilePath();
    return fail(member.named, linked ? failure.inTheWay(member.target) : failure);
}

bool FoeFilePair::failJournal(const SaveFailure &failure)
{
    return fail(m_members[0].named, failure.inTheWay(journalPath()));
}

bool FoeFilePair::failStep(Step step, const Member &member)
{
    if (!pairStepHook() || pairStepHook()(step))
        return true;
    return fail(member, SaveFailure::fromErrno(EIO));
}

bool FoeFilePair::resolveMembers()
{
    for (Member &member : m_members) {
        member.target = SaveFile::finalTarget(member.named);
        if (member.target.isEmpty())
            return fail(member.named, SaveFailure(SaveFailure::LinkLoop));
        const QFileInfo target(member.target);
        member.aside
            = target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + AsideMark);
    }
    return true;
}

bool FoeFilePair::putOldBack(const Member &member, QVector<Undone> *undone)
{
    Undone done{Undone::PutBack, member.target, QString()};
    int error = 0;
    if (!existsOrDangles(member.target)) {
        // Nothing stands at the name: the old file goes back, never over
        // anything that came meanwhile.
        error = OwnFile::renameToNew(member.aside, member.target);
    } else if (!member.identity.isEmpty() && identityOf(member.target) == member.identity) {
        // The file the save put in: the old one goes back over it.
        error = renameFile(member.aside, member.target) ? 0 : errno;
    } else {
        // Any other file (the user's since, or one that cannot be proved
        // the save's) stays; the old one is kept beside it.
        done.kind = Undone::KeptWithCopy;
        error = renameToOldCopy(member.aside, member.target, &done.oldCopy);
    }
    if (error != 0)
        return fail(member, SaveFailure::fromErrno(error));
    undone->append(done);
    return true;
}

bool FoeFilePair::rollBack(const std::array<bool, 2> &existed, QVector<Undone> *undone)
{
    bool whole = true;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const Member &member = m_members[i];
        if (existsOrDangles(member.aside)) {
            whole = putOldBack(member, undone) && whole;
        } else if (!existed[i] && existsOrDangles(member.target)) {
            // There was no old file: only the one the save put in goes, any
            // other (a file the user put there since) stays.
            if (member.identity.isEmpty() || identityOf(member.target) != member.identity)
                undone->append({Undone::Kept, member.target, QString()});
            else if (!QFile::remove(member.target))
                whole = fail(member, SaveFailure::fromErrno(errno));
            else
                undone->append({Undone::Removed, member.target, QString()});
        }
    }
    syncFolders();
    return whole;
}

bool FoeFilePair::recover()
{
    m_restored = false;
    m_undone.clear();
    m_failure = SaveFailure();
    m_failedFile.clear();
    if (!resolveMembers())
        return false;
    for (Member &member : m_members)
        member.identity.clear();
    // The journal's name is the application's own: anything else under it
    // (a link, a pipe) is neither read nor replaced.
    if (OwnFile::isForeign(journalPath()))
        return failJournal(SaveFailure(SaveFailure::NotRegularFile));
    if (!QFileInfo::exists(journalPath())) {
        // A save that committed and was stopped before it removed the old
        // copies: they are not needed any more.
        for (const Member &member : m_members)
            if (QFileInfo(member.aside).isFile() && !QFileInfo(member.aside).isSymLink())
                QFile::remove(member.aside);
        return false;
    }
    // A journal that cannot be read counts both old files as there: then no
    // file is removed that might be the user's.
    std::array<bool, 2> existed{true, true};
    SaveFailure unread;
    const int descriptor = OwnFile::openForReading(journalPath(), &unread);
    if (unread.reason() == SaveFailure::NotRegularFile)
        return failJournal(unread);
    QFile journal;
    if (descriptor >= 0
        && journal.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QList<QByteArray> lines = journal.read(JournalLimit).split('\n');
        journal.close();
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            Member &member = m_members[i];
            const QByteArray key = QFileInfo(member.named).suffix().toLatin1();
            for (const QByteArray &line : lines) {
                const int equals = line.indexOf('=');
                if (equals < 0)
                    continue;
                const QByteArray value = line.mid(equals + 1);
                if (line.left(equals) == key)
                    existed[i] = value != "0";
                // Only a name of the save helper's pattern beside the target
                // is taken for a temporary of the cut-off save.
                else if (line.left(equals) == key + ".new"
                         && SaveFile::isOwnTemporary(member.target, QFile::decodeName(value)))
                    member.temporary
                        = QFileInfo(member.target).absoluteDir().filePath(QFile::decodeName(value));
                // A journal of an earlier version names no new file: then
                // no file of the pair is taken for the save's.
                else if (line.left(equals) == key + ".id")
                    member.identity = value;
            }
        }
    } else if (descriptor >= 0) {
        ::close(descriptor);
    }
    removeTemporaries();
    // What was done is told even when a file could not go back and the
    // journal stays.
    if (!rollBack(existed, &m_undone))
        return false;
    if (!QFile::remove(journalPath()))
        return failJournal(SaveFailure::fromErrno(errno));
    syncFolders();
    m_restored = true;
    return true;
}

bool FoeFilePair::writeTemporary(Member &member, const QByteArray &bytes)
{
    SaveFile file(member.target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.keepTemporary())
        return fail(member, file.failure());
    member.temporary = file.temporaryName();
    return true;
}

bool FoeFilePair::writeJournal()
{
    QByteArray text;
    for (Member &member : m_members) {
        const QByteArray key = QFileInfo(member.named).suffix().toLatin1();
        text += key + '=' + (member.existed ? "1" : "0") + '\n';
        text += key + ".new=" + QFile::encodeName(QFileInfo(member.temporary).fileName()) + '\n';
        // The new file as it will stand under its name once put in.
        member.identity = identityOf(member.temporary);
        text += key + ".id=" + member.identity + '\n';
    }
    SaveFile journal(journalPath());
    if (journal.open(QIODevice::WriteOnly) && journal.write(text) == text.size()
        && journal.commit())
        return true;
    return failJournal(journal.failure());
}

void FoeFilePair::removeTemporaries()
{
    for (Member &member : m_members) {
        if (!member.temporary.isEmpty())
            QFile::remove(member.temporary);
        member.temporary.clear();
    }
}

bool FoeFilePair::save(const QByteArray &body, const QByteArray &configuration)
{
    recover();
    if (m_failure.isFailure())
        return false;
    // Nothing is written while either file may not be replaced. Writing
    // sweeps the stale temporaries of the targets' folders.
    for (Member &member : m_members) {
        const SaveFailure refused = SaveFile::checkTarget(member.target);
        if (refused.isFailure())
            return fail(member, refused);
        member.existed = QFileInfo(member.target).exists();
        member.temporary.clear();
    }
    Member &bodyFile = m_members[0];
    Member &configurationFile = m_members[1];
    if (!failStep(WriteBody, bodyFile) || !writeTemporary(bodyFile, body)
        || !failStep(WriteConfiguration, configurationFile)
        || !writeTemporary(configurationFile, configuration) || !failStep(WriteJournal, bodyFile)
        || !writeJournal()) {
        removeTemporaries();
        return false;
    }

    const std::array<bool, 2> existed{bodyFile.existed, configurationFile.existed};
    const auto undo = [&] {
        QVector<Undone> undone;
        if (rollBack(existed, &undone) && QFile::remove(journalPath()))
            syncFolders();
        removeTemporaries();
        return false;
    };
    const auto setAside = [&](Step step, const Member &member) {
        if (!failStep(step, member))
            return false;
        return !member.existed || renameFile(member.target, member.aside)
               || fail(member, SaveFailure::fromErrno(errno));
    };
    const auto putIn = [&](Step step, Member &member) {
        if (!failStep(step, member))
            return false;
        if (!renameFile(member.temporary, member.target))
            return fail(member, SaveFailure::fromErrno(errno));
        member.temporary.clear();
        return true;
    };
    if (!setAside(SetOldBodyAside, bodyFile)
        || !setAside(SetOldConfigurationAside, configurationFile) || !putIn(PutBodyIn, bodyFile)
        || !putIn(PutConfigurationIn, configurationFile))
        return undo();
    syncFolders();
    // Removing the journal commits the new pair.
    if (!failStep(Commit, bodyFile))
        return undo();
    if (!QFile::remove(journalPath())) {
        failJournal(SaveFailure::fromErrno(errno));
        return undo();
    }
    syncFolders();
    if (failStep(DropOldCopies, bodyFile)) {
        for (const Member &member : m_members)
            if (member.existed)
                QFile::remove(member.aside);
    } else {
        // The new pair is in: what is left over is no failure of the save.
        m_failure = SaveFailure();
        m_failedFile.clear();
    }
    return true;
}
