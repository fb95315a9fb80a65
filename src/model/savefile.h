#ifndef SAVEFILE_H
#define SAVEFILE_H

#include "savefailure.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QTemporaryFile>

#include <functional>

// The one way the application saves a file: everything is written into a
// temporary file of its own beside the target, and only a commit after which
// every byte reached the disk (flush, fsync) renames it over the target
// (rename(2), one step). A save that fails or is cancelled removes its
// temporary file and keeps the previous file as it was.
//
// The target is the file at the end of a chain of links: every link stays a
// link. A target that exists and that the user may not write (write-protected)
// is refused before anything is written, as are a folder the user may not
// create files in and a chain of links that leads back to itself.
//
// The temporary file is named ".<target name>.zwsave-" plus six letters or
// digits, a hidden name no person gives a file. A save killed between its
// temporary file and the rename leaves that file behind; the next save into
// the same folder removes it, whatever its target, once it is older than a
// minute (a save still under way in another process is younger). No other
// file is ever removed, whatever its name and age, nor a link.
class SaveFile : public QIODevice
{
    Q_OBJECT

public:
    explicit SaveFile(const QString &target, QObject *parent = nullptr);
    // A save never committed removes its temporary file.
    ~SaveFile() override;

    // The target (the file at the end of the chain of links, when the
    // target is a link).
    QString fileName() const { return m_target; }
    // The temporary file being written; empty until open.
    QString temporaryName() const;

    // WriteOnly, optionally with Text, once per object; starts a new
    // temporary file after removing the stale ones of earlier saves of the
    // same target.
    bool open(OpenMode mode) override;
    void close() override;
    bool seek(qint64 pos) override;
    qint64 size() const override;
    // The temporary file's descriptor (-1 when not open).
    int handle() const { return m_file.handle(); }

    // Replaces the target with what was written; false when anything failed
    // or the save was cancelled (the previous file then stays).
    bool commit();
    // Completes the temporary file as commit does (every byte on the disk,
    // the target's permissions) but leaves it under temporaryName() for the
    // caller to rename, for files replaced together; the caller then owns
    // it. False as commit, the temporary file removed.
    bool keepTemporary();
    // The commit that follows fails and keeps the previous file.
    void cancelWriting();
    // Why the last open, write or commit failed; no failure after a success.
    SaveFailure failure() const { return m_failure.isFailure() ? m_failure : m_writeFailure; }

    // The pattern of the temporary file names of target, for QTemporaryFile
    // (".<name>.zwsave-XXXXXX" in the target's folder): scratch files made
    // on the way to a save are named so, and a killed process's are swept too.
    static QString temporaryTemplate(const QString &target);
    // Whether name (a file name without folder) is one of target's
    // temporary file names.
    static bool isOwnTemporary(const QString &target, const QString &name);
    // Whether name (a file name without folder) is the temporary file name
    // of a save of any target.
    static bool isSaveTemporary(const QString &name);
    // Removes target's temporary files last modified more than a minute
    // before now; the number removed.
    static int removeStaleTemporaries(const QString &target,
                                      const QDateTime &now = QDateTime::currentDateTimeUtc());
    // Removes the temporary files of saves of any target in folder last
    // modified more than a minute before now (regular files only, never a
    // link); the number removed.
    static int removeStaleTemporariesIn(const QString &folder,
                                        const QDateTime &now = QDateTime::currentDateTimeUtc());
    // The file at the end of target's chain of links (target itself, as an
    // absolute path, when it is no link); empty for a chain that leads back
    // to itself.
    static QString finalTarget(const QString &target);
    // Puts folder's entries on the disk: a rename in it is there only then.
    static void syncFolder(const QString &folder);
    // Puts everything written through the open descriptor on the disk
    // (fsync), as before every rename over a file; 0, or the errno of the
    // failure.
    static int syncFile(int descriptor);
    // Test seam: replaces syncFile's system call (the descriptor in, 0 or
    // an errno out). Empty: fsync.
    static void setSyncHook(std::function<int(int)> hook);
    // Why a save to target could not start, checked before anything is
    // written: a link loop, a write-protected or folder target, a missing or
    // unwritable folder; no failure when it can. A refusal of the file a
    // link leads to names it as the file in the way.
    static SaveFailure checkTarget(const QString &target);
    // The reason a temporary file that another writer filled by its name
    // (a printer) came out short: the disk full when its disk counts as
    // full (DiskSpace) or the file reached the process's file size limit;
    // otherwise Other.
    SaveFailure shortWriteFailure() const;
    // Test seam: called by commit after the temporary file is complete on
    // the disk and before it is renamed (a test ends the process there).
    // Empty: nothing.
    static void setBeforeRenameHook(std::function<void(SaveFile &)> hook);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // Flushes the temporary file and puts it on the disk; on a failure (or
    // a cancelled save) closes it and fails.
    bool completeOnDisk();
    void keepTargetPermissions();
    bool fail(const QString &text);
    bool fail(const SaveFailure &failure);

    // The target as given, and the file at the end of its links.
    QString m_named;
    QString m_target;
    // A chain of links that leads back to itself (the target is then the
    // name given).
    bool m_linkLoop = false;
    QTemporaryFile m_file;
    bool m_cancelled = false;
    bool m_used = false;
    // Why a write into the temporary file failed.
    SaveFailure m_writeFailure;
    SaveFailure m_failure;
};

#endif // SAVEFILE_H
