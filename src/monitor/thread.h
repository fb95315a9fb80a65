#ifndef THREAD_H
#define THREAD_H

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// Runs one plain function on a thread of its own with one pointer of user
// data (the owning widget). The function polls stopRequested() at the head
// of each pass; wait() raises the request and joins. isRunning() is true
// from start() until the function has returned; finished() arrives queued in
// the holder's thread after that, once per run. Destroying a running holder
// stops and joins it.
class Thread : public QObject
{
    Q_OBJECT

public:
    using Function = int (*)(void *);

    Thread(Function function, void *data);
    ~Thread() override;

    // Clears the stop request and starts the thread. Does nothing while it
    // runs.
    void start();
    // Raises the stop request and blocks until the function has returned.
    // Never call it from the worker itself.
    bool wait();
    bool isRunning() const;

    // Read by the worker function; the worker may raise it itself.
    bool stopRequested() const { return m_stop.load(); }
    void requestStop() { m_stop.store(true); }

signals:
    void finished();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_returned{false};
    std::unique_ptr<QThread> m_thread;
};

#endif // THREAD_H
