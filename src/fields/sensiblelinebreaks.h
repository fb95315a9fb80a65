#ifndef SENSIBLELINEBREAKS_H
#define SENSIBLELINEBREAKS_H

#include <QString>
#include <QVector>

class QFontMetricsF;

// Breaks a message into lines no wider than a limit, at the places a reader
// expects a break: after a blank or a punctuation mark; in Japanese after the
// kana that end a phrase; only where a line has none of these, between two
// Han characters, and as a last resort anywhere. A language written without
// blanks would otherwise be cut inside a word.
//
// A file path that fits on a line stays whole; a longer one breaks after a
// slash. A path is a blank-free run with a slash that starts with one or
// with a drive ("C:\", "C:/"), or that holds no Chinese or Japanese
// character: a sentence of those languages has no blanks, and its "/"
// ("マスター/スレーブ") is text.
//
// A line that begins with blanks or a list bullet ("  - ") keeps its indent
// on the lines it breaks into: they start under the text after the bullet.
class SensibleLineBreaks
{
public:
    // The text with its long lines broken ('\n'); a blank at a break is
    // dropped, every other character kept in order, and the blanks of an
    // indent added at the start of each continuation line.
    static QString wrap(const QString &text, const QFontMetricsF &metrics, qreal limit);

    // Whether a blank-free run of a line is a file path.
    static bool isPath(const QString &word);
    // The blanks a continuation of line starts with: as wide as its leading
    // blanks and bullet with the blanks after it; empty for a line without
    // them, or where they would take more than half the limit.
    static QString continuationIndent(const QString &line, const QFontMetricsF &metrics,
                                      qreal limit);

private:
    // What a place in a line (the count of characters before it) allows.
    enum Place : char { Free, KeptTogether, AfterPathSeparator };

    static QString wrapLine(QString line, const QFontMetricsF &metrics, qreal limit);
    // The place to break a line after (the count of characters that stay on
    // the first line, more than from) for the given kind of place, 0 when it
    // has none within the limit.
    static int lastBreak(const QString &line, const QFontMetricsF &metrics, qreal limit, int kind,
                         const QVector<Place> &places, int from);
    // For each place in the line, whether the line must not break there
    // (inside a path) or may as after a path's slash.
    static QVector<Place> places(const QString &line, const QFontMetricsF &metrics, qreal limit);
};

#endif // SENSIBLELINEBREAKS_H
