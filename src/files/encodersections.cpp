/*
 * Writes the encoder input and area sequence settings as sections of a configuration file and
 * reads them back. A writer puts out the section header, then the plain key lines, then one record
 * line per pattern or destination, with items parted by ":" and lists by "|". The readers
 * recognise a line by the key it starts with, collect the records in file order and hand them to
 * the settings object as one list at the end. The small helpers decide what unreadable text
 * becomes, so a bad piece does not end the read. No state is kept here between calls; it lives in
 * the settings, reader and writer passed in.
 */
#include "encodersections.h"

#include "projectfilenames.h"
#include "safetysensorsettings.h"
#include "sectionreader.h"
#include "sectionwriter.h"

#include <algorithm>

using ProjectFileNames::keyName;
using ProjectFileNames::sectionHeader;
using SafetyData::SafetySensorSettings;

namespace {

// Length of the pulse list that readEncoderInput hands on, whatever the number of pieces in the
// file.
constexpr int encoderCount = 2;

QString item(const QString &identifier, const QString &value)
{
    return keyName(identifier) + QLatin1Char('=') + value;
}

// Takes every whole number, since int and qint32 widen to qint64 without loss, and shares the key
// format of the text overload.
QString item(const QString &identifier, qint64 value)
{
    return item(identifier, QString::number(value));
}

// Gives an empty text for an empty list and no separator after the last value: 3, 5 and 8 with "|"
// become "3|5|8".
template<typename T>
QString joined(const QList<T> &values, QChar separator)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const T &value : values)
        texts.append(QString::number(value));
    return texts.join(separator);
}

// The pieces of a list value that read as integers; the others are dropped.
QList<int> integerPieces(const QString &value)
{
    // toInt also refuses a number beyond the int range, so such a piece is dropped like plain
    // text: "10||x|30" gives 10 and 30.
    QList<int> numbers;
    for (const QString &piece : value.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = piece.toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

// A damaged file may carry any number; one that names no use type reads as
// "not used" (and never becomes an enumeration value outside its range).
UseType useTypeOf(int number)
{
    // The range is tested before the cast, and both ends count as valid. A use type added after
    // EncoderInput would read as NotUsed until the upper bound here is moved.
    return number >= NotUsed && number <= EncoderInput ? static_cast<UseType>(number) : NotUsed;
}

// The second part of a line split at "=", or nothing.
bool lineValue(const QString &line, QString *value)
{
    // Empty pieces are skipped, so "key=" yields one part and returns false, leaving *value and
    // thus the caller's setting as they were. Only the text up to a second "=" is taken: "key=a=b"
    // gives "a".
    const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    *value = parts.at(1);
    return true;
}

// Builds the record that readPattern takes apart again. The patternId item has to stay first,
// because readEncoderInput knows a pattern line by that prefix. The remaining items are matched by
// key, so their order is free.
QString patternLine(const EncoderPatternSetting &pattern, int position)
{
    // The bands are turned into three parallel lists, where the same index means the same band.
    // Bands 10 to 20 with area 1 and 21 to 40 with area 2 become low speeds "10|21", high speeds
    // "20|40" and areas "1|2".
    QList<qint32> lowSpeeds;
    QList<qint32> highSpeeds;
    QList<int> areas;
    for (const EncoderSpeedArgs &band : pattern.speeds()) {
        lowSpeeds.append(band.lowSpeed);
        highSpeeds.append(band.highSpeed);
        areas.append(band.selectArea);
    }
    const QStringList items{
            item(QStringLiteral("patternId"), position),
            item(QStringLiteral("useType"), int(pattern.type())),
            item(QStringLiteral("staticArea"), pattern.staticArea()),
            item(QStringLiteral("monitorCheck"), SectionWriter::flagText(pattern.checkSpeed())),
            item(QStringLiteral("en1Low"), pattern.fromSpeed1()),
            item(QStringLiteral("en1High"), pattern.toSpeed1()),
            item(QStringLiteral("independCheck"), SectionWriter::flagText(pattern.checkIndepend())),
            item(QStringLiteral("en2Low"), pattern.fromSpeed2()),
            item(QStringLiteral("en2High"), pattern.toSpeed2()),
            item(QStringLiteral("lowSpeed"), joined(lowSpeeds, QLatin1Char('|'))),
            item(QStringLiteral("highSpeed"), joined(highSpeeds, QLatin1Char('|'))),
            item(QStringLiteral("enArea"), joined(areas, QLatin1Char('|'))),
    };
    return items.join(QLatin1Char(':'));
}

} // namespace

void EncoderSections::writeEncoderInput(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    writer.writeLine(sectionHeader(QStringLiteral("encoderInput")));
    writer.writeFlag(keyName(QStringLiteral("encoderInput")), encoder->enabled());
    writer.writeFlag(keyName(QStringLiteral("encoderHW1")), encoder->hardwareInputUsed());
    writer.writeKey(keyName(QStringLiteral("encoderPulse")),
                    joined(encoder->encoderPulse(), QLatin1Char(',')));
    writer.writeKey(keyName(QStringLiteral("errorTolerance")), encoder->errorTolerance());
    // The id written is the position in the list, not a stored number. On reading, the order of
    // the lines alone restores the positions, as readPattern does not use the id.
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int k = 0; k < patterns.size(); ++k)
        writer.writeLine(patternLine(patterns.at(k), k));
}

void EncoderSections::writeAreaSequence(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    writer.writeLine(sectionHeader(QStringLiteral("areaSequence")));
    writer.writeFlag(keyName(QStringLiteral("areaSequence")), sequence->isEnabled());
    // A destination with area id 3 and the values 1 and 4 gives a sequenceId item of 3 and a
    // sequenceTable item of "1|4", joined by ":". The sequenceId item must lead, since the reader
    // looks for it at the start of the line.
    for (const AreaSequenceDestination &destination : sequence->destination()) {
        const QString table = joined(destination.destination().toList(), QLatin1Char('|'));
        writer.writeLine(item(QStringLiteral("sequenceId"), destination.areaId()) + QLatin1Char(':')
                         + item(QStringLiteral("sequenceTable"), table));
    }
}

void EncoderSections::readEncoderInput(SectionReader &reader, SafetySensorSettings *settings)
{
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    // Resetting first means that a key absent from the section leaves the value set by init, not
    // one from a file read earlier.
    encoder->init();
    QVector<EncoderPatternSetting> patterns;
    for (const QString &line : reader.section(sectionHeader(QStringLiteral("encoderInput")))) {
        QString value;
        if (line.startsWith(keyName(QStringLiteral("encoderInput"))) && lineValue(line, &value))
            encoder->setEnabled(SectionReader::parseBool(value));
        if (line.startsWith(keyName(QStringLiteral("encoderHW1"))) && lineValue(line, &value))
            encoder->setHardwareInputUsed(SectionReader::parseBool(value));
        if (line.startsWith(keyName(QStringLiteral("encoderPulse"))) && lineValue(line, &value)) {
            // One count per encoder: a missing one is 0, a piece that is not
            // a number reads as 0, surplus pieces are dropped.
            QList<int> pulses;
            for (const QString &piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                pulses.append(SectionReader::parseInt(piece));
            // Cutting comes before filling up, so the list ends with exactly two counts: "100"
            // becomes 100 and 0, and "100,200,300" becomes 100 and 200.
            pulses = pulses.mid(0, encoderCount);
            while (pulses.size() < encoderCount)
                pulses.append(0);
            encoder->setEncoderPulse(pulses);
        }
        if (line.startsWith(keyName(QStringLiteral("errorTolerance"))) && lineValue(line, &value))
            encoder->setErrorTolerance(SectionReader::parseInt(value));
        if (line.startsWith(keyName(QStringLiteral("patternId"))))
            patterns.append(readPattern(line));
    }
    // Set once after the loop, and also when no pattern line was found, so the list is replaced as
    // a whole and patterns of an earlier read do not remain.
    encoder->setPatterns(patterns);
}

// Starts from a default pattern and lets each recognised item overwrite one value. Items without a
// readable key and value, and items with an unknown key, are passed over, so a record with missing
// items still gives a usable pattern.
EncoderPatternSetting EncoderSections::readPattern(const QString &line)
{
    EncoderPatternSetting pattern;
    QList<int> lowSpeeds;
    QList<int> highSpeeds;
    QList<int> areas;
    for (const QString &entry : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString key;
        QString value;
        if (!SectionReader::splitKeyValue(entry, &key, &value))
            continue;
        const int number = SectionReader::parseInt(value);
        if (key == keyName(QStringLiteral("useType")))
            pattern.setType(useTypeOf(number));
        else if (key == keyName(QStringLiteral("staticArea")))
            pattern.setStaticArea(number);
        else if (key == keyName(QStringLiteral("monitorCheck")))
            pattern.setCheckSpeed(SectionReader::parseBool(value));
        else if (key == keyName(QStringLiteral("independCheck")))
            pattern.setCheckIndepend(SectionReader::parseBool(value));
        else if (key == keyName(QStringLiteral("en1Low")))
            pattern.setFromSpeed1(number);
        else if (key == keyName(QStringLiteral("en1High")))
            pattern.setToSpeed1(number);
        else if (key == keyName(QStringLiteral("en2Low")))
            pattern.setFromSpeed2(number);
        else if (key == keyName(QStringLiteral("en2High")))
            pattern.setToSpeed2(number);
        else if (key == keyName(QStringLiteral("lowSpeed")))
            lowSpeeds += integerPieces(value);
        else if (key == keyName(QStringLiteral("highSpeed")))
            highSpeeds += integerPieces(value);
        else if (key == keyName(QStringLiteral("enArea")))
            areas += integerPieces(value);
        // The three lists may come in any order, so bands are built only once each list holds a
        // number. Until then, or if one list stays empty, the pattern keeps its default bands.
        if (lowSpeeds.isEmpty() || highSpeeds.isEmpty() || areas.isEmpty())
            continue;
        // A damaged line may carry lists of different lengths: bands are
        // built only as far as all three reach.
        const int bandCount = std::min({lowSpeeds.size(), highSpeeds.size(), areas.size()});
        // Rebuilt from the start on each further item, so the last pass sees the complete lists.
        // Low speeds 10 and 21, high speeds 20 and 40 and the single area 1 give one band: 10, 20,
        // 1.
        QVector<EncoderSpeedArgs> bands;
        bands.reserve(bandCount);
        for (int i = 0; i < bandCount; ++i)
            bands.append(EncoderSpeedArgs(lowSpeeds.at(i), highSpeeds.at(i), areas.at(i)));
        pattern.setSpeeds(bands);
    }
    return pattern;
}

void EncoderSections::readAreaSequence(SectionReader &reader, SafetySensorSettings *settings)
{
    AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    const QString header = sectionHeader(QStringLiteral("areaSequence"));
    // Without the section the sequence settings stay as they are, both the flag and the
    // destinations. The search must also come first because sectionLines takes no header and
    // relies on the section found here.
    if (!reader.findSection(header))
        return;
    QVector<AreaSequenceDestination> destinations;
    for (const QString &line : reader.sectionLines()) {
        QString value;
        if (line.startsWith(keyName(QStringLiteral("areaSequence"))) && lineValue(line, &value))
            sequence->setEnabled(SectionReader::parseBool(value));
        if (!line.startsWith(keyName(QStringLiteral("sequenceId"))))
            continue;
        // Starting values for a record that lacks an item; the sequenceId and sequenceTable items
        // replace the area id and the list.
        AreaSequenceDestination destination(nullptr, 0, {}, false);
        for (const QString &entry : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            QString key;
            if (!SectionReader::splitKeyValue(entry, &key, &value))
                continue;
            if (key == keyName(QStringLiteral("sequenceId")))
                destination.setAreaId(SectionReader::parseInt(value));
            else if (key == keyName(QStringLiteral("sequenceTable")))
                destination.setDestination(integerPieces(value).toVector());
        }
        destinations.append(destination);
    }
    // Replaces the former destinations in one step, even with an empty list when the section holds
    // no record line.
    sequence->setDestination(destinations);
}
