/*
 * Keeps an address, a subnet mask and a gateway as plain texts, with the starting values in three
 * static functions. The constructor and init both draw on these, so a default is changed in one
 * place.
 */
#include "ipaddresssetting.h"

#include "settingchange.h"

// The gateway is no parameter: it starts at its default and another one has to be set afterwards.
IPAddressSetting::IPAddressSetting(QObject *parent, const QString &ipAddress,
                                   const QString &subnetMask)
    : QObject(parent), m_ipAddress(ipAddress), m_subnetMask(subnetMask),
      m_defaultGateway(initialDefaultGateway())
{}

QString IPAddressSetting::initialIpAddress()
{
    return QStringLiteral("192.168.0.10");
}

QString IPAddressSetting::initialSubnetMask()
{
    return QStringLiteral("255.255.255.0");
}

QString IPAddressSetting::initialDefaultGateway()
{
    return QStringLiteral("192.168.0.1");
}

// Assigns the fields directly, so no change signal is emitted.
void IPAddressSetting::init()
{
    m_ipAddress = initialIpAddress();
    m_subnetMask = initialSubnetMask();
    m_defaultGateway = initialDefaultGateway();
}

void IPAddressSetting::setIpAddress(const QString &ipAddress)
{
    changeSetting(this, m_ipAddress, ipAddress, &IPAddressSetting::ipAddressChanged);
}

void IPAddressSetting::setSubnetMask(const QString &subnetMask)
{
    changeSetting(this, m_subnetMask, subnetMask, &IPAddressSetting::subnetMaskChanged);
}

void IPAddressSetting::setDefaultGateway(const QString &defaultGateway)
{
    changeSetting(this, m_defaultGateway, defaultGateway, &IPAddressSetting::defaultGatewayChanged);
}
