#ifndef FAULTRULE_H
#define FAULTRULE_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

// One scripted misbehaviour of the emulated scanner: what it does to the
// replies of requests that start with a prefix, and how many times.
//
// Text form: PREFIX:KIND[=VALUE][*COUNT], for example "SR00:crc",
// "AR:delay=1500*3", "SM:split=12/50", ":drop" (any request). COUNT is a
// number or "always"; it is 1 when left out.
struct FaultRule
{
    enum Kind : int {
        WrongCrc,        // the CRC does not match
        LowerCaseCrc,    // the right CRC in lower-case letters
        WrongLength,     // LEN off by one, CRC computed over it
        WrongDataLength, // VALUE characters more (or fewer) data, LEN and CRC right (default 1)
        Status,          // VALUE replaces the status field
        Delay,           // the reply leaves VALUE ms late (default 1500)
        NoReply,         // no reply at all
        Split,           // cut at the byte offsets of VALUE "a,b,.../pause" (pause 50 ms)
        Merge,           // held back and sent in one chunk with the next reply
        Duplicate,       // a second copy VALUE ms later (default 50)
        Garbage,         // VALUE (default "#garbage#") ahead of the frame, in the same chunk
        StrayEtx,        // an ETX ahead of the frame, in the same chunk
        Unsolicited,     // a frame of payload VALUE (default "NM0000") ahead of the reply
        Drop,            // the connection is closed instead of replying
    };

    static constexpr int Always = -1;

    QByteArray prefix;
    Kind kind = NoReply;
    int remaining = 1;
    QByteArray text;
    int number = 0;
    QVector<int> cuts;

    bool matches(const QByteArray &request) const;

    static FaultRule make(const QByteArray &prefix, Kind kind, int count = 1);
    // Null with a reason in *error when the text is not a rule.
    static std::optional<FaultRule> parse(const QString &text, QString *error = nullptr);
    // One line per kind, for --help.
    static QString syntaxHelp();
};

#endif // FAULTRULE_H
