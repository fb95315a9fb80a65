#ifndef FOEBODY_H
#define FOEBODY_H

#include "savefailure.h"

#include <QByteArray>
#include <QList>
#include <QString>

class SafetyProtocol;

// The two payload encoders of an FoE transfer body and its save.
class FoeBody
{
public:
    // Every payload framed by the protocol's codec, in list order.
    static QByteArray wrapEachPayload(SafetyProtocol *protocol, const QList<QByteArray> &payloads);
    // Every payload followed by its CRC-16 as four upper-case hexadecimal
    // digits, in list order.
    static QByteArray appendCrc16ToEachPayload(const QList<QByteArray> &payloads);
    // Writes body as the whole file, atomically: true means the file holds
    // it; on any failure the previous file is left as it was and failure
    // (when given) says why.
    static bool save(const QString &fileName, const QByteArray &body,
                     SaveFailure *failure = nullptr);
};

#endif // FOEBODY_H
