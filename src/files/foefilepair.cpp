#include "foefilepair.h"

#include "ownfile.h"
#include "projectfilenames.h"
#include "savefile.h"

#include <QCryptographicHash>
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

// 0, or the errno of the failure.
int removeFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

bool existsOrDangles(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What proves a file written by a save wherever the disk is attached:
// "<size>:<SHA-256 of the content in hex>"; empty when there is no regular
// file at path or it cannot be read.
QByteArray proofOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QByteArray();
    SaveFailure unread;
    const int descriptor = OwnFile::openForReading(path, &unread);
    QFile file;
    if (descriptor < 0)
        return QByteArray();
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QByteArray();
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return QByteArray();
    return QByteArray::number(qint64(status.st_size)) + ':' + digest.result().toHex();
}

// Whether the file at path is the one proof names (the size is compared
// first, so another file is seldom read whole).
bool proves(const QByteArray &proof, const QString &path)
{
    if (proof.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink()
        || QByteArray::number(info.size()) != proof.left(proof.indexOf(':')))
        return false;
    return proofOf(path) == proof;
}

// A proof as a journal line may hold it; anything else is not taken.
bool isProof(const QByteArray &value)
{
    const int colon = value.indexOf(':');
    if (colon < 1 || value.size() - colon - 1 != 64)
        return false;
    for (int i = 0; i < value.size(); ++i) {
        if (i == colon)
            continue;
        const char c = value.at(i);
        const bool digit = c >= '0' && c <= '9';
        if (i < colon ? !digit : !(digit || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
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
        if (undone.kind == Undone::PutBack || undone.kind == Undone::Removed
            || undone.kind == Undone::OldCopy)
            return true;
    return false;
}

QStringList FoeFilePair::keptFiles() const
{
    QStringList kept;
    for (const Undone &undone : m_undone)
        if (undone.kind == Undone::Kept || undone.kind == Undone::Unproved)
            kept.append(undone.file);
    return kept;
}

QStringList FoeFilePair::oldCopies() const
{
    QStringList copies;
    for (const Undone &undone : m_undone)
        if (undone.kind == Undone::OldCopy)
            copies.append(undone.oldCopy);
    return copies;
}

QString FoeFilePair::restoredNote() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    QString text = tr("The last save of the FoE files in %1 was cut off.").arg(folder);
    const auto putBack
        = std::count_if(m_undone.cbegin(), m_undone.cend(),
                        [](const Undone &undone) { return undone.kind == Undone::PutBack; });
    const bool bothBack = putBack == std::ptrdiff_t(m_members.size());
    if (bothBack)
        text += QLatin1Char('\n')
                + tr("Both files were restored to what they were before that save.");
    const bool done = std::any_of(m_undone.cbegin(), m_undone.cend(), [](const Undone &undone) {
        return undone.kind != Undone::Kept && undone.kind != Undone::Unproved;
    });
    if (!done && m_provable)
        text += QLatin1Char('\n') + tr("It had not changed the FoE files yet.");
    for (const Undone &undone : m_undone) {
        const QString file = QDir::toNativeSeparators(undone.file);
        if (undone.kind == Undone::PutBack && !bothBack)
            text += QLatin1Char('\n')
                    + tr("%1 was restored to what it was before that save.").arg(file);
        else if (undone.kind == Undone::Removed)
            text += QLatin1Char('\n')
                    + tr("%1 had been written by that save and was removed.").arg(file);
        else if (undone.kind == Undone::OldCopy || undone.kind == Undone::StillAside)
            text += QLatin1Char('\n')
                    + tr("The file that was %1 before that save is now %2.")
                          .arg(file, QDir::toNativeSeparators(undone.oldCopy));
    }
    return text;
}

QString FoeFilePair::restoredMessage() const
{
    QString text = restoredNote();
    for (const Undone &undone : m_undone) {
        const QString file = QDir::toNativeSeparators(undone.file);
        if (undone.kind == Undone::Kept)
            text += QLatin1Char('\n')
                    + tr("%1 was not written by that save and was kept as it is.").arg(file);
        else if (undone.kind == Undone::Unproved)
            text += QLatin1Char('\n')
                    + tr("%1 was kept as it is; which save wrote it cannot be told.").arg(file);
    }
    return text;
}

QStringList FoeFilePair::mixedFiles() const
{
    // An earlier version's journal proves neither file: a name whose file
    // matches the copy set aside says nothing of the other.
    if (!m_cutOff || !m_provable)
        return {};
    // A file the save wrote with the old content is of both saves.
    const auto isNew = [](const Member &member) {
        return proves(member.newProof, member.target);
    };
    const auto isOld = [](const Member &member) {
        return proves(member.oldProof, member.target);
    };
    const Member &body = m_members[0];
    const Member &configuration = m_members[1];
    if (!existsOrDangles(body.target) || !existsOrDangles(configuration.target))
        return {};
    const bool known = isNew(body) || isOld(body) || isNew(configuration) || isOld(configuration);
    const bool oneSave
        = (isNew(body) && isNew(configuration)) || (isOld(body) && isOld(configuration));
    if (known && !oneSave)
        return {body.named, configuration.named};
    return {};
}

QString FoeFilePair::mixedMessage() const
{
    const QStringList mixed = mixedFiles();
    if (mixed.isEmpty())
        return QString();
    return tr("%1 and %2 come from two different saves, so neither was loaded.")
        .arg(QDir::toNativeSeparators(mixed.first()), QDir::toNativeSeparators(mixed.last()));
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
        Member fresh;
        fresh.named = member.named;
        fresh.target = SaveFile::finalTarget(member.named);
        // Unknown until a journal says: as there, so that nothing is taken
        // for the save's.
        fresh.existed = true;
        member = fresh;
        if (member.target.isEmpty())
            return fail(member.named, SaveFailure(SaveFailure::LinkLoop));
        const QFileInfo target(member.target);
        member.aside
            = target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + AsideMark);
    }
    return true;
}

FoeFilePair::At FoeFilePair::standing(const Member &member) const
{
    if (!existsOrDangles(member.target))
        return At::Free;
    // A file of the old file's content is the old file, even where the
    // save wrote the same content again.
    if (proves(member.oldProof, member.target))
        return At::Old;
    if (proves(member.newProof, member.target))
        return At::New;
    return At::Other;
}

bool FoeFilePair::oldFileKept(const Member &member) const
{
    return !member.existed || existsOrDangles(member.aside)
           || (m_previous > 0 && proves(member.oldProof, oldCopyName(member.target, m_previous)));
}

int FoeFilePair::freePreviousNumber() const
{
    for (int n = 1; n <= KeptNameTries; ++n)
        if (std::none_of(m_members.cbegin(), m_members.cend(), [n](const Member &member) {
                return existsOrDangles(oldCopyName(member.target, n));
            }))
            return n;
    return 0;
}

bool FoeFilePair::keepOldPair()
{
    bool whole = true;
    for (Member &member : m_members) {
        const QString copy = oldCopyName(member.target, m_previous);
        bool aside = existsOrDangles(member.aside);
        if (aside && member.at == At::Old && m_provable) {
            // The name still holds the old file (or the save wrote its
            // content again and put it in): the copy set aside goes first,
            // then the file at the name is kept with the other name's old
            // file, and no file of the old pair stays beside the user's.
            if (!failStep(UndoMove, member)) {
                whole = false;
                continue;
            }
            if (const int error = removeFile(member.aside)) {
                whole = fail(member, SaveFailure::fromErrno(error));
                continue;
            }
            aside = false;
        }
        // The old file set aside, or not set aside yet and still at its
        // name (where a file of the user's stands at the other name).
        const QString source = aside                  ? member.aside
                               : member.at == At::Old ? member.target
                                                      : QString();
        if (source.isEmpty()) {
            // An undoing cut off before may have moved it already.
            if (proves(member.oldProof, copy))
                member.oldNow = copy;
            continue;
        }
        if (!failStep(UndoMove, member)) {
            whole = false;
            continue;
        }
        const int error = OwnFile::renameToNew(source, copy);
        if (error != 0)
            whole = fail(member, error == EEXIST ? SaveFailure::fromErrno(error).inTheWay(copy)
                                                 : SaveFailure::fromErrno(error));
        else
            member.oldNow = copy;
    }
    return whole;
}

bool FoeFilePair::putOldPairBack()
{
    bool whole = true;
    for (Member &member : m_members) {
        if (!existsOrDangles(member.aside)) {
            // An undoing cut off before may have put it back already.
            member.putBack = member.moved && member.at == At::Old;
            continue;
        }
        if (!failStep(UndoMove, member)) {
            whole = false;
            continue;
        }
        // Nothing stands at the name, or a file the journal proves: the
        // save's own, which the old file replaces in one rename, or the old
        // file itself, which stays as it is without its copy.
        const int error = member.at == At::Free ? OwnFile::renameToNew(member.aside, member.target)
                          : member.at == At::Old
                              ? removeFile(member.aside)
                              : (renameFile(member.aside, member.target) ? 0 : errno);
        if (error != 0)
            whole = fail(member, SaveFailure::fromErrno(error));
        else
            member.putBack = true;
    }
    return whole;
}

bool FoeFilePair::removeNewFiles()
{
    bool whole = true;
    for (Member &member : m_members) {
        if (!member.removeNew)
            continue;
        if (member.at == At::New && proves(member.newProof, member.target)) {
            if (!failStep(UndoMove, member))
                whole = false;
            else if (!QFile::remove(member.target))
                whole = fail(member, SaveFailure::fromErrno(errno));
            else
                member.removed = true;
        } else if (member.at == At::Free) {
            // Removed by an undoing cut off before.
            member.removed = true;
        }
    }
    return whole;
}

bool FoeFilePair::undo(bool planNeeded)
{
    for (Member &member : m_members) {
        // A journal of an earlier version does not prove the old file:
        // the copy set aside is what it was.
        if (member.oldProof.isEmpty() && QFileInfo(member.aside).isFile()
            && !QFileInfo(member.aside).isSymLink())
            member.oldProof = proofOf(member.aside);
        member.at = standing(member);
    }
    // The old pair goes back as a whole only where no name holds a file
    // the journal cannot prove (with an earlier version's journal, only
    // where both names are free); once kept, it stays kept under its
    // number.
    const bool keep
        = m_previous > 0
          || std::any_of(m_members.cbegin(), m_members.cend(), [this](const Member &member) {
                 return member.at == At::Other || (!m_provable && member.at != At::Free);
             });
    bool work = false;
    for (Member &member : m_members) {
        const bool aside = existsOrDangles(member.aside);
        member.moved = member.moved || aside;
        // The save's own file goes only where the old file of its name
        // (if there was one) is kept; where it goes back, it replaces it.
        member.removeNew
            = member.removeNew || (member.at == At::New && (keep || !aside) && oldFileKept(member));
        work = work || aside || member.removeNew || (keep && member.at == At::Old);
    }
    if (keep && m_previous == 0) {
        m_previous = freePreviousNumber();
        if (m_previous == 0)
            return fail(m_members[0], SaveFailure::fromErrno(EEXIST));
    }
    // The plan is noted before anything moves, so that an undoing cut off
    // is finished the same way.
    if (work && !writeJournal(journalText()) && planNeeded)
        return false;
    const bool moved = keep ? keepOldPair() : putOldPairBack();
    const bool removed = removeNewFiles();
    syncFolders();
    return moved && removed;
}

void FoeFilePair::describe(bool finished)
{
    m_undone.clear();
    for (const Member &member : m_members) {
        if (member.putBack)
            m_undone.append({Undone::PutBack, member.target, QString()});
        if (!member.oldNow.isEmpty())
            m_undone.append({Undone::OldCopy, member.target, member.oldNow});
        else if (!finished && QFileInfo(member.aside).isFile())
            m_undone.append({Undone::StillAside, member.target, member.aside});
        if (member.removed)
            m_undone.append({Undone::Removed, member.target, QString()});
        else if (standing(member) == At::Other)
            m_undone.append({m_provable ? Undone::Kept : Undone::Unproved, member.target, {}});
    }
}

void FoeFilePair::readJournal(const QList<QByteArray> &lines)
{
    m_provable = true;
    for (Member &member : m_members) {
        const QByteArray key = QFileInfo(member.named).suffix().toLatin1();
        for (const QByteArray &line : lines) {
            const int equals = line.indexOf('=');
            if (equals < 0)
                continue;
            const QByteArray name = line.left(equals);
            const QByteArray value = line.mid(equals + 1);
            if (name == key)
                member.existed = value != "0";
            // Only a name of the save helper's pattern beside the target is
            // taken for a temporary of the cut-off save.
            else if (name == key + ".new"
                     && SaveFile::isOwnTemporary(member.target, QFile::decodeName(value)))
                member.temporary
                    = QFileInfo(member.target).absoluteDir().filePath(QFile::decodeName(value));
            else if (name == key + ".proof" && isProof(value))
                member.newProof = value;
            else if (name == key + ".old" && isProof(value))
                member.oldProof = value;
            else if (name == key + ".moved")
                member.moved = value == "1";
            else if (name == key + ".remove")
                member.removeNew = value == "1";
        }
        // An earlier version's journal (no proofs, or a device and inode
        // number that a disk attached again does not keep) proves nothing.
        m_provable = m_provable && !member.newProof.isEmpty();
    }
    for (const QByteArray &line : lines)
        if (line.startsWith("previous="))
            m_previous = qBound(0, line.mid(9).toInt(), KeptNameTries);
}

QByteArray FoeFilePair::journalText() const
{
    QByteArray text;
    for (const Member &member : m_members) {
        const QByteArray key = QFileInfo(member.named).suffix().toLatin1();
        text += key + '=' + (member.existed ? "1" : "0") + '\n';
        text += key + ".new=" + QFile::encodeName(QFileInfo(member.temporary).fileName()) + '\n';
        if (!member.newProof.isEmpty())
            text += key + ".proof=" + member.newProof + '\n';
        if (!member.oldProof.isEmpty())
            text += key + ".old=" + member.oldProof + '\n';
        if (member.moved)
            text += key + ".moved=1\n";
        if (member.removeNew)
            text += key + ".remove=1\n";
    }
    if (m_previous > 0)
        text += "previous=" + QByteArray::number(m_previous) + '\n';
    return text;
}

bool FoeFilePair::writeJournal(const QByteArray &text)
{
    SaveFile journal(journalPath());
    if (journal.open(QIODevice::WriteOnly) && journal.write(text) == text.size()
        && journal.commit())
        return true;
    return failJournal(journal.failure());
}

bool FoeFilePair::recover()
{
    m_restored = false;
    m_cutOff = false;
    m_provable = false;
    m_previous = 0;
    m_undone.clear();
    m_failure = SaveFailure();
    m_failedFile.clear();
    if (!resolveMembers())
        return false;
    // The journal's name is the application's own: anything else under it
    // (a link, a pipe) is neither read nor replaced.
    if (OwnFile::isForeign(journalPath()))
        return failJournal(SaveFailure(SaveFailure::NotRegularFile));
    // A save killed before its journal leaves its temporaries alone: the
    // open sweeps them as the next save does, once they are stale.
    for (const Member &member : m_members)
        SaveFile::removeStaleTemporaries(member.target);
    SaveFile::removeStaleTemporaries(journalPath());
    if (!QFileInfo::exists(journalPath())) {
        // A save that committed and was stopped before it removed the old
        // copies: they are not needed any more.
        for (const Member &member : m_members)
            if (QFileInfo(member.aside).isFile() && !QFileInfo(member.aside).isSymLink())
                QFile::remove(member.aside);
        return false;
    }
    m_cutOff = true;
    // A journal that cannot be read proves nothing: then no file is
    // removed that might be the user's.
    SaveFailure unread;
    const int descriptor = OwnFile::openForReading(journalPath(), &unread);
    if (unread.reason() == SaveFailure::NotRegularFile)
        return failJournal(unread);
    QFile journal;
    if (descriptor >= 0
        && journal.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QList<QByteArray> lines = journal.read(JournalLimit).split('\n');
        journal.close();
        readJournal(lines);
    } else if (descriptor >= 0) {
        ::close(descriptor);
    }
    removeTemporaries();
    // What was done, and where the old files are, is told even when the
    // undoing could not finish and the journal stays.
    const bool undone = undo(true);
    describe(undone);
    if (!undone)
        return false;
    if (!QFile::remove(journalPath())) {
        describe(false);
        return failJournal(SaveFailure::fromErrno(errno));
    }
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

bool FoeFilePair::copyAside(const Member &member)
{
    SaveFailure unread;
    const int descriptor = OwnFile::openForReading(member.target, &unread);
    if (descriptor < 0)
        return fail(member, unread);
    QFile old;
    if (!old.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return fail(member, SaveFailure(SaveFailure::Other, old.errorString()));
    }
    // Written as the new file is: complete on the disk and with the old
    // file's permissions before it takes the hidden name, so that a copy
    // under that name is always whole.
    SaveFile copy(member.target);
    if (!copy.open(QIODevice::WriteOnly))
        return fail(member, copy.failure());
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 got = old.read(buffer.data(), buffer.size());
        if (got < 0)
            return fail(member, SaveFailure::fromErrno(errno != 0 ? errno : EIO));
        // A failed write is told by keepTemporary.
        if (got == 0 || copy.write(buffer.constData(), got) != got)
            break;
    }
    if (!copy.keepTemporary())
        return fail(member, copy.failure());
    const int error = OwnFile::renameToNew(copy.temporaryName(), member.aside);
    if (error != 0) {
        QFile::remove(copy.temporaryName());
        return fail(member, error == EEXIST ? SaveFailure::fromErrno(error).inTheWay(member.aside)
                                            : SaveFailure::fromErrno(error));
    }
    return true;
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
        || !writeTemporary(configurationFile, configuration) || !failStep(WriteJournal, bodyFile)) {
        removeTemporaries();
        return false;
    }
    for (Member &member : m_members) {
        member.newProof = proofOf(member.temporary);
        member.oldProof = member.existed ? proofOf(member.target) : QByteArray();
        member.moved = member.removeNew = false;
    }
    m_provable = true;
    m_previous = 0;
    if (!writeJournal(journalText())) {
        removeTemporaries();
        return false;
    }

    const auto undoSave = [&] {
        // The same undoing as a later recover's, told by the failure.
        removeTemporaries();
        // The journal on disk already tells how: the old pair goes back.
        if (undo(false) && QFile::remove(journalPath()))
            syncFolders();
        return false;
    };
    const auto setAside = [&](Step step, const Member &member) {
        return failStep(step, member) && (!member.existed || copyAside(member));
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
        return undoSave();
    syncFolders();
    // Removing the journal commits the new pair.
    if (!failStep(Commit, bodyFile))
        return undoSave();
    if (!QFile::remove(journalPath())) {
        failJournal(SaveFailure::fromErrno(errno));
        return undoSave();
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
