/*
 * Checks a reader that cuts a text piece by piece against QString::split with Qt::SkipEmptyParts,
 * which supplies the expected lists. A data function crosses sample texts with separators,
 * piecesOf drains the reader into a list, and the two lists must agree. The same cutting is then
 * tested on a part inside a longer text and on the areas of a table text.
 */
#include "areatexts.h"
#include "testprogram.h"
#include "textpieces.h"

#include <QtTest>

// The piece reader stands in for QString::split with Qt::SkipEmptyParts in
// the area and region text readers: it must cut every text the same way.
class TestTextPieces : public QObject
{
    Q_OBJECT

private slots:
    void cutsLikeSplit_data();
    void cutsLikeSplit();
    void readsInsideALargerText();
    void areasOfATableText_data();
    void areasOfATableText();
};

namespace {

QStringList piecesOf(const QStringRef &text, const QString &separator)
{
    QStringList pieces;
    TextPieces reader(text, separator);
    QStringRef piece;
    while (reader.next(&piece))
        pieces.append(piece.toString());
    return pieces;
}

} // namespace

void TestTextPieces::cutsLikeSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");

    // Gives pieces of 40, 70 and 1 characters, with an empty one between the last two.
    const QString longRun = QString(40, QLatin1Char('x')) + QStringLiteral("|")
                            + QString(70, QLatin1Char('y')) + QStringLiteral("||z");
    const struct
    {
        const char *name;
        QString text;
    } texts[] = {
        {"empty", QString()},
        {"separator only", QStringLiteral("|")},
        {"points", QStringLiteral("|0,0|1,1500|0,-3|1,999.9")},
        {"empty pieces", QStringLiteral("||a|||b|")},
        {"no separator", QStringLiteral("abc")},
        {"long pieces", longRun},
        {"blank lines", QStringLiteral("a\n\n\nb\n\n\n\nc\n\n")},
        {"pair inside pair", QStringLiteral("xabab,abxab")},
    };
    // Eight texts times four separators make 32 rows. At "ab", the text "xabab,abxab" must give
    // "x", "," and "x", since the empty pieces between and after the separators are dropped.
    for (const QString &separator :
         {QStringLiteral("|"), QStringLiteral("\n\n"), QStringLiteral("ab"), QString()}) {
        for (const auto &text : texts)
            QTest::addRow("%s at \"%s\"", text.name, qPrintable(separator.toHtmlEscaped()))
                << text.text << separator;
    }
}

void TestTextPieces::cutsLikeSplit()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QCOMPARE(piecesOf(QStringRef(&text), separator), text.split(separator, Qt::SkipEmptyParts));
}

void TestTextPieces::readsInsideALargerText()
{
    // A piece of a piece: positions count from the part read, not the text.
    const QString text = QStringLiteral("Type=3:Points=|1,800|0,0|1,900:Id=2");
    // From the first bar, 16 characters take in "|1,800|0,0|1,900" and stop before ":Id=2". The
    // part starts in the middle of its string, so a reader that mixed up the two kinds of position
    // would cut it wrongly.
    const QStringRef points = text.midRef(text.indexOf(QLatin1Char('|')), 16);
    QCOMPARE(
        piecesOf(points, QStringLiteral("|")),
        (QStringList{QStringLiteral("1,800"), QStringLiteral("0,0"), QStringLiteral("1,900")}));
    TextPieces counted(points, QStringLiteral("|"));
    // The empty piece before the leading bar is not counted.
    QCOMPARE(counted.count(), 3);
}

void TestTextPieces::areasOfATableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("two areas") << QStringLiteral("Area=1|\nType=3\n\nArea=2|\nType=4");
    QTest::newRow("three line ends") << QStringLiteral("Area=1\n\n\nArea=2");
    QTest::newRow("leading and trailing") << QStringLiteral("\n\nArea=1\n\n\n\n");
    QTest::newRow("nothing") << QString();
}

void TestTextPieces::areasOfATableText()
{
    QFETCH(QString, text);
    QStringList areas;
    for (const QStringRef &area : AreaTexts::splitAreas(text))
        areas.append(area.toString());
    QCOMPARE(areas, text.split(QLatin1String(AreaTexts::AreaSeparator), Qt::SkipEmptyParts));
}

ZW_TEST_APPLESS_MAIN(TestTextPieces)

#include "tst_textpieces.moc"
