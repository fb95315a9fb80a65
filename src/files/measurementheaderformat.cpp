#include "measurementheaderformat.h"

#include "measurementlinesource.h"
#include "measurementtags.h"

#include <QSet>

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

// Positions the source on the line after the tag; false when the tag is not
// found before the first record or the end of the data.
bool findTag(MeasurementLineSource &source, const QString &tag)
{
    if (!source.rewind())
        return false;
    const QString wanted = tag.toLower();
    QByteArray line;
    while (!source.atEnd() && !source.nextStartsRecord()) {
        if (source.readLine(&line) == MeasurementLineSource::LineRead
            && QString::fromLatin1(line).trimmed().toLower() == wanted)
            return true;
    }
    return false;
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
    for (int i = 0; i < keys.size(); ++i) {
        const QString tag = MeasurementTags::tag(keys.at(i));
        if (!findTag(source, tag)) {
            if (i < MeasurementTags::mandatoryHeaderFields) {
                reading.ok = false;
                reading.errorText = tag + QLatin1Char(':') + lastValue;
            }
            continue;
        }
        QByteArray line;
        if (!source.nextStartsRecord())
            source.readLine(&line);
        lastValue = QString::fromLatin1(line);
        if (!lastValue.isEmpty())
            setField(&reading.info, i, lastValue);
    }
    return reading;
}

qint64 MeasurementHeaderFormat::sectionsEnd(MeasurementLineSource &source)
{
    static const QSet<QString> tags = [] {
        QSet<QString> lowered;
        for (const QString &key : MeasurementTags::headerKeys())
            lowered.insert(MeasurementTags::tag(key).toLower());
        return lowered;
    }();
    if (!source.rewind())
        return -1;
    QByteArray line;
    while (!source.atEnd()) {
        const qint64 position = source.pos();
        if (source.nextStartsRecord())
            return position;
        if (source.readLine(&line) == MeasurementLineSource::LineRead
            && tags.contains(QString::fromLatin1(line).trimmed().toLower()))
            return position;
    }
    return -1;
}
