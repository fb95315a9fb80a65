#include "settingsfile.h"

#include "ethernetconnectionwidget.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Whether a value read back from a file is the one that was written.
bool sameValue(const QVariant &read, const QVariant &written)
{
    if (written.type() == QVariant::ByteArray)
        return read.type() == QVariant::ByteArray && read.toByteArray() == written.toByteArray();
    return read.toString() == written.toString();
}

// Writes the values into the INI file at path, keeping its other keys.
//
// QSettings renames its new file over the old one even when the disk filled
// up under it and still reports success, so the new content is first made in
// a scratch file beside the target and read back, and only content that
// holds every key as intended replaces the file, through the one commit
// helper.
bool writeIniValues(const QString &path, const SettingsValues &values)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QTemporaryFile scratch(SaveFile::temporaryTemplate(path));
    if (!scratch.open())
        return false;
    scratch.close();
    QStringList keptKeys;
    {
        const QSettings previous(path, QSettings::IniFormat);
        QSettings next(scratch.fileName(), QSettings::IniFormat);
        // Only the keys the application knows are carried over: junk put
        // into the file by hand or by another program is not kept.
        for (const QString &key : previous.allKeys()) {
            if (SettingsKeys::all().contains(key))
                keptKeys.append(key);
        }
        // A value outside its key's range is carried over as the key's
        // default: the file is not left holding it.
        for (const QString &key : qAsConst(keptKeys))
            next.setValue(key, checkedSettingsValue(key, previous.value(key)));
        for (const auto &value : values) {
            next.setValue(value.first, value.second);
            keptKeys.removeAll(value.first);
        }
        next.sync();
        if (next.status() != QSettings::NoError)
            return false;
    }
    QFile source(scratch.fileName());
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    // QSettings answers a path it wrote from its own memory, so the content
    // is read back through a second file it has never seen.
    QTemporaryFile check(SaveFile::temporaryTemplate(path));
    if (!check.open() || check.write(content) != content.size() || !check.flush())
        return false;
    check.close();
    {
        const QSettings previous(path, QSettings::IniFormat);
        const QSettings written(check.fileName(), QSettings::IniFormat);
        if (written.status() != QSettings::NoError)
            return false;
        for (const QString &key : qAsConst(keptKeys)) {
            if (!sameValue(written.value(key), checkedSettingsValue(key, previous.value(key))))
                return false;
        }
        for (const auto &value : values) {
            if (!sameValue(written.value(value.first), value.second))
                return false;
        }
    }
    SaveFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(content) == content.size()
           && target.commit();
}

} // namespace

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
    return QStringLiteral("LastSelectedIPAdress");
}

QString lastPort()
{
    return QStringLiteral("LastSelectedIPPort");
}

const QStringList &all()
{
    static const QStringList keys{mainWindowGeometry(), mainWindowState(),  serialConnection(),
                                  currentPath(),        monitorZoomLevel(), editionZoomLevel(),
                                  sensorRotation(),     sensorFlipped(),    versionSelection(),
                                  lastAddress(),        lastPort()};
    return keys;
}

} // namespace SettingsKeys

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/Settings.ini");
}

bool writeSettingsValue(const QString &key, const QVariant &value)
{
    return writeSettingsValues({{key, value}});
}

bool writeSettingsValues(const SettingsValues &values)
{
    return writeIniValues(settingsFilePath(), values);
}

QVariant readSettingsValue(const QString &key, const QVariant &defaultValue)
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

QString checkedLastAddress(const QVariant &stored)
{
    const QString address = stored.type() == QVariant::String ? stored.toString() : QString();
    return EthernetConnectionWidget::isValidAddress(address)
               ? address
               : EthernetConnectionWidget::defaultAddress();
}

int checkedLastPort(const QVariant &stored)
{
    bool ok = false;
    const int port = stored.toString().trimmed().toInt(&ok, 10);
    return ok && port >= EthernetConnectionWidget::MinimumPort
                   && port <= EthernetConnectionWidget::MaximumPort
               ? port
               : EthernetConnectionWidget::DefaultPort;
}

QVariant checkedSettingsValue(const QString &key, const QVariant &stored)
{
    if (key == SettingsKeys::lastAddress())
        return checkedLastAddress(stored);
    if (key == SettingsKeys::lastPort())
        return checkedLastPort(stored);
    return stored;
}
