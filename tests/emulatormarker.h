#pragma once

#include "safetyprotocolformat.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vconnection.h"

#include <QByteArray>
#include <QTest>

// A request written straight onto a link to the emulator, past whatever
// protocol uses the link: once the emulator logged it, everything written
// onto the link before it has reached the emulator. The link's user gets
// the marker's reply.
namespace EmulatorMarker {

inline const QByteArray &payload()
{
    static const QByteArray marker = QByteArrayLiteral("DC00");
    return marker;
}

// Writes the marker and waits until the emulator logged it; false when the
// write failed or the wait ran out. What the marker's reply sets off may
// come in behind it.
inline bool pass(ScannerEmulator &emulator, VConnection &link)
{
    const int before = emulator.requestLog().size();
    SafetyProtocolFormat codec;
    if (link.send(codec.wrap(payload())) <= 0)
        return false;
    return QTest::qWaitFor([&] { return emulator.requestLog().mid(before).contains(payload()); },
                           TestProgram::WaitBoundMs);
}

// The requests of a log that came ahead of the marker.
inline QList<QByteArray> ahead(const QList<QByteArray> &log)
{
    const int marker = log.indexOf(payload());
    return marker < 0 ? log : log.mid(0, marker);
}

} // namespace EmulatorMarker
