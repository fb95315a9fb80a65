#include "inivalue.h"

#include <QByteArray>
#include <QDataStream>
#include <QLocale>
#include <QStringRef>

#include <cmath>

namespace {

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

} // namespace

QVariant IniValue::read(Type type, const QString &stored)
{
    if (stored.isNull())
        return QVariant();
    if (type == Type::Geometry || type == Type::WindowState) {
        const QByteArray bytes = byteArrayOf(stored);
        return startsWith(bytes, type == Type::Geometry ? GeometryMagic : StateMarker)
                   ? QVariant(bytes)
                   : QVariant();
    }
    const QString text = plainText(stored);
    if (text.isNull())
        return QVariant();
    switch (type) {
    case Type::Bool:
        return boolOf(text);
    case Type::Int:
        return intOf(text);
    case Type::Real:
        return realOf(text);
    default:
        return text;
    }
}

QString IniValue::stored(const QVariant &value)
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
