#ifndef FOEFILEPAIR_H
#define FOEFILEPAIR_H

#include "savefailure.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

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
// modification time). The recovery puts an old file back only over the file
// the save put in, or where nothing stands at the name; where there was no
// old file it removes only the file the save put in. Any other file at the
// name (one the user put there since) stays as it is, and an old file set
// aside for it is kept beside it under a free name of its own (told in the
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

    // The last recover or save undid a save that was cut off.
    bool restored() const { return m_restored; }
    // That undoing changed a file of the folder: put an old file back,
    // removed a file the cut-off save had put in, or kept an old file under
    // a name of its own.
    bool changedFiles() const;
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
    // The note that a save was cut off and what its undoing did, naming
    // each file it put back, removed or kept (see keptFiles, oldCopies).
    QString restoredMessage() const;
    // The same note without the files that were kept as they are and that
    // nothing else was done to: for a caller that asks about replacing them
    // next.
    QString restoredNote() const;
    // The files of the pair that are in the folder now (regular files, after
    // links), as named: what a save would replace.
    QStringList presentFiles() const;
    // Files that the last recovery kept as they are, as it could not prove
    // them the cut-off save's own: a file the user put there since, where
    // the save had found none or where it had set the old one aside.
    QStringList keptFiles() const;
    // Where the last recovery kept the old files that it could not put
    // back because a file of the user's stood at their names, in the order
    // of keptFiles that have one.
    QStringList oldCopies() const;

    // Test seam: called before each step; a hook that returns false makes
    // the step fail as an input/output error would (a test may also end the
    // process there). Empty: every step runs.
    static void setStepHook(std::function<bool(Step)> hook);

private:
    // What the undoing of a cut-off save did to one file of the pair.
    struct Undone
    {
        enum Kind {
            PutBack,      // the old file is back under its name
            Removed,      // the file the save put in, where none was, is gone
            Kept,         // a file the save did not write stays as it is
            KeptWithCopy, // the same; the old file is kept as oldCopy
        };
        Kind kind;
        QString file;
        QString oldCopy;
    };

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
    // Every member back as the journal says, noting what was done in
    // undone; true when all went back.
    bool rollBack(const std::array<bool, 2> &existed, QVector<Undone> *undone);
    // Puts the member's old file back, or beside a file of the user's
    // under a free name; false (with the failure) when it cannot.
    bool putOldBack(const Member &member, QVector<Undone> *undone);
    void removeTemporaries();
    void syncFolders() const;

    QString m_folder;
    std::array<Member, 2> m_members;
    bool m_restored = false;
    QVector<Undone> m_undone;
    SaveFailure m_failure;
    QString m_failedFile;
};

#endif // FOEFILEPAIR_H
