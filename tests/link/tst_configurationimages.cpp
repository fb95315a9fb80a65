/*
 * Small configurations are built in memory, turned into payloads and checked for order and
 * numbering; payloads are then framed, sealed with device records into a scrambled image, and read
 * back. Sealing takes the frames as one byte string while reading returns them as a list without
 * the leading SX command, which is why there are two framing helpers and why expected frames begin
 * at the second command. Images that can't be used must come back with nothing in them, and a
 * single bad device record must cost just that record.
 */
#include "areaobject.h"
#include "configurationcommands.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "safetyprotocolformat.h"
#include "safetysensorsettings.h"
#include "testprogram.h"
#include "transferimageformat.h"
#include "transferxorbyte.h"
#include "usersettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sealing and reading have to use the same byte. It must not be 0, because XOR with 0 changes
// nothing and the check that FS00 can't be found in the image would fail.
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

// The shortest sequence the tests treat as a full transfer: SX first, then FS00, where the frames
// returned by reading begin. Tests that need a broken sequence leave out one of these two.
const QList<QByteArray> Commands
    = {"SX12345678", "FS00", "VX100" + QByteArray(10, '0'), "SW0300FE", "FE00", "FE01"};

// Areas 0 to 3: the reference area, and ordinary areas whose protection
// and warning region counts are given; an area not in use keeps regions.
ConfigurationCommands::Areas makeAreas(RegionFactory &factory,
                                       const QVector<QPair<int, int>> &counts,
                                       const QVector<int> &notInUse = {})
{
    // The place in the list is the area's number: the reference area is at 0 and counts.at(i)
    // describes area i + 1, which is also the number to give in notInUse.
    ConfigurationCommands::Areas areas;
    auto reference = QSharedPointer<AreaObject>::create(nullptr, &factory);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setEnabled(true);
    reference->addRegion(RegionType::ReferenceRegion);
    areas.append(reference);
    for (int i = 0; i < counts.size(); ++i) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setAreaType(AreaObject::OrdinaryAreaType);
        area->setId(i + 1);
        // The area is in use while it gets its regions and is switched to its final state
        // afterwards. An unused area thus isn't empty, and the commands have to skip it because of
        // its state.
        area->setEnabled(true);
        area->setProtectionCount(counts.at(i).first);
        area->setWarningCount(counts.at(i).second);
        area->setEnabled(!notInUse.contains(i + 1));
        areas.append(area);
    }
    return areas;
}

// The command letters and zone block of each zone payload.
QList<QByteArray> zoneHeads(const QList<QByteArray> &payloads)
{
    QList<QByteArray> heads;
    // Reference payloads have two digits after the letters, the others four, so RW01 is cut after
    // 4 characters and PW0010 after 6.
    for (const QByteArray &payload : payloads)
        heads.append(payload.startsWith("RW") ? payload.left(4) : payload.left(6));
    return heads;
}

} // namespace

// The configuration as payloads (for its checksum and its transfer image),
// the transfer image's sealing and reading back, and the scrambling byte's
// setting.
class TestConfigurationImages : public QObject
{
    Q_OBJECT

private slots:
    void parameterCommands();
    void areaCommandsSkipAreasNotInUse();
    void mutingRegionsFollowTheirProtectionRegion();
    void transferImageLoadsBack();
    void readsBackDevicesAndFrames_data();
    void readsBackDevicesAndFrames();
    void damagedImagesGiveTheEmptyResult_data();
    void damagedImagesGiveTheEmptyResult();
    void recordWithBadCrcIsDropped();
    void stxWithoutEtxEndsTheFrames();
    void xorByteSetting_data();
    void xorByteSetting();
};

void TestConfigurationImages::parameterCommands()
{
    SafetyCatCommnadGenerator generator;
    RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    const QList<QByteArray> commands = ConfigurationCommands(generator).parameterCommands(
        &settings, makeAreas(factory, {{1, 0}}));
    // That is one for each of the 32 parameter types except the configuration ID, whose sub code
    // 18 must not appear. The order is that of the sub codes' list, from 00 to the last encoder
    // speed, 29.
    QCOMPARE(commands.size(), 31);
    QVERIFY(commands.first().startsWith("SR0000"));
    // The head is SR, the sub code 00 and the reply suffix 00, six characters; 22 characters of
    // data follow.
    QCOMPARE(commands.first().size(), 6 + 22);
    QVERIFY(commands.last().startsWith("SR2900"));
    for (const QByteArray &command : commands)
        QVERIFY(!command.startsWith("SR18"));
}

void TestConfigurationImages::areaCommandsSkipAreasNotInUse()
{
    SafetyCatCommnadGenerator generator;
    RegionFactory factory;
    // Area 1 has two protection regions and a warning region, area 2 isn't in use, and area 3 has
    // one protection region. Regions are numbered through over the areas in use, so area 3
    // continues with 2, PW0020, and area 2 leaves no gap.
    const auto areas = makeAreas(factory, {{2, 1}, {1, 1}, {1, 0}}, {2});
    const ConfigurationCommands commands(generator);
    commands.setTotals(areas);
    const QList<QByteArray> payloads = commands.areaCommands(areas);
    QCOMPARE(zoneHeads(payloads),
             (QList<QByteArray>{"RW00", "RW01", "RW02", "PW0000", "PW0010", "WW0000", "PW0020"}));
    // Totals 3 protection and 1 warning region: area 2 does not count.
    QCOMPARE(payloads.at(3).mid(6, 4), QByteArray("0301"));
}

void TestConfigurationImages::mutingRegionsFollowTheirProtectionRegion()
{
    SafetyCatCommnadGenerator generator;
    RegionFactory factory;
    const auto areas = makeAreas(factory, {{2, 0}});
    AreaObject *area = areas.at(1).data();
    area->setMutingEnabled(true);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), 2);
    // The links are cleared so that the check at the end proves areaCommands() sets them itself:
    // muting region 0 gets protection region 0 as its master, and 1 gets 1. The call thus changes
    // the areas it is given.
    for (int id = 0; id < 2; ++id)
        area->regionObject(RegionType::MutingRegion, id)->setMasterRegion({});
    const QList<QByteArray> payloads = ConfigurationCommands(generator).areaCommands(areas);
    QCOMPARE(zoneHeads(payloads).mid(3),
             (QList<QByteArray>{"PW0000", "PW0010", "MW0000", "MW0010"}));
    for (int id = 0; id < 2; ++id)
        QCOMPARE(area->regionObject(RegionType::MutingRegion, id)->masterRegion(),
                 area->region(RegionType::ProtectionRegion, id));
}

void TestConfigurationImages::transferImageLoadsBack()
{
    SafetyCatCommnadGenerator generator;
    RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    const QList<QByteArray> commands = ConfigurationCommands(generator).transferCommands(
        &settings, makeAreas(factory, {{1, 1}}), "VX100" + QByteArray(10, '0'));
    // Three opening commands, 32 for the parameters, five zones and two closing ones. The zones
    // are the three reference payloads plus one protection and one warning region, so the 5
    // follows from the counts given to makeAreas().
    QCOMPARE(commands.size(), 3 + 32 + 5 + 2);
    QVERIFY(commands.at(0).startsWith("SX"));
    QCOMPARE(commands.at(1), QByteArray("FS00"));
    QCOMPARE(commands.last(), QByteArray("FE01"));
    const QVector<TransferImageFormat::Device> devices{{"SN00001", "pass0001"}};
    const QByteArray image = TransferImageFormat::seal(TransferImageFormat::deviceRecords(devices),
                                                       frames(commands), Key);
    const SDCardSettings read = TransferImageFormat::read(image, Key);
    QCOMPARE(read.devices, devices);
    QCOMPARE(read.frames, frameList(commands.mid(1)));
}

// Serial numbers come in two lengths, 7 and 16 characters, and the reader isn't told which, so
// both have to be recognized from the image.
void TestConfigurationImages::readsBackDevicesAndFrames_data()
{
    QTest::addColumn<QVector<TransferImageFormat::Device>>("devices");
    QTest::newRow("7-character serials")
        << QVector<TransferImageFormat::Device>{{"SN00001", "pass0001"}, {"SN00002", "pass0002"}};
    QTest::newRow("16-character serials")
        << QVector<TransferImageFormat::Device>{{"SERIAL0000000001", "ABCDEFGH"}};
}

void TestConfigurationImages::readsBackDevicesAndFrames()
{
    QFETCH(QVector<TransferImageFormat::Device>, devices);
    const QByteArray image = TransferImageFormat::seal(TransferImageFormat::deviceRecords(devices),
                                                       frames(Commands), Key);
    QVERIFY(!image.contains("FS00")); // scrambled
    const SDCardSettings read = TransferImageFormat::read(image, Key);
    QVERIFY(read.present);
    QCOMPARE(read.devices, devices);
    QCOMPARE(read.frames, frameList(Commands.mid(1)));
    // With a byte other than the one used for sealing the content makes no sense, and the image
    // must be refused as a whole.
    QVERIFY(!TransferImageFormat::read(image, 0x21).present);
}

void TestConfigurationImages::damagedImagesGiveTheEmptyResult_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray devices = TransferImageFormat::deviceRecords({{"SN00001", "pass0001"}});
    const QByteArray good = TransferImageFormat::seal(devices, frames(Commands), Key);
    QByteArray changed = good;
    changed[20] = char(changed[20] ^ 1);
    QTest::newRow("one changed character") << changed;
    QByteArray changedCrc = good;
    // The last character is replaced by one that surely differs, whatever the checksum happens to
    // be; a fixed replacement could equal it and leave the image intact.
    changedCrc[good.size() - 1] = changedCrc.endsWith('0') ? '1' : '0';
    QTest::newRow("changed CRC") << changedCrc;
    // seal() gives this image and the next a matching checksum, so they must be refused for their
    // content: one begins with FS00 and has nothing before it, the other has no FS00 at all.
    QTest::newRow("flash start first")
        << TransferImageFormat::seal(QByteArray(), frames(Commands.mid(1)), Key);
    QTest::newRow("no flash start")
        << TransferImageFormat::seal(devices, frames({"SX12345678", "FE00"}), Key);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three characters") << QByteArray("ABC");
    // The last four characters are the checksum, so this is an image with nothing in front of it.
    QTest::newRow("a CRC only") << good.right(4);
}

void TestConfigurationImages::damagedImagesGiveTheEmptyResult()
{
    QFETCH(QByteArray, image);
    const SDCardSettings read = TransferImageFormat::read(image, Key);
    QVERIFY(!read.present);
    QVERIFY(read.devices.isEmpty());
    QVERIFY(read.frames.isEmpty());
}

void TestConfigurationImages::recordWithBadCrcIsDropped()
{
    QByteArray records = TransferImageFormat::deviceRecords(
        {{"SN00001", "pass0001"}, {"SN00002", "pass0002"}, {"SN00003", "pass0003"}});
    // Records with 7-character serials take 19 characters, so index 22 lies in the second one. The
    // image is sealed after the change and its own checksum fits; just the record's doesn't, and
    // reading has to go on to the third record.
    records[19 + 3] = 'X'; // the second record's serial number
    const SDCardSettings read
        = TransferImageFormat::read(TransferImageFormat::seal(records, frames(Commands), Key), Key);
    QCOMPARE(read.devices, (QVector<TransferImageFormat::Device>{{"SN00001", "pass0001"},
                                                                 {"SN00003", "pass0003"}}));
}

void TestConfigurationImages::stxWithoutEtxEndsTheFrames()
{
    QByteArray commands = frames({"SX12345678", "FS00", "FE00"});
    // This opens a frame that is never closed. The complete frames before it are kept and the open
    // one is dropped, without refusing the image.
    commands += SafetyProtocolFormat::STX;
    commands += "0010FE01";
    const SDCardSettings read = TransferImageFormat::read(
        TransferImageFormat::seal(TransferImageFormat::deviceRecords({{"SN00001", "pass0001"}}),
                                  commands, Key),
        Key);
    QCOMPARE(read.frames, frameList({"FS00", "FE00"}));
}

void TestConfigurationImages::xorByteSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("warned");
    // The cast to quint8 comes first because char may be signed: the byte 200 would otherwise turn
    // into -56 as an int and match no expected number.
    const int builtIn = quint8(TransferXorByte::builtIn());
    QTest::newRow("none") << QVariant() << builtIn << false;
    QTest::newRow("hexadecimal") << QVariant("0x21") << 0x21 << false;
    QTest::newRow("decimal") << QVariant(200) << 200 << false;
    // 0 is refused although it fits into a byte, since XOR with it would leave the image readable;
    // 256 no longer fits. Both are stored values that were rejected, so they warn, unlike the row
    // with nothing stored.
    QTest::newRow("zero") << QVariant(0) << builtIn << true;
    QTest::newRow("too large") << QVariant(256) << builtIn << true;
    QTest::newRow("text") << QVariant("secret") << builtIn << true;
}

void TestConfigurationImages::xorByteSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, byte);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    if (stored.isValid()) {
        // Written as earlier versions did, through Qt's settings store.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(TransferXorByte::SettingKey, stored);
    }
    if (warned)
        QTest::ignoreMessage(QtWarningMsg,
                             "The stored TransferXorByte is not a number from 1 to 255; the "
                             "built-in byte is used");
    QCOMPARE(int(quint8(TransferXorByte::fromSettings(UserSettings(path)))), byte);
    // Applying the same byte twice has to restore the text, because sealing and reading both rely
    // on it: 0x46 ^ 0x21 is 0x67, and 0x67 ^ 0x21 is 0x46 again.
    QCOMPARE(TransferXorByte::apply(TransferXorByte::apply("FS00", char(byte)), char(byte)),
             QByteArray("FS00"));
}

ZW_TEST_GUILESS_MAIN(TestConfigurationImages)
#include "tst_configurationimages.moc"
