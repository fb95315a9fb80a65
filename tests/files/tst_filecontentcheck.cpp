/*
 * Checks which reason, and which byte position where there is one, is given for a configuration or
 * measurement log that cannot be opened. Most configuration cases start from one whole scrambled
 * file with its trailer and change or cut it at a known place. Further tables run the check on
 * paths, on logs and on the message built from a reason. Positions are derived with lineStart
 * instead of written as numbers, so they follow the encoded lengths.
 */
#include "filecontentcheck.h"
#include "openfailure.h"
#include "support_files.h"
#include "testprogram.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(OpenFailure)

namespace {

// The trailer that project() adds starts at line index 4, after these four lines.
const QStringList projectLines{QStringLiteral("[General]"), QStringLiteral("User Name=abc"),
                               QStringLiteral("[Areas]"), QStringLiteral("Area=1")};

QByteArray project()
{
    return FileFixtures::withTrailer(projectLines, true);
}

// Where line `index` (from 0) of the content starts.
int lineStart(const QByteArray &content, int index)
{
    // Steps to the byte after each line end. When a line end is missing, indexOf gives -1 and the
    // start falls back to 0, so the index must lie within the content.
    int start = 0;
    for (int i = 0; i < index; ++i)
        start = content.indexOf('\n', start) + 1;
    return start;
}

// The content with line `index` replaced by the text encoded as this
// application writes it: same length, different bytes.
QByteArray withLine(QByteArray content, int index, const QString &text)
{
    const int start = lineStart(content, index);
    // The range stops before the line end, which therefore stays in place. The content came in by
    // value, so the caller's copy is unchanged.
    const int end = content.indexOf('\n', start);
    return content.replace(start, end - start, LineScrambler().encodeLine(text, true));
}

} // namespace

// Why a configuration file or a measurement log cannot be opened, in the
// words the window shows: a table of damaged, foreign and unreadable files.
class TestFileContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // If the folder could not be made, this fails and QtTest skips the remaining tests.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void configuration_data();
    void configuration();
    void file_data();
    void file();
    void measurementLog_data();
    void measurementLog();
    void messageNamesFileAndReason_data();
    void messageNamesFileAndReason();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// A byte of -1 means that the reason has no position; in this table damage and a cut file carry
// one.
void TestFileContentCheck::configuration_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("reason");
    QTest::addColumn<qint64>("byte");

    const QByteArray good = project();
    const int second = lineStart(good, 1);
    const int third = lineStart(good, 2);
    const int trailer = lineStart(good, 4);
    // As 73 is odd, the formula runs through all 256 byte values once, starting 11, 84, 157, and
    // gives the same bytes in each run.
    QByteArray random;
    for (int i = 0; i < 256; ++i)
        random += char((i * 73 + 11) % 256);

    QTest::newRow("whole") << good << int(OpenFailure::NoFailure) << qint64(-1);
    QTest::newRow("empty") << QByteArray() << int(OpenFailure::Empty) << qint64(-1);
    QTest::newRow("random bytes") << random << int(OpenFailure::NotAProject) << qint64(-1);
    QTest::newRow("plain text") << QByteArray("[General]\nUser Name=abc\n")
                                << int(OpenFailure::NotAProject) << qint64(-1);
    // The change is made on a copy, so the later rows still start from the whole file.
    QTest::newRow("foreign byte in a line") << QByteArray(good).replace(second + 5, 1, "G")
                                            << int(OpenFailure::DamagedAt) << qint64(second + 5);
    QByteArray crlf = good;
    crlf.replace("\n", "\r\n");
    QTest::newRow("Windows line ends count as bytes")
        << crlf.replace(lineStart(crlf, 2) + 3, 1, "z") << int(OpenFailure::DamagedAt)
        << qint64(lineStart(crlf, 2) + 3);
    // The line now has an odd length, and the fault shows at its last byte, not where the byte
    // went missing. The next line starts at third - 1 and the line end is at third - 2, which
    // leaves third - 3.
    QTest::newRow("a byte lost inside the content")
        << QByteArray(good).remove(second, 1) << int(OpenFailure::DamagedAt) << qint64(third - 3);
    // A character takes two bytes, so the one at index 4 starts 8 bytes into the line.
    QTest::newRow("a character no line holds")
        << withLine(good, 1, QStringLiteral("User\x01Name=abc")) << int(OpenFailure::DamagedAt)
        << qint64(second + 8);
    // The line still decodes to valid text, so the check sum alone reveals the change and no
    // position can be given.
    QTest::newRow("a changed letter") << withLine(good, 1, QStringLiteral("User Name=abd"))
                                      << int(OpenFailure::ChecksumMismatch) << qint64(-1);
    QTest::newRow("check sum line renamed") << withLine(good, 4, QStringLiteral("[CRB]"))
                                            << int(OpenFailure::DamagedAt) << qint64(trailer);
    // The lines left are whole, but the trailer is missing. The position is the length of what
    // remains.
    QTest::newRow("cut at a line end")
        << good.left(third) << int(OpenFailure::CutShort) << qint64(third);
    // Five bytes are two pairs and a half, so the content ends in the middle of a character.
    QTest::newRow("cut inside a pair")
        << good.left(third + 5) << int(OpenFailure::CutShort) << qint64(third + 5);

    // An area's text is scrambled as one line, its own line ends included.
    const QByteArray areas = FileFixtures::withTrailer(
        {QStringLiteral("[General]"), QStringLiteral("[Areas]"),
         QStringLiteral("Area=1|Type=2|\nType=3:Id=0:OnDelay=2|\r\nType=4:Id=0")},
        true);
    const int areaLine = lineStart(areas, 2);
    QTest::newRow("area of several lines") << areas << int(OpenFailure::NoFailure) << qint64(-1);
    QTest::newRow("area of several lines cut")
        << areas.left(areaLine + 60) << int(OpenFailure::CutShort) << qint64(areaLine + 60);
}

void TestFileContentCheck::configuration()
{
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    QFETCH(qint64, byte);
    const OpenFailure failure = FileContentCheck::configuration(content, true);
    QCOMPARE(int(failure.reason()), reason);
    QCOMPARE(failure.byte(), byte);
}

void TestFileContentCheck::file_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reason");

    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.kzp")));
    // Opening a pipe for reading waits until someone writes to it, so a check that opened the path
    // before looking at its type would hang here.
    QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.kzp"))).constData(), 0600) == 0);
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("empty.kzp")), QByteArray()));
    // One byte more than the limit of 2048 that file() passes.
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("large.kzp")), QByteArray(2049, 'a')));
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("good.kzp")), project()));
    // Forty bytes end inside the second line.
    QVERIFY(FileFixtures::writeAll(path(QStringLiteral("cut.kzp")), project().left(40)));

    QTest::newRow("missing") << "none.kzp" << int(OpenFailure::Missing);
    QTest::newRow("folder") << "folder.kzp" << int(OpenFailure::Folder);
    QTest::newRow("pipe") << "pipe.kzp" << int(OpenFailure::NotRegularFile);
    QTest::newRow("empty") << "empty.kzp" << int(OpenFailure::Empty);
    QTest::newRow("over the limit") << "large.kzp" << int(OpenFailure::TooLarge);
    QTest::newRow("cut") << "cut.kzp" << int(OpenFailure::CutShort);
    QTest::newRow("good") << "good.kzp" << int(OpenFailure::NoFailure);
}

void TestFileContentCheck::file()
{
    QFETCH(QString, name);
    QFETCH(int, reason);
    const OpenFailure failure = FileContentCheck::configurationFile(path(name), true, 2048);
    QCOMPARE(int(failure.reason()), reason);
    if (failure.reason() == OpenFailure::TooLarge)
        QCOMPARE(failure.limit(), qint64(2048));
}

void TestFileContentCheck::measurementLog_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("reason");

    QByteArray random;
    for (int i = 0; i < 9000; ++i)
        random += char((i * 31 + 7) % 256);
    // These lines have no trailer, and a log passes without one.
    QTest::newRow("log") << FileFixtures::encodedLines(projectLines, true)
                         << int(OpenFailure::NoFailure);
    QTest::newRow("empty") << QByteArray() << int(OpenFailure::Empty);
    QTest::newRow("random bytes") << random << int(OpenFailure::NotALog);
    QTest::newRow("text") << QByteArray("notes\nmore notes\n") << int(OpenFailure::NotALog);
    // The text is the same as in the first row, but a plain header is not accepted when a
    // scrambled one is expected.
    QTest::newRow("unscrambled header")
        << FileFixtures::encodedLines(projectLines, false) << int(OpenFailure::NotALog);
}

void TestFileContentCheck::measurementLog()
{
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    const QString name = path(QStringLiteral("log.dsx"));
    QVERIFY(FileFixtures::writeAll(name, content));
    QCOMPARE(int(FileContentCheck::measurementLog(name, true).reason()), reason);
}

void TestFileContentCheck::messageNamesFileAndReason_data()
{
    QTest::addColumn<OpenFailure>("failure");
    QTest::addColumn<QString>("message");
    // The message shows the path with the platform's separators, although the test hands it over
    // with slashes.
    const QString file = QDir::toNativeSeparators(QStringLiteral("/data/cell 4/p.kzp"));
    QTest::newRow("missing") << OpenFailure(OpenFailure::Missing)
                             << file + " could not be opened: it does not exist.";
    // The position is written in the user's locale, which may group the digits, so the expected
    // text is built the same way.
    QTest::newRow("damaged") << OpenFailure(OpenFailure::DamagedAt, 12345)
                             << file + " could not be opened: it is damaged at byte "
                                    + QLocale().toString(12345) + ".";
    // The limit is given in bytes and shown in units of 1024 * 1024, so this one reads 64 MB. The
    // -1 stands for no position.
    QTest::newRow("too large") << OpenFailure(OpenFailure::TooLarge, -1, 64 * 1024 * 1024)
                               << file + " could not be opened: it is too large (over 64 MB).";
    QTest::newRow("neither kind")
        << OpenFailure(OpenFailure::UnknownKind)
        << file
               + " could not be opened: it is neither a project file nor a measurement file of "
                 "this application.";
    // A failure without a reason still has to give a complete sentence.
    QTest::newRow("no reason known")
        << OpenFailure() << file + " could not be opened: it cannot be read.";
}

void TestFileContentCheck::messageNamesFileAndReason()
{
    QFETCH(OpenFailure, failure);
    QFETCH(QString, message);
    QCOMPARE(failure.message(QStringLiteral("/data/cell 4/p.kzp")), message);
}

ZW_TEST_GUILESS_MAIN(TestFileContentCheck)
#include "tst_filecontentcheck.moc"
