#ifndef RECORDINGFAILURE_H
#define RECORDINGFAILURE_H

#include "savefailure.h"

#include <QString>

// Why a recording could not be created at a path or written on: the reason
// the log writer found where it knows one (a refused target, a full disk),
// else one read off the target's folder and disk right after the failure.
namespace RecordingFailure {

// The folder missing or not a folder, the target a folder, the folder not
// writable, the disk full; otherwise a failure without a known reason.
SaveFailure diagnose(const QString &path);
// The reason the writer itself found (known), else the diagnosis above.
SaveFailure diagnose(const QString &path, const SaveFailure &known);

// "The scans recorded until then, <scans> in all, were kept in <kept>."
QString keptScans(int scans, const QString &kept);
// What became of a recording into target that did not replace it, one
// sentence a line: where its scans are kept (kept; empty when it held none)
// or that none was recorded, and that target, when it is there, was left
// as it was.
QString keptLines(const QString &target, const QString &kept, int scans);

} // namespace RecordingFailure

#endif // RECORDINGFAILURE_H
