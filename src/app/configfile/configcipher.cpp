/*
 * Undoes an XOR chain over a byte array and checks what comes out. After testing the key, the
 * length and the version byte, decrypt deciphers all that follows the header, drops the filler,
 * compares a stored checksum or digest with one computed anew, and unpacks last. failWith records
 * the reason and returns an empty array, which alone does not tell a failure from an empty
 * payload.
 */
#include "configcipher.h"

#include "boundeduncompress.h"
#include "vcrc16calculator.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace {

// CRC-16/X.25: reflected polynomial 0x8408, initial value 0xFFFF, result
// inverted.
quint16 crc16X25(const QByteArray &data)
{
    VCRC16Calculator calculator;
    calculator.configure(VCRCCalculator::ReflectedMode, 0xFFFF, true, false);
    // The calculator gives the checksum as hexadecimal text, hence the conversion with base 16.
    return calculator.checksum(data, 4).toUShort(nullptr, 16);
}

} // namespace

ConfigCipher::ConfigCipher(quint64 key) : m_keyBytes(keyBytes(key)), m_hasKey(true) {}

// Lowest byte first: for the key 0x0102030405060708, entry 0 is 0x08 and entry 7 is 0x01.
std::array<uchar, 8> ConfigCipher::keyBytes(quint64 key)
{
    std::array<uchar, 8> bytes{};
    for (int j = 0; j < 8; ++j)
        bytes[size_t(j)] = uchar(key >> (8 * j));
    return bytes;
}

QByteArray ConfigCipher::checksumOf(const QByteArray &payload)
{
    const quint16 crc = crc16X25(payload);
    QByteArray bytes(checksumSize, Qt::Uninitialized);
    // High byte first, the order in which decrypt compares it with the stored bytes.
    bytes[0] = char(crc >> 8);
    bytes[1] = char(crc & 0xFF);
    return bytes;
}

QByteArray ConfigCipher::digestOf(const QByteArray &payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
}

QByteArray ConfigCipher::failWith(Error error)
{
    m_lastError = error;
    return QByteArray();
}

QByteArray ConfigCipher::decrypt(const QByteArray &ciphertext)
{
    if (!m_hasKey) {
        qWarning("No key set.");
        return failWith(NoKeyError);
    }
    if (ciphertext.size() < headerSize + 1)
        return QByteArray();
    if (ciphertext.at(0) != formatVersion) {
        qWarning("Invalid version or not a cyphertext.");
        return failWith(NotCiphertextError);
    }
    const int flags = static_cast<uchar>(ciphertext.at(1));
    QByteArray body = ciphertext.mid(headerSize);

    char *bytes = body.data();
    uchar previous = 0;
    const bool pumpEvents = QCoreApplication::instance() != nullptr;
    for (int i = 0; i < body.size(); ++i) {
        // True at index 0 as well, so even a short body handles pending events once, and other
        // slots may run before decrypt returns.
        if (pumpEvents && i % eventInterval == 0)
            QCoreApplication::processEvents();
        const uchar enciphered = static_cast<uchar>(bytes[i]);
        bytes[i] = char(enciphered ^ previous ^ m_keyBytes[size_t(i % 8)]);
        // The chain runs on the enciphered byte, kept aside before it was overwritten: 0x50 first
        // with key byte 0x08 gives 0x58, and the next byte is XORed with 0x50.
        previous = enciphered;
    }
    body.remove(0, 1); // the filler

    // The checksum takes precedence when both flags are set; with neither, the body goes on
    // unchecked. Either one covers the body while still packed, so it is compared before
    // unpacking.
    if (flags & ChecksumFlag) {
        if (body.size() < checksumSize)
            return failWith(IntegrityError);
        const QByteArray stored = body.left(checksumSize);
        body.remove(0, checksumSize);
        if (stored != checksumOf(body))
            return failWith(IntegrityError);
    } else if (flags & DigestFlag) {
        if (body.size() < digestSize)
            return failWith(IntegrityError);
        const QByteArray stored = body.left(digestSize);
        body.remove(0, digestSize);
        if (stored != digestOf(body))
            return failWith(IntegrityError);
    }
    if (flags & CompressedFlag) {
        bool unpacked = false;
        body = boundedUncompress(body, maxConfigurationBytes, &unpacked);
        if (!unpacked)
            return failWith(IntegrityError);
    }
    m_lastError = NoError;
    return body;
}
