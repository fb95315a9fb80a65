#ifndef DISKSPACE_H
#define DISKSPACE_H

#include <QString>

#include <functional>

// The one rule by which the application tells a full disk: a write that
// failed on a disk with less room left than a few blocks met the full disk,
// whatever the system called it.
namespace DiskSpace {

// Less room than this on a disk counts as none.
constexpr qint64 NoRoomBytes = 64 * 1024;

// The bytes left for this process on the disk holding path (a file or a
// folder, existing or not: its nearest existing folder is asked); -1 when
// the disk cannot be asked.
qint64 available(const QString &path);

// Whether that disk has less than NoRoomBytes left. False when the disk
// cannot be asked.
bool isFull(const QString &path);

// Tests: answers available in place of the disk while set (an empty
// function asks the disk again).
void setAvailableHook(std::function<qint64(const QString &)> hook);

} // namespace DiskSpace

#endif // DISKSPACE_H
