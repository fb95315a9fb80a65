#ifndef VALUEHELPERS_H
#define VALUEHELPERS_H

#include "usetype.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

// Small value and text helpers shared by the data model, the setting pages,
// the encoder pages and the reports.

// A JSON string with a "0x" prefix that parses becomes its int; everything
// else keeps its own conversion.
QVariant jsonValueToVariant(QJsonValue value);
// The descriptor's "default_value": strings parse with C base rules ("0x" hex,
// leading 0 octal), else stay strings; missing gives an invalid variant.
QVariant jsonDefaultValue(QJsonObject descriptor);
// jsonDefaultValue, with the integer 0 for a descriptor that names none.
QVariant jsonDefaultValueOrZero(const QJsonObject &descriptor);
// A text that parses as an integer with C base rules ("0x" hex, leading 0
// octal, else decimal) gives that int; any other text stays text.
QVariant cStyleIntegerOrText(const QString &text);
// jsonValueToVariant, applied element by element to an array.
QVariant jsonValueToVariantElementwise(const QJsonValue &value);

// Only the characters 0-9, A-Z and a-z of text, in order; accented letters
// and other scripts' digits are dropped as well.
QString filterAlphanumeric(const QString &text);

QString ensureHexPrefix(QString text);
// Upper-case hexadecimal, zero-padded to width, with "0x"; negative values as
// their 32-bit two's complement.
QString toHexString(int value, int width);

// The protection range in millimetres for a minimum-detection-width code.
int maxRangeForModel(int code);

QColor translucentRed();
QColor translucentYellow();
QColor translucentPink();
QColor translucentGreen();

// The "model" array of the first entry whose numeric "id" equals id.
QJsonArray filterByModel(QJsonArray entries, int id);
// "1-3, 5, 7-8": ascending runs of consecutive numbers joined, offset added.
QString numbersToRangeText(QList<int> numbers, int offset);
// Rewrites a dotted address without leading zeros; false when it has fewer
// than four numbers, a part that is not a number, or is 0.0.0.0.
bool normalizeIPv4Text(QString &text);
// The nearest multiple of step, halves away from zero.
double roundToMultiple(double value, double step);
// low <= value <= high.
bool isWithin(qint64 value, qint64 low, qint64 high);
// Entry index of a flag list; false for an index outside it.
bool flagAt(const QList<bool> &flags, int index);

QString useTypeText(UseType use);

#endif // VALUEHELPERS_H
