/*
 * Keeps the UDP output settings and announces changes through changeSetting, so storing an equal
 * value is silent. The enabled flag and the mode are separate members that communicationModeIndex
 * folds into one selector position. Addresses are held as text and not parsed here, and init
 * restores the constructor's defaults without signals.
 */
#include "udpcommunicationsetting.h"

#include "settingchange.h"

UdpCommunicationSetting::UdpCommunicationSetting(QObject *parent, bool enabled,
                                                 CommunicationModeType communicationMode,
                                                 CommunicationDataType communicationData,
                                                 int portNumber, const QString &ipAddress,
                                                 const QString &subnetMask, const QString &gateway,
                                                 int interval)
    : QObject(parent), m_enabled(enabled), m_communicationMode(communicationMode),
      m_communicationData(communicationData), m_portNumber(portNumber), m_ipAddress(ipAddress),
      m_subnetMask(subnetMask), m_gateway(gateway), m_interval(interval)
{
    // The lambda lets one static run both registrations once, at the first construction. The names
    // are unqualified to match how the signals spell their argument types.
    static const bool registered = [] {
        qRegisterMetaType<CommunicationModeType>("CommunicationModeType");
        qRegisterMetaType<CommunicationDataType>("CommunicationDataType");
        return true;
    }();
    Q_UNUSED(registered)
}

QString UdpCommunicationSetting::initialIpAddress()
{
    return QStringLiteral("192.168.0.10");
}

QString UdpCommunicationSetting::initialSubnetMask()
{
    return QStringLiteral("0.0.0.0");
}

QString UdpCommunicationSetting::initialGateway()
{
    return QStringLiteral("0.0.0.0");
}

int UdpCommunicationSetting::communicationModeIndex() const
{
    // Being disabled wins over the mode: with TargetMode stored the result is 0, and enabling
    // again gives 2, because the mode itself is kept.
    if (!m_enabled)
        return 0;
    switch (m_communicationMode) {
    // Each mode's index is its enum value plus one, since 0 is taken by the off position.
    case OnRequestMode:
        return 1;
    case TargetMode:
        return 2;
    }
    // Reached only when the member holds a number outside the enum, for example after a cast; it
    // then reads as off.
    return 0;
}

void UdpCommunicationSetting::init()
{
    // Assigned without the setters, so listeners hear nothing of a reset and must read the values
    // again.
    m_enabled = false;
    m_communicationMode = OnRequestMode;
    m_communicationData = StatusOnly_XR00;
    m_portNumber = InitialPortNumber;
    m_ipAddress = initialIpAddress();
    m_subnetMask = initialSubnetMask();
    m_gateway = initialGateway();
    m_interval = 0;
}

void UdpCommunicationSetting::setEnabled(bool enabled)
{
    // The selector index depends on this flag and on the mode but has no signal of its own, so its
    // users need to follow both change signals.
    changeSetting(this, m_enabled, enabled, &UdpCommunicationSetting::enabledChanged);
}

void UdpCommunicationSetting::setCommunicationMode(CommunicationModeType communicationMode)
{
    changeSetting(this, m_communicationMode, communicationMode,
                  &UdpCommunicationSetting::communicationModeChanged);
}

void UdpCommunicationSetting::setCommunicationData(CommunicationDataType communicationData)
{
    changeSetting(this, m_communicationData, communicationData,
                  &UdpCommunicationSetting::communicationDataChanged);
}

void UdpCommunicationSetting::setPortNumber(int portNumber)
{
    changeSetting(this, m_portNumber, portNumber, &UdpCommunicationSetting::portNumberChanged);
}

void UdpCommunicationSetting::setIpAddress(const QString &ipAddress)
{
    // Compared as exact text, so the same address written in another form counts as a change,
    // while a null and an empty string count as equal.
    changeSetting(this, m_ipAddress, ipAddress, &UdpCommunicationSetting::ipAddressChanged);
}

void UdpCommunicationSetting::setSubnetMask(const QString &subnetMask)
{
    changeSetting(this, m_subnetMask, subnetMask, &UdpCommunicationSetting::subnetMaskChanged);
}

void UdpCommunicationSetting::setGateway(const QString &gateway)
{
    changeSetting(this, m_gateway, gateway, &UdpCommunicationSetting::gatewayChanged);
}

void UdpCommunicationSetting::setInterval(int interval)
{
    changeSetting(this, m_interval, interval, &UdpCommunicationSetting::intervalChanged);
}
