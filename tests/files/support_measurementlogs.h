#ifndef SUPPORT_MEASUREMENTLOGS_H
#define SUPPORT_MEASUREMENTLOGS_H

#include "measurementdata.h"
#include "measurementinfo.h"
#include "safetylogdata.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Synthetic measurement records and logs for the log file and manager tests.
namespace LogFixtures {

// A full scan of 1081 steps whose values derive from the index, so that a
// record read can be told from any other.
QVector<int> scanOf(int index, int steps = 1081);

// Record i of a varied set: every second record with intensities, every
// third with incomplete status lists, time stamps up to 4294967295 and log
// times of varying length.
MeasurementData variedRecord(int index);
// The record as the live data that a recorder passes on.
SafetyLogData liveDataOf(const MeasurementData &record);
// What reading a written record gives: only the written status fields, the
// lists cut to the entries a record carries, the rest at its defaults.
MeasurementData asRead(const MeasurementData &written);

// Empty when the two records are equal, else what differs.
QString difference(const MeasurementData &expected, const MeasurementData &actual);

// A header as a recording writes it.
MeasurementInfo sampleHeader();
// Header and records as stored (scrambled or not), without sections.
QByteArray logBytes(const MeasurementInfo &header, const QVector<MeasurementData> &records,
                    bool scrambled);

} // namespace LogFixtures

#endif // SUPPORT_MEASUREMENTLOGS_H
