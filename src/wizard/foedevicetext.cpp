/*
 * Turns typed or pasted device rows into clean serial numbers and passwords, and into the bytes of
 * the device list. Both filters share one character loop and can be handed to applyFilter as they
 * are, while the clipboard helpers split and join text without filtering it. The completeness
 * check looks at lengths only, so it means something only for text that went through the filters
 * first.
 */
#include "foedevicetext.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace FoeDeviceText {

namespace {

// Plain ASCII ranges are compared because QChar::isDigit also accepts digits of other scripts,
// which toLatin1 could not carry.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

template<typename Keep>
QString kept(const QString &text, Keep keep)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (keep(c))
            result.append(c);
    }
    return result;
}

} // namespace

QString filterSerialNumber(const QString &text)
{
    return kept(text, [](QChar c) { return isAsciiDigit(c) || isAsciiLetter(c); });
}

QString filterPassword(const QString &text)
{
    return kept(text, isAsciiDigit);
}

void applyFilter(QLineEdit *edit, QString (*filter)(const QString &))
{
    if (!edit)
        return;
    const QString text = edit->text();
    const QString filtered = filter(text);
    // setText emits textChanged, so a handler calling this again ends here: filtered text passes
    // its own filter unchanged.
    if (filtered == text)
        return;
    const int removed = text.size() - filtered.size();
    const int cursor = edit->cursorPosition();
    edit->setText(filtered);
    // Example: "12a4" with the cursor at 3 becomes "124" with the cursor at 2.
    edit->setCursorPosition(qBound(0, cursor - removed, edit->text().size()));
}

bool isComplete(const QString &serialNumber, const QString &password)
{
    return serialNumber.size() >= ShortestSerialLength && password.size() == PasswordLength;
}

QByteArray deviceEntry(const QString &serialNumber, const QString &password)
{
    // An 8-character serial number gets 8 blanks, so with an 8-digit password the entry has 24
    // bytes.
    return serialNumber.leftJustified(SerialFieldWidth, QLatin1Char(' ')).toLatin1()
           + password.toLatin1();
}

QStringList clipboardLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList recordParts(const QString &line)
{
    static const QRegularExpression Separators(QStringLiteral("[,;\\t]"));
    return line.split(Separators, Qt::SkipEmptyParts);
}

QString clipboardText(const QList<QPair<QString, QString>> &rows)
{
    QStringList lines;
    for (const auto &row : rows)
        lines.append(row.first + QLatin1Char('\t') + row.second);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace FoeDeviceText
