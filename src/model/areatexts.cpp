/*
 * Cuts, joins and takes apart area texts. Rows being dragged pass through dragString and
 * encodeDragStrings on the way out, and through decodeDragStrings and splitDragString on the way
 * back. The functions share no state, so each can be called by itself.
 */
#include "areatexts.h"

#include "textpieces.h"

#include <QDataStream>
#include <QRegularExpression>

namespace AreaTexts {

namespace {

QString typeKey(int kind)
{
    return QStringLiteral("Type=%1").arg(kind);
}

// Replaces every occurrence of key and the digits behind it by key + count,
// once the key stands anywhere but at the very start of the text.
void rewriteCount(QString &text, const QString &key, int count)
{
    if (text.indexOf(key) <= 0)
        return;
    // Matching all the digits keeps the old count from surviving behind the new one:
    // ProtectionCount=12 with 3 becomes ProtectionCount=3, not ProtectionCount=312.
    const QRegularExpression pattern(QRegularExpression::escape(key) + QStringLiteral("\\d*"));
    text.replace(pattern, key + QString::number(count));
}

} // namespace

QString trimToBudget(const QString &copied, int budget)
{
    if (copied.isEmpty())
        return QString();
    const QStringList lines = copied.split(QLatin1String(LineSeparator), Qt::SkipEmptyParts);
    const int regionLines = lines.size() - 1;
    if (regionLines <= 0)
        return QString();
    // A text that fits comes back untouched, with the header counts it arrived with.
    if (budget >= regionLines)
        return copied;
    if (budget <= 0)
        return QString();

    const QString protectionKey = typeKey(3);
    const QString warningKey = typeKey(4);
    const QString mutingKey = typeKey(19);
    const bool hasMuting = copied.contains(mutingKey);
    const QString newline = QLatin1String(LineSeparator);

    QString result = lines.at(0) + newline;

    int protection = 0;
    // With muting present, half the budget is held back for it: a budget of 5 scans two region
    // lines for protection.
    const int protectionScan = qMin(hasMuting ? budget / 2 : budget, regionLines);
    for (int i = 1; i <= protectionScan; ++i) {
        if (lines.at(i).contains(protectionKey)) {
            result += lines.at(i) + newline;
            ++protection;
        }
    }

    int muting = 0;
    if (hasMuting) {
        // Muting lines may stand anywhere in the text, but stop at the number of protection lines,
        // so both together stay within the budget.
        for (int i = 1; i <= regionLines && muting < protection; ++i) {
            if (lines.at(i).contains(mutingKey)) {
                result += lines.at(i) + newline;
                ++muting;
            }
        }
    }

    int warning = 0;
    for (int k = protection + muting; k < budget && k + 1 <= regionLines; ++k) {
        if (lines.at(k + 1).contains(warningKey)) {
            result += lines.at(k + 1) + newline;
            ++warning;
        }
    }

    rewriteCount(result, QStringLiteral("ProtectionCount="), protection);
    rewriteCount(result, QStringLiteral("WarningCount="), warning);
    return result;
}

QByteArray encodeDragStrings(const QStringList &strings)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    for (const QString &text : strings)
        stream << text;
    return data;
}

bool decodeDragStrings(const QByteArray &data, QStringList *strings)
{
    QDataStream stream(data);
    QStringList read;
    // A local list collects the texts, so a truncated string leaves the caller's list alone. Empty
    // data gives true and an empty list.
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            return false;
        read.append(text);
    }
    *strings = read;
    return true;
}

QString dragString(const QString &remoteText, const QString &localText)
{
    return remoteText + QLatin1String(AreaSeparator) + localText;
}

bool splitDragString(const QString &text, QString *remoteText, QString *localText)
{
    // An empty side is dropped here, leaving one piece, so such a drag string is refused.
    const QStringList pieces = text.split(QLatin1String(AreaSeparator), Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return false;
    *remoteText = pieces.at(0);
    *localText = pieces.at(1);
    return true;
}

QString joinAreas(const QStringList &areaTexts)
{
    return areaTexts.join(QLatin1String(AreaSeparator));
}

// The parts refer into content, which must outlive them unchanged.
QVector<QStringRef> splitAreas(const QString &content)
{
    const QString separator = QLatin1String(AreaSeparator);
    TextPieces reader(QStringRef(&content), separator);
    QVector<QStringRef> pieces;
    QStringRef piece;
    while (reader.next(&piece))
        pieces.append(piece);
    return pieces;
}

} // namespace AreaTexts
