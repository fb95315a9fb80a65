/*
 * Declares a QObject with three text properties, each with a getter, a setter slot and a change
 * signal. Being a plain QObject it cannot be copied, so code shares it by pointer or reference.
 */
#pragma once

#include <QObject>
#include <QString>

// The scanner's own Ethernet address. The texts are stored as given; the
// pages and the command payloads check them.
class IPAddressSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString defaultGateway READ defaultGateway WRITE setDefaultGateway NOTIFY
                   defaultGatewayChanged)

public:
    // The defaults are calls to the static functions below, evaluated at each construction that
    // omits the argument. They have to stay static, because no object exists yet at that point.
    explicit IPAddressSetting(QObject *parent = nullptr,
                              const QString &ipAddress = initialIpAddress(),
                              const QString &subnetMask = initialSubnetMask());

    QString ipAddress() const { return m_ipAddress; }
    QString subnetMask() const { return m_subnetMask; }
    QString defaultGateway() const { return m_defaultGateway; }

    static QString initialIpAddress();
    static QString initialSubnetMask();
    static QString initialDefaultGateway();

public slots:
    void init();
    void setIpAddress(const QString &ipAddress);
    void setSubnetMask(const QString &subnetMask);
    void setDefaultGateway(const QString &defaultGateway);

signals:
    void ipAddressChanged(const QString &ipAddress);
    void subnetMaskChanged(const QString &subnetMask);
    void defaultGatewayChanged(const QString &defaultGateway);

private:
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_defaultGateway;
};
