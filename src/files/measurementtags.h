#ifndef MEASUREMENTTAGS_H
#define MEASUREMENTTAGS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The tag lines of a measurement log: each key's tag is the key in square
// brackets, except for three keys that have their own. The table also holds
// keys that no header or record carries.
class MeasurementTags
{
public:
    // Every key, in table order.
    static const QStringList &keys();
    // The tag line of a key; empty for a key that is not in the table.
    static QString tag(const QString &key);
    // The keys of the header, in the order they are written.
    static const QStringList &headerKeys();
    // The first this many header fields must be present.
    static constexpr int mandatoryHeaderFields = 12;

    // The tag that starts every record.
    static QString recordStartTag();
    // Whether a line as stored in the file (scrambled or not, without its line
    // end) starts a record. Every line is scrambled from the first key byte,
    // so a scrambled line starts a record when it begins with the scrambled
    // tag; hexadecimal digits are compared in either case.
    static bool isRecordStart(const char *line, qint64 size, bool scrambled);
    // The number of stored bytes isRecordStart looks at.
    static int recordStartLength(bool scrambled);
};

#endif // MEASUREMENTTAGS_H
