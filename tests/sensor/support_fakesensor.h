/*
 * Stands in for a real sensor in widget tests, with no link behind it. A test writes
 * connectedState, isConnected() hands it back and close() clears it; no other member touches the
 * flag. Requests, flash steps and log calls answer false at once, so nothing they ask for is ever
 * started, and apart from close() the calls without a result do nothing.
 */
#ifndef SUPPORT_FAKESENSOR_H
#define SUPPORT_FAKESENSOR_H

#include "scangeometry.h"
#include "vsensor.h"

// A sensor object that only keeps a connected flag, for the widgets that
// read the sensor's state.
class FakeSensor : public VSensor
{
    Q_OBJECT

public:
    using VSensor::VSensor;

    // Set directly by the test. The assignment emits no signal, so a widget that refreshes only on
    // signals has to be told separately.
    bool connectedState = false;

    QString errorString() const override { return QString(); }
    ScanGeometry scanGeometry() const override { return ScanGeometry(); }
    // Fails without touching connectedState: a test that wants a connected sensor sets the flag
    // instead of opening.
    bool open(const char *, int) override { return false; }
    void unsetConnection() override {}
    VConnection *connection() const override { return nullptr; }
    void close() override { connectedState = false; }
    bool isConnected() const override { return connectedState; }
    void startMeasurement() override {}
    void pauseMeasurement() override {}
    bool requestMeasurement() override { return false; }
    bool isMeasuring() const override { return false; }
    bool isSettingMode(int) const override { return false; }
    bool isNormalMode(int) const override { return false; }
    // Empty braces zero all four values, so a reader gets 0.0 and not leftovers.
    std::array<qreal, 4> zeroQuad() const override { return {}; }
    LnxInformation *information() override { return nullptr; }
    bool writeSettings(const AreaList &, SafetyData::SafetySensorSettings *) override
    {
        return false;
    }
    bool startFlashWrite() override { return false; }
    bool finishFlashWrite() override { return false; }
    bool confirmFlashWrite() override { return false; }
    bool discardFlashWrite() override { return false; }
    bool requestNormalMode() override { return false; }
    bool requestSettingMode(const QString &) override { return false; }
    bool changePassword(const QString &) override { return false; }
    bool restoreDefaultSettings() override { return false; }
    bool clearErrorLog() override { return false; }
    bool readErrorLog() override { return false; }
    bool requestCrcCalculation() override { return false; }
    bool clearDetectionLog() override { return false; }
    bool readDetectionLog() override { return false; }
    bool readVersion() override { return false; }
    void readSettings() override {}

public slots:
    void setConnection(VConnection *) override {}
    void setMeasurmentType(VSensor::MeasurementType) override {}
};

#endif // SUPPORT_FAKESENSOR_H
