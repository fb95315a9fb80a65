/*
 * Creates a recording's file through a descriptor from OwnFile and remembers why creating it or
 * the first failed write went wrong.
 */
#include "partialrecordingfile.h"

#include "ownfile.h"

#include <cerrno>

#include <unistd.h>

PartialRecordingFile::PartialRecordingFile(const QString &name) : m_name(name) {}

bool PartialRecordingFile::create()
{
    const int descriptor = OwnFile::create(m_name, &m_failure);
    if (descriptor < 0)
        return false;
    // Once open() succeeds, QFile closes the descriptor; if it fails, that is done here and the
    // new file is removed.
    if (!open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
              QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        QFile::remove(m_name);
        m_failure = SaveFailure(SaveFailure::Other, errorString());
        return false;
    }
    return true;
}

qint64 PartialRecordingFile::writeData(const char *data, qint64 size)
{
    // Cleared so that an older error is not taken for the reason of this write.
    errno = 0;
    const qint64 written = QFile::writeData(data, size);
    if (written != size && !m_failure.isFailure()) {
        const SaveFailure reason = SaveFailure::fromErrno(errno);
        m_failure = reason.isFailure() ? reason : SaveFailure(SaveFailure::Other, errorString());
    }
    return written;
}
