#include "settingsfile.h"

#include "ethernetconnectionwidget.h"
#include "inidocument.h"
#include "savefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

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

namespace {

// What a known key holds.
enum class Kind { Geometry, WindowState, Bool, Int, Real, Text, Address, Port };

Kind kindOf(const QString &key)
{
    if (key == SettingsKeys::mainWindowGeometry())
        return Kind::Geometry;
    if (key == SettingsKeys::mainWindowState())
        return Kind::WindowState;
    if (key == SettingsKeys::serialConnection() || key == SettingsKeys::sensorFlipped())
        return Kind::Bool;
    if (key == SettingsKeys::monitorZoomLevel() || key == SettingsKeys::editionZoomLevel()
        || key == SettingsKeys::versionSelection())
        return Kind::Int;
    if (key == SettingsKeys::sensorRotation())
        return Kind::Real;
    if (key == SettingsKeys::lastAddress())
        return Kind::Address;
    if (key == SettingsKeys::lastPort())
        return Kind::Port;
    return Kind::Text;
}

const QString ByteArrayForm = QStringLiteral("@ByteArray(");
// A text holding a nul character is written so.
const QString StringForm = QStringLiteral("@String(");

// The first four bytes of what the window writes: a widget's geometry
// begins with its magic number, a main window's state with its marker.
const quint32 GeometryMagic = 0x01D9D0CB;
const quint32 StateMarker = 0xff;

// A "@ByteArray(...)" value's bytes; null for any other text, or one that
// holds a character beyond a byte.
QByteArray byteArrayOf(const QString &text)
{
    if (!text.startsWith(ByteArrayForm) || !text.endsWith(QLatin1Char(')')))
        return QByteArray();
    const QStringRef inner
        = text.midRef(ByteArrayForm.size(), text.size() - ByteArrayForm.size() - 1);
    QByteArray bytes(inner.size(), Qt::Uninitialized);
    for (int i = 0; i < inner.size(); ++i) {
        const ushort code = inner.at(i).unicode();
        if (code > 0xff)
            return QByteArray();
        bytes[i] = char(code);
    }
    return bytes;
}

bool startsWith(const QByteArray &bytes, quint32 head)
{
    if (bytes.size() < 4)
        return false;
    QDataStream stream(bytes);
    quint32 read = 0;
    stream >> read;
    return read == head;
}

// The text of a value of the text kinds: "@@" stands for a leading '@', and
// "@String(...)" holds a text with nul characters; any other serialised form
// is no text. Null when it is none.
QString plainText(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(StringForm) && text.endsWith(QLatin1Char(')')))
        return text.mid(StringForm.size(), text.size() - StringForm.size() - 1);
    return QString();
}

QVariant boolOf(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("true") || word == QLatin1String("1"))
        return true;
    if (word == QLatin1String("false") || word == QLatin1String("0"))
        return false;
    return QVariant();
}

QVariant intOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? QVariant(value) : QVariant();
}

QVariant realOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? QVariant(value) : QVariant();
}

// A stored text read as its key's value; invalid when it cannot be.
QVariant valueOf(Kind kind, const QString &stored)
{
    if (stored.isNull())
        return QVariant();
    if (kind == Kind::Geometry || kind == Kind::WindowState) {
        const QByteArray bytes = byteArrayOf(stored);
        return startsWith(bytes, kind == Kind::Geometry ? GeometryMagic : StateMarker)
                   ? QVariant(bytes)
                   : QVariant();
    }
    const QString text = plainText(stored);
    if (text.isNull())
        return QVariant();
    switch (kind) {
    case Kind::Bool:
        return boolOf(text);
    case Kind::Int:
        return intOf(text);
    case Kind::Real:
        return realOf(text);
    case Kind::Address:
        return EthernetConnectionWidget::isValidAddress(text) ? QVariant(text) : QVariant();
    case Kind::Port: {
        const QVariant number = intOf(text);
        return number.isValid() && checkedLastPort(number) == number.toInt() ? number : QVariant();
    }
    default:
        return text;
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

// A value as the file holds it, in Qt's settings form.
QString storedText(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::ByteArray: {
        const QByteArray bytes = value.toByteArray();
        return ByteArrayForm + QString::fromLatin1(bytes.constData(), bytes.size())
               + QLatin1Char(')');
    }
    case QVariant::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return StringForm + text + QLatin1Char(')');
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    }
}

QByteArray readSettingsText(const QString &path)
{
    // A pipe or a device in the file's place would block or never end.
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray text = file.read(IniDocument::MaximumSize + 1);
    return text.size() > IniDocument::MaximumSize ? QByteArray() : text;
}

bool failWith(SaveFailure *failure, const SaveFailure &reason)
{
    if (failure)
        *failure = reason;
    return false;
}

} // namespace

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/Settings.ini");
}

QVariantMap settingsFromText(const QByteArray &text)
{
    const IniDocument document = IniDocument::fromText(text);
    QVariantMap values;
    for (const QString &key : SettingsKeys::all()) {
        if (!document.contains(key))
            continue;
        const Kind kind = kindOf(key);
        QVariant value = valueOf(kind, document.value(key));
        if (!value.isValid())
            value = defaultOf(kind);
        if (value.isValid())
            values.insert(key, value);
    }
    return values;
}

QByteArray settingsText(const QVariantMap &values)
{
    IniDocument document;
    for (const QString &key : SettingsKeys::all()) {
        if (values.contains(key))
            document.setValue(key, storedText(values.value(key)));
    }
    return document.toText();
}

QVariantMap readSettings()
{
    return settingsFromText(readSettingsText(settingsFilePath()));
}

bool writeSettingsValues(const SettingsValues &values, SaveFailure *failure)
{
    const QString path = settingsFilePath();
    // The save helper refuses a file the user write-protected, and a folder
    // that cannot be written, before anything is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failWith(failure, SaveFailure(SaveFailure::FolderNotWritable));
    QVariantMap next = readSettings();
    for (const auto &value : values)
        next.insert(value.first, value.second);
    const QByteArray text = settingsText(next);
    SaveFile file(path);
    const bool saved
        = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    if (failure)
        *failure = saved ? SaveFailure() : file.failure();
    return saved;
}

bool writeSettingsValue(const QString &key, const QVariant &value, SaveFailure *failure)
{
    return writeSettingsValues({{key, value}}, failure);
}

QVariant readSettingsValue(const QString &key, const QVariant &defaultValue)
{
    return readSettings().value(key, defaultValue);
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
