#include "recordingroom.h"

#include "diskspace.h"
#include "measurementmanager.h"
#include "recordingheader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

#include <unistd.h>

namespace RecordingRoom {

namespace {

constexpr int LogScans = 1;

// The free bytes on the disk of folder where they are fewer than needed,
// else -1. A folder that is missing or cannot be written fails the start
// with that reason, which the room would only hide.
qint64 shortfall(const QString &folder, qint64 needed)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return -1;
    const qint64 free = DiskSpace::available(folder);
    return free >= 0 && free < needed ? free : -1;
}

// The message text (named in it, needed and free filled in) where the disk
// of folder has less room than needed; else empty.
QString refusal(const QString &folder, const QString &named, qint64 needed, const char *text)
{
    const qint64 free = shortfall(folder, needed);
    if (free < 0)
        return QString();
    const QStringList sizes = sizeTexts(needed, free);
    return QCoreApplication::translate("RecordingRoom", text)
        .arg(QDir::toNativeSeparators(named), sizes.at(0), sizes.at(1));
}

// A size in the largest unit it fills, kilobytes at the least, with one
// decimal below ten; rounded up or down to what shows.
QString sizeText(qint64 bytes, bool roundUp)
{
    static const struct
    {
        qint64 bytes;
        const char *name;
    } units[] = {{1024, "KB"}, {1024 * 1024, "MB"}, {1024 * 1024 * 1024, "GB"}};
    int unit = 0;
    while (unit + 1 < 3 && bytes >= units[unit + 1].bytes)
        ++unit;
    const double scaled = double(bytes) / double(units[unit].bytes);
    const int decimals = bytes == 0 ? 0 : scaled < 10 ? 1 : 0;
    const double step = std::pow(10.0, decimals);
    const double shown = (roundUp ? std::ceil(scaled * step) : std::floor(scaled * step)) / step;
    // A no-break space: the number and its unit stay on one line of a box.
    return QLocale().toString(shown, 'f', decimals) + QChar(0x00A0)
           + QLatin1String(units[unit].name);
}

} // namespace

int eventScans(int durationMs)
{
    const int period = MeasurementManager::ScanPeriodMs;
    return (2 * durationMs + period - 1) / period + 1;
}

qint64 needed(const RecordingHeader &header, MeasurementManager &manager,
              SafetyData::SafetySensorSettings *settings, int scans)
{
    const qint64 bytes
        = header.headerBytes(manager, settings) + scans * manager.largestRecordBytes(true);
    return bytes + bytes / 8;
}

qint64 logNeeded(const RecordingHeader &header, MeasurementManager &manager,
                 SafetyData::SafetySensorSettings *settings)
{
    return needed(header, manager, settings, LogScans);
}

qint64 eventNeeded(const RecordingHeader &header, MeasurementManager &manager,
                   SafetyData::SafetySensorSettings *settings, int durationMs)
{
    return needed(header, manager, settings, eventScans(durationMs));
}

QString logRefusal(const QString &fileName, qint64 needed)
{
    return refusal(QFileInfo(fileName).absolutePath(), fileName, needed,
                   QT_TRANSLATE_NOOP("RecordingRoom",
                                     "Recording into %1 was not started: it needs %2 of room on "
                                     "the disk, and %3 are free."));
}

QString eventRefusal(const QString &folder, qint64 needed)
{
    return refusal(folder, folder, needed,
                   QT_TRANSLATE_NOOP("RecordingRoom",
                                     "The event recorder was not started: each event file in %1 "
                                     "needs %2 of room on the disk, and %3 are free."));
}

QStringList sizeTexts(qint64 needed, qint64 free)
{
    return {sizeText(needed, true), sizeText(free, false)};
}

} // namespace RecordingRoom
