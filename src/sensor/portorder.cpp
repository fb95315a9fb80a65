/*
 * Sorts serial port entries by a key cut from their text.
 */
#include "portorder.h"

#include <QStringRef>

#include <algorithm>

namespace {

struct PortKey
{
    int untagged = 0;
    // Refers into the caller's string, which must outlive the key.
    QStringRef digits; // trailing digits of the port name, leading zeros dropped
    QString text;
};

PortKey portKey(const QString &entry)
{
    PortKey key;
    key.text = entry;
    const int blank = entry.indexOf(QLatin1Char(' '));
    key.untagged = blank < 0 ? 1 : 0;
    const int nameEnd = blank < 0 ? entry.size() : blank;
    int start = nameEnd;
    // For "COM10 [QXR]" the name ends at 5 and start moves back to 3, leaving "10". isDigit also
    // accepts digits of other scripts, so the limit of 128 keeps to ASCII.
    while (start > 0 && entry.at(start - 1).isDigit() && entry.at(start - 1).unicode() < 128)
        --start;
    // Stops before the last digit, so "COM0" keeps its "0".
    while (start < nameEnd - 1 && entry.at(start) == QLatin1Char('0'))
        ++start;
    key.digits = entry.midRef(start, nameEnd - start);
    return key;
}

// Compares two digit strings without leading zeros by value.
int compareNumbers(const QStringRef &a, const QStringRef &b)
{
    // Without leading zeros the longer number is the larger: "9" comes before "10".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool portEntryLess(const QString &a, const QString &b)
{
    const PortKey ka = portKey(a);
    const PortKey kb = portKey(b);
    if (ka.untagged != kb.untagged)
        return ka.untagged < kb.untagged;
    const int byNumber = compareNumbers(ka.digits, kb.digits);
    if (byNumber != 0)
        return byNumber < 0;
    // "COM3" and "COM03" have equal numbers; the text decides.
    return ka.text < kb.text;
}

QStringList sortedPortEntries(QStringList entries)
{
    std::sort(entries.begin(), entries.end(), portEntryLess);
    return entries;
}
