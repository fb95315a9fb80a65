#ifndef DISKSPACE_H
#define DISKSPACE_H

#include <QString>

// The one rule by which the application tells a full disk: a write that
// failed on a disk with less room left than a few blocks met the full disk,
// whatever the system called it.
namespace DiskSpace {

// Less room than this on a disk counts as none.
constexpr qint64 NoRoomBytes = 64 * 1024;

// Whether the disk holding path (a file or a folder, existing or not: its
// nearest existing folder is asked) has less than NoRoomBytes left for this
// process. False when the disk cannot be asked.
bool isFull(const QString &path);

} // namespace DiskSpace

#endif // DISKSPACE_H
