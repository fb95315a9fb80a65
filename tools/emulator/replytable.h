#ifndef REPLYTABLE_H
#define REPLYTABLE_H

#include "emulatorreply.h"

#include <QByteArray>
#include <QHash>
#include <functional>

struct ScannerState;

// The emulated scanner's answers, one handler per two-letter command. A
// handler gets a well-formed request payload and the scanner's state and
// returns the reply (empty: no reply).
class ReplyTable
{
public:
    using Handler = std::function<EmulatorReply(const QByteArray &request, ScannerState &state)>;

    void add(const QByteArray &command, Handler handler);
    bool contains(const QByteArray &command) const { return m_handlers.contains(command); }
    EmulatorReply reply(const QByteArray &request, ScannerState &state) const;

private:
    QHash<QByteArray, Handler> m_handlers;
};

#endif // REPLYTABLE_H
