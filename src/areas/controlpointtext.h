#ifndef CONTROLPOINTTEXT_H
#define CONTROLPOINTTEXT_H

#include <QPointF>
#include <QString>
#include <QVector>

#include <functional>

// The plain-text clipboard form of control points: one line per point, the
// two coordinates separated by a tab, lines ended by a line feed. Reading is
// lenient: fields may also be separated by commas or semicolons, carriage
// returns and blanks around fields are dropped, empty lines and lines with
// fewer than two fields are skipped, further fields are ignored. Numbers use
// '.' whatever the locale.
class ControlPointText
{
public:
    // Gets every line's pair; returns false to stop reading.
    using PairVisitor = std::function<bool(const QPointF &pair)>;

    // One line per pair; values with up to 15 significant digits.
    static QString write(const QVector<QPointF> &pairs);
    static QString number(double value);

    // Hands the pairs to visit in order. A field that is not a finite
    // number reads as 0; the result is false when one was met (among the
    // lines read before visit stopped).
    static bool read(const QString &text, const PairVisitor &visit);
    // A finite number in C notation, or nothing.
    static bool toNumber(const QStringRef &field, double *value);
};

#endif // CONTROLPOINTTEXT_H
