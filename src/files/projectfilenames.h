#ifndef PROJECTFILENAMES_H
#define PROJECTFILENAMES_H

#include <QString>

// The names of the sectioned configuration file: file extensions, section
// headers and the keys written in the file, looked up by short identifiers.
// An identifier that is not in a table gives an empty text.
namespace ProjectFileNames {

QString projectFileExtension();     // "kzp"
QString foeFileExtension();         // "kzf"
QString foeDeviceFileExtension();   // "foe"
QString measurementFileExtension(); // "dsx"
QString templateFileExtension();    // "tpl"

// A measurement log being recorded is written under its target's name with
// this suffix appended ("run.dsx.part") and renamed to the target when the
// recording ends; after a crash it stays, readable up to its last whole record.
QString partialRecordingSuffix(); // "part"
QString partialRecordingName(const QString &target);
// Whether the name is a partial recording's: a log name with the suffix above,
// compared case-insensitively.
bool isPartialRecording(const QString &fileName);
// A recording that could not replace its target (it failed or ended early)
// is kept under a name of its own beside the target: "run-incomplete.dsx",
// then "run-incomplete-2.dsx" and on (number, from 1) when that is taken.
// The target itself only ever receives a recording that ended cleanly.
QString incompleteRecordingName(const QString &target, int number);
// The name patterns of open dialogs for logs: "*.dsx *.dsx.part" (a partial
// recording replays up to its last whole record).
QString measurementFilePatterns();
// A log's name or a partial recording's, compared case-insensitively.
bool isMeasurementFile(const QString &fileName);

// True for the kinds that carry a CRC trailer (project, FoE, template),
// compared case-insensitively.
bool hasCrcTrailer(const QString &suffix);

QString sectionHeader(const QString &identifier);
QString keyName(const QString &identifier);

} // namespace ProjectFileNames

#endif // PROJECTFILENAMES_H
