/*
 * Reads and writes the application's settings as a map of known keys. Reading goes from
 * IniFile::read to settingsFromText, which parses the text and runs each value through valueOf;
 * writing reads that map again, puts the new values in and saves the whole text.
 * SettingsKeys::all() steers both directions, so a key must be listed there to be read or kept. No
 * values are cached between calls: each read or write goes back to the file.
 */
#include "settingsfile.h"

#include "ethernetconnectionwidget.h"
#include "inidocument.h"
#include "inifile.h"
#include "inivalue.h"

#include <QStandardPaths>

namespace SettingsKeys {

QString mainWindowGeometry()
{
    return QStringLiteral("MainWindowGeometry");
}

QString mainWindowState()
{
    return QStringLiteral("MainWindowState");
}

QString serialConnection()
{
    return QStringLiteral("SerialConnectionDefault");
}

QString currentPath()
{
    return QStringLiteral("CurrentPath");
}

QString monitorZoomLevel()
{
    return QStringLiteral("MonitorZoomLevel");
}

QString editionZoomLevel()
{
    return QStringLiteral("EditionZoomLevel");
}

QString sensorRotation()
{
    return QStringLiteral("SensorRotation");
}

QString sensorFlipped()
{
    return QStringLiteral("SensorFlipped");
}

QString versionSelection()
{
    return QStringLiteral("VersionSelection");
}

QString lastAddress()
{
    // The spelling is part of the file format: with another one, addresses already stored would
    // count as unknown and be dropped at the next write.
    return QStringLiteral("LastSelectedIPAdress");
}

QString lastPort()
{
    return QStringLiteral("LastSelectedIPPort");
}

const QStringList &all()
{
    // A key added above must be added here as well, and in typeOf unless it holds text.
    static const QStringList keys{mainWindowGeometry(), mainWindowState(),  serialConnection(),
                                  currentPath(),        monitorZoomLevel(), editionZoomLevel(),
                                  sensorRotation(),     sensorFlipped(),    versionSelection(),
                                  lastAddress(),        lastPort()};
    return keys;
}

} // namespace SettingsKeys

namespace {

// What a known key holds: a value of the file's types, or an address or a
// port that is also checked by its nature.
enum class Kind { Value, Address, Port };

Kind kindOf(const QString &key)
{
    if (key == SettingsKeys::lastAddress())
        return Kind::Address;
    if (key == SettingsKeys::lastPort())
        return Kind::Port;
    return Kind::Value;
}

IniValue::Type typeOf(const QString &key)
{
    if (key == SettingsKeys::mainWindowGeometry())
        return IniValue::Type::Geometry;
    if (key == SettingsKeys::mainWindowState())
        return IniValue::Type::WindowState;
    if (key == SettingsKeys::serialConnection() || key == SettingsKeys::sensorFlipped())
        return IniValue::Type::Bool;
    if (key == SettingsKeys::monitorZoomLevel() || key == SettingsKeys::editionZoomLevel()
        || key == SettingsKeys::versionSelection() || key == SettingsKeys::lastPort())
        return IniValue::Type::Int;
    if (key == SettingsKeys::sensorRotation())
        return IniValue::Type::Real;
    // Keys not named above, such as the current path and the last address, are plain text.
    return IniValue::Type::Text;
}

// A stored text read as its key's value; invalid when it cannot be.
QVariant valueOf(const QString &key, const QString &stored)
{
    const QVariant value = IniValue::read(typeOf(key), stored);
    if (!value.isValid())
        return value;
    switch (kindOf(key)) {
    case Kind::Address:
        return EthernetConnectionWidget::isValidAddress(value.toString()) ? value : QVariant();
    case Kind::Port:
        // checkedLastPort returns the default for a port out of range, so a difference shows that
        // the value was refused: 70000 gives the default, which is not 70000.
        return checkedLastPort(value) == value.toInt() ? value : QVariant();
    default:
        return value;
    }
}

// A key's default where it has one the file keeps in place of a value that
// cannot be read; the window writes its own keys whole.
QVariant defaultOf(Kind kind)
{
    if (kind == Kind::Address)
        return EthernetConnectionWidget::defaultAddress();
    if (kind == Kind::Port)
        return EthernetConnectionWidget::DefaultPort;
    return QVariant();
}

} // namespace

QString settingsFilePath()
{
    // AppConfigLocation depends on the application's name, so that must be set before the first
    // call.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/Settings.ini");
}

QVariantMap settingsFromText(const QByteArray &text)
{
    const IniDocument document = IniDocument::fromText(text);
    QVariantMap values;
    for (const QString &key : SettingsKeys::all()) {
        // A missing key stays missing; the defaults below replace only values that are present but
        // unreadable.
        if (!document.contains(key))
            continue;
        QVariant value = valueOf(key, document.value(key));
        if (!value.isValid())
            value = defaultOf(kindOf(key));
        if (value.isValid())
            values.insert(key, value);
    }
    return values;
}

QByteArray settingsText(const QVariantMap &values)
{
    IniDocument document;
    // Walking the known keys, not the map, is what leaves unknown keys out of the text.
    for (const QString &key : SettingsKeys::all()) {
        if (values.contains(key))
            document.setValue(key, IniValue::stored(values.value(key)));
    }
    return document.toText();
}

QVariantMap readSettings()
{
    return settingsFromText(IniFile::read(settingsFilePath()));
}

bool writeSettingsValues(const SettingsValues &values, SaveFailure *failure)
{
    QVariantMap next = readSettings();
    // insert replaces, so with a key given twice the later pair wins.
    for (const auto &value : values)
        next.insert(value.first, value.second);
    return IniFile::save(settingsFilePath(), settingsText(next), failure);
}

bool writeSettingsValue(const QString &key, const QVariant &value, SaveFailure *failure)
{
    return writeSettingsValues({{key, value}}, failure);
}

QVariant readSettingsValue(const QString &key, const QVariant &defaultValue)
{
    // An unreadable address or port has already been replaced by the connection form's default, so
    // defaultValue is not used for it.
    return readSettings().value(key, defaultValue);
}

QString checkedLastAddress(const QVariant &stored)
{
    // A variant of another type is not converted; it is checked as an empty string.
    const QString address = stored.type() == QVariant::String ? stored.toString() : QString();
    return EthernetConnectionWidget::isValidAddress(address)
               ? address
               : EthernetConnectionWidget::defaultAddress();
}

int checkedLastPort(const QVariant &stored)
{
    bool ok = false;
    // Base 10 is fixed, so "0x50" fails, while " 80 " gives 80. An invalid variant becomes an
    // empty string, which fails too and gives the default.
    const int port = stored.toString().trimmed().toInt(&ok, 10);
    return ok && port >= EthernetConnectionWidget::MinimumPort
                   && port <= EthernetConnectionWidget::MaximumPort
               ? port
               : EthernetConnectionWidget::DefaultPort;
}
