// Lines of a measurement log as the record reader and the record index see
// them: lengths around the device's own buffer, a scan line, the line cap and
// one past it, "\r\n" line ends and a last line without a line end.
#include "measurementindextask.h"
#include "measurementlinesource.h"
#include "measurementtags.h"
#include "testprogram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// Every byte but "\r" and "\n", high Latin-1 bytes included.
QByteArray body(int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    // The values run from 0x20 to 0xFE, so no line end can slip into the body. 223 is prime, so
    // steps of 7 pass through all of them before one repeats: i = 32 gives 224 % 223 = 1, hence
    // 0x21.
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(0x20 + (i * 7) % 0xDF);
    return bytes;
}

} // namespace

// The class carries Q_OBJECT inside a .cpp file, so the .moc include at the end must stay, or the
// meta-object code is missing. QtTest pairs a slot with the one named after it plus "_data" and
// runs it once per row.
class TestMeasurementLineSource : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void index_data();
    void index();
    void followsDeviceMovedElsewhere();

private:
    QString write(const QByteArray &content);
    QTemporaryDir m_dir;
    int m_files = 0;
};

QString TestMeasurementLineSource::write(const QByteArray &content)
{
    // The counter goes up before it is used, so the files are 1.dsx, 2.dsx and so on, and no row
    // reads what an earlier row wrote.
    const QString name = m_dir.filePath(QString::number(++m_files) + QStringLiteral(".dsx"));
    QFile file(name);
    // A short write counts as a failure too. The caller learns of it through the empty name, which
    // it has to check before opening.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return name;
}

// Both data slots share these rows, so the line reader and the index are held to the same lengths.
// index() does not fetch "tooLong": its first record fails whatever the length.
static void addRows()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("tooLong");
    const int cap = MeasurementLineSource::maxLineLength;
    QTest::newRow("empty") << 0 << QByteArray("\n") << false;
    QTest::newRow("one byte") << 1 << QByteArray("\n") << false;
    QTest::newRow("16,383") << 16383 << QByteArray("\n") << false;
    QTest::newRow("16,384") << 16384 << QByteArray("\n") << false;
    QTest::newRow("scan 20,650") << 20650 << QByteArray("\n") << false;
    QTest::newRow("1 MiB") << cap << QByteArray("\n") << false;
    QTest::newRow("1 MiB + 1") << cap + 1 << QByteArray("\n") << true;
    QTest::newRow("3 MiB") << 3 * cap << QByteArray("\n") << true;
    QTest::newRow("CR LF") << 5 << QByteArray("\r\n") << false;
    QTest::newRow("scan CR LF") << 20650 << QByteArray("\r\n") << false;
    QTest::newRow("empty CR LF") << 0 << QByteArray("\r\n") << false;
    QTest::newRow("last without end") << 20650 << QByteArray() << false;
    QTest::newRow("last 1 byte without end") << 1 << QByteArray() << false;
    QTest::newRow("last 1 MiB + 1 without end") << cap + 1 << QByteArray() << true;
}

void TestMeasurementLineSource::lines_data()
{
    addRows();
}

void TestMeasurementLineSource::lines()
{
    QFETCH(int, length);
    QFETCH(QByteArray, ending);
    QFETCH(bool, tooLong);
    const QByteArray first("first");
    const QByteArray line = body(length);
    const bool ended = !ending.isEmpty();
    // Without an ending nothing may follow the line, or it would no longer be the last one;
    // "after" is added only where an ending separates it.
    const QString name
        = write(first + "\n" + line + ending + (ended ? QByteArray("after\n") : QByteArray()));
    QVERIFY(!name.isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    MeasurementLineSource source(&file, false);

    QByteArray read;
    QCOMPARE(source.pos(), qint64(0));
    QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
    QCOMPARE(read, first);
    QVERIFY(source.lineEnded());
    const qint64 lineStart = first.size() + 1;
    QCOMPARE(source.pos(), lineStart);
    QVERIFY(!source.atEnd());

    const MeasurementLineSource::Status status = source.readLine(&read);
    QCOMPARE(status,
             tooLong ? MeasurementLineSource::LineTooLong : MeasurementLineSource::LineRead);
    // An over-long line hands out no bytes and does not count as ended, yet it is consumed whole,
    // its line end included.
    QCOMPARE(read, tooLong ? QByteArray() : line);
    QCOMPARE(source.lineEnded(), ended && !tooLong);
    // Positions count stored bytes, although the file is open in text mode: for "CR LF" that is 6
    // + 5 + 2 = 13, with the "\r" included.
    QCOMPARE(source.pos(), lineStart + line.size() + ending.size());

    if (ended) {
        QVERIFY(!source.atEnd());
        // Reading "after" intact shows that the source is at a line start again, also behind a
        // line that was too long.
        QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
        QCOMPARE(read, QByteArray("after"));
    }
    QVERIFY(source.atEnd());
    QCOMPARE(source.readLine(&read), MeasurementLineSource::EndOfData);
    QVERIFY(read.isEmpty());
}

void TestMeasurementLineSource::index_data()
{
    addRows();
}

void TestMeasurementLineSource::index()
{
    QFETCH(int, length);
    QFETCH(QByteArray, ending);
    const QByteArray tag = MeasurementTags::recordStartTag().toLatin1() + "\n";
    const QByteArray line = body(length);
    const bool ended = !ending.isEmpty();
    // A record start after the line under test is only a record start when
    // that line has ended. The line is the first record's time stamp: that
    // record is no whole one, the one after it is.
    const QByteArray whole = tag
                             + "1\n[logtime]\nnow\n[scan]\n1\n[operationMode]\n1\n[areaNumber]\n3\n"
                               "[errorStatus]\n0\n[lastErrorNumber]\n0\n[lockoutStatus]\n0\n"
                               "[encoderSpeed]\n0\n[patternNumber]\n2\n[laserOff]\n0\n"
                               "[ContaminationStatus]\n0\n";
    const QByteArray content = tag + line + ending + whole;
    const QString name = write(ended ? content : tag + line);
    QVERIFY(!name.isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const std::atomic<bool> stop{false};
    bool completed = false;
    QVector<qint64> expected;
    // The whole record starts right behind the tested line, so its offset is the sum of the stored
    // bytes before it. Without a line end no second record exists and the list stays empty, while
    // the first is still skipped as record 0.
    if (ended)
        expected.append(tag.size() + line.size() + ending.size());
    const MeasurementIndex index
        = MeasurementIndexTask::run(file, false, stop, nullptr, &completed);
    QCOMPARE(index.offsets, expected);
    QCOMPARE(index.skipped.size(), 1);
    QCOMPARE(index.skipped.first().record, qint64(0));
    QVERIFY(completed);
    // The caller opened the file in text mode and must get it back that way, whatever mode the
    // index works in.
    QVERIFY(file.isTextModeEnabled());
}

// The replay moves the shared device for seeks and section reads: lines are
// read from wherever the device was put.
void TestMeasurementLineSource::followsDeviceMovedElsewhere()
{
    const QString name = write("one\r\ntwo\nthree\n");
    QVERIFY(!name.isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    MeasurementLineSource source(&file, false);
    QByteArray read;
    QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
    QCOMPARE(read, QByteArray("one"));
    // "three" starts at byte 9, after 5 bytes of "one\r\n" and 4 of "two\n", so byte 10 is its
    // "h". A source that went on from its own read-ahead would return "two" here.
    QVERIFY(file.seek(10));
    QCOMPARE(source.pos(), qint64(10));
    QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
    QCOMPARE(read, QByteArray("hree"));
    // Byte 5 is the first one behind "one\r\n". Moving through the source has to act like moving
    // the device itself, backwards as well.
    QVERIFY(source.seek(5));
    QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
    QCOMPARE(read, QByteArray("two"));
    QVERIFY(source.rewind());
    QCOMPARE(source.readLine(&read), MeasurementLineSource::LineRead);
    QCOMPARE(read, QByteArray("one"));
}

ZW_TEST_GUILESS_MAIN(TestMeasurementLineSource)
#include "tst_measurementlinesource.moc"
