/*
 * Filters a comment down to the characters isAllowed takes; stored adds the length limit and the
 * trimming.
 */
#include "areacomment.h"

namespace {

QString withoutEndSpaces(const QString &text)
{
    int first = 0;
    int last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

bool AreaComment::isAllowed(QChar c)
{
    const ushort code = c.unicode();
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
           || (code >= 'a' && code <= 'z') || code == ' ';
}

QString AreaComment::allowedCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isAllowed(c))
            kept.append(c);
    }
    return kept;
}

QString AreaComment::stored(const QString &text)
{
    // Trimmed twice: before the cut, so that leading spaces use up none of the length, and after
    // it, since the cut may fall right behind a space.
    return withoutEndSpaces(withoutEndSpaces(allowedCharacters(text)).left(MaximumLength));
}
