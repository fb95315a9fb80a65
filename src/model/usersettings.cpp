/*
 * Loads the known keys of an INI file into a map at construction and answers lookups from that
 * map. knownKeys decides which keys pass in either direction and typeOf how each is read, so
 * fromText and toText filter alike. setValue reads the file again, changes one key in that fresh
 * copy, saves it and only then replaces the map.
 */
#include "usersettings.h"

#include "inidocument.h"
#include "inifile.h"
#include "inivalue.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString UserSettings::language()
{
    return QStringLiteral("currentLanguage");
}

QString UserSettings::welcomeConnectionType()
{
    return QStringLiteral("ConnectionTypeOnWelcome");
}

QString UserSettings::connectionRetries()
{
    return QStringLiteral("ConnectionRetries");
}

QString UserSettings::windowGeometry()
{
    return QStringLiteral("MainWindowGeometry");
}

QString UserSettings::reportZoomLevel()
{
    // The stored text differs from the method's name; changing it would orphan the value in files
    // already written.
    return QStringLiteral("confirmZoomLevel");
}

QString UserSettings::transferXorByte()
{
    return QStringLiteral("TransferXorByte");
}

QString UserSettings::transferAccessCode()
{
    return QStringLiteral("TransferAccessCode");
}

QString UserSettings::configurationCipherKey()
{
    return QStringLiteral("ConfigurationCipherKey");
}

// A key left out of this list is neither read nor written, and setValue refuses it.
const QStringList &UserSettings::knownKeys()
{
    static const QStringList keys{
        language(),        welcomeConnectionType(), connectionRetries(),  windowGeometry(),
        reportZoomLevel(), transferXorByte(),       transferAccessCode(), configurationCipherKey()};
    return keys;
}

namespace {

// A key not named here is read as text, so a new numeric key needs a line of its own.
IniValue::Type typeOf(const QString &key)
{
    if (key == UserSettings::connectionRetries() || key == UserSettings::reportZoomLevel())
        return IniValue::Type::Int;
    if (key == UserSettings::windowGeometry())
        return IniValue::Type::Geometry;
    // The codes and keys are texts their own readers check.
    return IniValue::Type::Text;
}

} // namespace

UserSettings::UserSettings() : UserSettings(defaultPath()) {}

UserSettings::UserSettings(const QString &path)
    : m_path(path), m_values(fromText(IniFile::read(path)))
{}

QString UserSettings::defaultPath()
{
    // The names are read at the call, so the application must set them before it makes a
    // UserSettings without a path. An empty organisation would leave an empty folder part in the
    // path.
    QString organisation = QCoreApplication::organizationName();
    if (organisation.isEmpty())
        organisation = QStringLiteral("Unknown Organization");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1Char('/') + organisation + QLatin1Char('/')
           + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

QString UserSettings::path() const
{
    return m_path;
}

bool UserSettings::contains(const QString &key) const
{
    return m_values.contains(key);
}

QVariant UserSettings::value(const QString &key, const QVariant &defaultValue) const
{
    const QVariant value = m_values.value(key);
    // An absent key and an unreadable one both come out of the map as an invalid variant, so one
    // test covers both.
    return value.isValid() ? value : defaultValue;
}

bool UserSettings::setValue(const QString &key, const QVariant &value, SaveFailure *failure)
{
    if (!knownKeys().contains(key))
        return false;
    // The file as it is now, not as it was read: another window may have
    // written it since.
    QVariantMap next = fromText(IniFile::read(m_path));
    // Passing the value through its stored form gives it the type a later load from the file would
    // give it.
    next.insert(key, IniValue::read(typeOf(key), IniValue::stored(value)));
    if (!IniFile::save(m_path, toText(next), failure))
        return false;
    // Read back from the text just saved, so contains and value answer as a fresh load would.
    m_values = fromText(toText(next));
    return true;
}

QVariantMap UserSettings::fromText(const QByteArray &text)
{
    const IniDocument document = IniDocument::fromText(text);
    QVariantMap values;
    for (const QString &key : knownKeys()) {
        // An unreadable value is still inserted, as an invalid variant; that is how contains can
        // be true while value gives the default.
        if (document.contains(key))
            values.insert(key, IniValue::read(typeOf(key), document.value(key)));
    }
    return values;
}

QByteArray UserSettings::toText(const QVariantMap &values)
{
    IniDocument document;
    for (const QString &key : knownKeys()) {
        const QVariant value = values.value(key);
        if (value.isValid())
            document.setValue(key, IniValue::stored(value));
    }
    return document.toText();
}
