/*
 * Makes numbered scans to feed a recorder and reads the finished log back for checking. liveRecord
 * puts its index in the first range, replayLog sorts records into whole and damaged, and indexesOf
 * and consecutive use that first range to find gaps. messagesOf and waitUntil help with prompts
 * and with work that needs a running event loop.
 */
#include "support_recorderlogs.h"

#include "generalsetting.h"
#include "measurementmanager.h"
#include "safetysensorsettings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>

SafetyLogData liveRecord(int index, bool outputOff, int outputCount, int steps)
{
    MeasurementResponse response;
    response.ranges.resize(steps);
    // Filler for the other ranges: index 5 at step 2 gives 1007.
    for (int step = 0; step < steps; ++step)
        response.ranges[step] = 1000 + (step + index) % 3000;
    if (steps > 0)
        response.ranges[0] = index;
    response.timeValue = index * 30;
    SafetyData::SafetyOperatingStatus status;
    for (int output = 0; output < outputCount; ++output)
        status.ossdStatus.append(output == 0 && outputOff);
    status.timestamp = index * 30;
    return SafetyLogData(response, status);
}

ReplayedLog replayLog(const QString &fileName)
{
    ReplayedLog log;
    MeasurementManager player;
    // Connected before the log is opened, so a settings signal sent while opening is not missed.
    QObject::connect(&player, &MeasurementManager::sensorSettingsChanged,
                     [&log](SafetyData::SafetySensorSettings *settings) {
                         log.settingsSeen = settings != nullptr;
                         if (!settings)
                             return;
                         log.password = settings->generalSetting()->password();
                         log.sensorName = settings->generalSetting()->sensorModel();
                         log.appVersion = settings->generalSetting()->appVersion();
                     });
    log.opened = player.openForReplay(fileName, true);
    if (!log.opened)
        return log;
    for (;;) {
        SafetyLogData record;
        bool damaged = false;
        // A negative result ends the loop; a damaged record is only counted, so its index is
        // missing from indexesOf.
        if (player.readNextRecord(record.response, record.status, &damaged) < 0)
            break;
        if (damaged)
            ++log.damaged;
        else
            log.records.append(record);
    }
    return log;
}

QList<int> indexesOf(const ReplayedLog &log)
{
    QList<int> indexes;
    for (const SafetyLogData &record : log.records)
        indexes.append(record.response.ranges.value(0, -1));
    return indexes;
}

bool consecutive(const ReplayedLog &log)
{
    const QList<int> indexes = indexesOf(log);
    // Logs with no or one record pass; 3, 4, 6 fails at the 6.
    for (int i = 1; i < indexes.size(); ++i) {
        if (indexes.at(i) != indexes.at(i - 1) + 1)
            return false;
    }
    return true;
}

QList<PromptCall> messagesOf(const ScriptedPrompts &prompts)
{
    QList<PromptCall> found;
    for (const PromptCall &call : prompts.calls) {
        if (call.kind == QLatin1String("message"))
            found.append(call);
    }
    return found;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Tested before the clock, so a condition that already holds succeeds without waiting.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}
