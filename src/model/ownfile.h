#ifndef OWNFILE_H
#define OWNFILE_H

#include "savefailure.h"

#include <QString>

// Files that the application keeps beside the user's files under names of
// its own (a recording's partial file, the FoE pair's journal). Whatever
// else holds such a name (a link, even one that leads nowhere, a pipe, a
// device, a socket, a folder) was not made by the application: it is never
// opened, followed, written through or replaced, and nothing here waits on
// it.
namespace OwnFile {

// Whether something that is no regular file holds path's name (a link
// counts, whatever it leads to). False when nothing is there.
bool isForeign(const QString &path);

// Creates path as a new regular file for writing, exclusively: never over
// anything of that name, never through a link. The descriptor (closed on
// exec), or -1 with the reason in failure (it is not a regular file when
// something else holds the name).
int create(const QString &path, SaveFailure *failure);

// Renames from to to, which must not exist yet: never over anything of
// that name (where the file system has neither a no-replace rename nor a
// second link, the name is checked free just before a plain rename). 0, or
// the errno of the failure (EEXIST when the name is taken).
int renameToNew(const QString &from, const QString &to);
// Test seam: the answers of a file system that refuses renameToNew's
// no-replace rename (renameError) and its second link (linkError), as a
// FAT card through FUSE does (EINVAL, EPERM); 0 makes the real call.
void setRefusedCalls(int renameError, int linkError);

// Opens path for reading when it is a regular file and no link, without
// waiting on anything else of that name. The descriptor, or -1 with the
// reason in failure.
int openForReading(const QString &path, SaveFailure *failure);

} // namespace OwnFile

#endif // OWNFILE_H
