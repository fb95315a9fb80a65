#include "sensiblelinebreaks.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QVector>

namespace {

enum BreakKind { AfterBlankOrMark, AfterPhrase, BetweenHan, Anywhere, KindCount };

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Marks a line may end with: the ideographic ones, closing brackets and a
// path's slash. A Latin full stop, comma or colon ends a clause only before
// a blank ("p.kzp" is one name), where the blank already allows the break.
bool isClosingMark(QChar c)
{
    static const QString marks = QStringLiteral("、。，．；：！？）」』】〕〉》)]}/");
    return marks.contains(c);
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Whether a line may break between before and after for the kind.
bool breaksBetween(QChar before, QChar after, int kind)
{
    switch (kind) {
    case AfterBlankOrMark:
        return isBlank(before) || (isClosingMark(before) && !isClosingMark(after));
    case AfterPhrase:
        return isHiragana(before) && !isHiragana(after) && !isClosingMark(after)
               && after.unicode() != 0x30FC;
    case BetweenHan:
        return isHan(before) && isHan(after);
    default:
        return true;
    }
}

} // namespace

QString SensibleLineBreaks::wrap(const QString &text, const QFontMetricsF &metrics, qreal limit)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = wrapLine(line, metrics, limit);
    return lines.join(QLatin1Char('\n'));
}

QString SensibleLineBreaks::wrapLine(QString line, const QFontMetricsF &metrics, qreal limit)
{
    QStringList pieces;
    while (metrics.horizontalAdvance(line) > limit) {
        const QVector<bool> kept = keptTogether(line, metrics, limit);
        int cut = 0;
        for (int kind = AfterBlankOrMark; kind < KindCount && cut == 0; ++kind)
            cut = lastBreak(line, metrics, limit, kind, kept);
        // A path wider than the limit and without a slash to break at.
        for (int kind = AfterBlankOrMark; kind < KindCount && cut == 0; ++kind)
            cut = lastBreak(line, metrics, limit, kind, QVector<bool>());
        if (cut == 0)
            cut = 1;
        QString head = line.left(cut);
        while (!head.isEmpty() && isBlank(head.back()))
            head.chop(1);
        pieces << head;
        line = line.mid(cut);
        while (!line.isEmpty() && isBlank(line.front()))
            line.remove(0, 1);
    }
    pieces << line;
    return pieces.join(QLatin1Char('\n'));
}

QVector<bool> SensibleLineBreaks::keptTogether(const QString &line, const QFontMetricsF &metrics,
                                               qreal limit)
{
    QVector<bool> kept(line.size() + 1, false);
    int start = 0;
    while (start < line.size()) {
        while (start < line.size() && isBlank(line.at(start)))
            ++start;
        int end = start;
        while (end < line.size() && !isBlank(line.at(end)))
            ++end;
        const QString word = line.mid(start, end - start);
        const bool isPath
            = word.size() > 1
              && (word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\')));
        // A path that fits on a line of its own is never broken; a longer
        // one breaks after its slashes.
        const bool fits = metrics.horizontalAdvance(word) <= limit;
        for (int count = start + 1; isPath && count < end; ++count)
            kept[count] = fits || !isSeparator(line.at(count - 1));
        start = end;
    }
    return kept;
}

int SensibleLineBreaks::lastBreak(const QString &line, const QFontMetricsF &metrics, qreal limit,
                                  int kind, const QVector<bool> &kept)
{
    int found = 0;
    for (int count = 1; count < line.size(); ++count) {
        if (line.at(count - 1).isHighSurrogate() || kept.value(count))
            continue;
        const QString head = line.left(count);
        // A blank at the end of the first line is dropped there.
        if (metrics.horizontalAdvance(head.trimmed()) > limit)
            break;
        if (breaksBetween(line.at(count - 1), line.at(count), kind))
            found = count;
    }
    return found;
}
