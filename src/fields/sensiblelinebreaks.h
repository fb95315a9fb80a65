#ifndef SENSIBLELINEBREAKS_H
#define SENSIBLELINEBREAKS_H

#include <QString>
#include <QVector>

class QFontMetricsF;

// Breaks a message into lines no wider than a limit, at the places a reader
// expects a break: after a blank or a punctuation mark; in Japanese after the
// kana that end a phrase; only where a line has none of these, between two
// Han characters, and as a last resort anywhere. A language written without
// blanks would otherwise be cut inside a word. A file path (a word with a
// slash) that fits on a line stays whole; a longer one breaks after a slash.
class SensibleLineBreaks
{
public:
    // The text with its long lines broken ('\n'); a blank at a break is
    // dropped, every other character kept in order.
    static QString wrap(const QString &text, const QFontMetricsF &metrics, qreal limit);

private:
    static QString wrapLine(QString line, const QFontMetricsF &metrics, qreal limit);
    // The place to break a line after (the count of characters that stay on
    // the first line) for the given kind of place, 0 when it has none within
    // the limit.
    static int lastBreak(const QString &line, const QFontMetricsF &metrics, qreal limit, int kind,
                         const QVector<bool> &kept);
    // For each place in the line (the count of characters before it),
    // whether the line must not break there: inside a path.
    static QVector<bool> keptTogether(const QString &line, const QFontMetricsF &metrics,
                                      qreal limit);
};

#endif // SENSIBLELINEBREAKS_H
