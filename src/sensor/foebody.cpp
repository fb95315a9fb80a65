#include "foebody.h"

#include "savefilecommit.h"

#include "safetyprotocol.h"
#include "vcrc16calculator.h"

#include <QSaveFile>

QByteArray FoeBody::wrapEachPayload(SafetyProtocol *protocol, const QList<QByteArray> &payloads)
{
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

bool FoeBody::save(const QString &fileName, const QByteArray &body)
{
    QSaveFile file(fileName);
    if (!openSaveFile(file))
        return false;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return commitSaveFile(file);
}
