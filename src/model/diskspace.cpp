/*
 * Measures the room on the disk behind a path by climbing to the nearest existing folder, unless a
 * hook answers instead, and judges from that number whether the disk is full.
 */
#include "diskspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace DiskSpace {

namespace {

std::function<qint64(const QString &)> &availableHook()
{
    static std::function<qint64(const QString &)> hook;
    return hook;
}

} // namespace

qint64 available(const QString &path)
{
    if (availableHook())
        return availableHook()(path);
    // A file that is not there yet is on its folder's disk.
    QFileInfo existing(path);
    while (!existing.exists() && !existing.isRoot()) {
        const QString parent = existing.absolutePath();
        // Stops the climb when a path is its own parent, which would otherwise loop for ever.
        if (parent == existing.absoluteFilePath())
            break;
        existing.setFile(parent);
    }
    const QStorageInfo storage(existing.absoluteFilePath());
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

bool isFull(const QString &path)
{
    const qint64 room = available(path);
    // -1 means unknown, not full.
    return room >= 0 && room < NoRoomBytes;
}

void setAvailableHook(std::function<qint64(const QString &)> hook)
{
    availableHook() = std::move(hook);
}

} // namespace DiskSpace
