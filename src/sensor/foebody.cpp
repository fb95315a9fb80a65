/*
 * Builds a transfer body by joining encoded payloads without separators, and saves one through
 * SaveFile.
 */
#include "foebody.h"

#include "savefile.h"

#include "safetyprotocol.h"
#include "vcrc16calculator.h"

QByteArray FoeBody::wrapEachPayload(SafetyProtocol *protocol, const QList<QByteArray> &payloads)
{
    // Without a protocol the body is empty.
    return protocol ? protocol->wrapPayloads(payloads) : QByteArray();
}

QByteArray FoeBody::appendCrc16ToEachPayload(const QList<QByteArray> &payloads)
{
    const VCRC16Calculator crc;
    QByteArray result;
    for (const QByteArray &payload : payloads)
        result += payload + crc.checksum(payload, 4);
    return result;
}

bool FoeBody::save(const QString &fileName, const QByteArray &body, SaveFailure *failure)
{
    SaveFile file(fileName);
    // A short write stops the chain before commit().
    const bool saved
        = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
    // Success also clears any failure the caller's object held before.
    if (failure)
        *failure = saved ? SaveFailure() : file.failure();
    return saved;
}
