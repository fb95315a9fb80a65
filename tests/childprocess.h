#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <QByteArray>

#include <functional>

// Runs work in a child process of its own (fork), for tests of what a
// process leaves behind when it ends halfway (the work may end the child
// itself with _exit) or of what a user without rights meets. What the work
// returns comes back in output. The child's exit code: 0 when the work
// returned and its output was passed back; -1 when the child did not end
// normally or could not be started.
int runInChild(const std::function<QByteArray()> &work, QByteArray *output = nullptr);

#endif // CHILDPROCESS_H
