/*
 * Declares the UDP output settings as Qt properties, each with a getter, a setter slot and a
 * change signal around one private member. Writes through the slots signal real changes only,
 * while init resets everything silently. The enabled flag stands apart from the rest, so switching
 * the output off loses none of the other values.
 */
#pragma once

#include <QObject>
#include <QString>

// The scanner's UDP output of measurement data.
class UdpCommunicationSetting : public QObject
{
    Q_OBJECT
public:
    // These numbers are not selector positions: TargetMode is 1 here but 2 in
    // communicationModeIndex, so one must not be passed for the other.
    enum CommunicationModeType : int { OnRequestMode = 0, TargetMode = 1 };
    Q_ENUM(CommunicationModeType)
    enum CommunicationDataType : int {
        // The starting choice, used by both the constructor default and init.
        StatusOnly_XR00 = 0,
        StatusDistance_AR02 = 1,
        StatusDistanceIntensity_AR04 = 2,
        StatusDistanceFull_AR07 = 3
    };
    Q_ENUM(CommunicationDataType)

private:
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(CommunicationModeType communicationMode READ communicationMode WRITE
                   setCommunicationMode NOTIFY communicationModeChanged)
    Q_PROPERTY(CommunicationDataType communicationData READ communicationData WRITE
                   setCommunicationData NOTIFY communicationDataChanged)
    Q_PROPERTY(int portNumber READ portNumber WRITE setPortNumber NOTIFY portNumberChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString gateway READ gateway WRITE setGateway NOTIFY gatewayChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    // A compile-time constant shared by the constructor default and init, so both start from the
    // same port.
    enum { InitialPortNumber = 10940 };
    // The initial texts come from functions rather than static QString objects, which keeps them
    // usable while other static objects are still being built.
    static QString initialIpAddress();
    static QString initialSubnetMask();
    static QString initialGateway();

    // Arguments are stored as given and no signal is emitted. A new setting needs its default both
    // here and in init.
    explicit UdpCommunicationSetting(QObject *parent = nullptr, bool enabled = false,
                                     CommunicationModeType communicationMode = OnRequestMode,
                                     CommunicationDataType communicationData = StatusOnly_XR00,
                                     int portNumber = InitialPortNumber,
                                     const QString &ipAddress = initialIpAddress(),
                                     const QString &subnetMask = initialSubnetMask(),
                                     const QString &gateway = initialGateway(), int interval = 0);

    bool enabled() const { return m_enabled; }
    CommunicationModeType communicationMode() const { return m_communicationMode; }
    CommunicationDataType communicationData() const { return m_communicationData; }
    int portNumber() const { return m_portNumber; }
    // The text getters return copies that share their data with the member until one side is
    // written to, so changing the result never alters the setting.
    QString ipAddress() const { return m_ipAddress; }
    QString subnetMask() const { return m_subnetMask; }
    QString gateway() const { return m_gateway; }
    int interval() const { return m_interval; }

    // Position in the pages' UDP mode selector: 0 off, 1 on request, 2 target.
    int communicationModeIndex() const;

public slots:
    // Also switches the output off, whatever its state was before.
    void init();
    void setEnabled(bool enabled);
    void setCommunicationMode(CommunicationModeType communicationMode);
    void setCommunicationData(CommunicationDataType communicationData);
    // Stores any int as it comes; keeping it within the range of port numbers is up to the caller.
    void setPortNumber(int portNumber);
    void setIpAddress(const QString &ipAddress);
    void setSubnetMask(const QString &subnetMask);
    void setGateway(const QString &gateway);
    void setInterval(int interval);

signals:
    // Like the other signals here, it follows the store, so the getters already give the new value
    // in a directly connected slot.
    void enabledChanged(bool enabled);
    void communicationModeChanged(CommunicationModeType communicationMode);
    void communicationDataChanged(CommunicationDataType communicationData);
    void portNumberChanged(int portNumber);
    void ipAddressChanged(const QString &ipAddress);
    void subnetMaskChanged(const QString &subnetMask);
    void gatewayChanged(const QString &gateway);
    void intervalChanged(int interval);

private:
    // Initialised by the constructor in this order, so its initialiser list should follow any
    // reordering.
    bool m_enabled;
    CommunicationModeType m_communicationMode;
    CommunicationDataType m_communicationData;
    int m_portNumber;
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_gateway;
    int m_interval;
};
