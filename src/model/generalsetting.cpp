/*
 * Implements the record's copying, comparison, initial values and setters. Setters pass the
 * member, the new value and the matching signal to changeSetting(), while init(), the copy
 * constructor and assignment write the members directly and emit nothing themselves. The members
 * are listed by hand in the constructor, operator==, copyValues() and init(), so a new value has
 * to be added to all four.
 */
#include "generalsetting.h"

#include "settingchange.h"

#include <QCoreApplication>
#include <QDate>

GeneralSetting::GeneralSetting(QObject *parent, const QString &sensorModel,
                               const QString &serialNumber, const QString &firmwareVersion,
                               const QString &appVersion, const QString &productID,
                               const QString &userName, const QString &date,
                               const QString &password, const QString &configurationID,
                               const QString &configurationIDNotFull, int slaveAddress)
    : QObject(parent), m_sensorModel(sensorModel), m_serialNumber(serialNumber),
      m_firmwareVersion(firmwareVersion), m_appVersion(appVersion), m_productID(productID),
      m_userName(userName), m_date(date), m_password(password), m_configurationID(configurationID),
      m_configurationIDNotFull(configurationIDNotFull), m_slaveAddress(slaveAddress)
{
    // Enough in this constructor alone: a copy needs an existing object, and the first one was
    // made here.
    registerMetaTypes();
}

// The QObject base is built afresh, since it cannot be copied: the new object has no parent,
// object name or connections from the other.
GeneralSetting::GeneralSetting(const GeneralSetting &other) : QObject()
{
    copyValues(other);
}

// Parent and connections of this object stay. No change signal is emitted here, so a listener has
// to be told of the new values in another way.
GeneralSetting &GeneralSetting::operator=(const GeneralSetting &other)
{
    if (this != &other)
        copyValues(other);
    return *this;
}

// The date and password count too: two default records made on different days are unequal.
bool GeneralSetting::operator==(const GeneralSetting &other) const
{
    return m_sensorModel == other.m_sensorModel && m_serialNumber == other.m_serialNumber
           && m_firmwareVersion == other.m_firmwareVersion && m_appVersion == other.m_appVersion
           && m_productID == other.m_productID && m_userName == other.m_userName
           && m_date == other.m_date && m_password == other.m_password
           && m_configurationID == other.m_configurationID
           && m_configurationIDNotFull == other.m_configurationIDNotFull
           && m_slaveAddress == other.m_slaveAddress;
}

void GeneralSetting::copyValues(const GeneralSetting &other)
{
    m_sensorModel = other.m_sensorModel;
    m_serialNumber = other.m_serialNumber;
    m_firmwareVersion = other.m_firmwareVersion;
    m_appVersion = other.m_appVersion;
    m_productID = other.m_productID;
    m_userName = other.m_userName;
    m_date = other.m_date;
    m_password = other.m_password;
    m_configurationID = other.m_configurationID;
    m_configurationIDNotFull = other.m_configurationIDNotFull;
    m_slaveAddress = other.m_slaveAddress;
}

void GeneralSetting::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<GeneralSetting>("GeneralSetting");
        // Lets QVariant compare settings by operator==. Without a comparator, Qt 5 would not find
        // two variants equal that hold equal settings in separate storage.
        QMetaType::registerEqualsComparator<GeneralSetting>();
        return true;
    }();
    Q_UNUSED(registered)
}

QString GeneralSetting::currentDateText()
{
    // Month and day are padded to two digits, so the texts sort in date order.
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString GeneralSetting::initialSerialNumber()
{
    return QStringLiteral("--");
}

// Left untranslated, so that the stored value does not depend on the interface language;
// shownName() translates it for display.
QString GeneralSetting::initialName()
{
    return QStringLiteral("Undefined");
}

QString GeneralSetting::shownName(const QString &stored)
{
    // The match is exact: "Undefined" is translated even if a user typed it, while "undefined" is
    // shown as it stands.
    return stored == initialName() ? QCoreApplication::translate("GeneralSetting", "Undefined")
                                   : stored;
}

// Sets the same values as the constructor's default arguments, so the two must be changed
// together. Assigning the members directly bypasses the change signals.
void GeneralSetting::init()
{
    m_sensorModel.clear();
    m_serialNumber = initialSerialNumber();
    m_firmwareVersion.clear();
    m_appVersion.clear();
    m_productID = initialName();
    m_userName = initialName();
    // Read at the time of the call, so a record reset on a later day gets that day's date.
    m_date = currentDateText();
    m_password.clear();
    m_configurationID.clear();
    m_configurationIDNotFull.clear();
    m_slaveAddress = InitialSlaveAddress;
}

// This setter and those below differ only in the member and the signal they pass. The two must
// belong together, or listeners of another property would be notified.
void GeneralSetting::setSensorModel(const QString &sensorModel)
{
    changeSetting(this, m_sensorModel, sensorModel, &GeneralSetting::sensorModelChanged);
}

void GeneralSetting::setSerialNumber(const QString &serialNumber)
{
    changeSetting(this, m_serialNumber, serialNumber, &GeneralSetting::serialNumberChanged);
}

void GeneralSetting::setFirmwareVersion(const QString &firmwareVersion)
{
    changeSetting(this, m_firmwareVersion, firmwareVersion,
                  &GeneralSetting::firmwareVersionChanged);
}

void GeneralSetting::setAppVersion(const QString &appVersion)
{
    changeSetting(this, m_appVersion, appVersion, &GeneralSetting::appVersionChanged);
}

void GeneralSetting::setProductID(const QString &productID)
{
    changeSetting(this, m_productID, productID, &GeneralSetting::productIDChanged);
}

void GeneralSetting::setUserName(const QString &userName)
{
    changeSetting(this, m_userName, userName, &GeneralSetting::userNameChanged);
}

void GeneralSetting::setDate(const QString &date)
{
    changeSetting(this, m_date, date, &GeneralSetting::dateChanged);
}

void GeneralSetting::setPassword(const QString &password)
{
    changeSetting(this, m_password, password, &GeneralSetting::passwordChanged);
}

void GeneralSetting::setConfigurationID(const QString &configurationID)
{
    changeSetting(this, m_configurationID, configurationID,
                  &GeneralSetting::configurationIDChanged);
}

void GeneralSetting::setConfigurationIDNotFull(const QString &configurationIDNotFull)
{
    changeSetting(this, m_configurationIDNotFull, configurationIDNotFull,
                  &GeneralSetting::configurationIDNotFullChanged);
}

void GeneralSetting::setSlaveAddress(int slaveAddress)
{
    // The same helper takes the int here and the texts above.
    changeSetting(this, m_slaveAddress, slaveAddress, &GeneralSetting::slaveAddressChanged);
}
