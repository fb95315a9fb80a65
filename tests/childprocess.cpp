/*
 * Forks a child that runs the given work and sends its bytes through a pipe, which the parent
 * empties before it reaps the child and returns its exit code.
 */
#include "childprocess.h"

#include <cerrno>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

int runInChild(const std::function<QByteArray()> &work, QByteArray *output)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray result = work();
        const bool written = ::write(pipeEnds[1], result.constData(), size_t(result.size()))
                             == ssize_t(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray received;
    char buffer[512];
    // Reading up to end of file before waitpid matters: a child whose output exceeds the pipe's
    // capacity blocks in write until someone reads.
    for (ssize_t got = 0; child > 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        received.append(buffer, int(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    if (output)
        *output = received;
    return WEXITSTATUS(status);
}
