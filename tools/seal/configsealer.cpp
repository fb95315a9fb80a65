/*
 * Builds the enciphered bytes of a configuration in memory, then writes them to a file.
 * sealToFile() calls seal(), which packs the result of encrypt(), so the inner packing depends on
 * the flags but the outer one does not.
 */
#include "configsealer.h"

#include "boundeduncompress.h"
#include "configcipher.h"
#include "savefile.h"

ConfigSealer::ConfigSealer(quint64 key, int flags) : m_key(key), m_flags(flags) {}

QByteArray ConfigSealer::encrypt(const QByteArray &text) const
{
    const QByteArray payload = (m_flags & ConfigCipher::CompressedFlag) ? qCompress(text) : text;
    QByteArray body(1, m_filler);
    // The check covers the payload as stored, after any packing. With both flags set the checksum
    // wins: flags 7 adds no digest.
    if (m_flags & ConfigCipher::ChecksumFlag)
        body += ConfigCipher::checksumOf(payload);
    else if (m_flags & ConfigCipher::DigestFlag)
        body += ConfigCipher::digestOf(payload);
    body += payload;

    const auto key = ConfigCipher::keyBytes(m_key);
    uchar previous = 0;
    // Each byte is mixed with the enciphered byte before it and a key byte, the key repeating over
    // the body. A different filler therefore changes every byte that follows.
    for (int i = 0; i < body.size(); ++i) {
        const uchar enciphered
            = uchar(uchar(body.at(i)) ^ previous ^ key[size_t(i % int(key.size()))]);
        body[i] = char(enciphered);
        previous = enciphered;
    }
    QByteArray ciphertext;
    ciphertext.reserve(ConfigCipher::headerSize + body.size());
    // These header bytes are added after the loop, so they stay unenciphered.
    ciphertext.append(ConfigCipher::formatVersion);
    ciphertext.append(char(m_flags));
    ciphertext.append(body);
    return ciphertext;
}

QByteArray ConfigSealer::seal(const QByteArray &text) const
{
    return qCompress(encrypt(text));
}

bool ConfigSealer::sealToFile(const QByteArray &text, const QString &path, QString *error) const
{
    if (text.size() > maxConfigurationBytes) {
        *error = QStringLiteral("the text is larger than %1 bytes").arg(maxConfigurationBytes);
        return false;
    }
    const QByteArray bytes = seal(text);
    // Checked again because packing can enlarge data that does not compress.
    if (bytes.size() > maxConfigurationBytes) {
        *error = QStringLiteral("the sealed file would be larger than %1 bytes")
                     .arg(maxConfigurationBytes);
        return false;
    }
    SaveFile file(path);
    // A short write counts as a failure and skips commit().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
