/*
 * Checks that hexadecimal fields are taken off the front of a payload one after another. A row
 * pairs widths with the values expected in turn, so a value depends on the reads before it, and
 * the unread rest is compared last.
 */
#include "replyfieldreader.h"
#include "testprogram.h"

#include <QTest>

class TestReplyFieldReader : public QObject
{
    Q_OBJECT

private slots:
    void hexFieldsReadInTurn_data();
    void hexFieldsReadInTurn();
};

void TestReplyFieldReader::hexFieldsReadInTurn_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("remaining");

    QTest::newRow("fields in turn")
        << QByteArray("0AFF1234") << QList<int>{2, 2, 4} << QList<int>{10, 255, 0x1234} << 0;
    QTest::newRow("lower case") << QByteArray("ab") << QList<int>{2} << QList<int>{0xab} << 0;
    // Only F is left for the field of four digits; it reads as 15 and is not padded to F000.
    QTest::newRow("last field cut short")
        << QByteArray("01F") << QList<int>{2, 4} << QList<int>{1, 15} << 0;
    QTest::newRow("past the end") << QByteArray("01") << QList<int>{2, 2, 2} << QList<int>{1, 0, 0}
                                  << 0;
    // The bad field still uses up its width, otherwise the second read would meet zz again instead
    // of giving 16.
    QTest::newRow("not hexadecimal reads 0 and is passed")
        << QByteArray("zz10") << QList<int>{2, 2} << QList<int>{0, 16} << 0;
    QTest::newRow("eight digits keep their bits")
        << QByteArray("FFFFFFFF") << QList<int>{8} << QList<int>{-1} << 0;
    QTest::newRow("more than eight digits read 0")
        << QByteArray("0000000001") << QList<int>{10} << QList<int>{0} << 0;
    // Neither a zero nor a negative width may move the position, so both digits are still unread
    // afterwards.
    QTest::newRow("no width reads nothing")
        << QByteArray("12") << QList<int>{0, -3} << QList<int>{0, 0} << 2;
    QTest::newRow("empty payload") << QByteArray() << QList<int>{4} << QList<int>{0} << 0;
}

void TestReplyFieldReader::hexFieldsReadInTurn()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, values);
    QFETCH(int, remaining);

    ReplyFieldReader reader(payload);
    QList<int> read;
    for (const int width : widths)
        read << reader.hex(width);
    QCOMPARE(read, values);
    QCOMPARE(reader.remaining(), remaining);
}

ZW_TEST_GUILESS_MAIN(TestReplyFieldReader)
#include "tst_replyfieldreader.moc"
