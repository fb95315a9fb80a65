/*
 * Tests sectioned text files from the bottom up: line scrambling, the CRC text, whole files
 * through SectionedFile, and section and key lookup through SectionReader. The whole-file tests
 * write through SectionedFile or store raw bytes built by FileFixtures, then check the results of
 * open and close, the stored bytes and the error types caught by a QSignalSpy. They share one
 * temporary folder, so a file name used twice means the same file. For a save, the result of close
 * matters as much as that of open.
 */
#include "crctrailer.h"
#include "fileerrorresponse.h"
#include "linescrambler.h"
#include "sectionedfile.h"
#include "sectionreader.h"
#include "sectionwriter.h"
#include "support_files.h"
#include "testprogram.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lists the types in the order they were emitted, so a comparison checks the number and the
// sequence of reports at once. An empty list means nothing was reported.
QList<int> errorTypes(const QSignalSpy &spy)
{
    QList<int> types;
    for (const QList<QVariant> &arguments : spy)
        types.append(arguments.at(0).value<FileErrorResponse>().type());
    return types;
}

// Two sections, so that reading the first also proves that it stops at the next header.
const QStringList sampleLines = {
    QStringLiteral("[General]"), QStringLiteral("Sensor Name=QXR-50EC"),
    QStringLiteral("User Name=Anna"), QStringLiteral("[Sensing]"), QStringLiteral("ActiveAreas=3")};

} // namespace

class TestSectionedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrambling_data();
    void scrambling();
    void crcText_data();
    void crcText();
    void writtenFileOpensAndReads_data();
    void writtenFileOpensAndReads();
    void damagedContent_data();
    void damagedContent();
    void legacyFoeFile_data();
    void legacyFoeFile();
    void openFailures();
    void refusedOpenLeavesTheSaveAlone();
    void failedSaveKeepsPreviousFile();
    void saveIntoMissingFolder();
    void saveOverLongerFile();
    void sectionLookup_data();
    void sectionLookup();
    void sectionsInAnyOrder();
    void keyLines_data();
    void keyLines();
    void overlongLineIsBounded();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Returns true only if both the open and the final close succeed. Results of single writeLine
    // calls are not looked at here.
    bool writeFile(const QString &fileName, const QStringList &lines, bool scrambled);

    // Lives as long as the test object, so files stay from one test to the next, and tests that
    // need a fresh file use a name of their own.
    QTemporaryDir m_dir;
};

void TestSectionedFile::initTestCase()
{
    // Has to come before the first spy: a QSignalSpy stores signal arguments as QVariant, which
    // needs the type to be known.
    FileErrorResponse::registerMetaType();
    QVERIFY(m_dir.isValid());
}

bool TestSectionedFile::writeFile(const QString &fileName, const QStringList &lines, bool scrambled)
{
    SectionedFile file(SectionedFile::WriteMode);
    if (!file.open(fileName, scrambled))
        return false;
    for (const QString &line : lines)
        file.writer()->writeLine(line);
    return file.close();
}

void TestSectionedFile::scrambling_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("plain");
    // Scrambling the plain bytes writes exactly the text (lower-case pairs).
    QTest::addColumn<bool>("canonical");

    const QByteArray key = LineScrambler::defaultKey();
    // Built without a key, while the test itself passes defaultKey() explicitly. The rows
    // therefore also check that both give the same result.
    const LineScrambler scrambler;
    const QByteArray sample = "Area=1|Type=2|";
    QTest::newRow("round trip") << key << scrambler.scrambleBytes(sample) << sample << true;
    // Two bytes become four hex characters, and the added "f" makes five. The fifth has no partner
    // and is dropped, so scrambling "AB" again cannot give this text back.
    QTest::newRow("odd last character ignored")
        << key << scrambler.scrambleBytes("AB") + "f" << QByteArray("AB") << false;
    // Unscrambling combines each byte with its key byte by exclusive or. "zz" counts as 0, which
    // leaves the first key byte itself, and "12" gives the second key byte ^ 0x12.
    QByteArray notHex(2, key.at(0));
    notHex[1] = static_cast<char>(key.at(1) ^ 0x12);
    QTest::newRow("pair that is not hex reads 0") << key << QByteArray("zz12") << notHex << false;
    // Reading accepts both cases but writing uses lower case, so this row is checked in one
    // direction only.
    QTest::newRow("upper-case hex")
        << key << scrambler.scrambleBytes("x").toUpper() << QByteArray("x") << false;
    // Without a key there is nothing to combine the bytes with, and the result is empty rather
    // than the decoded hex "AB".
    QTest::newRow("empty key") << QByteArray() << QByteArray("4142") << QByteArray() << false;
    QTest::newRow("empty text") << key << QByteArray() << QByteArray() << true;
}

void TestSectionedFile::scrambling()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, plain);
    QFETCH(bool, canonical);
    const LineScrambler scrambler(key);
    QCOMPARE(scrambler.unscrambleBytes(text), plain);
    if (canonical)
        QCOMPARE(scrambler.scrambleBytes(plain), text);
}

void TestSectionedFile::crcText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("crc");
    QTest::newRow("check input") << QByteArray("123456789") << QByteArray("2189");
    // No data still gives four characters, so the trailer keeps its fixed width.
    QTest::newRow("empty") << QByteArray() << QByteArray("0000");
}

void TestSectionedFile::crcText()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, crc);
    QCOMPARE(CrcTrailer::checksum(data), crc);
}

void TestSectionedFile::writtenFileOpensAndReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("project, scrambled") << "a.kzp" << true;
    QTest::newRow("project, plain") << "b.kzp" << false;
    QTest::newRow("FoE, scrambled") << "c.kzf" << true;
    QTest::newRow("template, scrambled") << "d.tpl" << true;
    // The extension picks the kind of file regardless of case; these two rows fail if the
    // comparison becomes case-sensitive.
    QTest::newRow("upper-case extension") << "E.KZP" << true;
    QTest::newRow("mixed-case template") << "f.Tpl" << true;
}

void TestSectionedFile::writtenFileOpensAndReads()
{
    QFETCH(QString, name);
    QFETCH(bool, scrambled);
    const QString fileName = path(name);
    QVERIFY(writeFile(fileName, sampleLines, scrambled));

    // The stored form is the encoded lines, the "[CRC]" line and four CRC
    // characters without a line end.
    QCOMPARE(FileFixtures::readAll(fileName), FileFixtures::withTrailer(sampleLines, scrambled));

    // Reading back comes after the byte comparison on purpose: a mistake made alike in writing and
    // reading would pass a round trip but not the comparison with the fixture's bytes.
    SectionedFile file(SectionedFile::ReadMode);
    QSignalSpy errors(&file, &SectionedFile::errorDetected);
    QVERIFY(file.open(fileName, scrambled));
    QVERIFY(file.isValid());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(file.reader()->section(QStringLiteral("[General]")),
             QStringList({"Sensor Name=QXR-50EC", "User Name=Anna"}));
    QCOMPARE(file.reader()->section(QStringLiteral("[Sensing]")), QStringList{"ActiveAreas=3"});
    QVERIFY(file.close());
    QVERIFY(!file.isOpen());
}

// Most values name a change to the stored bytes. PlainReadScrambled and ScrambledReadPlain leave
// the bytes alone and open the file with the wrong scrambled flag instead.
enum Damage {
    ChangedByte,
    LineEndAfterCrc,
    CrLfCopy,
    Truncated,
    Empty,
    PlainReadScrambled,
    ScrambledReadPlain,
    WrongCrcCase
};

void TestSectionedFile::damagedContent_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QList<int>>("errors");
    // A file refused with an empty error list has a trailer that can be found but does not match.
    // Type 3 goes with a trailer that cannot be recognised, as in the truncated and empty rows.
    QTest::newRow("one byte changed") << int(ChangedByte) << false << QList<int>();
    QTest::newRow("line end after the CRC") << int(LineEndAfterCrc) << false << QList<int>{3};
    // Converted line ends are the one change here that is tolerated: the file opens although its
    // bytes differ from those written.
    QTest::newRow("CR LF copy") << int(CrLfCopy) << true << QList<int>();
    QTest::newRow("truncated trailer") << int(Truncated) << false << QList<int>{3};
    QTest::newRow("empty file") << int(Empty) << false << QList<int>{3};
    QTest::newRow("plain file read scrambled") << int(PlainReadScrambled) << false << QList<int>{3};
    QTest::newRow("scrambled file read plain") << int(ScrambledReadPlain) << false << QList<int>{3};
    QTest::newRow("CRC in lower case") << int(WrongCrcCase) << false << QList<int>();
}

void TestSectionedFile::damagedContent()
{
    QFETCH(int, damage);
    QFETCH(bool, opens);
    QFETCH(QList<int>, errors);

    const QString fileName = path(QStringLiteral("damaged.kzp"));
    // Just one case stores plain lines; ScrambledReadPlain needs scrambled ones, so that its wrong
    // flag has something to misread.
    const bool writtenScrambled = damage != PlainReadScrambled;
    QByteArray bytes = FileFixtures::withTrailer(sampleLines, writtenScrambled);
    // Make sure the lower-case case below really changes the text.
    QStringList lines = sampleLines;
    // A CRC made of digits alone, such as 2189, looks the same in lower case and would leave the
    // file undamaged. Lines are added until the CRC contains a letter.
    while (damage == WrongCrcCase && bytes.right(4) == bytes.right(4).toLower()) {
        lines.append(QStringLiteral("x"));
        bytes = FileFixtures::withTrailer(lines, true);
    }
    switch (damage) {
    case ChangedByte:
        // Scrambled lines hold two hex characters per byte, so index 3 is the second digit of the
        // "G" in "[General]". The new digit always differs from the old one and is still valid
        // hex, which leaves the checksum as the only thing that can notice.
        bytes[3] = bytes.at(3) == '0' ? '1' : '0';
        break;
    case LineEndAfterCrc:
        // The CRC must be the very last four characters, so even one line end after it hides the
        // trailer.
        bytes += '\n';
        break;
    case CrLfCopy:
        bytes.replace("\n", "\r\n");
        break;
    case Truncated:
        // Six bytes take away the four CRC characters, the line end before them and the last
        // character of the "[CRC]" line, so the marker is broken too.
        bytes.chop(6);
        break;
    case Empty:
        bytes.clear();
        break;
    case WrongCrcCase:
        bytes = bytes.left(bytes.size() - 4) + bytes.right(4).toLower();
        break;
    default:
        break;
    }
    QVERIFY(FileFixtures::writeAll(fileName, bytes));

    SectionedFile file(SectionedFile::ReadMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);
    QCOMPARE(file.open(fileName, damage != ScrambledReadPlain), opens);
    QCOMPARE(file.isValid(), opens);
    QCOMPARE(errorTypes(spy), errors);
    // The header was written as "[Sensing]"; asking for it in lower case also checks that lookup
    // ignores case.
    if (opens)
        QCOMPARE(file.reader()->section(QStringLiteral("[sensing]")), QStringList{"ActiveAreas=3"});
    // Closing after reading succeeds even when the open was refused, since there is no save that
    // could fail.
    QVERIFY(file.close());
}

void TestSectionedFile::legacyFoeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("appVersion");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1.2.5") << "old.kzf"
                           << "Ver_1.2.5:Rev_10" << true;
    // Compare this with the 1.3.0 row below: "Ver_1.3.0" without a colon is accepted, while
    // "Ver_1.3.0:Rev_2" is refused. The version limit therefore takes effect only when the text
    // has its colon.
    QTest::newRow("no colon") << "old.kzf"
                              << "Ver_1.3.0" << true;
    QTest::newRow("no version key") << "old.kzf" << QString() << true;
    QTest::newRow("major 0") << "old.kzf"
                             << "Ver_0.9.9:Rev_1" << true;
    // The boundary itself is refused: 1.2.5 passes and 1.3.0 no longer does.
    QTest::newRow("1.3.0") << "old.kzf"
                           << "Ver_1.3.0:Rev_2" << false;
    QTest::newRow("2.0.0") << "old.kzf"
                           << "Ver_2.0.0:Rev_2" << false;
    QTest::newRow("upper-case FoE extension") << "old.KZF"
                                              << "Ver_1.2.5:Rev_10" << true;
    // Same version as the first accepted row, so the extension alone makes the difference.
    QTest::newRow("project file never") << "old.kzp"
                                        << "Ver_1.2.5:Rev_10" << false;
}

void TestSectionedFile::legacyFoeFile()
{
    QFETCH(QString, name);
    QFETCH(QString, appVersion);
    QFETCH(bool, accepted);

    QStringList lines{QStringLiteral("[General]"), QStringLiteral("Sensor Name=QXR-50EC")};
    // The row without a version leaves out the whole key line rather than writing a key with no
    // value.
    if (!appVersion.isEmpty())
        lines.append(QStringLiteral("Application Version=") + appVersion);
    lines.append({QStringLiteral("[Sensing]"), QStringLiteral("ActiveAreas=2")});
    const QString fileName = path(name);
    // The lines are stored without a trailer, which is what makes the file look like a legacy one.
    QVERIFY(FileFixtures::writeAll(fileName, FileFixtures::encodedLines(lines, true)));

    SectionedFile file(SectionedFile::ReadMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);
    QCOMPARE(file.open(fileName, true), accepted);
    QCOMPARE(file.isValid(), accepted);
    // The missing trailer is reported before the legacy rule accepts the file.
    QCOMPARE(errorTypes(spy), QList<int>{3});
    QVERIFY(file.close());
}

void TestSectionedFile::openFailures()
{
    // One object goes through all the steps up to the log file, so their order matters. Each
    // failed open must leave it ready for the next, or the following step would report type 5, as
    // for an object still in use.
    SectionedFile file(SectionedFile::ReadMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);

    QVERIFY(!file.open(path(QStringLiteral("missing.kzp")), true));
    QCOMPARE(errorTypes(spy), QList<int>{4});
    spy.clear();

    // A folder exists but cannot be read as a file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.kzp")));
    QVERIFY(!file.open(path(QStringLiteral("folder.kzp")), true));
    QCOMPARE(errorTypes(spy), QList<int>{6});
    spy.clear();

    // An extension no kind uses: refused without a report.
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("notes.txt")),
                                   FileFixtures::withTrailer(sampleLines, true)));
    QVERIFY(!file.open(path(QStringLiteral("notes.txt")), true));
    QVERIFY(!file.isValid());
    QCOMPARE(spy.count(), 0);
    // Unlike the missing file and the folder, this file could be opened and was refused only for
    // its kind. It stays open until close is called.
    QVERIFY(file.isOpen());

    // Still open: a second open is refused.
    QVERIFY(!file.open(path(QStringLiteral("notes.txt")), true));
    QCOMPARE(errorTypes(spy), QList<int>{5});
    QVERIFY(file.close());
    spy.clear();

    // A measurement log has no trailer and counts as valid.
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("log.dsx")),
                                   FileFixtures::encodedLines(sampleLines, true)));
    // The same object works again after close, and the earlier refusal leaves no trace in isValid.
    QVERIFY(file.open(path(QStringLiteral("log.dsx")), true));
    QVERIFY(file.isValid());
    QCOMPARE(file.reader()->section(QStringLiteral("[Sensing]")), QStringList{"ActiveAreas=3"});
    QVERIFY(file.close());
    QCOMPARE(spy.count(), 0);

    // Without a mode nothing is opened.
    SectionedFile noMode;
    // Open returns true here although nothing was opened, so without a mode the return value alone
    // does not show that a file is in use.
    QVERIFY(noMode.open(path(QStringLiteral("none.kzp")), true));
    QVERIFY(!noMode.isOpen());
    QVERIFY(!QFile::exists(path(QStringLiteral("none.kzp"))));
}

void TestSectionedFile::refusedOpenLeavesTheSaveAlone()
{
    const QString fileName = path(QStringLiteral("pending.kzp"));
    SectionedFile file(SectionedFile::WriteMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);
    QVERIFY(file.open(fileName, true));
    for (const QString &line : sampleLines)
        QVERIFY(file.writer()->writeLine(line));

    // A second open of a kind without a trailer is refused and must not
    // change what the pending save ends with.
    QVERIFY(!file.open(path(QStringLiteral("other.dsx")), true));
    QCOMPARE(errorTypes(spy), QList<int>{5});
    // The first save goes on as if nothing had happened: its bytes still end with the trailer of a
    // kzp file, and the suffix is still that of the first name.
    QVERIFY(file.close());
    QCOMPARE(FileFixtures::readAll(fileName), FileFixtures::withTrailer(sampleLines, true));
    QCOMPARE(file.suffix(), QStringLiteral("kzp"));
    QVERIFY(!QFile::exists(path(QStringLiteral("other.dsx"))));
}

void TestSectionedFile::failedSaveKeepsPreviousFile()
{
    const QString fileName = path(QStringLiteral("kept.kzp"));
    QVERIFY(writeFile(fileName, sampleLines, true));
    const QByteArray before = FileFixtures::readAll(fileName);

    SectionedFile file(SectionedFile::WriteMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);
    QVERIFY(file.open(fileName, true));
    QVERIFY(file.writer()->writeLine(QStringLiteral("[General]")));
    // Once cancelled, the save cannot be completed: close returns false and reports type 1, and
    // the file on disk keeps its earlier bytes.
    file.cancelWriting();
    QVERIFY(!file.close());
    QCOMPARE(errorTypes(spy), QList<int>{1});
    QCOMPARE(FileFixtures::readAll(fileName), before);
    // The pattern would also show a partly written file whose name begins with "kept", so the
    // single entry proves that none was left.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files),
             QStringList{"kept.kzp"});
}

void TestSectionedFile::saveIntoMissingFolder()
{
    const QString fileName = path(QStringLiteral("no/such/folder/x.kzp"));
    SectionedFile file(SectionedFile::WriteMode);
    QSignalSpy spy(&file, &SectionedFile::errorDetected);
    // The missing folder is noticed when opening, not first at close, and the folders are not
    // created on the way.
    QVERIFY(!file.open(fileName, true));
    QCOMPARE(errorTypes(spy), QList<int>{5});
    QVERIFY(!file.isOpen());
    // With no file open, close has nothing to do and returns true, so callers may call it after a
    // failed open.
    QVERIFY(file.close());
    QVERIFY(!QFile::exists(fileName));
}

void TestSectionedFile::saveOverLongerFile()
{
    const QString fileName = path(QStringLiteral("shrink.kzp"));
    QStringList longer = sampleLines;
    // Adds 50 lines of the form Key0= followed by 40 times "v", so the first file is much longer.
    // If the second save wrote over it in place, the old tail would stay behind the new CRC.
    for (int i = 0; i < 50; ++i)
        longer.append(QStringLiteral("Key%1=%2").arg(i).arg(QString(40, QLatin1Char('v'))));
    QVERIFY(writeFile(fileName, longer, true));
    QVERIFY(writeFile(fileName, sampleLines, true));
    QCOMPARE(FileFixtures::readAll(fileName), FileFixtures::withTrailer(sampleLines, true));

    SectionedFile file(SectionedFile::ReadMode);
    QVERIFY(file.open(fileName, true));
    QVERIFY(file.close());
}

void TestSectionedFile::sectionLookup_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("sectionLines");

    // The [A] rows check that a section stops before the next header, and the header line itself
    // is never part of the result.
    const QStringList body{"[A]", "a=1", "b=2", "[B]", "c=3"};
    QTest::newRow("first section") << body << "[A]" << true << QStringList{"a=1", "b=2"};
    QTest::newRow("last section ends at the end") << body << "[B]" << true << QStringList{"c=3"};
    QTest::newRow("missing") << body << "[C]" << false << QStringList();
    QTest::newRow("blanks and lower case around the header")
        << QStringList{"  [general]  ", "x=1"} << "[General]" << true << QStringList{"x=1"};
    // The empty line ends the section for good: "b=2" follows before any other header but does not
    // belong to [A].
    QTest::newRow("empty line ends the section")
        << QStringList{"[A]", "a=1", "", "b=2"} << "[A]" << true << QStringList{"a=1"};
    // Sections of the same name are not joined: "a=2" under the second [A] is out of reach by
    // name.
    QTest::newRow("first header of a name counts")
        << QStringList{"[A]", "a=1", "[A]", "a=2"} << "[A]" << true << QStringList{"a=1"};
    // Found, yet without lines. This is why found has its own column: the list alone looks the
    // same as for a missing section.
    QTest::newRow("header as the last line")
        << QStringList{"x=1", "[A]"} << "[A]" << true << QStringList();
    QTest::newRow("empty file") << QStringList() << "[A]" << false << QStringList();
    QTest::newRow("tab before the header")
        << QStringList{"\t[A]", "a=1"} << "[A]" << true << QStringList{"a=1"};
    // A header must be the whole line apart from blanks around it, so "x=[A]" is passed over and
    // the section starts at the second line.
    QTest::newRow("the header as a value is no header")
        << QStringList{"x=[A]", "[A]", "a=1"} << "[A]" << true << QStringList{"a=1"};
    QTest::newRow("a name that is no header is looked for line by line")
        << QStringList{"[A]", "a=1", "  ", "b=2"} << "" << true << QStringList{"b=2"};
}

void TestSectionedFile::sectionLookup()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, header);
    QFETCH(bool, found);
    QFETCH(QStringList, sectionLines);

    // Every row runs on scrambled and on plain lines, since the lookup rules apply to the decoded
    // text and must not depend on the stored form.
    for (const bool scrambled : {true, false}) {
        QBuffer buffer;
        buffer.setData(FileFixtures::encodedLines(lines, scrambled));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        SectionReader reader(&buffer, scrambled);
        QCOMPARE(reader.findSection(header), found);
        // Runs on the same reader right after findSection, so section must do its own lookup and
        // not count on where the last one stopped.
        QCOMPARE(reader.section(header), sectionLines);
    }
}

// One reader, many lookups in any order, over a device and over content in
// memory, and the end of the sections moved between lookups.
void TestSectionedFile::sectionsInAnyOrder()
{
    // [B] appears twice, with [C] between, so a lookup that merely went on from its last position
    // would return "b=2" instead of "b=1".
    const QStringList lines{"[A]", "a=1", "[B]", "b=1", "[C]", "c=1", "[B]", "b=2", "[D]", "d=1"};
    for (const bool scrambled : {true, false}) {
        // The second reader gets the address of this array, so the array has to outlive it.
        const QByteArray content = FileFixtures::encodedLines(lines, scrambled);
        QBuffer buffer;
        buffer.setData(content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        SectionReader fromDevice(&buffer, scrambled);
        SectionReader fromContent(&content, scrambled);
        // Both readers have to give the same answers, whether the bytes come from a device or from
        // memory.
        for (SectionReader *reader : {&fromDevice, &fromContent}) {
            QCOMPARE(reader->section("[C]"), QStringList{"c=1"});
            // [A] lies before [C], which was just read, so the reader has to go back.
            QCOMPARE(reader->section("[a]"), QStringList{"a=1"});
            QCOMPARE(reader->section("[B]"), QStringList{"b=1"});
            // A failed search leaves the reader at the end, and the next lookup must still find
            // [D].
            QVERIFY(!reader->findSection("[E]"));
            QVERIFY(reader->atEnd());
            QCOMPARE(reader->section("[D]"), QStringList{"d=1"});
            // Sections end before [C]: what follows is not searched.
            reader->setEnd(content.indexOf(FileFixtures::encodedLines({"[C]"}, scrambled)));
            // The end is a byte offset into the stored content, here the start of the encoded [C]
            // line, so [D] is cut off although it was found a moment ago.
            QVERIFY(!reader->findSection("[D]"));
            // What lies before the end stays reachable, and the first [B] still wins.
            QCOMPARE(reader->section("[B]"), QStringList{"b=1"});
            // A negative end lifts the limit, and [D] can be found again.
            reader->setEnd(-1);
            QCOMPARE(reader->section("[D]"), QStringList{"d=1"});
        }
    }
}

void TestSectionedFile::keyLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // All rows fit one rule: cut the line at each "=", drop empty pieces, and take the first two
    // as key and value. With fewer than two pieces the split fails.
    QTest::newRow("plain") << "Date=2026/12/14" << true << "Date"
                           << "2026/12/14";
    QTest::newRow("empty value") << "Date=" << false << QString() << QString();
    // The pieces are "User Name", "a" and "b"; the third is lost, so a value cannot contain "=".
    QTest::newRow("value ends at a second =") << "User Name=a=b" << true << "User Name"
                                              << "a";
    QTest::newRow("blank before = stays in the key") << "Date =x" << true << "Date "
                                                     << "x";
    // The empty piece before the first "=" is dropped, so "x" moves up to be the key and "y" the
    // value.
    QTest::newRow("leading =") << "=x=y" << true << "x"
                               << "y";
    QTest::newRow("no =") << "Date" << false << QString() << QString();
}

void TestSectionedFile::keyLines()
{
    QFETCH(QString, line);
    QFETCH(bool, split);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Both start empty, so the rows that fail also check that a failed split writes nothing into
    // them.
    QString gotKey;
    QString gotValue;
    QCOMPARE(SectionReader::splitKeyValue(line, &gotKey, &gotValue), split);
    QCOMPARE(gotKey, key);
    QCOMPARE(gotValue, value);
}

void TestSectionedFile::overlongLineIsBounded()
{
    // One hundred characters more than a line may hold, and plain, so that one byte is one
    // character.
    QByteArray bytes(SectionReader::maxLineLength + 100, 'x');
    bytes += "\nnext\n";
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    SectionReader reader(&buffer, false);
    QCOMPARE(reader.readDecodedLine().size(), int(SectionReader::maxLineLength));
    // The 100 characters beyond the limit are skipped up to the line end. If they came back as a
    // line of their own, this read would return them instead of "next".
    QCOMPARE(reader.readDecodedLine(), QStringLiteral("next"));
    QVERIFY(reader.atEnd());
}

ZW_TEST_GUILESS_MAIN(TestSectionedFile)
#include "tst_sectionedfile.moc"
