#ifndef SAVEFILECOMMIT_H
#define SAVEFILECOMMIT_H

class QSaveFile;

// Commits a QSaveFile only when every byte written to it reached the disk.
//
// QSaveFile::commit() flushes its buffer itself but, in Qt 5, still renames
// the file over the target when that last flush fails (a full disk, a file
// size limit): the target would be replaced by a truncated file while the
// call reports success. Flushing and checking first closes that hole; on a
// failure the temporary file is discarded and the previous file stays.
bool commitSaveFile(QSaveFile &file);

#endif // SAVEFILECOMMIT_H
