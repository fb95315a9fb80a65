/*
 * Checks how the lines of an [Areas] section turn into table rows and how areas are written back.
 * Encoded lines pass from a buffer through a SectionReader into a Reading, from which
 * AreasSection::rows builds a dense or a sparse list. The table of cases runs with scrambled and
 * with plain lines. The remaining tests start from the writer and look at the text read back or at
 * the raw bytes.
 */
#include "areassection.h"
#include "sectionreader.h"
#include "sectionwriter.h"
#include "support_files.h"
#include "testprogram.h"

#include <QBuffer>
#include <QTest>

// Lets the expected rows travel in a test table column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QVector<AreasSection::Row>)

namespace {

AreasSection::Row text(const QString &t)
{
    return AreasSection::Row{false, t};
}

// Marks a number that a sparse list skips. It differs from text(QString()), which is an empty row
// without the reset mark.
AreasSection::Row reset()
{
    return AreasSection::Row{true, QString()};
}

AreasSection::Reading readLines(const QStringList &lines, bool scrambled)
{
    // The buffer works on this array in place, so the array must outlive both buffer and reader.
    QByteArray bytes = FileFixtures::encodedLines(lines, scrambled);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SectionReader reader(&buffer, scrambled);
    return AreasSection::read(reader);
}

} // namespace

class TestAreasSection : public QObject
{
    Q_OBJECT

private slots:
    void rowsFromLines_data();
    void rowsFromLines();
    void scrambledAreaKeepsRegionLines();
    void writesOneLinePerArea();
};

void TestAreasSection::rowsFromLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QVector<AreasSection::Row>>("rows");

    const QStringList numbered{"[Areas]", "Area=0|Type=1|", "Area=1|Type=2|", "Area=3|Type=2|"};
    // A dense list has as many rows as there are areas, here 3, and row i takes the text of number
    // i. Row 2 is therefore empty and area 3 gets no row.
    QTest::newRow("0, 1, 3: three rows, row 2 empty")
            << numbered << false << true << false
            << QVector<AreasSection::Row>{text("Area=0|Type=1|\n"), text("Area=1|Type=2|\n"),
                                          text(QString())};
    // A sparse list reaches up to number 3, which makes four rows, and the gap at 2 becomes a
    // reset row.
    QTest::newRow("0, 1, 3 sparse: four rows, row 2 reset")
            << numbered << true << true << false
            << QVector<AreasSection::Row>{text("Area=0|Type=1|\n"), text("Area=1|Type=2|\n"),
                                          reset(), text("Area=3|Type=2|\n")};
    // The list ends at the number read last, 1, and not at the greatest, 3, so the text of area 3
    // is dropped.
    QTest::newRow("3 then 1 sparse: the last number decides")
            << QStringList{"[Areas]", "Area=3|", "Area=1|"} << true << true << false
            << QVector<AreasSection::Row>{reset(), text("Area=1|\n")};
    QTest::newRow("no section") << QStringList{"[General]", "Area=1|"} << false << false << false
                                << QVector<AreasSection::Row>();
    QTest::newRow("no section, sparse")
            << QStringList{"[General]"} << true << false << false << QVector<AreasSection::Row>();
    QTest::newRow("empty section")
            << QStringList{"[Areas]"} << false << true << false << QVector<AreasSection::Row>();
    // The number must not become the row count, which would ask for two billion rows.
    QTest::newRow("huge number ignored and reported")
            << QStringList{"[Areas]", "Area=0|", "Area=2000000000|"} << true << true << true
            << QVector<AreasSection::Row>{text("Area=0|\n")};
    // 192 is the highest number accepted. It gives 193 rows: 192 resets for 0 to 191 and then the
    // area itself.
    QTest::newRow("193 is damage, 192 is not")
            << QStringList{"[Areas]", "Area=193|", "Area=192|"} << true << true << true
            << QVector<AreasSection::Row>(192, reset())
                       + QVector<AreasSection::Row>{text("Area=192|\n")};
    // Unlike a number that is too high, a negative one is not reported as damage.
    QTest::newRow("negative number ignored")
            << QStringList{"[Areas]", "Area=-1|", "Area=0|"} << false << true << false
            << QVector<AreasSection::Row>{text("Area=0|\n")};
    // The prefix is matched with its capital letter and needs something after the equals sign.
    QTest::newRow("bare Area= and other lines ignored")
            << QStringList{"[Areas]", "Area=", "Type=3|Id=0|", "area=1|", "Area=0|"} << false
            << true << false << QVector<AreasSection::Row>{text("Area=0|\n")};
    QTest::newRow("not a number counts as 0")
            << QStringList{"[Areas]", "Area=x|Type=2|"} << false << true << false
            << QVector<AreasSection::Row>{text("Area=x|Type=2|\n")};
    QTest::newRow("lines of one number are joined")
            << QStringList{"[Areas]", "Area=0|a|", "Area=0|b|"} << false << true << false
            << QVector<AreasSection::Row>{text("Area=0|a|\nArea=0|b|\n")};
    QTest::newRow("section ends at the next header")
            << QStringList{"[Areas]", "Area=0|", "[CRC]", "Area=1|"} << false << true << false
            << QVector<AreasSection::Row>{text("Area=0|\n")};
}

void TestAreasSection::rowsFromLines()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, sparse);
    QFETCH(bool, found);
    QFETCH(bool, damaged);
    QFETCH(QVector<AreasSection::Row>, rows);

    for (const bool scrambled : {true, false}) {
        const AreasSection::Reading reading = readLines(lines, scrambled);
        QCOMPARE(reading.found, found);
        QCOMPARE(reading.damaged, damaged);
        const QVector<AreasSection::Row> got = AreasSection::rows(reading, sparse);
        // Comparing the sizes first keeps at() below within range, since a failed comparison
        // leaves the function.
        QCOMPARE(got.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(got.at(i).reset, rows.at(i).reset);
            QCOMPARE(got.at(i).text, rows.at(i).text);
        }
    }
}

// Scrambling encodes the area with its inner line end as one stored line. In a plain file that
// line end splits the text, and the second part does not begin with "Area=", so the reader skips
// it.
void TestAreasSection::scrambledAreaKeepsRegionLines()
{
    const QString area = QStringLiteral("Area=1|Type=2|\nType=3|Id=0|Points=1,500|0,500");
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY(out.open(QIODevice::WriteOnly));
    for (const bool scrambled : {true, false}) {
        bytes.clear();
        // Clearing the array leaves the buffer's position where the first pass ended; without the
        // seek the second pass would write from there.
        out.seek(0);
        SectionWriter writer(&out, scrambled, false);
        AreasSection::write(writer, {area});
        QVERIFY(writer.ok());
        QBuffer in(&bytes);
        QVERIFY(in.open(QIODevice::ReadOnly));
        SectionReader reader(&in, scrambled);
        const AreasSection::Reading reading = AreasSection::read(reader);
        // Only a scrambled file keeps the region line with its area.
        QCOMPARE(reading.texts.value(1),
                 scrambled ? area + QLatin1Char('\n') : QStringLiteral("Area=1|Type=2|\n"));
    }
}

void TestAreasSection::writesOneLinePerArea()
{
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY(out.open(QIODevice::WriteOnly));
    SectionWriter writer(&out, true, false);
    AreasSection::write(writer, {"Area=0|", "Area=1|", "Area=2|"});
    // Comparing raw bytes also covers the header line and the order of the areas, which a read
    // back could hide.
    QCOMPARE(bytes, FileFixtures::encodedLines({"[Areas]", "Area=0|", "Area=1|", "Area=2|"}, true));
}

ZW_TEST_GUILESS_MAIN(TestAreasSection)
#include "tst_areassection.moc"
