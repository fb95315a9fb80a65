#include "diskspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace DiskSpace {

bool isFull(const QString &path)
{
    // A file that is not there yet is on its folder's disk.
    QFileInfo existing(path);
    while (!existing.exists() && !existing.isRoot()) {
        const QString parent = existing.absolutePath();
        if (parent == existing.absoluteFilePath())
            break;
        existing.setFile(parent);
    }
    const QStorageInfo storage(existing.absoluteFilePath());
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() < NoRoomBytes;
}

} // namespace DiskSpace
