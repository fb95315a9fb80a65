/*
 * Tests the results computed from a configuration against fixed values, against each other and by
 * reading them back. Where a WriteRig appears, it only supplies a protocol and areas: its
 * connect() is not called, so no request reaches the emulator. The file tests work in a temporary
 * folder of their own and also check what a refused or failed operation leaves behind. Tests with
 * a table take one row per run and share no state between rows.
 */
#include "configurationcrc.h"
#include "filesizelimit.h"
#include "foebody.h"
#include "regionobject.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "safetyprotocolformat.h"
#include "safetysensorsettings.h"
#include "savefailure.h"
#include "scanfan.h"
#include "sdcardlistfile.h"
#include "support_writerig.h"
#include "specialfiles.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

namespace {

// Gives the point at an angle and distance from the origin: polar(90, 500) is about (0, -500),
// straight up on the screen.
QPointF polar(double degrees, double radius)
{
    // Painter-path angles run counter-clockwise with y pointing down.
    return QPointF(radius * qCos(qDegreesToRadians(degrees)),
                   -radius * qSin(qDegreesToRadians(degrees)));
}

// A short write counts as a failure. The file is closed when the function returns, so a test can
// read the bytes back at once.
bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// What the sensor object computes from a configuration without talking to
// the scanner: the configuration id pair, the FoE body encoders and file,
// the SD-card list file and the detection fan outline.
class TestConfigurationFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots by itself; one whose name ends in _data fills the table for the
    // slot named without that ending.
    void crcCheckValue();
    void configurationIdPair();
    void configurationIdRefusesCoarseGrid();
    void payloadEncoders();
    void foeBodyReadsBack();
    void foeFileSave();
    void foeFileSaveFailureKeepsThePreviousFile();
    void sdCardListFile_data();
    void sdCardListFile();
    void sdCardListFileRefusesSpecialFiles_data();
    void sdCardListFileRefusesSpecialFiles();
    void scanFan_data();
    void scanFan();
};

void TestConfigurationFiles::crcCheckValue()
{
    // Fixes the text form as well as the value: "0x" and eight upper-case digits.
    QCOMPARE(ConfigurationCrc::crcText("123456789"), QStringLiteral("0x2DFD2D88"));
}

// Changes one setting at a time and compares with the step before. The first id of the pair covers
// the network addresses, the second leaves them out, so a new gateway may move only the first
// while an area's comment moves both.
void TestConfigurationFiles::configurationIdPair()
{
    WriteRig rig;
    SafetyData::SafetySensorSettings settings;
    const WriteRig::Areas areas = rig.makeAreas({{1, 1}, {1, 0}});
    const ConfigurationCrc::Pair before = ConfigurationCrc::compute(rig.protocol, &settings, areas);
    const QRegularExpression form(QStringLiteral("^0x[0-9A-F]{8}$"));
    QVERIFY(form.match(before.first).hasMatch());
    QVERIFY(form.match(before.second).hasMatch());
    // Were the two equal here, the checks below could not tell which id leaves something out.
    QVERIFY(before.first != before.second);

    // The network addresses close the excluded span of the "SR02" block.
    settings.udpCommunicationSetting()->setGateway(QStringLiteral("10.1.2.3"));
    const ConfigurationCrc::Pair excluded
        = ConfigurationCrc::compute(rig.protocol, &settings, areas);
    QVERIFY(excluded.first != before.first);
    QCOMPARE(excluded.second, before.second);

    // Index 1 is the first numbered area, as the reference area comes first.
    areas.at(1)->setComment(QStringLiteral("Loading bay"));
    const ConfigurationCrc::Pair commented
        = ConfigurationCrc::compute(rig.protocol, &settings, areas);
    QVERIFY(commented.first != excluded.first);
    QVERIFY(commented.second != excluded.second);

    // Without a protocol the result is an empty pair, not ids of a partial configuration.
    QCOMPARE(ConfigurationCrc::compute(nullptr, &settings, areas), ConfigurationCrc::Pair());
}

void TestConfigurationFiles::configurationIdRefusesCoarseGrid()
{
    WriteRig rig;
    SafetyData::SafetySensorSettings settings;
    const WriteRig::Areas areas = rig.makeAreas({{1, 0}, {2, 0}});
    RegionObject *region = areas.at(2)->regionObject(RegionType::ProtectionRegion, 1);
    QVERIFY(region);
    region->setEnabled(true);
    // Only this region gets the coarse resolution, so the refusal has to come from it and the
    // message has to name its area.
    region->setResolution(0.5);
    QString error;
    QCOMPARE(ConfigurationCrc::compute(rig.protocol, &settings, areas, &error),
             ConfigurationCrc::Pair());
    // The space after the number matters: "Area 20" would not pass for area 2.
    QVERIFY2(error.startsWith(QLatin1String("Area 2 ")), qPrintable(error));
}

// Both encoders treat each payload on its own and join the results without a separator. The CRC
// case uses the same payload twice, since a CRC carried over from the first would change the
// second's digits.
void TestConfigurationFiles::payloadEncoders()
{
    SafetyCatProtocol protocol;
    const QList<QByteArray> payloads{"FS00", "SW0300FE", "FE01"};
    SafetyProtocolFormat codec;
    QCOMPARE(FoeBody::wrapEachPayload(&protocol, payloads),
             codec.wrap("FS00") + codec.wrap("SW0300FE") + codec.wrap("FE01"));
    QCOMPARE(FoeBody::wrapEachPayload(nullptr, payloads), QByteArray());
    // CRC-16/KERMIT of "123456789" is 0x2189.
    QCOMPARE(FoeBody::appendCrc16ToEachPayload({"123456789", "123456789"}),
             QByteArray("1234567892189123456789"
                        "2189"));
    // An empty payload still gets its four digits: this CRC starts at 0 and stays there when no
    // byte follows.
    QCOMPARE(FoeBody::appendCrc16ToEachPayload({QByteArray()}), QByteArray("0000"));
}

void TestConfigurationFiles::foeBodyReadsBack()
{
    WriteRig rig;
    SafetyCatProtocol *protocol = rig.protocol;
    // Each string holds a device's two fields run together. Reading back has to split its 15
    // characters into 7 and 8, "SN00001" and "pass0001".
    protocol->setSdCardInfo({"SN00001pass0001", "SN00002pass0002"});
    // The image is built with one encoder that wraps the payloads into frames and one that adds a
    // CRC to each, the same two that payloadEncoders() checks alone.
    const QByteArray body = protocol->buildTransferImage(
        [protocol](const QList<QByteArray> &payloads) {
            return FoeBody::wrapEachPayload(protocol, payloads);
        },
        FoeBody::appendCrc16ToEachPayload, false);
    QVERIFY(!body.isEmpty());

    const SDCardSettings loaded = protocol->loadSdCardData(body);
    QVERIFY(loaded.present);
    QCOMPARE(loaded.devices, (QVector<QPair<QByteArray, QByteArray>>{{"SN00001", "pass0001"},
                                                                     {"SN00002", "pass0002"}}));
    SafetyProtocolFormat codec;
    // The order of the frames is part of the format checked here: "FS00" opens the body, "FE00"
    // comes last but one and "FE01" closes it.
    QCOMPARE(loaded.frames.first(), codec.wrap("FS00"));
    QCOMPARE(loaded.frames.last(), codec.wrap("FE01"));
    QCOMPARE(loaded.frames.at(loaded.frames.size() - 2), codec.wrap("FE00"));

    // One flipped bit at the start, in the middle or at the end must be enough for the whole body
    // to be refused. XOR with 1 always changes the byte, whatever it held.
    for (const int at : {0, int(body.size() / 2), int(body.size() - 1)}) {
        QByteArray damaged = body;
        damaged[at] = char(damaged.at(at) ^ 0x01);
        QVERIFY(!protocol->loadSdCardData(damaged).present);
    }
}

void TestConfigurationFiles::foeFileSave()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("configuration.foe"));
    QVERIFY(FoeBody::save(fileName, "first"));
    // The second save must replace the first; appending would leave "firstsecond body".
    QVERIFY(FoeBody::save(fileName, "second body"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second body"));
    SaveFailure failure;
    // A missing folder is reported and not created.
    QVERIFY(!FoeBody::save(dir.filePath(QStringLiteral("missing/configuration.foe")), "body",
                           &failure));
    QCOMPARE(failure.reason(), SaveFailure::FolderMissing);
}

void TestConfigurationFiles::foeFileSaveFailureKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("configuration.foe"));
    QVERIFY(FoeBody::save(fileName, "kept"));
    bool result = true;
    SaveFailure failure;
    {
        // The size limit makes the write of a larger body fail.
        FileSizeLimit limit(64);
        // If the limit could not be set, the save below would succeed and the test would prove
        // nothing.
        QVERIFY(limit.isSet());
        // 4096 bytes cannot fit under a limit of 64, while the 4 bytes of "kept" were written
        // before it applied. The result is compared after the block, once the limit object is
        // gone.
        result = FoeBody::save(fileName, QByteArray(4096, 'x'), &failure);
    }

    QVERIFY(!result);
    QCOMPARE(failure.reason(), SaveFailure::DiskFull);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    // The earlier file must be the only one: a failed save may leave no partial or temporary file
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"configuration.foe"});
}

void TestConfigurationFiles::sdCardListFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("valid") << QByteArray("list") << true << true;
    QTest::newRow("not valid") << QByteArray("list") << false << false;
    QTest::newRow("empty") << QByteArray() << true << false;
    // One byte over the limit, and marked valid, so that the refusal can come only from the size
    // and not from the parser.
    QTest::newRow("oversized") << QByteArray(SdCardListFile::MaxSize + 1, 'x') << true << false;
}

void TestConfigurationFiles::sdCardListFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QFETCH(bool, loaded);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(writeFile(fileName, content));
    int parsed = 0;
    const auto parse = [&](const QByteArray &bytes) {
        ++parsed;
        SDCardSettings settings;
        // Comparing with content also shows that the parser was given the whole file unchanged.
        settings.present = valid && bytes == content;
        return settings;
    };
    const std::optional<SDCardSettings> result = SdCardListFile::load(fileName, parse);
    QCOMPARE(result.has_value(), loaded);
    // The parser runs once for "valid" and "not valid", and not at all for the empty and the
    // oversized file, which are turned away before it.
    QCOMPARE(parsed, content.isEmpty() || content.size() > SdCardListFile::MaxSize ? 0 : 1);
    QVERIFY(!SdCardListFile::load(dir.filePath(QStringLiteral("missing")), parse));
}

void TestConfigurationFiles::sdCardListFileRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : SpecialFiles::kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The FoE device file is never opened when it is no regular file: the
// open of a pipe would wait for ever.
void TestConfigurationFiles::sdCardListFileRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(SpecialFiles::make(kind, fileName));
    int parsed = 0;
    const auto parse = [&parsed](const QByteArray &) {
        ++parsed;
        SDCardSettings settings;
        // This parser would accept anything, so a refusal must come from load() itself.
        settings.present = true;
        return settings;
    };
    QVERIFY(!SdCardListFile::load(fileName, parse));
    QCOMPARE(parsed, 0);
}

// The fan spans 270 degrees around angle 0, that is from -135 to +135. Its edge rays count as
// inside, and one degree further is outside. The angle rows use radius 500, well clear of both the
// hole and the outer range of 1000.
void TestConfigurationFiles::scanFan_data()
{
    QTest::addColumn<double>("minRange");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("at +135") << 0.0 << polar(135, 500) << true;
    QTest::newRow("at -135") << 0.0 << polar(-135, 500) << true;
    QTest::newRow("at +136") << 0.0 << polar(136, 500) << false;
    QTest::newRow("at -136") << 0.0 << polar(-136, 500) << false;
    QTest::newRow("behind") << 0.0 << polar(180, 500) << false;
    QTest::newRow("beyond the range") << 0.0 << polar(0, 1010) << false;
    QTest::newRow("near the origin, no hole") << 0.0 << polar(0, 20) << true;
    // With a minimum range of 200, a point at 150 lies in the hole and one at 250 past it.
    QTest::newRow("in the hole") << 200.0 << polar(0, 150) << false;
    QTest::newRow("past the hole") << 200.0 << polar(0, 250) << true;
    QTest::newRow("at +135 past the hole") << 200.0 << polar(135, 500) << true;
}

void TestConfigurationFiles::scanFan()
{
    QFETCH(double, minRange);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);

    const QPainterPath fan = ScanFan::path(1000, minRange, 270);
    QCOMPARE(fan.contains(point), inside);
    // Flattened: about a thousand corners per outline.
    QVERIFY(fan.elementCount() > 900);
}

// The class is defined in this source file, so its generated moc code has to be included below it.
ZW_TEST_MAIN(TestConfigurationFiles)
#include "tst_configurationfiles.moc"
