#ifndef CONFIGCIPHER_H
#define CONFIGCIPHER_H

#include <QByteArray>
#include <QtGlobal>

#include <array>

// The stream cipher of the flavour and sensor profile files.
//
// A ciphertext is a format version byte (3), a flags byte and the enciphered
// body. Each body byte is XORed with the enciphered byte before it (0 for
// the first) and with key byte (position mod 8); key byte 0 is the least
// significant byte of the 64-bit key. The deciphered body is a filler byte,
// then a big-endian CRC-16 (flag 2) or else a SHA-1 digest (flag 4) of the
// payload, then the payload, packed when flag 1 is set.
//
// The key only hides the text: the checksum and the digest are unkeyed and
// detect damage, not forgery.
class ConfigCipher
{
public:
    enum Error {
        NoError = 0,
        NoKeyError = 1,
        NotCiphertextError = 2,
        IntegrityError = 3,
    };

    enum Flag {
        CompressedFlag = 1,
        ChecksumFlag = 2,
        DigestFlag = 4,
    };

    static constexpr char formatVersion = 3;
    static constexpr int headerSize = 2;
    static constexpr int checksumSize = 2;
    static constexpr int digestSize = 20;
    // Pending events are processed once per this many deciphered bytes, so
    // a window stays painted while a large file loads.
    static constexpr int eventInterval = 4096;

    // A cipher without a key: every decrypt fails with NoKeyError.
    ConfigCipher() = default;
    explicit ConfigCipher(quint64 key);

    // The payload of ciphertext, or empty on any failure (see lastError).
    QByteArray decrypt(const QByteArray &ciphertext);

    Error lastError() const { return m_lastError; }

    static std::array<uchar, 8> keyBytes(quint64 key);
    // The big-endian CRC-16/X.25 of the payload as stored.
    static QByteArray checksumOf(const QByteArray &payload);
    static QByteArray digestOf(const QByteArray &payload);

private:
    QByteArray failWith(Error error);

    std::array<uchar, 8> m_keyBytes{};
    bool m_hasKey = false;
    Error m_lastError = NoError;
};

#endif // CONFIGCIPHER_H
