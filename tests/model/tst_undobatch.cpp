/*
 * Drives an undo history and a batch counter through Document, a text value that inherits both
 * bases and counts the calls they make to its hooks. change() sets the text and pushes it; undo
 * and redo come back through restoreState, which writes the text and tries to push again. The
 * tests compare the stored states, the index and the counters. The copying test assigns each base
 * on its own, from one Document to another.
 */
#include "batchupdatesupport.h"
#include "support_messagecapture.h"
#include "testprogram.h"
#include "undoredosupport.h"

#include <QtTest>

#include <functional>

namespace {

// A text value with undo history and batching, counting what the bases call.
class Document : public UndoRedoSupport, public BatchUpdateSupport
{
public:
    QString state;
    bool undoEnabled = true;
    int stackNotifications = 0;
    mutable int stateReads = 0;
    int restores = 0;
    int begins = 0;
    int ends = 0;
    std::function<void()> duringRestore;

    void change(const QString &text)
    {
        state = text;
        pushState();
    }

    QString currentState() const override
    {
        ++stateReads;
        return state;
    }
    void restoreState(QString text) override
    {
        // The text is set before the callback runs and before the push, so both meet the restored
        // state.
        ++restores;
        state = text;
        if (duringRestore)
            duringRestore();
        pushState(); // must be swallowed while restoring
    }
    bool isUndoRedoEnabled() const override { return undoEnabled; }
    void onUndoStackChanged() override { ++stackNotifications; }
    void onBeginUpdate() override { ++begins; }
    void onEndUpdate() override { ++ends; }
};

} // namespace

class TestUndoBatch : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoSequence();
    void equalPushIsIgnored();
    void historyKeepsTheMaximum_data();
    void historyKeepsTheMaximum();
    void newMaximumActsAtNextPush();
    void resetHistoryKeepsPresentState();
    void closedGateBlocksUndo();
    void nestedBatchCallsHooksOnce();
    void unbalancedEndIsReported();
    void assignmentCopiesHistoryNotBatch();
};

void TestUndoBatch::undoRedoSequence()
{
    Document doc;
    doc.change("A");
    doc.change("B");
    doc.change("C");
    QCOMPARE(doc.undoStates(), (QStringList{"A", "B", "C"}));
    QCOMPARE(doc.undoIndex(), 2);
    QVERIFY(doc.hasPreviousItem());
    QVERIFY(!doc.hasNextItem());

    doc.undo();
    QCOMPARE(doc.state, QString("B"));
    doc.undo();
    QCOMPARE(doc.state, QString("A"));
    QCOMPARE(doc.undoIndex(), 0);
    // At index 0 a further undo must neither restore nor notify, so restores stays at two: from
    // "C" to "B" and from "B" to "A".
    const int notified = doc.stackNotifications;
    doc.undo();
    QCOMPARE(doc.state, QString("A"));
    QCOMPARE(doc.stackNotifications, notified);
    QCOMPARE(doc.restores, 2);

    doc.redo();
    QCOMPARE(doc.state, QString("B"));
    QCOMPARE(doc.undoStates().size(), 3); // the restore pushed nothing
    QVERIFY(!doc.isRestoring());

    // The index stands at 1 on "B", so this push drops "C" and puts "D" at index 2.
    doc.change("D");
    QCOMPARE(doc.undoStates(), (QStringList{"A", "B", "D"}));
    QCOMPARE(doc.undoIndex(), 2);
}

void TestUndoBatch::equalPushIsIgnored()
{
    Document doc;
    doc.change("A");
    const int notified = doc.stackNotifications;
    // The text still equals the newest entry, so nothing is added and no notification is sent.
    doc.pushState();
    QCOMPARE(doc.undoStates(), QStringList{"A"});
    QCOMPARE(doc.stackNotifications, notified);
}

void TestUndoBatch::historyKeepsTheMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("expectedCount");

    // One push more than the history holds: of "0" to "50" the oldest goes, and "1" to "50"
    // remain.
    QTest::newRow("default maximum") << UndoRedoSupport::DefaultMaxUndoSize << 51 << 50;
    QTest::newRow("zero") << 0 << 3 << 0;
    QTest::newRow("negative counts as zero") << -4 << 3 << 0;
}

void TestUndoBatch::historyKeepsTheMaximum()
{
    QFETCH(int, maximum);
    QFETCH(int, pushes);
    QFETCH(int, expectedCount);

    Document doc;
    doc.setMaxUndoSize(maximum);
    QCOMPARE(doc.maxUndoSize(), qMax(0, maximum));
    for (int i = 0; i < pushes; ++i)
        doc.change(QString::number(i));

    QCOMPARE(doc.undoStates().size(), expectedCount);
    QCOMPARE(doc.undoIndex(), expectedCount - 1);
    QCOMPARE(doc.stackNotifications, pushes); // every push notifies, even into an empty list
    // Without a history the state is never written out.
    if (expectedCount == 0)
        QCOMPARE(doc.stateReads, 0);
    if (expectedCount > 0) {
        QCOMPARE(doc.undoStates().first(), QString::number(pushes - expectedCount));
        QCOMPARE(doc.undoStates().last(), QString::number(pushes - 1));
    }
    doc.undo();
    doc.redo();
    // Undo and redo restore once each when there is a state to step to; with an empty history both
    // do nothing.
    QCOMPARE(doc.restores, expectedCount > 1 ? 2 : 0);
}

void TestUndoBatch::newMaximumActsAtNextPush()
{
    Document doc;
    for (int i = 0; i < 20; ++i)
        doc.change(QString::number(i));
    // Lowering the maximum cuts nothing by itself. The next push is the 21st state, and only the
    // newest five are kept, which puts the index at 4.
    doc.setMaxUndoSize(5);
    QCOMPARE(doc.undoStates().size(), 20);
    doc.change("next");
    QCOMPARE(doc.undoStates(), (QStringList{"16", "17", "18", "19", "next"}));
    QCOMPARE(doc.undoIndex(), 4);
}

void TestUndoBatch::resetHistoryKeepsPresentState()
{
    Document doc;
    for (int i = 0; i < 10; ++i)
        doc.change(QString::number(i));
    // Steps back from "9" to "8", so the reset has states to drop on both sides: "0" to "7" and
    // "9".
    doc.undo();
    const int notified = doc.stackNotifications;
    doc.resetHistory();
    QCOMPARE(doc.undoStates(), QStringList{"8"});
    QCOMPARE(doc.undoIndex(), 0);
    QCOMPARE(doc.stackNotifications, notified + 1);
}

void TestUndoBatch::closedGateBlocksUndo()
{
    Document doc;
    doc.change("A");
    doc.change("B");
    // The gate hides the history without clearing it: once it opens again, the same undo works.
    doc.undoEnabled = false;
    QVERIFY(!doc.hasPreviousItem());
    doc.undo();
    QCOMPARE(doc.state, QString("B"));
    doc.undoEnabled = true;
    doc.undo();
    QCOMPARE(doc.state, QString("A"));
    QVERIFY(doc.hasNextItem());
    doc.undoEnabled = false;
    doc.redo();
    QCOMPARE(doc.state, QString("A"));
}

void TestUndoBatch::nestedBatchCallsHooksOnce()
{
    Document doc;
    doc.beginUpdate();
    QCOMPARE(doc.begins, 1);
    doc.beginUpdate();
    // The count goes 1, 2, 1, 0, and the hooks run only on the steps from 0 to 1 and from 1 to 0.
    doc.endUpdate();
    QCOMPARE(doc.ends, 0);
    QCOMPARE(doc.updateCount(), 1);
    doc.endUpdate();
    QCOMPARE(doc.begins, 1);
    QCOMPARE(doc.ends, 1);
    QCOMPARE(doc.updateCount(), 0);
}

void TestUndoBatch::unbalancedEndIsReported()
{
    Document doc;
    {
        CriticalCapture capture;
        doc.endUpdate();
        QCOMPARE(capture.messages(), QStringList{"Signal leakage"});
    }
    // The count must not fall below 0. From -1 the next beginUpdate would only reach 0, and the
    // batch would not count as open.
    QCOMPARE(doc.updateCount(), 0);
    QCOMPARE(doc.begins + doc.ends, 0);
    doc.beginUpdate();
    QCOMPARE(doc.begins, 1);
}

void TestUndoBatch::assignmentCopiesHistoryNotBatch()
{
    Document source;
    source.change("A");
    source.change("B");
    source.setMaxUndoSize(7);
    source.beginUpdate();

    Document target;
    target.beginUpdate();
    target.beginUpdate();
    // The casts pick the assignment of one base at a time; assigning the whole Document would also
    // copy its text and counters.
    static_cast<UndoRedoSupport &>(target) = source;
    static_cast<BatchUpdateSupport &>(target) = source;

    QCOMPARE(target.undoStates(), (QStringList{"A", "B"}));
    QCOMPARE(target.undoIndex(), 1);
    QCOMPARE(target.maxUndoSize(), 7);
    QCOMPARE(target.updateCount(), 2);
    QCOMPARE(source.updateCount(), 1);

    // The restoring flag travels too.
    Document during;
    // The copy is taken inside restoreState, in the middle of the undo. The index has by then
    // moved from 1 to 0, which the copy shows.
    source.duringRestore = [&] { static_cast<UndoRedoSupport &>(during) = source; };
    source.undo();
    QVERIFY(during.isRestoring());
    QCOMPARE(during.undoIndex(), 0);
}

ZW_TEST_GUILESS_MAIN(TestUndoBatch)
#include "tst_undobatch.moc"
