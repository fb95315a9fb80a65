/*
 * Stateless conversions between JSON values, texts, numbers and colours. The JSON readers build on
 * two text parsers: prefixedHexOrText accepts only "0x" numbers, cStyleIntegerOrText plain digits
 * as well. Input that does not fit is answered with a plain result, such as the text itself, an
 * empty array, false or the unchanged number, and not with an exception.
 */
#include "valuehelpers.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// Out of 255, so what is painted beneath still shows through.
constexpr int TranslucentAlpha = 150;

// The prefix must be lower case and come first: "0x1F" gives 31, while "31" and "0X1F" stay text.
// So does "0xFFFFFFFF", which does not fit an int.
QVariant prefixedHexOrText(const QString &text)
{
    bool ok = false;
    const int number = text.startsWith(QLatin1String("0x")) ? text.toInt(&ok, 0) : 0;
    return ok ? QVariant(number) : QVariant(text);
}

} // namespace

QVariant jsonValueToVariant(QJsonValue value)
{
    if (value.isString())
        return prefixedHexOrText(value.toString());
    return value.toVariant();
}

QVariant jsonDefaultValue(QJsonObject descriptor)
{
    const auto found = descriptor.constFind(QLatin1String("default_value"));
    if (found == descriptor.constEnd())
        return QVariant();
    const QJsonValue value = found.value();
    if (!value.isString())
        return value.toVariant();
    // Unlike in jsonValueToVariant, plain digits become a number here: "12" gives 12.
    return cStyleIntegerOrText(value.toString());
}

QVariant jsonDefaultValueOrZero(const QJsonObject &descriptor)
{
    const QVariant value = jsonDefaultValue(descriptor);
    return value.isValid() ? value : QVariant(0);
}

// "010" gives 8, while "09" is no octal number and stays text.
QVariant cStyleIntegerOrText(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 0);
    return ok ? QVariant(number) : QVariant(text);
}

// Only the outer array is walked: ["0x10", "a"] gives 16 and "a", but strings inside a nested
// array are left as they are.
QVariant jsonValueToVariantElementwise(const QJsonValue &value)
{
    if (!value.isArray())
        return jsonValueToVariant(value);
    QVariantList list;
    const QJsonArray elements = value.toArray();
    for (const QJsonValue &element : elements)
        list.append(jsonValueToVariant(element));
    return list;
}

QString filterAlphanumeric(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
            || (code >= 'a' && code <= 'z'))
            kept.append(c);
    }
    return kept;
}

QString ensureHexPrefix(QString text)
{
    // The prefix is looked for anywhere in the text, in lower case only.
    if (text.contains(QLatin1String("0x")))
        return text;
    return QLatin1String("0x") + text;
}

QString toHexString(int value, int width)
{
    // The cast holds negative values to 32 bits, so -1 gives 0xFFFFFFFF. Upper-casing comes before
    // the prefix to keep its x small. The width pads but never cuts: 10 at width 4 gives 0x000A.
    const QString digits = QString::number(static_cast<quint32>(value), 16).toUpper();
    return ensureHexPrefix(digits.rightJustified(width, QLatin1Char('0')));
}

int maxRangeForModel(int code)
{
    if (code <= 0)
        return 2100;
    switch (code) {
    case 1:
        return 3300;
    case 4:
        return 2800;
    default:
        return 5300;
    }
}

QColor translucentRed()
{
    return QColor(255, 0, 0, TranslucentAlpha);
}

QColor translucentYellow()
{
    return QColor(255, 255, 0, TranslucentAlpha);
}

QColor translucentPink()
{
    return QColor(255, 170, 255, TranslucentAlpha);
}

QColor translucentGreen()
{
    return QColor(170, 255, 127, TranslucentAlpha);
}

QJsonArray filterByModel(QJsonArray entries, int id)
{
    // qAsConst keeps the loop from detaching the array, which is a copy of the caller's.
    for (const QJsonValue &entry : qAsConst(entries)) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        const QJsonValue idValue = object.value(QLatin1String("id"));
        const QJsonValue model = object.value(QLatin1String("model"));
        if (!idValue.isDouble() || !model.isArray())
            continue;
        // JSON numbers are doubles, so the fraction is cut before the comparison: an id of 3.7
        // matches 3. An entry whose id matches but whose "model" is no array was passed over
        // above, and the search goes on.
        const double number = idValue.toDouble();
        if (std::isfinite(number) && std::trunc(number) == id)
            return model.toArray();
    }
    return QJsonArray();
}

// For 1, 2, 3, 5 the 1 opens a run, the 2 has both neighbours and adds nothing, the 3 closes it as
// "1-3" and the 5 stands alone. Repeated or descending numbers form no run and are listed singly.
QString numbersToRangeText(QList<int> numbers, int offset)
{
    QStringList items;
    bool runOpen = false;
    qint64 start = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        // Held in 64 bits so that neither n + 1 nor the added offset can overflow.
        const qint64 n = numbers.at(i);
        const bool nextFollows = i + 1 < numbers.size() && numbers.at(i + 1) == n + 1;
        const bool previousFollows = i > 0 && n == qint64(numbers.at(i - 1)) + 1;
        if (!runOpen) {
            if (nextFollows) {
                start = n;
                runOpen = true;
            } else {
                items.append(QString::number(n + offset));
            }
        } else if (!(previousFollows && nextFollows)) {
            items.append(QStringLiteral("%1-%2").arg(start + offset).arg(n + offset));
            runOpen = false;
        }
    }
    return items.join(QLatin1String(", "));
}

bool normalizeIPv4Text(QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return false;
    QStringList numbers;
    for (const QString &part : parts) {
        bool ok = false;
        // Base 10 is given outright, so "010" reads as 10 and not as octal 8.
        const int number = part.toInt(&ok, 10);
        if (!ok)
            return false;
        numbers.append(QString::number(number));
    }
    text = numbers.join(QLatin1Char('.'));
    return text != QLatin1String("0.0.0.0");
}

double roundToMultiple(double value, double step)
{
    // Written as a negation so that a NaN step is caught too; the value then comes back unchanged.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value))
        return value;
    // The remainder is taken from the magnitude so both signs round alike: -7.5 with step 5 leaves
    // 2.5, the base is -5, and the half moves it on to -10.
    const double r = std::fmod(std::fabs(value), step);
    const double base = value >= 0 ? value - r : value + r;
    if (r >= step * 0.5)
        return value >= 0 ? base + step : base - step;
    return base;
}

QString useTypeText(UseType use)
{
    // Without a default branch the compiler can warn about a new enumerator; a number outside the
    // enum gives an empty text.
    switch (use) {
    case NotUsed:
        return QCoreApplication::translate("EncoderPatternModel", "Not Used");
    case StaticInput:
        return QCoreApplication::translate("EncoderPatternModel", "Static input");
    case EncoderInput:
        return QCoreApplication::translate("EncoderPatternModel", "Encoder input");
    }
    return QString();
}

bool isWithin(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}

bool flagAt(const QList<bool> &flags, int index)
{
    // The bounds are tested first, so at() is never reached with a bad index.
    return index >= 0 && index < flags.size() && flags.at(index);
}
