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
// The temporary file is named ".<target name>.zwsave-" plus six letters or
// digits, a hidden name no person gives a file. A save killed between its
// temporary file and the rename leaves that file behind; the next save of the
// same target removes it once it is older than a minute (a save still under
// way in another process is younger). No other file is ever removed, whatever
// its name and age.
class SaveFile : public QIODevice
{
    Q_OBJECT

public:
    explicit SaveFile(const QString &target, QObject *parent = nullptr);
    // A save never committed removes its temporary file.
    ~SaveFile() override;

    // The target (the file a link points to, when the target is a link).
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
    // The commit that follows fails and keeps the previous file.
    void cancelWriting();
    // Why the last open, write or commit failed; no failure after a success.
    SaveFailure failure() const { return m_failure; }

    // The pattern of the temporary file names of target, for QTemporaryFile
    // (".<name>.zwsave-XXXXXX" in the target's folder): scratch files made
    // on the way to a save are named so, and a killed process's are swept too.
    static QString temporaryTemplate(const QString &target);
    // Whether name (a file name without folder) is one of target's
    // temporary file names.
    static bool isOwnTemporary(const QString &target, const QString &name);
    // Removes target's temporary files last modified more than a minute
    // before now; the number removed.
    static int removeStaleTemporaries(const QString &target,
                                      const QDateTime &now = QDateTime::currentDateTimeUtc());
    // Test seam: called by commit after the temporary file is complete on
    // the disk and before it is renamed (a test ends the process there).
    // Empty: nothing.
    static void setBeforeRenameHook(std::function<void(SaveFile &)> hook);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(const QString &text);
    bool fail(const SaveFailure &failure);

    QString m_target;
    QTemporaryFile m_file;
    bool m_cancelled = false;
    bool m_used = false;
    SaveFailure m_failure;
};

#endif // SAVEFILE_H
