#include "sensiblelinebreaks.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

enum BreakKind { AfterBlankOrMark, AfterPhrase, BetweenHan, Anywhere, KindCount };

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Marks a line may end with: the ideographic ones and closing brackets. A
// Latin full stop, comma or colon ends a clause only before a blank
// ("p.kzp" is one name), where the blank already allows the break; a slash
// only inside a path ("マスター/スレーブ" is one term).
bool isClosingMark(QChar c)
{
    static const QString marks = QStringLiteral("、。，．；：！？）」』】〕〉》)]}");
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

// A character of Chinese or Japanese text: ideographs, kana, their
// punctuation and full-width forms (a surrogate half counts for the
// ideographs beyond the basic plane).
bool isCjk(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
           || (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0xD840 && u <= 0xD8BF);
}

// Bullets a list line starts with; "・" needs no blank after it.
bool isBullet(QChar c)
{
    static const QString bullets = QStringLiteral("-*•·‐–・");
    return bullets.contains(c);
}

// Opening marks a path may stand in ("(/tmp/a)", "「C:\a」").
bool isOpeningMark(QChar c)
{
    static const QString marks = QStringLiteral("\"'([{<「『（【〔〈《");
    return marks.contains(c);
}

// The count of the characters a list line starts with: leading blanks, and
// a bullet with the blanks after it; 0 for other lines.
int leadLength(const QString &line)
{
    int count = 0;
    while (count < line.size() && isBlank(line.at(count)))
        ++count;
    if (count < line.size() && isBullet(line.at(count))) {
        const int bullet = count + 1;
        int after = bullet;
        while (after < line.size() && isBlank(line.at(after)))
            ++after;
        if (after > bullet || line.at(count) == QChar(0x30FB))
            count = after;
    }
    return count < line.size() ? count : 0;
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

bool SensibleLineBreaks::isPath(const QString &word)
{
    int start = 0;
    while (start < word.size() && isOpeningMark(word.at(start)))
        ++start;
    const QString path = word.mid(start);
    if (path.size() < 2 || !(path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))))
        return false;
    if (isSeparator(path.front()))
        return true;
    const bool drive = path.size() > 2 && path.at(0).isLetter() && path.at(0).unicode() < 0x80
                       && path.at(1) == QLatin1Char(':') && isSeparator(path.at(2));
    return drive || std::none_of(path.cbegin(), path.cend(), isCjk);
}

QString SensibleLineBreaks::continuationIndent(const QString &line, const QFontMetricsF &metrics,
                                               qreal limit)
{
    const int lead = leadLength(line);
    if (lead == 0)
        return QString();
    const qreal width = metrics.horizontalAdvance(line.left(lead));
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    if (width > limit / 2 || blank <= 0)
        return QString();
    return QString(qMax(1, qRound(width / blank)), QLatin1Char(' '));
}

QString SensibleLineBreaks::wrap(const QString &text, const QFontMetricsF &metrics, qreal limit)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = wrapLine(line, metrics, limit);
    return lines.join(QLatin1Char('\n'));
}

QString SensibleLineBreaks::wrapLine(QString line, const QFontMetricsF &metrics, qreal limit)
{
    const QString indent = continuationIndent(line, metrics, limit);
    // No line breaks inside its indent: each keeps some of the text.
    int from = leadLength(line);
    QStringList pieces;
    while (metrics.horizontalAdvance(line) > limit) {
        const QVector<Place> kept = places(line, metrics, limit);
        int cut = 0;
        for (int kind = AfterBlankOrMark; kind < KindCount && cut == 0; ++kind)
            cut = lastBreak(line, metrics, limit, kind, kept, from);
        // A path wider than the limit and without a slash to break at.
        for (int kind = AfterBlankOrMark; kind < KindCount && cut == 0; ++kind)
            cut = lastBreak(line, metrics, limit, kind, QVector<Place>(), from);
        if (cut == 0) {
            cut = from + 1;
            if (cut < line.size() && line.at(cut - 1).isHighSurrogate())
                ++cut;
        }
        QString rest = line.mid(cut);
        while (!rest.isEmpty() && isBlank(rest.front()))
            rest.remove(0, 1);
        if (rest.isEmpty())
            break;
        pieces << withoutTrailingBlanks(line.left(cut));
        line = indent + rest;
        from = indent.size();
    }
    pieces << line;
    return pieces.join(QLatin1Char('\n'));
}

QVector<SensibleLineBreaks::Place>
SensibleLineBreaks::places(const QString &line, const QFontMetricsF &metrics, qreal limit)
{
    QVector<Place> places(line.size() + 1, Free);
    int start = 0;
    while (start < line.size()) {
        while (start < line.size() && isBlank(line.at(start)))
            ++start;
        int end = start;
        while (end < line.size() && !isBlank(line.at(end)))
            ++end;
        const QString word = line.mid(start, end - start);
        // A path that fits on a line of its own is never broken; a longer
        // one breaks after its slashes.
        if (isPath(word)) {
            const bool fits = metrics.horizontalAdvance(word) <= limit;
            for (int count = start + 1; count < end; ++count)
                places[count]
                    = !fits && isSeparator(line.at(count - 1)) && !isSeparator(line.at(count))
                          ? AfterPathSeparator
                          : KeptTogether;
        }
        start = end;
    }
    return places;
}

int SensibleLineBreaks::lastBreak(const QString &line, const QFontMetricsF &metrics, qreal limit,
                                  int kind, const QVector<Place> &places, int from)
{
    int found = 0;
    for (int count = from + 1; count < line.size(); ++count) {
        const Place place = places.value(count, Free);
        if (line.at(count - 1).isHighSurrogate() || place == KeptTogether)
            continue;
        // A blank at the end of the first line is dropped there.
        if (metrics.horizontalAdvance(withoutTrailingBlanks(line.left(count))) > limit)
            break;
        const QChar before = line.at(count - 1);
        const QChar after = line.at(count);
        bool breaks = false;
        switch (kind) {
        case AfterBlankOrMark:
            breaks = isBlank(before) || place == AfterPathSeparator
                     || (isClosingMark(before) && !isClosingMark(after));
            break;
        case AfterPhrase:
            breaks = isHiragana(before) && !isHiragana(after) && !isClosingMark(after)
                     && after.unicode() != 0x30FC;
            break;
        case BetweenHan:
            breaks = isHan(before) && isHan(after);
            break;
        default:
            breaks = true;
        }
        if (breaks)
            found = count;
    }
    return found;
}
