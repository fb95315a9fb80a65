/*
 * Checks requests against a flat list of formats, one entry per command and sub-code pattern.
 * problemWith() tests the command, then the sub-code, then the exact data length, and names the
 * first of these that no entry satisfies.
 */
#include "requestformattable.h"

void RequestFormatTable::add(const QByteArray &command, const QByteArray &subCode, int dataLength)
{
    m_formats.append({command, subCode, dataLength});
}

void RequestFormatTable::add(const QByteArray &command, const QList<QByteArray> &subCodes,
                             int dataLength)
{
    for (const QByteArray &subCode : subCodes)
        add(command, subCode, dataLength);
}

bool RequestFormatTable::knowsCommand(const QByteArray &command) const
{
    for (const Format &format : m_formats) {
        if (format.command == command)
            return true;
    }
    return false;
}

bool RequestFormatTable::subCodeMatches(const QByteArray &pattern, const QByteArray &text)
{
    // left() in problemWith() returns less than asked for when the payload is short; this check
    // turns that away and keeps at(i) in range.
    if (pattern.size() != text.size())
        return false;
    for (int i = 0; i < pattern.size(); ++i) {
        const char expected = pattern.at(i);
        const char actual = text.at(i);
        if (expected == '#') {
            const bool hexDigit =
                (actual >= '0' && actual <= '9') || (actual >= 'A' && actual <= 'F');
            if (!hexDigit)
                return false;
        } else if (expected != actual) {
            return false;
        }
    }
    return true;
}

QString RequestFormatTable::problemWith(const QByteArray &payload) const
{
    const QByteArray command = payload.left(2);
    if (!knowsCommand(command))
        return QStringLiteral("unknown command \"%1\"").arg(QString::fromLatin1(command));
    const QByteArray rest = payload.mid(2);
    bool subCodeKnown = false;
    // The search goes on after a length mismatch, as another entry may allow the same sub-code
    // with a different length. An empty pattern matches whatever follows the command.
    for (const Format &format : m_formats) {
        if (format.command != command
            || !subCodeMatches(format.subCode, rest.left(format.subCode.size())))
            continue;
        subCodeKnown = true;
        // With "AR", "00" and length 0, "AR00" leaves 0 and passes; "AR001" leaves 1 and fails,
        // reported as length 3 because the message counts the sub-code too.
        const int dataLength = rest.size() - format.subCode.size();
        if (dataLength == format.dataLength)
            return QString();
    }
    if (!subCodeKnown)
        return QStringLiteral("unknown sub-code after \"%1\"").arg(QString::fromLatin1(command));
    // The data itself stays out of the message: it may be a password.
    return QStringLiteral("wrong length %1 after \"%2\"")
        .arg(rest.size())
        .arg(QString::fromLatin1(command));
}
