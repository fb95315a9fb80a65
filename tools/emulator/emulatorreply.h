#ifndef EMULATORREPLY_H
#define EMULATORREPLY_H

#include <QByteArray>

// One reply payload of the emulated scanner and where its two-character
// status field sits, so that a scripted status can replace it.
struct EmulatorReply
{
    QByteArray payload;
    int statusOffset = -1;
    // The scanner's own time to answer, ahead of any scripted delay.
    int delayMs = 0;

    // The status fields of an accepted and of a refused request.
    static inline const QByteArray Success = QByteArrayLiteral("00");
    static inline const QByteArray Refused = QByteArrayLiteral("60");

    bool isEmpty() const { return payload.isEmpty(); }
    // The common layout: the status closes the payload.
    static EmulatorReply statusLast(const QByteArray &body, const QByteArray &status);
    // The status after the command and a two-character sub-code.
    static EmulatorReply statusAfterSubCode(const QByteArray &command, const QByteArray &subCode,
                                            const QByteArray &status, const QByteArray &data);
};

#endif // EMULATORREPLY_H
