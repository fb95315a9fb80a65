#include "thread.h"

#include <QThread>

namespace {

class ThreadWrapper : public QThread
{
public:
    ThreadWrapper(Thread::Function function, void *data) : m_function(function), m_data(data) {}

protected:
    void run() override { m_function(m_data); }

private:
    Thread::Function m_function;
    void *m_data;
};

} // namespace

Thread::Thread(Function function, void *data)
    : m_thread(std::make_unique<ThreadWrapper>(function, data))
{
    // Relayed in this object's thread after the join, so that a receiver
    // sees the thread ended.
    connect(
        m_thread.get(), &QThread::finished, this,
        [this] {
            m_thread->wait();
            emit finished();
        },
        Qt::QueuedConnection);
}

Thread::~Thread()
{
    wait();
}

void Thread::start()
{
    if (m_thread->isRunning())
        return;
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
    return m_thread->isRunning();
}
