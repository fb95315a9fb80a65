#ifndef CONFIGSEALER_H
#define CONFIGSEALER_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Builds the enciphered file form that ConfigCipher and the configuration
// loader read: the payload (packed when flag 1 is set), preceded by a filler
// byte and the CRC-16 (flag 2) or else the SHA-1 digest (flag 4), enciphered
// behind the version and flags bytes, the whole packed once more.
class ConfigSealer
{
public:
    // Packed payload with its CRC-16: what the profiles use.
    static constexpr int defaultFlags = 3;
    static constexpr int allFlags = 7;

    ConfigSealer(quint64 key, int flags);

    // The filler byte; 0 by default so that a build is reproducible.
    void setFiller(char filler) { m_filler = filler; }

    // The ciphertext of text (before the outer packing).
    QByteArray encrypt(const QByteArray &text) const;
    // The file bytes of text.
    QByteArray seal(const QByteArray &text) const;

    // Writes the file bytes of text to path atomically; false with a reason
    // when the text is too large or the file cannot be written.
    bool sealToFile(const QByteArray &text, const QString &path, QString *error) const;

private:
    quint64 m_key;
    int m_flags;
    char m_filler = 0;
};

#endif // CONFIGSEALER_H
