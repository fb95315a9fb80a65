#ifndef FOEFILEPAIR_H
#define FOEFILEPAIR_H

#include "savefailure.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The two FoE transfer files of a folder, "foe_config.foe" (the body) and
// "foe_config.kzf" (the configuration), saved as one unit: after a save,
// failed or killed at any step, the folder holds either both new files or
// both as they were.
//
// A save writes both new files through the save helper, which refuses what
// it refuses and keeps them as its hidden temporaries beside their targets
// (so a killed save's are swept the same way),
// notes in a small journal which old files exist, sets the old files aside,
// puts the new ones in, and only then drops the journal (the commit) and the
// old copies. A failure restores the old pair; a save killed before its
// commit leaves the journal, and the next save or open of the folder
// restores the old pair from the copies set aside (recover). Links are
// followed to the final file, which is what gets replaced.
//
// The journal names each new file by its identity (device, inode, size,
// modification time): where there was no old file, the recovery removes
// only the file the save put in, and keeps any other (told in the
// restored message). A journal, or anything in its place, that is no
// regular file is refused and never opened.
class FoeFilePair
{
    Q_DECLARE_TR_FUNCTIONS(FoeFilePair)

public:
    // The steps of a save, in order.
    enum Step : int {
        WriteBody,
        WriteConfiguration,
        WriteJournal,
        SetOldBodyAside,
        SetOldConfigurationAside,
        PutBodyIn,
        PutConfigurationIn,
        Commit,
        // After the commit: a failure here leaves the old copies, which the
        // next save or open removes.
        DropOldCopies,
    };
    static constexpr int StepCount = DropOldCopies + 1;

    static QString fileName(const QString &extension);

    explicit FoeFilePair(const QString &folder);

    // The pair's files as named in the folder.
    QString bodyPath() const;
    QString configurationPath() const;

    // Puts back the old pair of a save that did not reach its commit; true
    // when it did. A copy set aside by a save that did commit is removed.
    // When the old pair cannot be put back, failure() tells why and the
    // journal stays for a later try.
    bool recover();
    // Recovers first (see restored()), then saves both files; false on any
    // failure, with both old files (or none, as before) in place.
    bool save(const QByteArray &body, const QByteArray &configuration);

    // The last recover or save put back an old pair.
    bool restored() const { return m_restored; }
    // Why the last recover or save failed, and the file of the pair it
    // failed for (as named in the folder); the failure names the file in
    // the way where that is another (the file a link leads to, the
    // journal).
    SaveFailure failure() const { return m_failure; }
    QString failedFile() const { return m_failedFile; }
    // "<file> could not be saved: <reason>" ("…because of <file in the
    // way>: …"); empty after a success.
    QString failureMessage() const;
    // The same for the open of the folder's pair: "<file> could not be
    // opened…".
    QString openFailureMessage() const;
    // The note that the old pair of a cut-off save was put back, naming
    // each file kept (see keptFiles).
    QString restoredMessage() const;
    // The same note without the files kept: for a caller that asks about
    // replacing them next.
    QString restoredNote() const;
    // The files of the pair that are in the folder now (regular files, after
    // links), as named: what a save would replace.
    QStringList presentFiles() const;
    // Files that the last recovery found where the cut-off save had found
    // none and kept, as it could not prove them the save's own: a file the
    // user put there since.
    QStringList keptFiles() const { return m_keptFiles; }

    // Test seam: called before each step; a hook that returns false makes
    // the step fail as an input/output error would (a test may also end the
    // process there). Empty: every step runs.
    static void setStepHook(std::function<bool(Step)> hook);

private:
    struct Member
    {
        QString named;     // as named in the folder
        QString target;    // the final file, after links
        QString aside;     // where the old file is set aside
        QString temporary; // the new file, until it is put in
        // The new file's identity as the journal names it (see recover).
        QByteArray identity;
        bool existed = false;
    };

    QString journalPath() const;
    // Resolves the targets; false (with the failure) on a link loop.
    bool resolveMembers();
    bool fail(const QString &file, const SaveFailure &failure);
    // A failure of the member's final file, or of the journal, told for
    // the member (the journal's for the body).
    bool fail(const Member &member, const SaveFailure &failure);
    bool failJournal(const SaveFailure &failure);
    bool failStep(Step step, const Member &member);
    bool writeTemporary(Member &member, const QByteArray &bytes);
    bool writeJournal();
    // Every member back as the journal says; true when all went back.
    bool rollBack(const std::array<bool, 2> &existed);
    void removeTemporaries();
    void syncFolders() const;

    QString m_folder;
    std::array<Member, 2> m_members;
    bool m_restored = false;
    QStringList m_keptFiles;
    SaveFailure m_failure;
    QString m_failedFile;
};

#endif // FOEFILEPAIR_H
