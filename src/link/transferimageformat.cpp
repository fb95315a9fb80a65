/*
 * Builds and reads transfer images. Writing joins the device and command parts, scrambles them and
 * appends a CRC; reading goes the other way, checking that CRC before it unscrambles anything. The
 * flash-start frame is the landmark between the two halves of the read: device records are taken
 * from the bytes before it, frames from it onwards.
 */
#include "transferimageformat.h"

#include "safetyprotocolformat.h"
#include "transferxorbyte.h"
#include "vcrc16calculator.h"

QByteArray TransferImageFormat::crc16(const QByteArray &bytes)
{
    // Shared by all calls, so the calculator is constructed only once.
    static const VCRC16Calculator calculator;
    return calculator.checksum(bytes, CrcLength);
}

QByteArray TransferImageFormat::flashStartFrame()
{
    static const QByteArray frame = SafetyProtocolFormat().wrap(QByteArrayLiteral("FS00"));
    return frame;
}

QByteArray TransferImageFormat::seal(const QByteArray &devicePart, const QByteArray &commandPart,
                                     char key)
{
    const QByteArray body = TransferXorByte::apply(devicePart + commandPart, key);
    return body + crc16(body);
}

QByteArray TransferImageFormat::deviceRecords(const QVector<Device> &devices)
{
    QByteArray records;
    for (const Device &device : devices) {
        const QByteArray record = device.first + device.second;
        records += record + crc16(record);
    }
    return records;
}

int TransferImageFormat::recordWidth(const QByteArray &head)
{
    // A short record is 7 + 8 = 15 characters, so its CRC fills positions 15 to 18 and the head
    // needs at least 19 bytes. If that CRC does not match, the long width of 16 + 8 = 24 is
    // assumed.
    constexpr int shortWidth = ShortSerialLength + PasswordLength;
    if (head.size() > shortWidth + CrcLength - 1
        && crc16(head.left(shortWidth)) == head.mid(shortWidth, CrcLength))
        return shortWidth;
    return LongSerialLength + PasswordLength;
}

SDCardSettings TransferImageFormat::read(const QByteArray &image, char key)
{
    SDCardSettings result;
    if (image.size() < CrcLength)
        return result;
    const QByteArray body = image.left(image.size() - CrcLength);
    if (body.isEmpty() || crc16(body) != image.right(CrcLength))
        return result;

    const QByteArray plain = TransferXorByte::apply(body, key);
    const int start = plain.indexOf(flashStartFrame());
    // Covers both a missing frame (-1) and one at position 0, which leaves no room for device
    // records.
    if (start <= 0)
        return result;

    const QByteArray head = plain.left(start);
    // The first record decides the width for the whole run, so short and long serial numbers
    // cannot be mixed in one image.
    const int width = recordWidth(head);
    QVector<Device> devices;
    // Steps by width plus CRC, 19 or 28 bytes, even past a bad record, so the following ones stay
    // aligned; a shorter remainder is ignored.
    for (int at = 0; head.size() - at >= width + CrcLength; at += width + CrcLength) {
        const QByteArray record = head.mid(at, width);
        if (crc16(record) == head.mid(at + width, CrcLength))
            devices.append({record.left(width - PasswordLength), record.right(PasswordLength)});
    }

    QList<QByteArray> frames;
    int at = start;
    while (plain.indexOf(SafetyProtocolFormat::STX, at) >= 0) {
        const int end = plain.indexOf(SafetyProtocolFormat::ETX, at);
        if (end < 0)
            break;
        frames.append(plain.mid(at, end + 1 - at));
        at = end + 1;
    }

    if (!devices.isEmpty()) {
        result.devices = devices;
        result.present = true;
    }
    if (!frames.isEmpty()) {
        result.frames = frames;
        result.present = true;
    }
    return result;
}
