/*
 * Declares a settings record that serves both as a QObject with notifying properties and as a
 * copyable value. Each property joins a getter, a setter slot and a signal with the new value as
 * its argument. The starting values come from static functions and an enumerator, which the
 * constructor's default arguments and init() share. Copies and assignments go through
 * copyValues(), and shownName() turns a stored name into the text to display.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Identity and bookkeeping texts of a configuration and the FSoE slave
// address. Used as a value as well: copies carry all eleven values and no
// parent.
class GeneralSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sensorModel READ sensorModel WRITE setSensorModel NOTIFY sensorModelChanged)
    Q_PROPERTY(
        QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion NOTIFY
                   firmwareVersionChanged)
    Q_PROPERTY(QString appVersion READ appVersion WRITE setAppVersion NOTIFY appVersionChanged)
    Q_PROPERTY(QString productID READ productID WRITE setProductID NOTIFY productIDChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString configurationID READ configurationID WRITE setConfigurationID NOTIFY
                   configurationIDChanged)
    Q_PROPERTY(QString configurationIDNotFull READ configurationIDNotFull WRITE
                   setConfigurationIDNotFull NOTIFY configurationIDNotFullChanged)
    Q_PROPERTY(int slaveAddress READ slaveAddress WRITE setSlaveAddress NOTIFY slaveAddressChanged)

public:
    // With a default for each argument this is also the default constructor that the meta-type
    // registration needs. Default arguments are evaluated at each call, so the date is that of the
    // construction, not of the program start. Being explicit, it keeps a QObject pointer from
    // turning into a setting unnoticed.
    explicit GeneralSetting(
        QObject *parent = nullptr, const QString &sensorModel = QString(),
        const QString &serialNumber = initialSerialNumber(),
        const QString &firmwareVersion = QString(), const QString &appVersion = QString(),
        const QString &productID = initialName(), const QString &userName = initialName(),
        const QString &date = currentDateText(), const QString &password = QString(),
        const QString &configurationID = QString(),
        const QString &configurationIDNotFull = QString(), int slaveAddress = InitialSlaveAddress);
    // Written out because QObject forbids copying; a compiler-made one would be deleted.
    GeneralSetting(const GeneralSetting &other);
    GeneralSetting &operator=(const GeneralSetting &other);

    // Compares the eleven values only; parent, object name and connections do not matter.
    bool operator==(const GeneralSetting &other) const;
    bool operator!=(const GeneralSetting &other) const { return !(*this == other); }

    // The getters return texts by value, which is cheap because QString shares its data until one
    // side changes it.
    QString sensorModel() const { return m_sensorModel; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString appVersion() const { return m_appVersion; }
    QString productID() const { return m_productID; }
    QString userName() const { return m_userName; }
    QString date() const { return m_date; }
    QString password() const { return m_password; }
    QString configurationID() const { return m_configurationID; }
    QString configurationIDNotFull() const { return m_configurationIDNotFull; }
    int slaveAddress() const { return m_slaveAddress; }

    // Today's local date as the record keeps it: "yyyy/MM/dd".
    static QString currentDateText();
    // "--", the serial number of a record that has not been given one.
    static QString initialSerialNumber();
    // "Undefined", in this form whatever the interface language. Code that tests for an unset name
    // compares with this, not with the result of shownName().
    static QString initialName();
    // A product identity or user name as shown: the initial name, which stands
    // for "nothing typed", in the interface language, any other as stored.
    static QString shownName(const QString &stored);
    // An enumerator is a plain constant that needs no definition in a source file.
    enum { InitialSlaveAddress = 1 };

public slots:
    // Emits no signals, so views bound to the properties are not told of the reset.
    void init();
    // As slots, the setters can be connected to signals and called by name through the
    // meta-object, besides serving as the properties' WRITE functions.
    void setSensorModel(const QString &sensorModel);
    void setSerialNumber(const QString &serialNumber);
    void setFirmwareVersion(const QString &firmwareVersion);
    void setAppVersion(const QString &appVersion);
    void setProductID(const QString &productID);
    void setUserName(const QString &userName);
    void setDate(const QString &date);
    void setPassword(const QString &password);
    void setConfigurationID(const QString &configurationID);
    void setConfigurationIDNotFull(const QString &configurationIDNotFull);
    void setSlaveAddress(int slaveAddress);

signals:
    // Each signal's argument has the type of its member, and the setters pass the two side by side
    // to changeSetting().
    void sensorModelChanged(const QString &sensorModel);
    void serialNumberChanged(const QString &serialNumber);
    void firmwareVersionChanged(const QString &firmwareVersion);
    void appVersionChanged(const QString &appVersion);
    void productIDChanged(const QString &productID);
    void userNameChanged(const QString &userName);
    void dateChanged(const QString &date);
    void passwordChanged(const QString &password);
    void configurationIDChanged(const QString &configurationID);
    void configurationIDNotFullChanged(const QString &configurationIDNotFull);
    void slaveAddressChanged(int slaveAddress);

private:
    // Called from the main constructor; the work is done on the first call only.
    static void registerMetaTypes();
    // Shared by the copy constructor and the assignment operator, so that both carry the same set
    // of values.
    void copyValues(const GeneralSetting &other);

    // Members are initialized in the order declared here, which the constructor's initializer list
    // follows; keep the two in step.
    QString m_sensorModel;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_appVersion;
    QString m_productID;
    QString m_userName;
    QString m_date;
    QString m_password;
    QString m_configurationID;
    QString m_configurationIDNotFull;
    // Has no initializer here, unlike a QString, which starts out empty by itself. Each
    // constructor must set it: the main one from its argument, the copying one through
    // copyValues().
    int m_slaveAddress;
};

// Has to stand after the complete class and outside it; it lets a QVariant carry the whole record.
Q_DECLARE_METATYPE(GeneralSetting)
