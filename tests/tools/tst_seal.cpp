/*
 * Checks that what ConfigSealer seals can be read back, first inside this process and then through
 * the separate sealing program. sampleText() makes JSON texts of a wanted size, decryptSealed()
 * undoes a sealing step by step so that the cipher's error can be seen, and run() turns the
 * program's end into one number. Tests with a matching _data slot run once per row. The program's
 * file is compared byte for byte with a sealing made here, which works because sealing the same
 * text twice gives the same bytes.
 */
#include "boundeduncompress.h"
#include "configcipher.h"
#include "configsealer.h"
#include "configurationcipherkey.h"
#include "configurationloader.h"
#include "testprogram.h"

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

namespace {

// program_data() spells this value as hex digits on the command line, so the two have to change
// together.
constexpr quint64 otherKey = Q_UINT64_C(0xFEDCBA9876543210);

// Gives valid JSON slightly shorter than asked. The loop stops at size - 8 to size - 5 bytes and
// the ending adds 3, so 4000 gives 3995 to 3998 bytes. Sizes too small for the opening text give a
// list with the single item 0.
QByteArray sampleText(int size)
{
    QByteArray text("{\"name\": \"sample\", \"items\": [");
    for (int i = 0; text.size() < size - 8; ++i)
        text += QByteArray::number(i % 97) + ", ";
    // The loop leaves a trailing comma, so a last number has to follow before the list is closed.
    return text + "0]}";
}

// Unpacking needs no key, so a wrong key shows up in the decryption. When unpacking fails, *error
// is left as it was; callers therefore preset it to the value they do not expect.
QByteArray decryptSealed(const QByteArray &sealed, quint64 key, ConfigCipher::Error *error)
{
    bool unpacked = false;
    const QByteArray ciphertext = boundedUncompress(sealed, maxConfigurationBytes, &unpacked);
    // The marker differs from an empty text, so the empty rows of roundTrip() cannot pass on a
    // failed unpacking.
    if (!unpacked)
        return QByteArray("(not packed)");
    ConfigCipher cipher(key);
    const QByteArray text = cipher.decrypt(ciphertext);
    *error = cipher.lastError();
    return text;
}

} // namespace

class TestSeal : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layout_data();
    void layout();
    void reproducibleAndFiller();
    void otherKeyFailsTheCheck();
    void program_data();
    void program();
    void programRefusesBadArguments_data();
    void programRefusesBadArguments();
    void programRefusesOversizedText();

private:
    int run(const QStringList &arguments, QByteArray *errors = nullptr);

    QTemporaryDir m_dir;
};

// Gives the exit code, or -1 when the program did not start, hung or crashed, so a test expecting
// 1 cannot mistake a crash for a refusal. On a timeout the errors argument is not written.
int TestSeal::run(const QStringList &arguments, QByteArray *errors)
{
    QProcess process;
    process.start(QStringLiteral(ZW_SEAL_PROGRAM), arguments);
    if (!process.waitForFinished(2 * TestProgram::WaitBoundMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestSeal::roundTrip_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("text");

    for (int flags = 0; flags <= ConfigSealer::allFlags; ++flags) {
        QTest::addRow("flags %d, small", flags) << flags << QByteArray("{\"a\": 1}");
        QTest::addRow("flags %d, 20 KB", flags) << flags << sampleText(20000);
        QTest::addRow("flags %d, empty", flags) << flags << QByteArray();
    }
}

void TestSeal::roundTrip()
{
    QFETCH(int, flags);
    QFETCH(QByteArray, text);

    const quint64 key = ConfigurationCipherKey::builtIn();
    ConfigCipher::Error error = ConfigCipher::IntegrityError;
    QCOMPARE(decryptSealed(ConfigSealer(key, flags).seal(text), key, &error), text);
    QCOMPARE(error, ConfigCipher::NoError);

    // An empty text holds no JSON object to compare, so the file part is left out for it.
    if (text.isEmpty())
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.set"));
    QString problem;
    QVERIFY2(ConfigSealer(key, flags).sealToFile(text, path, &problem), qPrintable(problem));
    QCOMPARE(loadConfiguration(path, key), QJsonDocument::fromJson(text).object());
}

// The flags add up: 1 packs the payload, 2 gives a check of 2 bytes and 4 one of 20. With 2 and 4
// both set the shorter check is used, so 6 expects 2 bytes and not 22.
void TestSeal::layout_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("checkBytes");
    QTest::addColumn<bool>("packed");

    QTest::newRow("0: nothing") << 0 << 0 << false;
    QTest::newRow("1: packed") << 1 << 0 << true;
    QTest::newRow("2: crc") << 2 << 2 << false;
    QTest::newRow("3: packed, crc") << 3 << 2 << true;
    QTest::newRow("4: digest") << 4 << 20 << false;
    QTest::newRow("5: packed, digest") << 5 << 20 << true;
    QTest::newRow("6: crc wins") << 6 << 2 << false;
    QTest::newRow("7: packed, crc wins") << 7 << 2 << true;
}

void TestSeal::layout()
{
    QFETCH(int, flags);
    QFETCH(int, checkBytes);
    QFETCH(bool, packed);

    const QByteArray text = sampleText(4000);
    const QByteArray payload = packed ? qCompress(text) : text;
    const QByteArray ciphertext = ConfigSealer(otherKey, flags).encrypt(text);
    QCOMPARE(ciphertext.at(0), char(3));
    QCOMPARE(ciphertext.at(1), char(flags));
    // Three bytes and the check come on top of the payload. For flags 5 that is 23 bytes more than
    // the packed text.
    QCOMPARE(ciphertext.size(), 2 + 1 + checkBytes + payload.size());
}

void TestSeal::reproducibleAndFiller()
{
    const QByteArray text = sampleText(1000);
    const ConfigSealer sealer(otherKey, 3);
    QCOMPARE(sealer.seal(text), sealer.seal(text));

    ConfigSealer filled(otherKey, 3);
    filled.setFiller('\x5A');
    // Compares the ciphertexts before the outer packing, so the difference comes from the filler
    // itself. The reader is not told the filler and must still get the text back.
    QVERIFY(filled.encrypt(text) != sealer.encrypt(text));
    ConfigCipher::Error error = ConfigCipher::IntegrityError;
    QCOMPARE(decryptSealed(filled.seal(text), otherKey, &error), text);
    QCOMPARE(error, ConfigCipher::NoError);
}

void TestSeal::otherKeyFailsTheCheck()
{
    const QByteArray text = sampleText(500);
    // Flags 0 and 1 are left out because they store no check bytes by which a wrong key could be
    // noticed.
    for (const int flags : {2, 3, 4, 5}) {
        ConfigCipher::Error error = ConfigCipher::NoError;
        QCOMPARE(decryptSealed(ConfigSealer(otherKey, flags).seal(text),
                               ConfigurationCipherKey::builtIn(), &error),
                 QByteArray());
        QCOMPARE(error, ConfigCipher::IntegrityError);
    }
}

// Covers an option's value given as its own argument and after an equals sign, and key digits in
// upper and lower case. Without options the built-in key and flags 3 are expected.
void TestSeal::program_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<int>("flags");

    const quint64 builtIn = ConfigurationCipherKey::builtIn();
    QTest::newRow("defaults") << QStringList() << builtIn << 3;
    QTest::newRow("flags 0") << QStringList{"--flags", "0"} << builtIn << 0;
    QTest::newRow("flags 5") << QStringList{"--flags=5"} << builtIn << 5;
    QTest::newRow("key") << QStringList{"--key", "FEDCBA9876543210"} << otherKey << 3;
    QTest::newRow("key and flags")
        << QStringList{"--key", "fedcba9876543210", "--flags", "4"} << otherKey << 4;
}

void TestSeal::program()
{
    QFETCH(QStringList, options);
    QFETCH(quint64, key);
    QFETCH(int, flags);

    const QByteArray text = sampleText(3000);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.json"));
    const QString output = dir.filePath(QStringLiteral("out.set"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closing writes out the buffered text before the other process reads the file.
    file.close();

    QCOMPARE(run(options + QStringList{input, output}), 0);
    QFile sealed(output);
    QVERIFY(sealed.open(QIODevice::ReadOnly));
    const QByteArray bytes = sealed.readAll();
    QCOMPARE(bytes, ConfigSealer(key, flags).seal(text));
    QCOMPARE(loadConfiguration(output, key), QJsonDocument::fromJson(text).object());
}

// The words in capitals stand for paths that exist only once the test has made its folder; the
// test replaces them.
void TestSeal::programRefusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("flags 8") << QStringList{"--flags", "8", "IN", "OUT"};
    QTest::newRow("flags -1") << QStringList{"--flags=-1", "IN", "OUT"};
    QTest::newRow("flags text") << QStringList{"--flags", "x", "IN", "OUT"};
    QTest::newRow("short key") << QStringList{"--key", "0123", "IN", "OUT"};
    // With its prefix this key is 16 characters long, as a good key is, so a check of the length
    // alone would let it through.
    QTest::newRow("key with 0x") << QStringList{"--key", "0x23456789ABCDEF", "IN", "OUT"};
    QTest::newRow("no output") << QStringList{"IN"};
    QTest::newRow("three files") << QStringList{"IN", "OUT", "MORE"};
    QTest::newRow("missing input") << QStringList{"MISSING", "OUT"};
    QTest::newRow("output in a missing folder") << QStringList{"IN", "NOFOLDER"};
}

void TestSeal::programRefusesBadArguments()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.json"));
    const QString output = dir.filePath(QStringLiteral("out.set"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    const QHash<QString, QString> places{
        {QStringLiteral("IN"), input},
        {QStringLiteral("OUT"), output},
        {QStringLiteral("MISSING"), dir.filePath(QStringLiteral("none.json"))},
        {QStringLiteral("NOFOLDER"), dir.filePath(QStringLiteral("no/out.set"))},
    };
    // Only whole arguments are replaced: "IN" becomes the input path, while "--flags" or "MORE"
    // stays as it is.
    for (QString &argument : arguments)
        argument = places.value(argument, argument);

    QByteArray errors;
    QCOMPARE(run(arguments, &errors), 1);
    QVERIFY(errors.startsWith("zonewright-seal: "));
    // A refusal must not leave an output file behind, not even in the folder that did not exist.
    QVERIFY(!QFile::exists(output));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no/out.set"))));
}

void TestSeal::programRefusesOversizedText()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("big.json"));
    const QString output = dir.filePath(QStringLiteral("big.set"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing gives a file one byte over the bound without building such a text in memory.
    QVERIFY(file.resize(qint64(maxConfigurationBytes) + 1));
    file.close();

    QByteArray errors;
    QCOMPARE(run({input, output}, &errors), 1);
    // The message is checked too, since the content is no JSON and exit code 1 alone would not
    // show that the size was the reason.
    QVERIFY(errors.contains("larger than"));
    QVERIFY(!QFile::exists(output));
}

ZW_TEST_GUILESS_MAIN(TestSeal)
#include "tst_seal.moc"
