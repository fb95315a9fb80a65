#ifndef REQUESTFORMATTABLE_H
#define REQUESTFORMATTABLE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// The requests the emulated scanner understands: per command, the sub-codes
// it takes and how many data characters follow them. A sub-code pattern may
// use '#' for any upper-case hexadecimal digit ("0##0" matches a zone
// number); an empty pattern means the data follows the command directly.
class RequestFormatTable
{
public:
    struct Format
    {
        QByteArray command;
        QByteArray subCode;
        int dataLength = 0;
    };

    void add(const QByteArray &command, const QByteArray &subCode, int dataLength);
    void add(const QByteArray &command, const QList<QByteArray> &subCodes, int dataLength);

    bool knowsCommand(const QByteArray &command) const;
    // Why the payload is not a well-formed request, or empty when it is.
    QString problemWith(const QByteArray &payload) const;

private:
    static bool subCodeMatches(const QByteArray &pattern, const QByteArray &text);

    QVector<Format> m_formats;
};

#endif // REQUESTFORMATTABLE_H
