#include "support_roundtrip.h"

#include "sensorrig.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

bool passQueuedMarker()
{
    const auto passed = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [passed] { *passed = true; }, Qt::QueuedConnection);
    return SensorRig::waitFor([passed] { return *passed; });
}

bool roundTrip(SensorRig &rig)
{
    QSignalSpy done(&rig.sensor, &SafetySensor::versionReadDone);
    QSignalSpy failed(&rig.sensor, &SafetySensor::versionReadFailed);
    if (!passQueuedMarker() || !rig.sensor.readVersion())
        return false;
    return SensorRig::waitFor([&done, &failed] { return !done.isEmpty() || !failed.isEmpty(); })
           && !done.isEmpty() && passQueuedMarker();
}
