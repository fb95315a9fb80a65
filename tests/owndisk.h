#ifndef OWNDISK_H
#define OWNDISK_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <sched.h>

// A small disk of a test program's own on a folder, read-only, full or with
// a given room left: a tmpfs in a mount namespace that only this process
// sees (root cannot be kept from writing a folder otherwise). The namespace
// belongs to the thread that makes it first and to the threads started
// after that: make it before the test starts threads (enterNamespace in
// initTestCase) where later threads write or read the disk. False where
// mounting is not allowed.
class OwnDisk
{
public:
    enum Kind { ReadOnly, Full, Empty };

    // A mount namespace of this process's own, made once.
    static bool enterNamespace()
    {
        static const bool entered
            = ::unshare(CLONE_NEWNS) == 0
              && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return entered;
    }

    OwnDisk() = default;
    ~OwnDisk()
    {
        for (const QByteArray &over : m_bound)
            ::umount2(over.constData(), MNT_DETACH);
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    OwnDisk(const OwnDisk &) = delete;
    OwnDisk &operator=(const OwnDisk &) = delete;

    // A disk of size (tmpfs size= option) on the folder.
    bool mount(const QString &folder, Kind kind, const char *size = "64k")
    {
        if (!enterNamespace())
            return false;
        m_folder = folder;
        const QByteArray where = QFile::encodeName(folder);
        const unsigned long flags = kind == ReadOnly ? MS_RDONLY : 0;
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", where.constData(), "tmpfs", flags, options.constData()) == 0;
        if (!m_mounted || kind != Full)
            return m_mounted;
        return leaveRoom(0);
    }

    // Fills the disk but room bytes (rounded down to the disk's blocks):
    // a file that grows beyond them meets the full disk.
    bool leaveRoom(qint64 room)
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!m_mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const qint64 block = blockSize();
        const qint64 fill = (available() - room + block - 1) / block * block;
        const QByteArray chunk(int(block), 'x');
        for (qint64 written = 0; written < fill; written += block) {
            if (filler.write(chunk) != chunk.size() || !filler.flush())
                break;
        }
        filler.close();
        return available() <= room && available() > room - block;
    }

    // Mounts file over itself: it stays as it is and no rename replaces it
    // (the rename fails as busy).
    bool bindOver(const QString &file)
    {
        const QByteArray name = QFile::encodeName(file);
        if (!m_mounted
            || ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        m_bound.prepend(name);
        return true;
    }

    // Bytes left on the disk for this process.
    qint64 available() const
    {
        struct statvfs status = {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &status) != 0)
            return -1;
        return qint64(status.f_bavail) * qint64(status.f_frsize);
    }

private:
    qint64 blockSize() const
    {
        struct statvfs status = {};
        ::statvfs(QFile::encodeName(m_folder).constData(), &status);
        return status.f_frsize > 0 ? qint64(status.f_frsize) : 4096;
    }

    QString m_folder;
    bool m_mounted = false;
    QList<QByteArray> m_bound;
};

#endif // OWNDISK_H
