/*
 * Turns the reason a file could not be opened into words, and finds the reasons that show before
 * its content is read. ofFile() runs its checks from the outside in and returns the first that
 * applies; message() puts the text of reasonText() behind the path.
 */
#include "openfailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString OpenFailure::reasonText() const
{
    const QLocale locale;
    switch (m_reason) {
    case NoFailure:
        return QString();
    case Missing:
        return tr("it does not exist.");
    case Folder:
        return tr("it is a folder.");
    case Unreadable:
        break;
    case TooLarge:
        // Whole megabytes, rounded down: a limit of 1572864 bytes is shown as 1.
        return tr("it is too large (over %1 MB).").arg(locale.toString(m_limit / (1024 * 1024)));
    case Empty:
        return tr("it is empty.");
    case NotAProject:
        return tr("it is not a project file of this application.");
    case NotALog:
        return tr("it is not a measurement file of this application.");
    case UnknownKind:
        return tr("it is neither a project file nor a measurement file of this application.");
    case DamagedAt:
        return tr("it is damaged at byte %1.").arg(locale.toString(m_byte));
    case CutShort:
        return tr("it is cut short after byte %1.").arg(locale.toString(m_byte));
    case ChecksumMismatch:
        return tr("it is damaged: its content does not match its check sum.");
    case NotRegularFile:
        return tr("it is not a regular file.");
    case HeaderCutShort:
        return tr("it is cut short in its header, after byte %1.").arg(locale.toString(m_byte));
    }
    return tr("it cannot be read.");
}

QString OpenFailure::message(const QString &path) const
{
    const QString reason = isFailure() ? reasonText() : OpenFailure(Unreadable).reasonText();
    // Both values go into one arg() call, so a "%2" inside the path is not taken for the place of
    // the reason.
    return tr("%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason);
}

OpenFailure OpenFailure::ofFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return OpenFailure(Missing);
    if (info.isDir())
        return OpenFailure(Folder);
    // A pipe, socket or device is not opened: the open itself may wait for
    // ever.
    if (!info.isFile())
        return OpenFailure(NotRegularFile);
    if (maxSize >= 0 && info.size() > maxSize)
        return OpenFailure(TooLarge, -1, maxSize);
    // A trial open, closed again at once as the QFile is a temporary. It comes before the test for
    // empty, so an empty file that may not be read is reported as unreadable.
    if (!QFile(path).open(QIODevice::ReadOnly))
        return OpenFailure(Unreadable);
    if (info.size() == 0)
        return OpenFailure(Empty);
    return OpenFailure();
}
