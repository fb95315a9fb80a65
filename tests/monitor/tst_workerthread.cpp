/*
 * Drives a Thread holder through waiting before any start, stopping on request, ending by itself,
 * restarting and being destroyed in mid-run. One worker function serves all these tests and keeps
 * its results in a Work record that it shares with the test thread. The counters are atomic
 * because both threads touch them during a run. The holder pointer must be set before start(),
 * since the function asks the holder for stop requests, and the plain pass limit must not change
 * while a run goes on.
 */
#include "testprogram.h"
#include "thread.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// What the worker function saw; the holder is set once it exists.
struct Work
{
    Thread *holder = nullptr;
    std::atomic<int> runs{0};
    std::atomic<int> passes{0};
    std::atomic<bool> sawStopAtStart{false};
    // Runs whose function has returned.
    std::atomic<int> returns{0};
    int passLimit = -1; // -1: loop until stopped
};

int loopUntilStopped(void *data)
{
    auto *work = static_cast<Work *>(data);
    work->runs.fetch_add(1);
    work->sawStopAtStart.store(work->holder->stopRequested());
    while (!work->holder->stopRequested()) {
        // Checked before the count goes up, so a limit of 3 gives exactly 3 passes: counts 0, 1
        // and 2 go on and 3 breaks.
        if (work->passLimit >= 0 && work->passes.load() >= work->passLimit)
            break;
        work->passes.fetch_add(1);
        QThread::msleep(1);
    }
    work->returns.fetch_add(1);
    return 0;
}

} // namespace

class WorkerThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void waitOnNeverStartedHolder();
    void stopRequestEndsTheRun();
    void selfEndingRunRelaysFinishedInHolderThread();
    void restartRunsAgainWithClearedRequest();
    void destroyingRunningHolderJoins();
};

void WorkerThreadTest::waitOnNeverStartedHolder()
{
    // Declared before the holder, so it is destroyed after it and outlives a run that the holder's
    // destructor still has to join.
    Work work;
    Thread holder(&loopUntilStopped, &work);
    work.holder = &holder;
    QVERIFY(holder.wait());
    // Waiting leaves a stop request behind even without a run; start() has to clear it, or the run
    // below would end with no pass.
    QVERIFY(holder.stopRequested());
    QVERIFY(!holder.isRunning());

    work.passLimit = 3;
    QSignalSpy finished(&holder, &Thread::finished);
    holder.start();
    QVERIFY(finished.wait(TestProgram::WaitBoundMs));
    QVERIFY(!work.sawStopAtStart.load());
    QCOMPARE(work.passes.load(), 3);
}

void WorkerThreadTest::stopRequestEndsTheRun()
{
    Work work;
    Thread holder(&loopUntilStopped, &work);
    work.holder = &holder;
    QSignalSpy finished(&holder, &Thread::finished);
    holder.start();
    QVERIFY(holder.isRunning());
    QVERIFY(QTest::qWaitFor([&work] { return work.passes.load() > 0; }, TestProgram::WaitBoundMs));
    // wait() requests the stop as well as joining: with no pass limit the function would otherwise
    // never return.
    QVERIFY(holder.wait());
    QVERIFY(!holder.isRunning());
    QCOMPARE(work.runs.load(), 1);
    // Relayed through the event queue, after the join.
    QCOMPARE(finished.size(), 0);
    QVERIFY(finished.wait(TestProgram::WaitBoundMs));
}

void WorkerThreadTest::selfEndingRunRelaysFinishedInHolderThread()
{
    Work work;
    work.passLimit = 5;
    Thread holder(&loopUntilStopped, &work);
    work.holder = &holder;
    QThread *receivedIn = nullptr;
    // Starts as true, so only the relayed call can make the check below pass.
    bool runningAtRelay = true;
    connect(&holder, &Thread::finished, this, [&] {
        receivedIn = QThread::currentThread();
        runningAtRelay = holder.isRunning();
    });
    holder.start();
    QVERIFY(
        QTest::qWaitFor([&receivedIn] { return receivedIn != nullptr; }, TestProgram::WaitBoundMs));
    QCOMPARE(receivedIn, QThread::currentThread());
    QVERIFY(!runningAtRelay);
    QCOMPARE(work.passes.load(), 5);
    QVERIFY(!holder.stopRequested());
}

void WorkerThreadTest::restartRunsAgainWithClearedRequest()
{
    Work work;
    Thread holder(&loopUntilStopped, &work);
    work.holder = &holder;
    QSignalSpy finished(&holder, &Thread::finished);
    for (int run = 1; run <= 3; ++run) {
        holder.start();
        QVERIFY(QTest::qWaitFor([&work, run] { return work.runs.load() == run; },
                                TestProgram::WaitBoundMs));
        QVERIFY(holder.wait());
        QVERIFY(!work.sawStopAtStart.load());
    }
    QVERIFY(
        QTest::qWaitFor([&finished] { return finished.size() == 3; }, TestProgram::WaitBoundMs));
}

void WorkerThreadTest::destroyingRunningHolderJoins()
{
    // Kept outside the inner block so that its counters can still be read once the holder is gone.
    Work work;
    {
        Thread holder(&loopUntilStopped, &work);
        work.holder = &holder;
        holder.start();
        QVERIFY(
            QTest::qWaitFor([&work] { return work.passes.load() > 0; }, TestProgram::WaitBoundMs));
    }
    // The function has returned before the holder was gone.
    QCOMPARE(work.returns.load(), 1);
}

ZW_TEST_GUILESS_MAIN(WorkerThreadTest)
#include "tst_workerthread.moc"
