#include "safetyprotocolformat.h"

#include <QMetaEnum>

#include <limits>

namespace {

// Reads count characters of strict hexadecimal text (digits and the letters
// A to F in either case, nothing else) into value; false for any other text
// or for more digits than 64 bits hold.
bool readHex(const char *text, int count, quint64 &value)
{
    if (count <= 0 || count > 16)
        return false;
    quint64 result = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        result = (result << 4) | quint64(digit);
    }
    value = result;
    return true;
}

// The whole text as an unsigned value of at most maxDigits digits, 0 when
// it is not hexadecimal or longer.
quint64 wholeHex(const QByteArray &bytes, int maxDigits)
{
    quint64 value = 0;
    if (bytes.size() > maxDigits || !readHex(bytes.constData(), bytes.size(), value))
        return 0;
    return value;
}

QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

SafetyProtocolFormat::SafetyProtocolFormat(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SafetyProtocolFormat::FormatErrorType>(
        "SafetyProtocolFormat::FormatErrorType");
}

void SafetyProtocolFormat::setCrcCalculator(const VCRCCalculator *calculator)
{
    m_crc = calculator;
}

const VCRCCalculator *SafetyProtocolFormat::crcCalculator() const
{
    return m_crc;
}

const VCRCCalculator &SafetyProtocolFormat::crc() const
{
    return m_crc ? *m_crc : m_defaultCrc;
}

QByteArray SafetyProtocolFormat::wrap(const QByteArray &payload)
{
    if (payload.size() > MaxPayloadLength) {
        emit error(QStringLiteral("Commandsize error"),
                   QStringLiteral("payload of %1 characters exceeds %2")
                       .arg(payload.size())
                       .arg(MaxPayloadLength));
        return {};
    }
    const QByteArray body = toHexText(payload.size() + FrameOverhead, 4) + payload;
    QByteArray frame;
    frame.reserve(body.size() + 6);
    frame += STX;
    frame += body;
    frame += crc().checksum(body, 4);
    frame += ETX;
    return frame;
}

QByteArray SafetyProtocolFormat::extractFrame(QByteArray &buffer, bool remove)
{
    FrameReceiveBuffer pending(buffer);
    const QByteArray content = extractFrame(pending, remove);
    buffer = pending.bytes();
    return content;
}

QByteArray SafetyProtocolFormat::extractFrame(FrameReceiveBuffer &buffer, bool remove)
{
    for (;;) {
        const int etx = buffer.indexOfEnd(ETX);
        if (etx < 0) {
            boundPartialFrame(buffer);
            return {};
        }

        // A frame never holds an STX, so the frame that ends at this ETX starts at
        // the last STX ahead of it; anything before that STX is line noise.
        const int stx = buffer.lastIndexOf(STX, etx);
        if (stx < 0) {
            // An ETX with no STX ahead of it. Everything up to the last such
            // ETX is dropped; a frame that has started after it stays and
            // waits for its own ETX.
            const int nextStx = buffer.indexOf(STX, etx);
            const int strayEnd
                = nextStx < 0 ? buffer.lastIndexOf(ETX) : buffer.lastIndexOf(ETX, nextStx);
            dropStrayBytes(buffer, strayEnd + 1);
            continue;
        }

        if (etx == stx + 1) {
            // STX ETX: nothing in it that parse could report on.
            emit errorDetected(CommandMinError, QByteArray());
            buffer.remove(etx + 1);
            continue;
        }

        QByteArray content = buffer.mid(stx + 1, etx - stx - 1);
        if (remove)
            buffer.remove(etx + 1);
        return content;
    }
}

void SafetyProtocolFormat::dropStrayBytes(FrameReceiveBuffer &buffer, int end)
{
    const QByteArray dropped = buffer.mid(0, end);
    emit error(QStringLiteral("STXLack error"), latin1(dropped));
    emit errorDetected(STXLackError, dropped.left(end - 1));
    buffer.remove(end);
}

void SafetyProtocolFormat::boundPartialFrame(FrameReceiveBuffer &buffer)
{
    // Without an ETX, at most one frame less its ETX can still become a frame.
    constexpr int longestPending = MaxFrameLength - 1;
    if (buffer.size() <= longestPending)
        return;
    const int stx = buffer.lastIndexOf(STX);
    if (stx < 0) {
        buffer.clear();
        return;
    }
    if (buffer.size() - stx <= longestPending) {
        buffer.remove(stx);
        return;
    }
    const QByteArray dropped = buffer.mid(stx + 1, -1);
    buffer.clear();
    emit error(QStringLiteral("Commandsize error"),
               QStringLiteral("frame longer than %1 bytes dropped").arg(MaxFrameLength));
    emit errorDetected(CommandSizeError, dropped);
}

QPair<QByteArray, QByteArray> SafetyProtocolFormat::parse(const QByteArray &content)
{
    if (content.size() < MinContentLength) {
        emit errorDetected(CommandMinError, content);
        return {};
    }
    QByteArray payload = content;
    if (!checkCrc(payload) || !checkSize(payload))
        return {};
    return {payload.left(2), payload.mid(2)};
}

bool SafetyProtocolFormat::checkCrc(QByteArray &content)
{
    const QByteArray received = content.right(4);
    content.chop(4);
    const QByteArray computed = crc().checksum(content, 4);
    if (received == computed)
        return true;

    const QByteArray whole = content + received;
    emit error(QStringLiteral("data"), latin1(whole));
    emit error(QStringLiteral("CRC error"),
               QStringLiteral("raw:%1, correct:%2").arg(latin1(received), latin1(computed)));
    emit errorDetected(CRCError, whole);
    return false;
}

bool SafetyProtocolFormat::checkSize(QByteArray &content)
{
    const int lenValue = hexField(content, 4, false);
    if (content.size() == qint64(lenValue) - 6) {
        content.remove(0, 4);
        return true;
    }
    emit error(QStringLiteral("data"), latin1(content));
    emit error(QStringLiteral("Commandsize error"),
               QStringLiteral("cmd:%0 raw:%1 correct:%2")
                   .arg(latin1(content), QString::number(lenValue),
                        QString::number(qint64(lenValue) - 6)));
    emit errorDetected(CommandSizeError, content);
    return false;
}

QString SafetyProtocolFormat::errorName(FormatErrorType error)
{
    return QString::fromLatin1(QMetaEnum::fromType<FormatErrorType>().valueToKey(error));
}

QByteArray SafetyProtocolFormat::toHexText(int value, int width)
{
    return QByteArray::number(static_cast<quint32>(value), 16).toUpper().rightJustified(width, '0');
}

int SafetyProtocolFormat::hexField(const QByteArray &bytes, int count, bool fromRight)
{
    int start = 0;
    int length = bytes.size();
    if (count > 0 && count < length) {
        if (fromRight)
            start = length - count;
        length = count;
    }
    return hexFieldAt(bytes.constData() + start, length);
}

int SafetyProtocolFormat::hexFieldAt(const char *text, int length)
{
    quint64 value = 0;
    if (length > 8 || !readHex(text, length, value))
        return 0;
    return static_cast<int>(static_cast<quint32>(value));
}

long SafetyProtocolFormat::hexToLong(const QByteArray &bytes)
{
    return static_cast<long>(wholeHex(bytes, std::numeric_limits<unsigned long>::digits / 4));
}

qint64 SafetyProtocolFormat::hexToLongLong(const QByteArray &bytes)
{
    return static_cast<qint64>(wholeHex(bytes, 16));
}

qint16 SafetyProtocolFormat::hexToShort(const QByteArray &bytes)
{
    return static_cast<qint16>(static_cast<quint16>(wholeHex(bytes, 16) & 0xFFFFu));
}
