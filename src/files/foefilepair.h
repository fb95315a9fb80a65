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
// both as they were, never one of each.
//
// A save writes both new files through the save helper, which refuses what
// it refuses and keeps them as its hidden temporaries beside their targets
// (so a killed save's are swept the same way), notes in a small journal
// which old files exist, sets a copy of each old file aside under a hidden
// name (whole on the disk before it takes that name), puts each new file in
// over its old one with one rename, and only then drops the journal (the
// commit) and the copies. So each name of the pair holds a whole file at
// every step of a save, the old one or the new one (a folder copied
// meanwhile may hold one of each, with the journal that undoes it). A
// failure restores the old pair; a save killed before its commit leaves the
// journal, and the next save or open of the folder undoes it (recover).
// Links are followed to the final file, which is what gets replaced. (The
// copy is no second link to the old file: a file written into the name in
// place after a cut-off save would change that too.)
//
// The journal proves a file by what survives a card taken out and put back:
// its size and the SHA-256 digest of its content, for each new file and
// each old one. The undoing puts the old pair back as a whole where each
// name is free or holds a file the journal proves: the save's own, which
// the copy replaces in one rename, or the old file itself, which stays as
// it is while its copy goes. Otherwise it keeps the old pair as a whole
// under one "-previous" number free for both files and removes the save's
// own files at the names, so the names hold only what the user put there.
// A file is removed only where the journal proves the save wrote it and
// the old file of that name is kept; a file with the old file's content is
// the old file, whatever the save wrote. A journal of an earlier version
// proves nothing, so then nothing at the names is removed or replaced, and
// the old pair goes back only where both names are free.
// Before it moves anything the undoing notes its plan in the journal, so
// that an undoing cut off itself is finished by the next one. A journal, or
// anything in its place, that is no regular file is refused and never
// opened.
class FoeFilePair
{
    Q_DECLARE_TR_FUNCTIONS(FoeFilePair)

public:
    // The steps of a save, in order.
    enum Step : int {
        WriteBody,
        WriteConfiguration,
        WriteJournal,
        // A copy of the old file is set aside; the old file stays at its
        // name until the new one replaces it.
        SetOldBodyAside,
        SetOldConfigurationAside,
        PutBodyIn,
        PutConfigurationIn,
        Commit,
        // After the commit: a failure here leaves the old copies, which the
        // next save or open removes.
        DropOldCopies,
        // No step of a save: before each move or removal of an undoing.
        UndoMove,
    };
    // The steps of a save.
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
    // The last recover or save found the journal of a save that was cut
    // off, whether or not it could undo it.
    bool foundCutOffSave() const { return m_cutOff; }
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
    // each file it put back, removed or kept, and where each old file is
    // now (its hidden name when the undoing could not finish).
    QString restoredMessage() const;
    // The same note without the files at the pair's names that were left
    // as they are: for a caller that asks about replacing them next.
    QString restoredNote() const;
    // The files of the pair that are in the folder now (regular files, after
    // links), as named: what a save would replace.
    QStringList presentFiles() const;
    // Files at the pair's names that the last recovery left as they are,
    // as it could not prove them the cut-off save's own.
    QStringList keptFiles() const;
    // Where the last recovery kept old files under "-previous" names.
    QStringList oldCopies() const;
    // The two files at the pair's names when the journal of a cut-off save
    // proves that they come from two saves (one the save's own, the other
    // not; or one the old file, the other not; a file that the save wrote
    // with the old content is of both); empty otherwise, and always after a
    // journal of an earlier version.
    QStringList mixedFiles() const;
    // "<body> and <configuration> come from two different saves…" for an
    // open refused for that; empty when mixedFiles is.
    QString mixedMessage() const;

    // Test seam: called before each step; a hook that returns false makes
    // the step fail as an input/output error would (a test may also end the
    // process there). Empty: every step runs.
    static void setStepHook(std::function<bool(Step)> hook);

private:
    // What the undoing of a cut-off save did to one file of the pair.
    struct Undone
    {
        enum Kind {
            PutBack,    // the old file is back under its name
            Removed,    // the save's own file at the name is gone
            OldCopy,    // the old file is kept as oldCopy ("-previous")
            StillAside, // the undoing could not finish: the old file is still
                        // under its hidden name oldCopy
            Kept,       // a file the save did not write stays as it is
            Unproved,   // a file the journal cannot tell about stays as it is
        };
        Kind kind;
        QString file;
        QString oldCopy;
    };

    // What stands at a name of the pair.
    enum class At { Free, New, Old, Other };

    struct Member
    {
        QString named;     // as named in the folder
        QString target;    // the final file, after links
        QString aside;     // where the old file is set aside
        QString temporary; // the new file, until it is put in
        // Size and digest of the new file and of the old one, as the
        // journal notes them; empty where it does not.
        QByteArray newProof;
        QByteArray oldProof;
        bool existed = false;
        // The undoing's plan and what it did.
        At at = At::Free;
        bool moved = false;     // its old file was set aside and moves
        bool removeNew = false; // the save's own file at the name goes
        bool putBack = false;
        bool removed = false;
        QString oldNow; // the old file's "-previous" name, once there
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
    // Keeps a copy of the member's old file under its hidden name, the old
    // file staying at its own.
    bool copyAside(const Member &member);
    QByteArray journalText() const;
    bool writeJournal(const QByteArray &text);
    void readJournal(const QList<QByteArray> &lines);
    At standing(const Member &member) const;
    // The old file of the member's name is set aside or kept under its
    // "-previous" name, or there was none.
    bool oldFileKept(const Member &member) const;
    // Undoes the save the journal tells of, as planned above; true when
    // all is done. Where planNeeded, nothing moves unless the plan could be
    // noted in the journal first.
    bool undo(bool planNeeded);
    bool keepOldPair();
    bool putOldPairBack();
    bool removeNewFiles();
    int freePreviousNumber() const;
    // Fills m_undone from what the members' undoing did.
    void describe(bool finished);
    void removeTemporaries();
    void syncFolders() const;

    QString m_folder;
    std::array<Member, 2> m_members;
    bool m_restored = false;
    bool m_cutOff = false;
    // The journal proves the save's files (it is of this version).
    bool m_provable = false;
    // The "-previous" number the old pair is kept under; 0 while it goes
    // back.
    int m_previous = 0;
    QVector<Undone> m_undone;
    SaveFailure m_failure;
    QString m_failedFile;
};

#endif // FOEFILEPAIR_H
