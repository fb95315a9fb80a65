#ifndef SPECIALFILES_H
#define SPECIALFILES_H

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Files that are no regular files, for the tests of opens that must refuse
// them before opening: the open of a pipe waits for a writer for ever, a
// device never ends, a socket cannot be opened.
namespace SpecialFiles {

// The kinds by the names the tests give them: "pipe", "zero" (a link to
// /dev/zero, as a user may make one) and "socket".
inline const char *const kinds[] = {"pipe", "zero", "socket"};

// Makes the kind at the path; false when it cannot be made.
inline bool make(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind != QLatin1String("socket"))
        return false;
    sockaddr_un address{};
    if (name.size() >= int(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    // The socket's file stays when the socket is closed.
    const bool bound
        = ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

} // namespace SpecialFiles

#endif // SPECIALFILES_H
