#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include "savefailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The application's per-user settings: "<organisation>/<application>.conf"
// in the user's configuration folder, the file Qt's settings store keeps for
// the application (earlier versions wrote it through that store, and what
// they wrote reads the same here).
//
// The file is read as text (IniDocument), never by that store: only the
// known keys are taken, each as its own type (IniValue), so no line of the
// file reaches a decoder of serialised values. Any other key is dropped, and
// a known key whose value cannot be read gives the caller's default. A write
// keeps the known keys that read and replaces the file through the save
// helper.
class UserSettings
{
public:
    // The known keys.
    static QString language();               // "currentLanguage"
    static QString welcomeConnectionType();  // "ConnectionTypeOnWelcome"
    static QString connectionRetries();      // "ConnectionRetries"
    static QString windowGeometry();         // "MainWindowGeometry"
    static QString reportZoomLevel();        // "confirmZoomLevel"
    static QString transferXorByte();        // "TransferXorByte"
    static QString transferAccessCode();     // "TransferAccessCode"
    static QString configurationCipherKey(); // "ConfigurationCipherKey"
    static const QStringList &knownKeys();

    // The file of the application's current organisation and name, read
    // now.
    UserSettings();
    // The given file, read now.
    explicit UserSettings(const QString &path);

    // The file of the application's current organisation and name.
    static QString defaultPath();
    QString path() const;

    // Whether the file holds the known key, readable or not.
    bool contains(const QString &key) const;
    // The known key's value, of its own type; defaultValue when the file
    // lacks it or holds it in a form that cannot be read.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;

    // Sets a known key and replaces the file with the known keys that read;
    // an unknown key changes nothing. A file the user write-protected is
    // refused; on a failure the file and these settings stay as they were,
    // false is returned and failure (when given) says why.
    bool setValue(const QString &key, const QVariant &value, SaveFailure *failure = nullptr);

    // The known keys an INI text holds: each key's value of its own type,
    // or an invalid value where it cannot be read.
    static QVariantMap fromText(const QByteArray &text);
    // The INI text of the known keys' valid values, in the order of
    // knownKeys().
    static QByteArray toText(const QVariantMap &values);

private:
    QString m_path;
    QVariantMap m_values;
};

#endif // USERSETTINGS_H
