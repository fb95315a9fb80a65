/*
 * Checks what a project file keeps of the sensor settings. Settings are written to a scrambled
 * file and read back, or hand-made lines are put on disk and read as a project. Both ways go
 * through SafetyProjectFile05, opened in mode 1 to write and in mode 0 to read. The edge-case rows
 * name one setting by a text path such as "interlock1.delay", which SettingsFixtures::valueOf
 * turns into a QVariant to compare. Pattern lines and the [Sensing] section are also handed
 * straight to their section readers, so that nothing read later can change the result.
 */
#include "encodersections.h"
#include "generalsections.h"
#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"
#include "sectionreader.h"
#include "support_files.h"
#include "support_settings.h"
#include "testprogram.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using SafetyData::SafetySensorSettings;

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and runs none of them when it fails, so the tests
    // may build paths in m_dir without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void roundTrip();
    void passwordLeftOut();
    void readEdgeCases_data();
    void readEdgeCases();
    void patternLines_data();
    void patternLines();
    void sequenceLines_data();
    void sequenceLines();
    void sensingFlagsInFileOrder();
    void wrongModes();
    void shortFlagListsWriteZero();

private:
    // Reads the settings of a scrambled project made of the lines.
    std::unique_ptr<SafetySensorSettings> readLines(const QStringList &lines);
    // Gives false when the file cannot be opened or when closing it fails. The write itself
    // returns nothing here, so its outcome shows only through close or through reading the file
    // back.
    bool save(SafetySensorSettings *settings, const QString &fileName, bool withPassword = true);

    // Shared by the tests, which keep apart by using different file names. The directory and its
    // contents go when the test object is destroyed.
    QTemporaryDir m_dir;
};

bool TestSettingsFile::save(SafetySensorSettings *settings, const QString &fileName,
                            bool withPassword)
{
    SafetyProjectFile05 file;
    file.setMode(1);
    file.setPasswordWritten(withPassword);
    if (!file.open(fileName, true))
        return false;
    file.writeSettings(settings);
    // The result of close is the result of the save, so QVERIFY(save(...)) also catches a failure
    // that is reported only on closing.
    return file.close();
}

// Gives null when the lines cannot be written or the file cannot be opened, so a caller must check
// before using the result. Each call reuses the name lines.kzp and replaces what the previous row
// left there.
std::unique_ptr<SafetySensorSettings> TestSettingsFile::readLines(const QStringList &lines)
{
    const QString fileName = m_dir.filePath(QStringLiteral("lines.kzp"));
    // The trailer has to fit the lines, because open refuses content that fails its check, as
    // wrongModes shows with one changed byte.
    if (!FileFixtures::writeAll(fileName, FileFixtures::withTrailer(lines, true)))
        return nullptr;
    SafetyProjectFile05 file;
    file.setMode(0);
    if (!file.open(fileName, true))
        return nullptr;
    // The caller owns what readSettings returns. It is null when the file is not open for reading,
    // and unique_ptr carries that null on to the caller.
    std::unique_ptr<SafetySensorSettings> settings(file.readSettings());
    file.close();
    return settings;
}

// Writes settings that differ from the defaults and expects them back in a new object, path by
// path, so that a failure names the setting that was lost.
void TestSettingsFile::roundTrip()
{
    SafetySensorSettings written(nullptr);
    SettingsFixtures::fillNonDefault(&written);
    const QString fileName = m_dir.filePath(QStringLiteral("roundtrip.kzp"));
    QVERIFY(save(&written, fileName));

    SafetyProjectFile05 file(0);
    QVERIFY(file.open(fileName, true));
    std::unique_ptr<SafetySensorSettings> read(file.readSettings());
    QVERIFY(read);
    // Guards the comparison below: were the same object handed back, each value would equal itself
    // whatever the file held.
    QVERIFY(read.get() != &written);
    QVERIFY(file.close());

    for (const QString &path : SettingsFixtures::writtenPaths())
        QVERIFY2(SettingsFixtures::valueOf(read.get(), path)
                         == SettingsFixtures::valueOf(&written, path),
                 qPrintable(path));
    // Channels 0 to 4 travel; 5 to 7 stay at their defaults.
    SafetySensorSettings defaults(nullptr);
    // Goes through all eight channels, not just the stored ones, so that a value landing in a
    // channel beyond the stored range is noticed too.
    for (int i = 0; i < 8; ++i) {
        QStringList paths;
        for (const char *property : {"enabled", "startRestartMode", "delay"})
            paths.append(QStringLiteral("interlock%1.%2").arg(i).arg(property));
        for (const char *property : {"enabled", "inputSequence", "inputTimeDifference",
                                     "maximumMutingPeriod", "maximumOverridePeriod"})
            paths.append(QStringLiteral("muting%1.%2").arg(i).arg(property));
        for (const QString &path : paths) {
            // For example, interlock4.delay must equal the written value, while interlock5.delay
            // must equal that of a fresh object although the written object holds its own.
            const QVariant expected = SettingsFixtures::valueOf(i < 5 ? &written : &defaults, path);
            QVERIFY2(SettingsFixtures::valueOf(read.get(), path) == expected, qPrintable(path));
        }
    }
    // Shows that the fixture really moves away from the defaults. If both were equal, the loop
    // above would pass even with nothing read from the file.
    QVERIFY(SettingsFixtures::valueOf(&written, QStringLiteral("interlock0.enabled"))
            != SettingsFixtures::valueOf(&defaults, QStringLiteral("interlock0.enabled")));
    // Patterns and the area sequence are lists of structures, compared whole here instead of by
    // path.
    QCOMPARE(read->encoderInputSetting()->patterns(), written.encoderInputSetting()->patterns());
    QCOMPARE(read->areaSequenceSetting()->destination(),
             written.areaSequenceSetting()->destination());
}

// A file saved without its password must still carry the other settings, and reading it must give
// the default password rather than an error.
void TestSettingsFile::passwordLeftOut()
{
    SafetySensorSettings written(nullptr);
    SettingsFixtures::fillNonDefault(&written);
    const QString fileName = m_dir.filePath(QStringLiteral("nopassword.kzp"));
    QVERIFY(save(&written, fileName, false));
    // The save reported success; this also makes sure that something reached the disk before the
    // file is read back.
    QVERIFY(!FileFixtures::readAll(fileName).isEmpty());

    SafetyProjectFile05 file(0);
    QVERIFY(file.open(fileName, true));
    std::unique_ptr<SafetySensorSettings> read(file.readSettings());
    QVERIFY(read);
    QCOMPARE(read->generalSetting()->password(),
             SafetySensorSettings(nullptr).generalSetting()->password());
    QCOMPARE(read->generalSetting()->userName(), QStringLiteral("Line 4 cell"));
    // Leaving the password out concerns the file alone: the settings object that was saved still
    // holds its own.
    QCOMPARE(written.generalSetting()->password(), QStringLiteral("p=ss0rd"));
}

// Each row gives the lines of a whole project, the path of one setting and the value expected
// there. Settings that the lines do not mention stay at their defaults, which several rows rely
// on.
void TestSettingsFile::readEdgeCases_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("expected");

    const SafetySensorSettings defaults(nullptr);
    // Taken from a fresh object so that the row below compares with the actual default and not
    // with a date spelled out here.
    const QString defaultDate = defaults.generalSetting()->date();

    QTest::newRow("no [Auxiliary]: defaults") << QStringList{"[General]", "User Name=x"}
                                              << "auxiliary.warning1Enabled" << QVariant(false);
    QTest::newRow("[Auxiliary] read") << QStringList{"[Auxiliary]", "DualProtectionEnable=true"}
                                      << "auxiliary.dualProtectionEnabled" << QVariant(true);
    QTest::newRow("empty Date keeps the default")
            << QStringList{"[General]", "Date="} << "general.date" << QVariant(defaultDate);
    // The value ends at the second "=", so "a=b" reads as "a". A [FRAM] line has no key, and there
    // the whole line, "=" included, is the password.
    QTest::newRow("user name cut at its first =")
            << QStringList{"[General]", "User Name=a=b"} << "general.userName" << QVariant("a");
    QTest::newRow("blank before = is another key") << QStringList{"[General]", "User Name =a"}
                                                   << "general.userName" << QVariant("Undefined");
    // Section headers are matched without regard to case or surrounding blanks. Keys are stricter:
    // the row above shows that one blank before "=" makes the key unknown.
    QTest::newRow("lower-case header with blanks")
            << QStringList{"  [general] ", "User Name=b"} << "general.userName" << QVariant("b");
    QTest::newRow("password keeps =")
            << QStringList{"[FRAM]", "pa=ss"} << "general.password" << QVariant("pa=ss");
    QTest::newRow("last [FRAM] line wins")
            << QStringList{"[FRAM]", "one", "two"} << "general.password" << QVariant("two");
    // An empty line ends a section, so "late" is no longer part of [FRAM] and is not taken as the
    // password.
    QTest::newRow("empty [FRAM] line keeps the default")
            << QStringList{"[FRAM]", "", "late"} << "general.password" << QVariant(QString());
    QTest::newRow("sensor name keeps a leading blank")
            << QStringList{"[General]", "Sensor Name= QXR"} << "general.sensorModel"
            << QVariant(" QXR");
    QTest::newRow("slave address not a number") << QStringList{"[General]", "FsoeSlaveAddress=x1"}
                                                << "general.slaveAddress" << QVariant(0);
    // Blanks around the address are removed, unlike those of the sensor name above, where a
    // leading blank belongs to the value.
    QTest::newRow("UDP address trimmed")
            << QStringList{"[UdpCommunication]", "UdpIpAddress=  10.0.0.9 "} << "udp.ipAddress"
            << QVariant("10.0.0.9");
    // Flags are listed in the order of their lines, not by the digit in the key. INTERLOCK1 comes
    // first with 1 and INTERLOCK0 second with 0, which gives {true, false}; ordering by digit
    // would give {false, true}. The two flags from [Sensing] are dropped.
    QTest::newRow("[Interlock] replaces the sensing flags")
            << QStringList{"[Sensing]",
                           "InterlockHardwareUsed1=1",
                           "InterlockHardwareUsed2=1",
                           "[Interlock]",
                           "INTERLOCK1 UseHardwareInput=1",
                           "INTERLOCK0 UseHardwareInput=0"}
            << "sensing.interlockHardwareInputUsed" << SettingsFixtures::flags({true, false});
    // The list is replaced even when [Interlock] is absent, so the two flags read from [Sensing]
    // end up as an empty list.
    QTest::newRow("no [Interlock]: empty interlock flags")
            << QStringList{"[Sensing]", "InterlockHardwareUsed1=1", "InterlockHardwareUsed2=1"}
            << "sensing.interlockHardwareInputUsed" << SettingsFixtures::flags({});
    QTest::newRow("no flags anywhere: empty muting flags")
            << QStringList{"[Sensing]", "ActiveAreas=2"} << "sensing.mutingHardwareInputUsed"
            << SettingsFixtures::flags({});
    // Channel 7 exists in the settings, but the enabled key does not reach it, and the line is
    // passed over without an error.
    QTest::newRow("enabled key with digit 7 changes nothing")
            << QStringList{"[Interlock]", "INTERLOCK7=1"} << "interlock7.enabled"
            << QVariant(false);
    // The first digit after INTERLOCK chooses the channel and the second is ignored, so 12 means
    // channel 1 and its delay becomes 33.
    QTest::newRow("delay key with index 12 sets index 1")
            << QStringList{"[Interlock]", "INTERLOCK12 Delay=33"} << "interlock1.delay"
            << QVariant(33);
    QTest::newRow("interlock enabled") << QStringList{"[Interlock]", "INTERLOCK3=true"}
                                       << "interlock3.enabled" << QVariant(true);
    // MUTING12 has two digits after the six letters. Taking the last one would switch muting 2 on;
    // the row expects it to stay off.
    QTest::newRow("muting enabled key of 8 characters")
            << QStringList{"[Muting]", "MUTING12=1"} << "muting2.enabled" << QVariant(false);
    QTest::newRow("muting period") << QStringList{"[Muting]", "MUTING4 MaximumOverridePeriod=9"}
                                   << "muting4.maximumOverridePeriod" << QVariant(9);
    // The list grows by one entry for each flag line and is not padded on reading: one line gives
    // one flag, here for muting 1.
    QTest::newRow("muting flags follow [Muting]")
            << QStringList{"[Muting]", "MUTING1 UseHardwareInput=1"}
            << "sensing.mutingHardwareInputUsed" << SettingsFixtures::flags({true});
    // A piece that is not a number keeps its place as 0, because position decides which pulse it
    // is. The lists of a pattern line drop such pieces instead.
    QTest::newRow("pulse piece not a number reads 0")
            << QStringList{"[EncoderInput]", "EncoderPulse=x,40"} << "encoder.encoderPulse"
            << SettingsFixtures::numbers({0, 40});
    // The pulse list always comes back with two entries when the key is present: 64 alone becomes
    // {64, 0}, and in the next row 1,2,3 becomes {1, 2}.
    QTest::newRow("short pulse list gets a 0")
            << QStringList{"[EncoderInput]", "EncoderPulse=64"} << "encoder.encoderPulse"
            << SettingsFixtures::numbers({64, 0});
    QTest::newRow("long pulse list keeps two")
            << QStringList{"[EncoderInput]", "EncoderPulse=1,2,3"} << "encoder.encoderPulse"
            << SettingsFixtures::numbers({1, 2});
    QTest::newRow("no [EncoderInput]: default pulses")
            << QStringList{"[General]"} << "encoder.encoderPulse"
            << SettingsFixtures::numbers({50, 50});
    QTest::newRow("sequence enabled") << QStringList{"[AreaSequence]", "AREASEQUENCE=1"}
                                      << "sequence.isEnabled" << QVariant(true);
    QTest::newRow("repeated key: the later wins")
            << QStringList{"[Sensing]", "ActiveAreas=2", "ActiveAreas=5"} << "sensing.activeAreas"
            << QVariant(5);
    // The key after the empty line lies outside the section, so activeAreas keeps its default of 1
    // and not 5.
    QTest::newRow("section ends at an empty line") << QStringList{"[Sensing]", "", "ActiveAreas=5"}
                                                   << "sensing.activeAreas" << QVariant(1);
}

void TestSettingsFile::readEdgeCases()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, path);
    QFETCH(QVariant, expected);
    const std::unique_ptr<SafetySensorSettings> settings = readLines(lines);
    QVERIFY(settings);
    QCOMPARE(SettingsFixtures::valueOf(settings.get(), path), expected);
}

// Each row is one pattern line: items separated by ":", lists inside an item by "|". What the line
// leaves out or gives unusably falls back to the default band, speed check on and use type 0.
void TestSettingsFile::patternLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("bands");
    QTest::addColumn<bool>("checkSpeed");
    QTest::addColumn<int>("useType");

    const QVector<EncoderSpeedArgs> defaultBand{SettingsFixtures::band(-2000, 2000, 0)};
    QTest::newRow("only PatternId: defaults") << "PatternId=3" << defaultBand << true << 0;
    // Bands are built across the three lists by position: the second entries 2, 5 and 8 make the
    // band from 2 to 5 with area 8.
    QTest::newRow("three bands")
            << "PatternId=0:EncoderSpeedLow=1|2|3:EncoderSpeedHigh=4|5|6:EncoderSelectArea=7|8|9"
            << QVector<EncoderSpeedArgs>{SettingsFixtures::band(1, 4, 7),
                                         SettingsFixtures::band(2, 5, 8),
                                         SettingsFixtures::band(3, 6, 9)}
            << true << 0;
    // A band needs an entry from each of the three lists. Without areas no band can be formed, and
    // the default from -2000 to 2000 stays.
    QTest::newRow("no areas: default band")
            << "PatternId=0:EncoderSpeedLow=1|2|3:EncoderSpeedHigh=4|5|6" << defaultBand << true
            << 0;
    // Pieces are dropped before the lists are matched: 1||x|3 becomes 1, 3, which then pairs with
    // 4, 6 and 7, 9. The 3 is therefore matched with 6 although it stood fourth in its list.
    QTest::newRow("pieces that are not numbers are dropped")
            << "PatternId=0:EncoderSpeedLow=1||x|3:EncoderSpeedHigh=4|6:EncoderSelectArea=7|9"
            << QVector<EncoderSpeedArgs>{SettingsFixtures::band(1, 4, 7),
                                         SettingsFixtures::band(3, 6, 9)}
            << true << 0;
    // The lists hold 3, 1 and 2 entries, so one band is made and the surplus entries are left
    // unused.
    QTest::newRow("short lists: bands up to the shortest")
            << "PatternId=0:EncoderSpeedLow=1|2|3:EncoderSpeedHigh=4:EncoderSelectArea=7|8"
            << QVector<EncoderSpeedArgs>{SettingsFixtures::band(1, 4, 7)} << true << 0;
    QTest::newRow("speed check off")
            << "PatternId=0:SpeedMonitorCheck=0" << defaultBand << false << 0;
    // Neither an empty value nor a bare name counts as 0: the speed check stays on instead of
    // being switched off.
    QTest::newRow("item without value skipped")
            << "PatternId=0:SpeedMonitorCheck=:UseType" << defaultBand << true << 0;
    QTest::newRow("encoder use type") << "PatternId=0:UseType=2" << defaultBand << true << 2;
    QTest::newRow("unknown use type reads as not used")
            << "PatternId=0:UseType=22" << defaultBand << true << 0;
}

// Calls the line reader directly with no file in between, so a failing row points at the parsing
// alone.
void TestSettingsFile::patternLines()
{
    QFETCH(QString, line);
    QFETCH(QVector<EncoderSpeedArgs>, bands);
    QFETCH(bool, checkSpeed);
    QFETCH(int, useType);
    const EncoderPatternSetting pattern = EncoderSections::readPattern(line);
    QCOMPARE(int(pattern.type()), useType);
    QCOMPARE(pattern.speeds(), bands);
    QCOMPARE(pattern.checkSpeed(), checkSpeed);
}

// The ids are the expected area ids in file order, and firstTable is the table of the first of
// them. Rows without [AreaSequence] leave both empty, since the test then compares with the
// default sequence.
void TestSettingsFile::sequenceLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("patternCount");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QVector<int>>("firstTable");

    QTest::newRow("no sections: no pattern, default sequence")
            << QStringList{"[General]"} << 0 << QVector<int>() << QVector<int>();
    // Ids are not used to merge or replace patterns: two lines with the same id give two patterns.
    QTest::newRow("two patterns with one id")
            << QStringList{"[EncoderInput]", "PatternId=1", "PatternId=1"} << 2 << QVector<int>()
            << QVector<int>();
    // The entry is read although the sequence is switched off, and its empty table stays empty
    // instead of taking a default one.
    QTest::newRow("empty table comes back empty")
            << QStringList{"[AreaSequence]", "AREASEQUENCE=0",
                           "AreaSequenceId=4:AreaSequenceTable="}
            << 0 << QVector<int>{4} << QVector<int>();
    // 1|x||3 leaves 1 and 3. The second line has an id that is not a number, yet it still makes an
    // entry, with id 0.
    QTest::newRow("table pieces that are not numbers dropped")
            << QStringList{"[AreaSequence]", "AreaSequenceId=2:AreaSequenceTable=1|x||3",
                           "AreaSequenceId=y"}
            << 0 << QVector<int>{2, 0} << QVector<int>{1, 3};
}

void TestSettingsFile::sequenceLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, patternCount);
    QFETCH(QVector<int>, ids);
    QFETCH(QVector<int>, firstTable);
    const std::unique_ptr<SafetySensorSettings> settings = readLines(lines);
    QVERIFY(settings);
    QCOMPARE(settings->encoderInputSetting()->patterns().size(), patternCount);
    const QVector<AreaSequenceDestination> destinations
            = settings->areaSequenceSetting()->destination();
    // Decides which expectation applies. The section being present is enough to replace the
    // default sequence with what its lines give.
    if (lines.contains(QStringLiteral("[AreaSequence]"))) {
        QCOMPARE(destinations.size(), ids.size());
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(destinations.at(i).areaId(), ids.at(i));
        // value(0) gives a default-constructed entry for an empty list, where at(0) would stop the
        // test program.
        QCOMPARE(destinations.value(0).destination(), firstTable);
    } else {
        // A missing section leaves the default table.
        QCOMPARE(destinations, SafetySensorSettings(nullptr).areaSequenceSetting()->destination());
    }
}

void TestSettingsFile::sensingFlagsInFileOrder()
{
    // The digit in the key does not choose the entry; [Interlock], read
    // later by readSettings, would replace the list.
    QByteArray bytes = FileFixtures::encodedLines(
            {"[Sensing]", "InterlockHardwareUsed2=1", "InterlockHardwareUsed1=0"}, true);
    // QBuffer works on the byte array it is pointed at and makes no copy, so bytes has to outlive
    // both the buffer and the reader.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    SectionReader reader(&buffer, true);
    SafetySensorSettings settings(nullptr);
    GeneralSections::readSensing(reader, &settings);
    // The key ending in 2 comes first and holds 1, so the first flag is true. Without any muting
    // key the muting list stays empty.
    QCOMPARE(settings.sensingSetting()->interlockHardwareInputUsed(), QList<bool>({true, false}));
    QCOMPARE(settings.sensingSetting()->mutingHardwareInputUsed(), QList<bool>());
}

// Goes through the ways a file can be used in the wrong state and pins down which signal each
// gives. Each spy is created before the call it watches, since it counts only what is emitted
// afterwards.
void TestSettingsFile::wrongModes()
{
    const QString fileName = m_dir.filePath(QStringLiteral("modes.kzp"));
    SafetySensorSettings settings(nullptr);
    QVERIFY(save(&settings, fileName));

    // Reading a file opened for writing.
    SafetyProjectFile05 writing(1);
    QSignalSpy notValid(&writing, &ISafetyProjectFile::onNotValidMode);
    QVERIFY(writing.open(m_dir.filePath(QStringLiteral("other.kzp")), true));
    QCOMPARE(writing.readSettings(), nullptr);
    QCOMPARE(notValid.count(), 1);
    QVERIFY(writing.close());

    // Without a mode nothing is opened and a write is refused.
    SafetyProjectFile05 noMode;
    QSignalSpy refused(&noMode, &ISafetyProjectFile::onNotValidMode);
    // Opening without a mode still returns true, so a caller learns of the missing mode only from
    // the signal of the later write.
    QVERIFY(noMode.open(fileName, true));
    noMode.writeSettings(&settings);
    QCOMPARE(refused.count(), 1);

    // A write on a file that is not open reports error 1 twice.
    SafetyProjectFile05 closed(1);
    QSignalSpy errors(&closed, &ISafetyProjectFile::onErrorDetected);
    closed.writeSettings(&settings);
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(0).at(0).value<FileErrorResponse>().type(), 1);

    // Content that failed its check is not read.
    QByteArray bytes = FileFixtures::readAll(fileName);
    // Picks a letter that differs from the byte already there, so the content changes whatever the
    // first byte was.
    bytes[0] = bytes.at(0) == 'a' ? 'b' : 'a';
    QVERIFY(FileFixtures::writeAll(fileName, bytes));
    SafetyProjectFile05 damaged(0);
    QSignalSpy damagedRefused(&damaged, &ISafetyProjectFile::onNotValidMode);
    QVERIFY(!damaged.open(fileName, true));
    // After the refused open the object counts as not readable: reading gives null and one signal,
    // and close still succeeds.
    QCOMPARE(damaged.readSettings(), nullptr);
    QCOMPARE(damagedRefused.count(), 1);
    QVERIFY(damaged.close());
}

// Two flags are written for each list whatever its length: {true} comes back as {true, false} and
// an empty list as {false, false}. A project without any flag line would give empty lists instead.
void TestSettingsFile::shortFlagListsWriteZero()
{
    SafetySensorSettings settings(nullptr);
    settings.sensingSetting()->setInterlockHardwareInputUsed({true});
    settings.sensingSetting()->setMutingHardwareInputUsed({});
    const QString fileName = m_dir.filePath(QStringLiteral("flags.kzp"));
    QVERIFY(save(&settings, fileName));

    SafetyProjectFile05 file(0);
    QVERIFY(file.open(fileName, true));
    std::unique_ptr<SafetySensorSettings> read(file.readSettings());
    QVERIFY(read);
    QCOMPARE(read->sensingSetting()->interlockHardwareInputUsed(), QList<bool>({true, false}));
    QCOMPARE(read->sensingSetting()->mutingHardwareInputUsed(), QList<bool>({false, false}));
}

// The generated moc code is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
ZW_TEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
