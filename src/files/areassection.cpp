/*
 * Writes area texts as a section and reads them back in two steps. read collects the accepted
 * lines by area number, and rows then turns that Reading into one Row per model row.
 */
#include "areassection.h"

#include "projectfilenames.h"
#include "sectionreader.h"
#include "sectionwriter.h"

#include <QSet>

namespace {
const QString areaPrefix = QStringLiteral("Area=");
} // namespace

void AreasSection::write(SectionWriter &writer, const QStringList &areaTexts)
{
    writer.writeLine(ProjectFileNames::sectionHeader(QStringLiteral("areas")));
    for (const QString &text : areaTexts)
        writer.writeLine(text);
}

AreasSection::Reading AreasSection::read(SectionReader &reader)
{
    Reading reading;
    reading.found = reader.findSection(ProjectFileNames::sectionHeader(QStringLiteral("areas")));
    if (!reading.found)
        return reading;
    for (const QString &line : reader.sectionLines()) {
        if (!line.startsWith(areaPrefix) || line.size() <= areaPrefix.size())
            continue;
        // The number stands between the first "=" and the first "|": "Area=3|..." is cut to
        // "Area=3" and gives 3.
        const QString first = line.split(QLatin1Char('|')).first();
        const int number = first.split(QLatin1Char('=')).value(1).toInt();
        if (number < 0)
            continue;
        if (number > maxAreaNumber) {
            reading.damaged = true;
            continue;
        }
        reading.texts[number] += line + QLatin1Char('\n');
        reading.numbers.append(number);
    }
    return reading;
}

QVector<AreasSection::Row> AreasSection::rows(const Reading &reading, bool sparseRows)
{
    QVector<Row> result;
    if (sparseRows && !reading.numbers.isEmpty()) {
        const int rowCount = reading.numbers.last() + 1;
        result.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i) {
            if (reading.texts.contains(i))
                result.append(Row{false, reading.texts.value(i)});
            else
                result.append(Row{true, QString()});
        }
        return result;
    }
    // Repeated numbers share one row: 0, 1, 1, 2 give three.
    const int rowCount = QSet<int>(reading.numbers.cbegin(), reading.numbers.cend()).size();
    result.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        result.append(Row{false, reading.texts.value(i)});
    return result;
}
