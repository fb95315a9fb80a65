#include "resentrequests.h"
#include "testprogram.h"

#include <QByteArray>
#include <QList>
#include <QTest>

// How the window and sensor tests count a scanner's requests: a resend
// after a reported time-out counted once, credited by where the time-out
// came in the emulator's stream of requests.
class TestResentRequests : public QObject
{
    Q_OBJECT

private slots:
    void distinct_data();
    void distinct();
};

void TestResentRequests::distinct_data()
{
    // The log, the requests received before its first one (cleared from
    // it), the places of the time-outs (requests received when each was
    // reported) and the requests counted.
    QTest::addColumn<QList<QByteArray>>("log");
    QTest::addColumn<qint64>("logStart");
    QTest::addColumn<QList<qint64>>("timeouts");
    QTest::addColumn<QList<QByteArray>>("counted");
    using Log = QList<QByteArray>;
    using Places = QList<qint64>;
    QTest::newRow("no time-out: equal requests are each counted")
        << Log{"AR00", "AR00", "AR00"} << qint64(0) << Places{} << Log{"AR00", "AR00", "AR00"};
    // The monitor's stream sends equal requests one after another; the
    // setting mode request that follows timed out and was sent again.
    QTest::newRow("a stream of equal requests before the counted one")
        << Log{"VR10", "AR00", "AR00", "AR00", "SM00", "SM00"} << qint64(0) << Places{5}
        << Log{"VR10", "AR00", "AR00", "AR00", "SM00"};
    QTest::newRow("a time-out left from before a cleared log")
        << Log{"AR00", "AR00", "SM00"} << qint64(12) << Places{9} << Log{"AR00", "AR00", "SM00"};
    QTest::newRow("a time-out reported as the log was cleared, the resend before it")
        << Log{"NM00", "NM00"} << qint64(4) << Places{3} << Log{"NM00", "NM00"};
    QTest::newRow("a time-out of the counted request")
        << Log{"AR00", "AR00", "SM00", "SM00", "AR00"} << qint64(0) << Places{3}
        << Log{"AR00", "AR00", "SM00", "AR00"};
    QTest::newRow("a time-out of the counted request, after a cleared log")
        << Log{"AR00", "SM00", "SM00"} << qint64(20) << Places{22} << Log{"AR00", "SM00"};
    QTest::newRow("a time-out of one request of the stream")
        << Log{"AR00", "AR00", "AR00", "AR00"} << qint64(0) << Places{2}
        << Log{"AR00", "AR00", "AR00"};
    QTest::newRow("two in a row") << Log{"AR00", "AR00", "SM00", "SM00", "SM00", "AR00"}
                                  << qint64(0) << Places{3, 4}
                                  << Log{"AR00", "AR00", "SM00", "AR00"};
    // Under load the emulator may take the request that timed out in only
    // after the warning; its resend comes right behind it.
    QTest::newRow("the request that timed out taken in after the warning")
        << Log{"AR00", "SM00", "SM00"} << qint64(0) << Places{1} << Log{"AR00", "SM00"};
    QTest::newRow("a resend is never taken from before its time-out")
        << Log{"SM00", "SM00", "NM00", "NM00"} << qint64(0) << Places{3}
        << Log{"SM00", "SM00", "NM00"};
}

void TestResentRequests::distinct()
{
    QFETCH(QList<QByteArray>, log);
    QFETCH(qint64, logStart);
    QFETCH(QList<qint64>, timeouts);
    QFETCH(QList<QByteArray>, counted);
    QCOMPARE(ResentRequests::distinct(log, logStart, timeouts), counted);
    // A prefix picks among the requests counted.
    QList<QByteArray> settingMode;
    for (const QByteArray &request : counted) {
        if (request.startsWith("SM"))
            settingMode.append(request);
    }
    QCOMPARE(ResentRequests::distinct(log, logStart, timeouts, "SM"), settingMode);
}

ZW_TEST_APPLESS_MAIN(TestResentRequests)
#include "tst_resentrequests.moc"
