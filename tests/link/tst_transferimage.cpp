/*
 * Seals device records and wrapped command frames into one image, then checks what reading gives
 * back, for sound images and for damaged ones. Payloads are wrapped with SafetyProtocolFormat:
 * frames() joins them as seal() takes them, while frameList() keeps them apart as read() returns
 * them. The byte given to seal() must also be given to read(). The last test stores a scrambling
 * byte in a temporary settings file and checks which byte comes back and whether a warning is
 * written.
 */
#include "safetyprotocolformat.h"
#include "transferimageformat.h"
#include "transferxorbyte.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char Key = 0x5A;

QByteArray frames(const QList<QByteArray> &payloads)
{
    SafetyProtocolFormat codec;
    QByteArray joined;
    for (const QByteArray &payload : payloads)
        joined += codec.wrap(payload);
    return joined;
}

QList<QByteArray> frameList(const QList<QByteArray> &payloads)
{
    SafetyProtocolFormat codec;
    QList<QByteArray> list;
    for (const QByteArray &payload : payloads)
        list.append(codec.wrap(payload));
    return list;
}

// The leading SX payload is not among the frames that read() returns, so the expected frames are
// Commands.mid(1), starting at FS00.
const QList<QByteArray> Commands
    = {"SX12345678", "FS00", "VX100" + QByteArray(10, '0'), "SW0300FE", "FE00", "FE01"};

} // namespace

// The transfer image: its sealing, its reading back, and the scrambling
// byte's setting.
class TestTransferImage : public QObject
{
    Q_OBJECT

private slots:
    void readsBackDevicesAndFrames_data();
    void readsBackDevicesAndFrames();
    void damagedImagesGiveTheEmptyResult_data();
    void damagedImagesGiveTheEmptyResult();
    void recordWithBadCrcIsDropped();
    void stxWithoutEtxEndsTheFrames();
    void xorByteSetting_data();
    void xorByteSetting();
};

void TestTransferImage::readsBackDevicesAndFrames_data()
{
    QTest::addColumn<QVector<TransferImageFormat::Device>>("devices");
    // The two rows differ in serial length, 7 and 16 characters, so reading back cannot rest on
    // one fixed record length.
    QTest::newRow("7-character serials")
        << QVector<TransferImageFormat::Device>{{"SN00001", "pass0001"}, {"SN00002", "pass0002"}};
    QTest::newRow("16-character serials")
        << QVector<TransferImageFormat::Device>{{"SERIAL0000000001", "ABCDEFGH"}};
}

void TestTransferImage::readsBackDevicesAndFrames()
{
    QFETCH(QVector<TransferImageFormat::Device>, devices);
    const QByteArray image = TransferImageFormat::seal(TransferImageFormat::deviceRecords(devices),
                                                       frames(Commands), Key);
    QVERIFY(!image.contains("FS00")); // scrambled
    const SDCardSettings read = TransferImageFormat::read(image, Key);
    QVERIFY(read.present);
    QCOMPARE(read.devices, devices);
    QCOMPARE(read.frames, frameList(Commands.mid(1)));
    // Read with another byte, the image counts as absent instead of giving garbled devices.
    QVERIFY(!TransferImageFormat::read(image, 0x21).present);
}

void TestTransferImage::damagedImagesGiveTheEmptyResult_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray devices = TransferImageFormat::deviceRecords({{"SN00001", "pass0001"}});
    const QByteArray good = TransferImageFormat::seal(devices, frames(Commands), Key);
    QByteArray changed = good;
    // Flips one bit after sealing: the length stays the same, but the content no longer matches
    // the CRC.
    changed[20] = char(changed[20] ^ 1);
    QTest::newRow("one changed character") << changed;
    QByteArray changedCrc = good;
    // The replacement depends on the last character so that it is sure to differ: a final 0
    // becomes 1, anything else becomes 0.
    changedCrc[good.size() - 1] = changedCrc.endsWith('0') ? '1' : '0';
    QTest::newRow("changed CRC") << changedCrc;
    // These two images are sealed as they are, so their CRC is sound and the refusal comes from
    // the content alone.
    QTest::newRow("flash start first")
        << TransferImageFormat::seal(QByteArray(), frames(Commands.mid(1)), Key);
    QTest::newRow("no flash start")
        << TransferImageFormat::seal(devices, frames({"SX12345678", "FE00"}), Key);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three characters") << QByteArray("ABC");
    QTest::newRow("a CRC only") << good.right(4);
}

void TestTransferImage::damagedImagesGiveTheEmptyResult()
{
    QFETCH(QByteArray, image);
    const SDCardSettings read = TransferImageFormat::read(image, Key);
    QVERIFY(!read.present);
    QVERIFY(read.devices.isEmpty());
    QVERIFY(read.frames.isEmpty());
}

void TestTransferImage::recordWithBadCrcIsDropped()
{
    QByteArray records = TransferImageFormat::deviceRecords(
        {{"SN00001", "pass0001"}, {"SN00002", "pass0002"}, {"SN00003", "pass0003"}});
    // A record here takes 19 characters: 7 for the serial number, 8 for the second field and 4 for
    // the CRC. Offset 19 + 3 = 22 turns SN00002 into SN0X002. The change comes before sealing, so
    // the image's CRC holds and only this record's fails; its neighbours must survive.
    records[19 + 3] = 'X'; // the second record's serial number
    const SDCardSettings read
        = TransferImageFormat::read(TransferImageFormat::seal(records, frames(Commands), Key), Key);
    QCOMPARE(read.devices, (QVector<TransferImageFormat::Device>{{"SN00001", "pass0001"},
                                                                 {"SN00003", "pass0003"}}));
}

void TestTransferImage::stxWithoutEtxEndsTheFrames()
{
    QByteArray commands = frames({"SX12345678", "FS00", "FE00"});
    // Only the unfinished frame is lost: the two complete frames before it are kept and the image
    // is not refused.
    commands += SafetyProtocolFormat::STX;
    commands += "0010FE01";
    const SDCardSettings read = TransferImageFormat::read(
        TransferImageFormat::seal(TransferImageFormat::deviceRecords({{"SN00001", "pass0001"}}),
                                  commands, Key),
        Key);
    QCOMPARE(read.frames, frameList({"FS00", "FE00"}));
}

void TestTransferImage::xorByteSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("warned");
    const int builtIn = quint8(TransferXorByte::builtIn());
    QTest::newRow("none") << QVariant() << builtIn << false;
    QTest::newRow("hexadecimal") << QVariant("0x21") << 0x21 << false;
    QTest::newRow("decimal") << QVariant(200) << 200 << false;
    // Zero fits in a byte but would change nothing under XOR, so it falls back to the built-in
    // byte just as 256 does.
    QTest::newRow("zero") << QVariant(0) << builtIn << true;
    QTest::newRow("too large") << QVariant(256) << builtIn << true;
    QTest::newRow("text") << QVariant("secret") << builtIn << true;
}

void TestTransferImage::xorByteSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, byte);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    // Declared after the directory, so the settings are destroyed, and written out, before the
    // directory is removed.
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    if (stored.isValid())
        settings.setValue(TransferXorByte::SettingKey, stored);
    // Must be set up before fromSettings() runs. QTest fails the test if the message never comes,
    // so this also checks that the warning is given.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg,
                             "The stored TransferXorByte is not a number from 1 to 255; the "
                             "built-in byte is used");
    // The step through quint8 matters where char is signed: 200 would otherwise compare as -56.
    QCOMPARE(int(quint8(TransferXorByte::fromSettings(settings))), byte);
    QCOMPARE(TransferXorByte::apply(TransferXorByte::apply("FS00", char(byte)), char(byte)),
             QByteArray("FS00"));
}

// The class carries Q_OBJECT in a .cpp file, so the generated .moc has to be included below it.
QTEST_GUILESS_MAIN(TestTransferImage)
#include "tst_transferimage.moc"
