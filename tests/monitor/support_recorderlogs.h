#ifndef SUPPORT_RECORDERLOGS_H
#define SUPPORT_RECORDERLOGS_H

#include "safetylogdata.h"
#include "scriptedprompts.h"
#include "testprogram.h"

#include <QList>
#include <QString>

#include <functional>

// One live measurement as the monitor page hands it to the recorders: a
// 1081-step scan whose first range carries the index, and a status stamped
// index × 30 ms whose OSSD list has outputCount entries, the first one set
// when outputOff.
SafetyLogData liveRecord(int index, bool outputOff = false, int outputCount = 8, int steps = 1081);

// What a log holds, read back through the player's path.
struct ReplayedLog
{
    bool opened = false;
    QString password;
    // The general section's "Sensor Name" and "Application Version".
    QString sensorName;
    QString appVersion;
    bool settingsSeen = false;
    QList<SafetyLogData> records;
    // Records that did not read whole (not in records).
    int damaged = 0;
};
ReplayedLog replayLog(const QString &fileName);
// The first range of each replayed record: the index it was fed with.
QList<int> indexesOf(const ReplayedLog &log);
// Whether the log holds a run of indexes without a gap.
bool consecutive(const ReplayedLog &log);

// The message boxes among the calls answered by prompts.
QList<PromptCall> messagesOf(const ScriptedPrompts &prompts);

// Processes events until the condition holds or timeoutMs passed (a bound
// far beyond what a loaded machine takes).
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = TestProgram::WaitBoundMs);

#endif // SUPPORT_RECORDERLOGS_H
