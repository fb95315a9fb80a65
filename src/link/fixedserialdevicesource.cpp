/*
 * Keeps the given devices as the list that is later reported.
 */
#include "fixedserialdevicesource.h"

FixedSerialDeviceSource::FixedSerialDeviceSource(const QVector<SerialDeviceInfo> &devices)
    : m_devices(devices)
{}
