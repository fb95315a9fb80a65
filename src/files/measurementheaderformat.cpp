#include "measurementheaderformat.h"

#include "measurementlinesource.h"
#include "measurementtags.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <optional>

namespace {

// The header fields in header order, as text for writing and back.
QStringList fieldTexts(const MeasurementInfo &info)
{
    const auto number = [](int value) {
        return QString::number(value);
    };
    return {info.appVersion,
            info.model,
            info.serialNumber,
            number(info.startStep),
            number(info.endStep),
            number(info.frontStep),
            number(info.minDistance),
            number(info.maxDistance),
            number(info.totalSteps),
            number(info.scanMsec),
            info.captureMode,
            number(info.motorSpeed),
            number(info.grouping),
            number(info.version),
            info.detectArea ? QStringLiteral("1") : QStringLiteral("0")};
}

void setField(MeasurementInfo *info, int index, const QString &value)
{
    int *const numbers[]
        = {&info->startStep,   &info->endStep,    &info->frontStep, &info->minDistance,
           &info->maxDistance, &info->totalSteps, &info->scanMsec};
    switch (index) {
    case 0:
        info->appVersion = value;
        break;
    case 1:
        info->model = value;
        break;
    case 2:
        info->serialNumber = value;
        break;
    case 10:
        info->captureMode = value;
        break;
    case 11:
        info->motorSpeed = value.toInt();
        break;
    case 12:
        info->grouping = value.toInt();
        break;
    case 13:
        info->version = value.toInt();
        break;
    case 14:
        info->detectArea = value.toInt() == 1;
        break;
    default:
        *numbers[index - 3] = value.toInt();
        break;
    }
}

// A line as a tag compares: trimmed and in lower case.
QString comparedTag(const QByteArray &line)
{
    return QString::fromLatin1(line).trimmed().toLower();
}

// The header tags in lower case, by header field.
const QHash<QString, int> &headerTagFields()
{
    static const QHash<QString, int> fields = [] {
        QHash<QString, int> lowered;
        const QStringList &keys = MeasurementTags::headerKeys();
        for (int i = 0; i < keys.size(); ++i)
            lowered.insert(MeasurementTags::tag(keys.at(i)).toLower(), i);
        return lowered;
    }();
    return fields;
}

// The value of each header field: the line after the first occurrence of
// its tag (empty when a record or the end of the data follows the tag), or
// nothing when the tag is not found before the first record. One pass over
// the lines before the first record finds them all. The source is left
// after the last field's value, or at the first record or the end of the
// data when that field is missing.
struct FoundTags
{
    QVector<std::optional<QByteArray>> values;
    // The data ended before any record, and inside the header: a field is
    // missing, a tag has no value line or the last line no line end.
    bool cut = false;
};

FoundTags findTags(MeasurementLineSource &source)
{
    const QHash<QString, int> &fields = headerTagFields();
    const int last = fields.size() - 1;
    FoundTags found;
    QVector<std::optional<QByteArray>> &values = found.values;
    values.resize(fields.size());
    if (!source.rewind())
        return found;
    int waiting = -1; // the field whose tag the last line was
    qint64 afterLast = -1;
    QByteArray line;
    bool lastEnded = true;
    while (!source.atEnd() && !source.nextStartsRecord()) {
        const bool read = source.readLine(&line) == MeasurementLineSource::LineRead;
        lastEnded = source.lineEnded();
        if (waiting >= 0) {
            values[waiting] = line;
            if (waiting == last)
                afterLast = source.pos();
        }
        waiting = -1;
        if (!read)
            continue;
        const int field = fields.value(comparedTag(line), -1);
        if (field >= 0 && !values.at(field)) {
            values[field] = QByteArray();
            waiting = field;
        }
    }
    if (source.atEnd()) {
        const bool allFound
            = std::all_of(values.cbegin(), values.cend(),
                          [](const std::optional<QByteArray> &value) { return bool(value); });
        found.cut = !allFound || waiting >= 0 || !lastEnded;
    }
    if (afterLast >= 0)
        source.seek(afterLast);
    return found;
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QByteArray MeasurementHeaderFormat::encode(const MeasurementInfo &info, bool scrambled,
                                           const LineScrambler &scrambler)
{
    QByteArray out;
    const QStringList values = fieldTexts(info);
    const QStringList &keys = MeasurementTags::headerKeys();
    for (int i = 0; i < keys.size(); ++i) {
        out.append(scrambler.encodeLine(MeasurementTags::tag(keys.at(i)), scrambled));
        out.append('\n');
        out.append(scrambler.encodeLine(oneLine(values.at(i)), scrambled));
        out.append('\n');
    }
    return out;
}

MeasurementHeaderFormat::Reading MeasurementHeaderFormat::read(MeasurementLineSource &source,
                                                               const MeasurementInfo &previous)
{
    Reading reading;
    reading.info = previous;
    QString lastValue;
    const QStringList &keys = MeasurementTags::headerKeys();
    const FoundTags found = findTags(source);
    const QVector<std::optional<QByteArray>> &values = found.values;
    reading.cut = found.cut;
    for (int i = 0; i < keys.size(); ++i) {
        if (!values.at(i)) {
            if (i < MeasurementTags::mandatoryHeaderFields) {
                reading.ok = false;
                reading.errorText = MeasurementTags::tag(keys.at(i)) + QLatin1Char(':') + lastValue;
            }
            continue;
        }
        lastValue = QString::fromLatin1(*values.at(i));
        if (!lastValue.isEmpty())
            setField(&reading.info, i, lastValue);
    }
    return reading;
}

qint64 MeasurementHeaderFormat::sectionsEnd(MeasurementLineSource &source)
{
    const QHash<QString, int> &tags = headerTagFields();
    if (!source.rewind())
        return -1;
    QByteArray line;
    while (!source.atEnd()) {
        const qint64 position = source.pos();
        if (source.nextStartsRecord())
            return position;
        if (source.readLine(&line) == MeasurementLineSource::LineRead
            && tags.contains(comparedTag(line)))
            return position;
    }
    return -1;
}
