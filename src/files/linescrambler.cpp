#include "linescrambler.h"

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QByteArray LineScrambler::defaultKey()
{
    return QByteArrayLiteral("Zw7kQ");
}

LineScrambler::LineScrambler(const QByteArray &key) : m_key(key) {}

QByteArray LineScrambler::scrambleBytes(const QByteArray &data) const
{
    static const char digits[] = "0123456789abcdef";
    if (m_key.isEmpty() || data.isEmpty())
        return QByteArray();
    const int keyLength = m_key.size();
    QByteArray result(data.size() * 2, Qt::Uninitialized);
    char *out = result.data();
    for (int i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data.at(i) ^ m_key.at(i % keyLength));
        *out++ = digits[b >> 4];
        *out++ = digits[b & 0x0f];
    }
    return result;
}

QByteArray LineScrambler::unscrambleBytes(const QByteArray &text) const
{
    if (m_key.isEmpty() || text.isEmpty())
        return QByteArray();
    const int keyLength = m_key.size();
    const int count = text.size() / 2;
    QByteArray result(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const int high = hexValue(text.at(2 * i));
        const int low = hexValue(text.at(2 * i + 1));
        const int value = (high < 0 || low < 0) ? 0 : (high << 4) | low;
        result[i] = static_cast<char>(value ^ static_cast<unsigned char>(m_key.at(i % keyLength)));
    }
    return result;
}

QByteArray LineScrambler::encodeLine(const QString &text, bool scrambled) const
{
    const QByteArray bytes = text.toLatin1();
    if (scrambled && !bytes.isEmpty())
        return scrambleBytes(bytes);
    return bytes;
}

QString LineScrambler::decodeLine(const QByteArray &line, bool scrambled) const
{
    if (scrambled && !line.isEmpty())
        return QString::fromLatin1(unscrambleBytes(line));
    return QString::fromLatin1(line);
}
