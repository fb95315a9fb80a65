#ifndef SAVEFILECOMMIT_H
#define SAVEFILECOMMIT_H

#include <QDateTime>
#include <QString>

#include <functional>

class QSaveFile;

// Opens a QSaveFile for writing after removing the temporary files that
// earlier saves of the same target left behind when they were killed between
// creating the temporary file and renaming it (see removeStaleSaveTemporaries).
bool openSaveFile(QSaveFile &file);

// Removes, beside target, the files named as QSaveFile names its temporary
// files for that target (the target's file name, ".", six letters or digits)
// that were last modified more than a minute before now: a save still in
// progress in another process is younger. Nothing else is touched. The number
// of files removed.
int removeStaleSaveTemporaries(const QString &target,
                               const QDateTime &now = QDateTime::currentDateTimeUtc());

// Commits a QSaveFile only when every byte written to it reached the disk.
//
// QSaveFile::commit() flushes its buffer itself but, in Qt 5, still renames
// the file over the target when that last flush fails (a full disk, a file
// size limit): the target would be replaced by a truncated file while the
// call reports success. Flushing and checking first closes that hole; on a
// failure the temporary file is discarded and the previous file stays.
bool commitSaveFile(QSaveFile &file);

// Test seam: called by commitSaveFile after the temporary file is complete
// and before it is renamed (a test ends the process there). Empty: nothing.
void setBeforeCommitHook(std::function<void(QSaveFile &)> hook);

#endif // SAVEFILECOMMIT_H
