/*
 * Runs a function on a QThread subclass that raises a flag of the holder once the function is
 * back. Two atomics link the threads: the stop request goes to the worker, the returned flag comes
 * back.
 */
#include "thread.h"

#include <QThread>

namespace {

class ThreadWrapper : public QThread
{
public:
    ThreadWrapper(Thread::Function function, void *data, std::atomic<bool> &returned)
        : m_function(function), m_data(data), m_returned(returned)
    {}

protected:
    void run() override
    {
        m_function(m_data);
        m_returned.store(true);
    }

private:
    Thread::Function m_function;
    void *m_data;
    std::atomic<bool> &m_returned;
};

} // namespace

Thread::Thread(Function function, void *data)
    : m_thread(std::make_unique<ThreadWrapper>(function, data, m_returned))
{
    connect(m_thread.get(), &QThread::finished, this, &Thread::finished, Qt::QueuedConnection);
}

Thread::~Thread()
{
    // Joins before the members go, since the worker still writes m_returned through a reference.
    wait();
}

void Thread::start()
{
    if (isRunning())
        return;
    // A run whose function has returned may still be leaving its thread.
    m_thread->wait();
    // Reset only after the join, so the previous run can't set it again.
    m_returned.store(false);
    m_stop.store(false);
    m_thread->start();
}

bool Thread::wait()
{
    m_stop.store(true);
    return m_thread->wait();
}

bool Thread::isRunning() const
{
    return m_thread->isRunning() && !m_returned.load();
}
