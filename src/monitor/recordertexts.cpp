/*
 * Formats times and tidies texts for the recorder, and registers its compiled-in resources.
 */
#include "recordertexts.h"

#include "wholeplaceholder.h"

#include <QDateTime>
#include <QLineEdit>

void initRecorderResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays outside
    // RecorderTexts.
    Q_INIT_RESOURCE(recorder);
}

namespace RecorderTexts {

QString elapsedTime(qint64 ms)
{
    // Each part is cut down, not rounded: 3725999 ms gives 1 hour, 62 - 60 = 2 minutes and 3725 -
    // 3720 = 5 seconds, shown as 01:02:05.
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 - hours * 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString logTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

QString fileStamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"));
}

QString whiteBackground()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);");
}

void setWholePlaceholder(QLineEdit *field, const QString &text)
{
    field->setPlaceholderText(text);
    // A helper found among the field's direct children is refitted to the new text instead of
    // creating another.
    if (auto *kept = field->findChild<WholePlaceholder *>(QString(), Qt::FindDirectChildrenOnly))
        kept->fit();
    else
        new WholePlaceholder(field);
}

QString trimmedLines(const QString &text)
{
    // Empty lines survive the split and join, so the line count stays the same.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace RecorderTexts
