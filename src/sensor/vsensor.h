/*
 * Declares the abstract interface through which callers operate a scanner, along with the enums
 * and the area list type that go with it. The operations are pure virtual, so an implementation
 * must supply them all before it can be created. The class adds no data of its own. The connected
 * and disconnected signals belong to it, so a listener can connect to them through a VSensor
 * pointer whatever the implementation is.
 */
#ifndef VSENSOR_H
#define VSENSOR_H

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "scangeometry.h"

#include <array>

// Named only: the interface handles these types through pointers, so its users need not include
// their headers.
class AreaObject;
class LnxInformation;
class VConnection;
namespace SafetyData {
class SafetySensorSettings;
}

// The scanner as every page sees it: connect, read, write, monitor, logs,
// password and mode operations. SafetySensor is the implementation; pages and
// dialogs hold a VSensor so that they can be tried against a fake.
class VSensor : public QObject
{
    Q_OBJECT

public:
    // NoError is -1, not 0: the value 0 is StatusError, so compare with NoError instead of testing
    // for zero.
    enum SensorErrorType : int {
        NoError = -1,
        StatusError = 0,
        CommandLengthError = 1,
        ParameterWrong = 2,
        MismatchAreaCrc = 3,
        UnknownSubHeader = 4,
        UnknownCommand = 5,
    };
    // Lets Qt's meta-object system turn the values into their names, for example in debug output.
    Q_ENUM(SensorErrorType)

    enum MeasurementType : int {
        DISTANCE_ONLY = 0,
        DISTANCE_AND_INTENISITY = 1,
    };
    Q_ENUM(MeasurementType)

    enum MeasurementEchoType : int {
        SINGLE_ECHO = 0,
        MULTI_ECHO = 1,
    };
    Q_ENUM(MeasurementEchoType)

    // The scanner's operating mode as reported by modeChanged.
    enum ActionMode : int {
        NormalMode = 0,
        SettingMode = 1,
    };
    Q_ENUM(ActionMode)

    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit VSensor(QObject *parent = nullptr);
    // Virtual, so an implementation deleted through a VSensor pointer is destroyed whole.
    ~VSensor() override;

    virtual QString errorString() const = 0;
    virtual ScanGeometry scanGeometry() const = 0;
    virtual bool open(const char *device, int baudRate) = 0;
    virtual void unsetConnection() = 0;
    virtual VConnection *connection() const = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    virtual void startMeasurement() = 0;
    virtual void pauseMeasurement() = 0;
    virtual bool requestMeasurement() = 0;
    virtual bool isMeasuring() const = 0;
    virtual bool isSettingMode(int index) const = 0;
    virtual bool isNormalMode(int index) const = 0;
    virtual std::array<qreal, 4> zeroQuad() const = 0;
    virtual LnxInformation *information() = 0;
    virtual bool writeSettings(const AreaList &areas, SafetyData::SafetySensorSettings *settings)
        = 0;
    virtual bool startFlashWrite() = 0;
    virtual bool finishFlashWrite() = 0;
    virtual bool confirmFlashWrite() = 0;
    virtual bool discardFlashWrite() = 0;
    virtual bool requestNormalMode() = 0;
    virtual bool requestSettingMode(const QString &password) = 0;
    virtual bool changePassword(const QString &password) = 0;
    virtual bool restoreDefaultSettings() = 0;
    virtual bool clearErrorLog() = 0;
    virtual bool readErrorLog() = 0;
    virtual bool requestCrcCalculation() = 0;
    virtual bool clearDetectionLog() = 0;
    virtual bool readDetectionLog() = 0;
    virtual bool readVersion() = 0;
    virtual void readSettings() = 0;

public slots:
    virtual void setConnection(VConnection *connection) = 0;
    // The enum is written with its class because Qt's string-based connections compare type names
    // as text.
    virtual void setMeasurmentType(VSensor::MeasurementType type) = 0;

signals:
    void connected();
    void disconnected();
};

#endif // VSENSOR_H
