/*
 * Pins the sealed configuration format and its key handling with hand-made vectors and with texts
 * enciphered by a second implementation in this file. A sealed text is a version byte 3, a flags
 * byte and an enciphered body: one filler byte, an optional check, the payload. The flags add up
 * from 1 for packed, 2 for a two-byte checksum and 4 for a 20-byte digest. Other tests cover the
 * length-prefixed unpacking alone and the choice between a stored and the built-in key.
 * currentKeyIsReadOnce has to make the process's first call to ConfigurationCipherKey::current.
 */
#include "boundeduncompress.h"
#include "configcipher.h"
#include "configurationcipherkey.h"
#include "support_messagelog.h"
#include "testprogram.h"
#include "usersettings.h"

#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

constexpr quint64 vectorKey = Q_UINT64_C(0x0123456789ABCDEF);

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Enciphers body (filler, check, payload) independently of the sealing
// tool, straight from the description of the cipher.
QByteArray encipher(int flags, const QByteArray &body, quint64 key)
{
    QByteArray out;
    out.append(char(3));
    out.append(char(flags));
    uchar previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Each byte is mixed with the cipher byte before it and with key byte i modulo 8, lowest
        // first. For the body 00 7B 7D under vectorKey, 00^00^EF is EF, 7B^EF^CD is 59 and
        // 7D^59^AB is 8F, which gives the 0300EF598F used below.
        const uchar keyByte = uchar(key >> (8 * (i % 8)));
        const uchar c = uchar(uchar(body.at(i)) ^ previous ^ keyByte);
        out.append(char(c));
        previous = c;
    }
    return out;
}

QByteArray bigEndianLength(quint32 length)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(length >> 24);
    bytes[1] = char(length >> 16);
    bytes[2] = char(length >> 8);
    bytes[3] = char(length);
    return bytes;
}

} // namespace

class TestConfigCipher : public QObject
{
    Q_OBJECT

private slots:
    void handMadeVectors_data();
    void handMadeVectors();
    void checksumIsX25();
    void keyBytesLeastSignificantFirst();
    void failures_data();
    void failures();
    void checksumWinsOverDigest();
    void digestIsChecked();
    void packedPayload();
    void eventsRunWhileDeciphering();
    void uncompress_data();
    void uncompress();
    void keyFromSettings_data();
    void keyFromSettings();
    void currentKeyIsReadOnce();
};

void TestConfigCipher::handMadeVectors_data()
{
    QTest::addColumn<QByteArray>("ciphertext");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("error");

    const QByteArray withCrc = hex("0302EFAA97652004053EE050");
    QByteArray lastChanged = withCrc;
    // Flipping the lowest bit of the last cipher byte turns only the closing brace 7D into 7C, as
    // no later byte depends on it, so the checksum has to catch it.
    lastChanged[lastChanged.size() - 1] = char(lastChanged.at(lastChanged.size() - 1) ^ 0x01);

    QTest::newRow("empty object, no check") << hex("0300EF598F") << QByteArray("{}") << 0;
    QTest::newRow("object with crc 0x8896") << withCrc << QByteArray("{\"a\":1}") << 0;
    QTest::newRow("last byte changed") << lastChanged << QByteArray() << 3;
}

void TestConfigCipher::handMadeVectors()
{
    QFETCH(QByteArray, ciphertext);
    QFETCH(QByteArray, payload);
    QFETCH(int, error);

    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(ciphertext), payload);
    QCOMPARE(int(cipher.lastError()), error);
}

void TestConfigCipher::checksumIsX25()
{
    // 123456789 is the customary CRC check input and 906E its known X-25 result; the bytes come
    // high one first.
    QCOMPARE(ConfigCipher::checksumOf("123456789"), hex("906E"));
    QCOMPARE(ConfigCipher::checksumOf("{\"a\":1}"), hex("8896"));
}

void TestConfigCipher::keyBytesLeastSignificantFirst()
{
    const auto bytes = ConfigCipher::keyBytes(vectorKey);
    const std::array<uchar, 8> expected{0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    QVERIFY(bytes == expected);
}

void TestConfigCipher::failures_data()
{
    QTest::addColumn<QByteArray>("ciphertext");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("warning");

    // The first two rows are too short for header and filler; they give an empty text with neither
    // error nor message.
    QTest::newRow("empty") << QByteArray() << 0 << QString();
    QTest::newRow("two bytes") << hex("0300") << 0 << QString();
    QTest::newRow("version 2") << hex("0200EF598F") << 2
                               << QStringLiteral("Invalid version or not a cyphertext.");
    QTest::newRow("version 2, short")
        << hex("020000") << 2 << QStringLiteral("Invalid version or not a cyphertext.");
    // Filler and one byte, where the checksum needs two.
    QTest::newRow("crc flag, no room for crc")
        << encipher(2, hex("0088"), vectorKey) << 3 << QString();
    QTest::newRow("digest flag, 19 bytes")
        << encipher(4, QByteArray(20, 'x'), vectorKey) << 3 << QString();
    QTest::newRow("wrong crc") << encipher(2, hex("0088977B7D"), vectorKey) << 3 << QString();
    // The length is given because the leading zero filler would end a C string. No check is
    // flagged, so the unpacking itself must fail, and it reports 3 as well.
    QTest::newRow("packed flag, not packed")
        << encipher(1, QByteArray("\0{\"a\":1}", 8), vectorKey) << 3 << QString();
}

void TestConfigCipher::failures()
{
    QFETCH(QByteArray, ciphertext);
    QFETCH(int, error);
    QFETCH(QString, warning);

    MessageLog log;
    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(ciphertext), QByteArray());
    QCOMPARE(int(cipher.lastError()), error);
    QCOMPARE(log.all(), warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestConfigCipher::checksumWinsOverDigest()
{
    const QByteArray payload("{\"b\":2}");
    const QByteArray digest(20, 'd');
    // The digest is twenty letters d, not the real one, and the checksum covers digest and
    // payload. With both flags set (2 + 4 = 6) only the checksum is looked at, so the digest bytes
    // are not removed and come back in front of the payload.
    const QByteArray body
        = QByteArray(1, '\0') + ConfigCipher::checksumOf(digest + payload) + digest + payload;
    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(encipher(6, body, vectorKey)), digest + payload);
    QCOMPARE(cipher.lastError(), ConfigCipher::NoError);
}

void TestConfigCipher::digestIsChecked()
{
    const QByteArray payload("{\"c\":3}");
    // The filler 5A instead of zero shows that its value does not matter.
    const QByteArray good = QByteArray(1, '\x5A') + ConfigCipher::digestOf(payload) + payload;
    QByteArray bad = good;
    // Index 5 is the fifth digest byte, since index 0 is the filler; the payload stays intact.
    bad[5] = char(bad.at(5) ^ 0x40);

    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(encipher(4, good, vectorKey)), payload);
    QCOMPARE(cipher.decrypt(encipher(4, bad, vectorKey)), QByteArray());
    QCOMPARE(cipher.lastError(), ConfigCipher::IntegrityError);
}

void TestConfigCipher::packedPayload()
{
    const QByteArray payload = QByteArray("{\"long\":\"") + QByteArray(5000, 'z') + "\"}";
    const QByteArray packed = qCompress(payload);
    // The checksum is taken over the packed bytes, so it can be verified before anything is
    // unpacked.
    const QByteArray body = QByteArray(1, '\0') + ConfigCipher::checksumOf(packed) + packed;

    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(encipher(3, body, vectorKey)), payload);
    QCOMPARE(cipher.lastError(), ConfigCipher::NoError);
    // A wrong key garbles the text before its check.
    ConfigCipher other(vectorKey ^ 1);
    // The changed key bit sits in key byte 0, so plain bytes 0, 8, 16 and so on each come out one
    // bit wrong. Byte 0 is the filler and goes unnoticed, but byte 8 lies in the packed data,
    // which starts at byte 3.
    QCOMPARE(other.decrypt(encipher(3, body, vectorKey)), QByteArray());
    QCOMPARE(other.lastError(), ConfigCipher::IntegrityError);
}

void TestConfigCipher::eventsRunWhileDeciphering()
{
    // A timer that is always due fires once per round of event processing:
    // once per 4096 bytes, not once per byte.
    int fired = 0;
    QTimer due;
    due.setInterval(0);
    connect(&due, &QTimer::timeout, this, [&fired] { ++fired; });
    due.start();
    const QByteArray body = QByteArray(1, '\0') + QByteArray(3 * ConfigCipher::eventInterval, ' ');
    ConfigCipher cipher(vectorKey);
    QCOMPARE(cipher.decrypt(encipher(0, body, vectorKey)).size(), body.size() - 1);
    due.stop();
    // Three intervals make about three rounds, and 4 leaves room for one more at an end; zero
    // would mean that events are starved.
    QVERIFY2(fired >= 1 && fired <= 4, qPrintable(QString::number(fired)));

    MessageLog log;
    ConfigCipher keyless;
    QCOMPARE(keyless.decrypt(hex("0300EF598F")), QByteArray());
    QCOMPARE(keyless.lastError(), ConfigCipher::NoKeyError);
    QCOMPARE(log.warnings(), QStringList{QStringLiteral("No key set.")});
}

void TestConfigCipher::uncompress_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("text");

    const QByteArray text = QByteArray("{\"x\":[") + QByteArray(300, '1') + "]}";
    const QByteArray packed = qCompress(text);
    QByteArray understated = packed;
    // The text has 308 bytes (6 + 300 + 2), so this prefix says 307 and the next one 408. The
    // first must be refused and the second accepted: the stated length is an upper bound, not an
    // exact size.
    understated.replace(0, 4, bigEndianLength(quint32(text.size() - 1)));
    QByteArray overstated = packed;
    overstated.replace(0, 4, bigEndianLength(quint32(text.size() + 100)));
    QByteArray giant = packed;
    // The data itself is small, so only the stated length can be the ground for refusal.
    giant.replace(0, 4, bigEndianLength(quint32(maxConfigurationBytes) + 1));

    QTest::newRow("as packed") << packed << true << text;
    QTest::newRow("empty") << QByteArray() << true << QByteArray();
    // qCompress turns an empty text into four zero bytes, so a bare zero length is valid while the
    // bare 5 in the next row is not.
    QTest::newRow("empty text packed") << qCompress(QByteArray()) << true << QByteArray();
    QTest::newRow("length only, not zero") << bigEndianLength(5) << false << QByteArray();
    QTest::newRow("three bytes") << hex("000000") << false << QByteArray();
    QTest::newRow("truncated stream") << packed.left(packed.size() - 6) << false << QByteArray();
    QTest::newRow("garbage stream")
        << bigEndianLength(10) + QByteArray("not zlib at all") << false << QByteArray();
    QTest::newRow("longer than stated") << understated << false << QByteArray();
    QTest::newRow("shorter than stated") << overstated << true << text;
    QTest::newRow("stated above the limit") << giant << false << QByteArray();
    QTest::newRow("packed twice") << qCompress(packed) << true << packed;
}

void TestConfigCipher::uncompress()
{
    QFETCH(QByteArray, packed);
    QFETCH(bool, ok);
    QFETCH(QByteArray, text);

    // Starts as the wrong answer, so the test fails if the function leaves the flag unset.
    bool unpacked = !ok;
    QCOMPARE(boundedUncompress(packed, maxConfigurationBytes, &unpacked), text);
    QCOMPARE(unpacked, ok);
}

void TestConfigCipher::keyFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<bool>("warned");

    const quint64 builtIn = ConfigurationCipherKey::builtIn();
    QTest::newRow("nothing stored") << QVariant() << builtIn << false;
    QTest::newRow("16 digits") << QVariant(QStringLiteral("0123456789abcDEF")) << vectorKey
                               << false;
    // The rows with 15 digits, 17 digits and a sign have the same numeric value as vectorKey, so a
    // plain number parse would take them; exactly 16 hex digits are required.
    QTest::newRow("15 digits") << QVariant(QStringLiteral("123456789abcdef")) << builtIn << true;
    QTest::newRow("17 digits") << QVariant(QStringLiteral("00123456789abcdef")) << builtIn << true;
    QTest::newRow("with 0x") << QVariant(QStringLiteral("0x23456789abcdef")) << builtIn << true;
    QTest::newRow("not hex") << QVariant(QStringLiteral("0123456789abcdeg")) << builtIn << true;
    QTest::newRow("blank inside") << QVariant(QStringLiteral("01234567 9abcdef")) << builtIn
                                  << true;
    QTest::newRow("sign") << QVariant(QStringLiteral("+123456789abcdef")) << builtIn << true;
    // An empty entry counts as a bad one and warns, while a missing entry falls back silently.
    QTest::newRow("empty") << QVariant(QString()) << builtIn << true;
}

void TestConfigCipher::keyFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(quint64, key);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.ini"));
    // The inner scope destroys the QSettings object, which writes the file before it is read.
    if (stored.isValid()) {
        // Written as earlier versions did, through Qt's settings store.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(ConfigurationCipherKey::SettingKey), stored);
    }

    MessageLog log;
    QCOMPARE(ConfigurationCipherKey::fromSettings(UserSettings(path)), key);
    QCOMPARE(log.warnings().size(), warned ? 1 : 0);
    // The stored text never reaches the log.
    if (warned && !stored.toString().isEmpty())
        QVERIFY(!log.warnings().constFirst().contains(stored.toString()));
}

void TestConfigCipher::currentKeyIsReadOnce()
{
    QSettings().setValue(QString::fromLatin1(ConfigurationCipherKey::SettingKey),
                         QStringLiteral("0123456789ABCDEF"));
    QCOMPARE(ConfigurationCipherKey::current(), vectorKey);
    // The stored key differs now, yet current must go on giving the first one; the removal below
    // keeps the entry from reaching a later run.
    QSettings().setValue(QString::fromLatin1(ConfigurationCipherKey::SettingKey),
                         QStringLiteral("FEDCBA9876543210"));
    QCOMPARE(ConfigurationCipherKey::current(), vectorKey);
    QSettings().remove(QString::fromLatin1(ConfigurationCipherKey::SettingKey));
}

ZW_TEST_GUILESS_MAIN(TestConfigCipher)
#include "tst_configcipher.moc"
