/*
 * Starts both spies before the request so that neither answer is missed, and reports success only
 * after the calls queued behind the answer have run.
 */
#include "support_roundtrip.h"

#include "sensorrig.h"

#include <QSignalSpy>

bool roundTrip(SensorRig &rig)
{
    QSignalSpy done(&rig.sensor, &SafetySensor::versionReadDone);
    QSignalSpy failed(&rig.sensor, &SafetySensor::versionReadFailed);
    if (!TestProgram::processQueuedCalls() || !rig.sensor.readVersion())
        return false;
    return SensorRig::waitFor([&done, &failed] { return !done.isEmpty() || !failed.isEmpty(); })
           && !done.isEmpty() && TestProgram::processQueuedCalls();
}
