/*
 * Rewrites a date in one of four accepted formats, tried in order, to the slash form; text
 * matching none comes back as passed, surrounding blanks included.
 */
#include "datetext.h"

#include <QDate>
#include <QStringList>

QString shownDate(const QString &date)
{
    static const QStringList readable{QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy-MM-dd"),
                                      QStringLiteral("yyyy.MM.dd"), QStringLiteral("yyyyMMdd")};
    const QString trimmed = date.trimmed();
    for (const QString &format : readable) {
        const QDate parsed = QDate::fromString(trimmed, format);
        if (parsed.isValid())
            return parsed.toString(QStringLiteral("yyyy/MM/dd"));
    }
    return date;
}
