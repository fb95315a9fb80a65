/*
 * Writes point pairs as lines of text and reads such text back. read cuts the text at line feeds,
 * firstTwoFields picks the fields of a line, and toNumber converts each one before the pair goes
 * to the visitor.
 */
#include "controlpointtext.h"

#include <cmath>

namespace {

bool isFieldSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t');
}

// The first two non-empty fields of a line; false with fewer.
bool firstTwoFields(const QStringRef &line, QStringRef *first, QStringRef *second)
{
    int found = 0;
    int start = 0;
    const int size = line.size();
    // Runs one step past the last character, so that a field ended by the line's end is closed
    // too. In "1,,2" the empty middle field is skipped, which gives 1 and 2.
    for (int i = 0; i <= size && found < 2; ++i) {
        if (i < size && !isFieldSeparator(line.at(i)))
            continue;
        if (i > start) {
            (found == 0 ? *first : *second) = line.mid(start, i - start);
            ++found;
        }
        start = i + 1;
    }
    return found == 2;
}

} // namespace

QString ControlPointText::number(double value)
{
    // Fifteen digits keep 0.1 as "0.1", while seventeen would show its binary rounding error.
    return QString::number(value, 'g', 15);
}

QString ControlPointText::write(const QVector<QPointF> &pairs)
{
    QString text;
    for (const QPointF &pair : pairs)
        text += number(pair.x()) + QLatin1Char('\t') + number(pair.y()) + QLatin1Char('\n');
    return text;
}

bool ControlPointText::toNumber(const QStringRef &field, double *value)
{
    bool ok = false;
    const double read = field.trimmed().toDouble(&ok);
    // The conversion accepts "inf" and "nan" as numbers, so they are refused here. On failure
    // *value stays untouched.
    if (!ok || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

bool ControlPointText::read(const QString &text, const PairVisitor &visit)
{
    bool allNumbers = true;
    int start = 0;
    const int size = text.size();
    while (start < size) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = size;
        const QStringRef line = text.midRef(start, end - start);
        start = end + 1;
        QStringRef first;
        QStringRef second;
        if (!firstTwoFields(line, &first, &second))
            continue;
        double a = 0;
        double b = 0;
        if (!toNumber(first, &a)) {
            a = 0;
            allNumbers = false;
        }
        if (!toNumber(second, &b)) {
            b = 0;
            allNumbers = false;
        }
        if (!visit(QPointF(a, b)))
            break;
    }
    return allNumbers;
}
