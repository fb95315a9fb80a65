#ifndef RECORDINGROOM_H
#define RECORDINGROOM_H

#include <QString>
#include <QStringList>

class MeasurementManager;
class RecordingHeader;

namespace SafetyData {
class SafetySensorSettings;
}

// The room a recording needs on its disk before it starts, the one rule of
// both recorders: the log recorder's file needs its header and one scan, an
// event file its header and the scans before and after its event. The
// sizes are those the log format writes: the header as it would be written
// now, and the largest record a scan of the scanner's field gives. A start
// on a disk with less room is refused at once, with a message that names
// where it would have recorded, the room needed and the room free.
namespace RecordingRoom {

// The scans one event file holds: durationMs before its event and as long
// after it, at the scanner's scan period, and the one that ends it.
int eventScans(int durationMs);

// The bytes a recording of scans records needs, with manager set up as for
// the recording (areas, version type, scan geometry) and the header
// written with settings: its header and scans records of the largest
// size, one eighth more as a margin for scans that come faster than the
// scanner's period and for the disk's blocks.
qint64 needed(const RecordingHeader &header, MeasurementManager &manager,
              SafetyData::SafetySensorSettings *settings, int scans);
qint64 logNeeded(const RecordingHeader &header, MeasurementManager &manager,
                 SafetyData::SafetySensorSettings *settings);
qint64 eventNeeded(const RecordingHeader &header, MeasurementManager &manager,
                   SafetyData::SafetySensorSettings *settings, int durationMs);

// Empty where the disk holding fileName has needed bytes left, cannot be
// asked, or its folder cannot be written (the start then fails naming
// that); else the message that refuses the log recording into it.
QString logRefusal(const QString &fileName, qint64 needed);
// The same for the event recorder recording into folder.
QString eventRefusal(const QString &folder, qint64 needed);

// The two sizes of such a message, each in its own unit (KB, MB or GB, one
// decimal below ten), needed rounded up and free rounded down: a shortfall
// always shows, and a few kilobytes free read as such.
QStringList sizeTexts(qint64 needed, qint64 free);

} // namespace RecordingRoom

#endif // RECORDINGROOM_H
