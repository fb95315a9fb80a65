/*
 * Checks when a DeferredContent runs the work queued for a page. Each test puts one on a bare
 * QWidget with a build callback, queues callbacks through call() under an integer kind, and uses
 * prepare() to build and release. The callbacks only write to local lists and counters, from which
 * the order and timing are read.
 */
#include "deferredcontent.h"
#include "testprogram.h"

#include <QStringList>
#include <QWidget>
#include <QtTest>

// Which calls a page's deferred content runs, when and in which order.
class TestDeferredContent : public QObject
{
    Q_OBJECT

private slots:
    void latestOfEachKindInOrder_data();
    void latestOfEachKindInOrder();
    void builtOnce();
    void holdingAfterTheBuild_data();
    void holdingAfterTheBuild();
    void callDuringReleaseWaitsForTheNext();
};

void TestDeferredContent::latestOfEachKindInOrder_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("run");
    // A call is "<kind><value>": kind a, b or c.
    QTest::newRow("one") << QStringList{"a1"} << QStringList{"a1"};
    QTest::newRow("kinds in call order") << QStringList{"b1", "a1"} << QStringList{"b1", "a1"};
    QTest::newRow("later replaces and moves to the end")
        << QStringList{"a1", "b1", "a2"} << QStringList{"b1", "a2"};
    // After a1, b1 and c1, b2 drops b1 and leaves a1, c1, b2; a3 then gives c1, b2, a3, and c2
    // gives b2, a3, c2.
    QTest::newRow("each kind its latest")
        << QStringList{"a1", "b1", "c1", "b2", "a3", "c2"} << QStringList{"b2", "a3", "c2"};
}

void TestDeferredContent::latestOfEachKindInOrder()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, run);
    QWidget page;
    QStringList ran;
    // The page and the list are declared before the content that refers to them, so they are
    // destroyed after it.
    DeferredContent content(&page, DeferredContent::UntilBuilt, [&ran] { ran << "build"; });
    for (const QString &call : calls)
        content.call(call.at(0).unicode(), [&ran, call] { ran << call; });
    QVERIFY(ran.isEmpty());
    content.prepare();
    QCOMPARE(ran, QStringList{"build"} + run);
}

void TestDeferredContent::builtOnce()
{
    QWidget page;
    int builds = 0;
    DeferredContent content(&page, DeferredContent::UntilBuilt, [&builds] { ++builds; });
    QVERIFY(!content.isBuilt());
    content.prepare();
    content.prepare();
    QVERIFY(content.isBuilt());
    QCOMPARE(builds, 1);
}

void TestDeferredContent::holdingAfterTheBuild_data()
{
    QTest::addColumn<int>("holding");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("runsAtOnce");
    QTest::newRow("until built, hidden") << int(DeferredContent::UntilBuilt) << false << true;
    QTest::newRow("until built, shown") << int(DeferredContent::UntilBuilt) << true << true;
    QTest::newRow("while hidden, hidden") << int(DeferredContent::WhileHidden) << false << false;
    QTest::newRow("while hidden, shown") << int(DeferredContent::WhileHidden) << true << true;
}

void TestDeferredContent::holdingAfterTheBuild()
{
    QFETCH(int, holding);
    QFETCH(bool, shown);
    QFETCH(bool, runsAtOnce);
    QWidget page;
    DeferredContent content(&page, DeferredContent::Holding(holding), [] {});
    content.prepare();
    // Visibility changes only after the build, so the rows differ in holding and visibility alone.
    page.setVisible(shown);
    int runs = 0;
    content.call(0, [&runs] { ++runs; });
    QCOMPARE(runs, runsAtOnce ? 1 : 0);
    // Releases a call still held; one that ran at once must not run again, so both cases end at 1.
    content.prepare();
    QCOMPARE(runs, 1);
}

void TestDeferredContent::callDuringReleaseWaitsForTheNext()
{
    QWidget page;
    QStringList ran;
    DeferredContent content(&page, DeferredContent::WhileHidden, [] {});
    content.call(0, [&] {
        ran << "first";
        // Queued while the release is running. The page is never shown, so WhileHidden holds this
        // call until the second prepare().
        content.call(1, [&ran] { ran << "second"; });
    });
    content.prepare();
    QCOMPARE(ran, QStringList{"first"});
    content.prepare();
    QCOMPARE(ran, (QStringList{"first", "second"}));
}

ZW_TEST_MAIN(TestDeferredContent)
#include "tst_deferredcontent.moc"
