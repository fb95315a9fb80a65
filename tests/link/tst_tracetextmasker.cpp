/*
 * Checks that the eight characters after SM and after UW00 turn into asterisks wherever they stand
 * in a text, while the rest and the length stay the same. Each row is tried on both the byte and
 * the string form of the mask.
 */
#include "testprogram.h"
#include "tracetextmasker.h"

#include <QTest>

class TestTraceTextMasker : public QObject
{
    Q_OBJECT

private slots:
    void passwordsAnywhereAreHidden_data();
    void passwordsAnywhereAreHidden();
};

void TestTraceTextMasker::passwordsAnywhereAreHidden_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray zeros(60000, '0');
    QTest::newRow("no command") << QByteArray("SR0012AB") << QByteArray("SR0012AB");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("letters apart") << QByteArray("SUMW") << QByteArray("SUMW");
    QTest::newRow("setting mode first") << QByteArray("SM12345678") << QByteArray("SM********");
    QTest::newRow("setting mode inside")
        << QByteArray("xxSM12345678yy") << QByteArray("xxSM********yy");
    QTest::newRow("password change") << QByteArray("UW0012345678") << QByteArray("UW00********");
    QTest::newRow("both, one after the other")
        << QByteArray("SM11111111UW0022222222") << QByteArray("SM********UW00********");
    // Only three characters follow the command, so three asterisks appear; the text is not padded
    // to eight.
    QTest::newRow("password cut short") << QByteArray("ab SM123") << QByteArray("ab SM***");
    QTest::newRow("command as the last bytes") << QByteArray("abSM") << QByteArray("abSM");
    QTest::newRow("doubled first letter") << QByteArray("SSM12345678") << QByteArray("SSM********");
    // SM belongs to the eight password characters here and is hidden with them; taking it for a
    // command would leave it readable.
    QTest::newRow("command inside a password")
        << QByteArray("UW00SM345678") << QByteArray("UW00********");
    QTest::newRow("late in a long reply")
        << zeros + "SM12345678" + zeros << zeros + "SM********" + zeros;
    // The size is given because a plain literal would end at the leading zero byte: two bytes, SM,
    // eight hidden ones and z make 13.
    QTest::newRow("bytes of every value around")
        << QByteArray("\x00\x02SM\x03\xff\x01\x02\x03\x04\x05\x06z", 13)
        << QByteArray("\x00\x02SM********z", 13);
}

void TestTraceTextMasker::passwordsAnywhereAreHidden()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);

    QCOMPARE(TraceTextMasker::mask(text), shown);
    // The text form hides the same characters.
    QCOMPARE(TraceTextMasker::mask(QString::fromLatin1(text)), QString::fromLatin1(shown));
}

ZW_TEST_GUILESS_MAIN(TestTraceTextMasker)
#include "tst_tracetextmasker.moc"
