#include "foebody.h"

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
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The write may only have filled the buffer: flushing here is what
    // tells whether the bytes reached the file, which commit() alone does
    // not report.
    if (file.write(body) != body.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
