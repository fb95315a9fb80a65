/*
 * Checks the lines of one measurement log record against a fixed table and, when given a record to
 * fill, stores the values as they pass. The table holds 12 fixed entries and then four groups, 31
 * entries in all. m_entry is the place in that table and m_awaitingValue tells whether a tag or
 * its value is due, so take() hands a line to takeTag or takeValue, and an accepted value moves
 * m_entry on. takeScan stands in for take when the scan was checked elsewhere. finish() judges the
 * state reached after the last line.
 */
#include "measurementrecordlayout.h"

#include "measurementtags.h"
#include "scanlinecodec.h"

#include <QVector>

#include <algorithm>
#include <charconv>

namespace {

using SafetyData::SafetyOperatingStatus;

enum class Value { Timestamp, Text, Scan, Number, Flag };

enum class Field {
    Timestamp,
    Logtime,
    Scan,
    OperationMode,
    AreaNumber,
    ErrorStatus,
    LastErrorNumber,
    LockoutStatus,
    EncoderSpeed,
    PatternNumber,
    LaserOff,
    ContaminationStatus,
    GroupEntry
};

struct Entry
{
    QByteArray tag;
    Value value;
    Field field;
    // The group of a group entry, and whether it is the group's first.
    int group = -1;
    bool groupStart = false;
};

// Both arrays are indexed by MeasurementRecordLayout::Group and must keep its order. The sizes
// must stay within the numbered keys of MeasurementTags, which has eight OSSD keys where a record
// carries five.
const char *const groupPatterns[]
    = {"ossd%1Status", "warning%1Status", "mutingStateOssd%1", "resetRequest%1"};
const int groupSizes[] = {5, 4, 5, 5};

// A key that MeasurementTags lacks gives an empty tag, which equals() would match with an empty
// line, so every key used here must be in its table.
QByteArray tagOf(const QString &key)
{
    return MeasurementTags::tag(key).toLatin1();
}

QVector<Entry> buildEntries()
{
    const auto entry = [](const char *key, Value value, Field field) {
        return Entry{tagOf(QLatin1String(key)), value, field};
    };
    QVector<Entry> entries
        = {entry("timestamp", Value::Timestamp, Field::Timestamp),
           entry("logtime", Value::Text, Field::Logtime), entry("scan", Value::Scan, Field::Scan),
           // The operation mode is written as whether it is 1.
           entry("operationMode", Value::Flag, Field::OperationMode),
           entry("areaNumber", Value::Number, Field::AreaNumber),
           entry("errorStatus", Value::Flag, Field::ErrorStatus),
           entry("lastErrorNumber", Value::Number, Field::LastErrorNumber),
           entry("lockoutStatus", Value::Flag, Field::LockoutStatus),
           entry("encoderSpeed", Value::Number, Field::EncoderSpeed),
           entry("patternNumber", Value::Number, Field::PatternNumber),
           entry("laserOff", Value::Flag, Field::LaserOff),
           entry("contaminationStatus", Value::Flag, Field::ContaminationStatus)};
    // The groups fill the indexes 12 to 16, 17 to 20, 21 to 25 and 26 to 30. Only the entry
    // numbered 1 is marked as a start: there takeTag may enter a group, and before it atEnd lets a
    // record stop.
    for (int group = 0; group < MeasurementRecordLayout::GroupCount; ++group) {
        for (int i = 1; i <= groupSizes[group]; ++i) {
            Entry groupEntry{tagOf(QString::fromLatin1(groupPatterns[group]).arg(i)), Value::Flag,
                             Field::GroupEntry};
            groupEntry.group = group;
            groupEntry.groupStart = i == 1;
            entries.append(groupEntry);
        }
    }
    return entries;
}

const QVector<Entry> &entries()
{
    static const QVector<Entry> table = buildEntries();
    return table;
}

// The entries every record carries, before the groups.
constexpr int fixedEntries = 12;

bool equals(const QByteArray &tag, const char *line, int size)
{
    return size == tag.size() && std::equal(line, line + size, tag.constData());
}

// The type of the value sets the range: for int, "2147483648" is refused as out of range.
// Comparing parsed.ptr with the end refuses trailing characters, as in "12a".
template<typename Number>
bool readNumber(const char *line, int size, Number *value)
{
    // Digits with an optional minus sign, as written: no blanks, no plus.
    const std::from_chars_result parsed = std::from_chars(line, line + size, *value);
    return size > 0 && parsed.ec == std::errc() && parsed.ptr == line + size;
}

} // namespace

MeasurementRecordLayout::MeasurementRecordLayout(MeasurementData *record) : m_record(record) {}

const QByteArray &MeasurementRecordLayout::groupTag(Group group, int entry)
{
    int index = fixedEntries;
    for (int g = 0; g < group; ++g)
        index += groupSizes[g];
    return entries().at(index + entry).tag;
}

int MeasurementRecordLayout::groupSize(Group group)
{
    return groupSizes[group];
}

void MeasurementRecordLayout::take(const char *line, int size, bool ended, bool readable)
{
    // Kept up to date for a broken record too, because finish() asks about the very last line.
    m_lastEnded = ended;
    if (m_broken)
        return;
    m_broken = !readable || !(m_awaitingValue ? takeValue(line, size) : takeTag(line, size));
}

bool MeasurementRecordLayout::awaitsScan() const
{
    // m_awaitingValue is tested before the table is read: after the last value of a full record
    // m_entry equals the table size, which at() must not be given.
    return !m_record && !m_broken && m_awaitingValue && entries().at(m_entry).value == Value::Scan;
}

void MeasurementRecordLayout::takeScan(bool wellFormed, int steps, bool ended)
{
    m_lastEnded = ended;
    if (!awaitsScan())
        return;
    m_steps = wellFormed ? steps : 0;
    m_broken = !wellFormed;
    m_awaitingValue = false;
    ++m_entry;
}

bool MeasurementRecordLayout::takeTag(const char *line, int size)
{
    const QVector<Entry> &table = entries();
    // Among the fixed entries or inside a group just one tag can follow, so a group once begun has
    // to be completed.
    if (m_entry < fixedEntries || (m_entry < table.size() && !table.at(m_entry).groupStart)) {
        if (!equals(table.at(m_entry).tag, line, size))
            return false;
        m_awaitingValue = true;
        return true;
    }
    // Between groups: the next group written may be any later one.
    for (int next = m_entry; next < table.size(); ++next) {
        // After the warning group m_entry is 21: a reset request tag moves it on to 26, while an
        // OSSD tag is no longer found and breaks the record.
        if (table.at(next).groupStart && equals(table.at(next).tag, line, size)) {
            m_entry = next;
            m_awaitingValue = true;
            return true;
        }
    }
    return false;
}

bool MeasurementRecordLayout::takeValue(const char *line, int size)
{
    const Entry &entry = entries().at(m_entry);
    qint64 timestamp = 0;
    int number = 0;
    bool ok = false;
    switch (entry.value) {
    case Value::Timestamp:
        ok = readNumber(line, size, &timestamp);
        break;
    case Value::Text:
        ok = size > 0;
        break;
    case Value::Scan:
        if (m_record) {
            QVector<int> distances;
            QVector<int> intensities;
            // Decoded as far as it goes, well formed or not.
            ok = ScanLineCodec::decode(line, size, &distances, &intensities);
            // Rows decoded before a scan line went wrong are still stored below, but its steps
            // count as 0.
            m_steps = ok ? distances.size() : 0;
            if (!distances.isEmpty())
                m_record->distanceRows.append(distances);
            if (!intensities.isEmpty())
                m_record->intensityRows.append(intensities);
        } else {
            ok = ScanLineCodec::check(line, size, &m_steps);
        }
        break;
    case Value::Number:
        ok = readNumber(line, size, &number);
        break;
    case Value::Flag:
        ok = size == 1 && (line[0] == '0' || line[0] == '1');
        number = ok && line[0] == '1' ? 1 : 0;
        break;
    }
    if (!ok)
        return false;
    m_awaitingValue = false;
    ++m_entry;
    if (!m_record)
        return true;
    SafetyOperatingStatus &status = m_record->status;
    switch (entry.field) {
    case Field::Timestamp:
        m_record->timestamp = timestamp;
        status.timestamp = timestamp;
        break;
    case Field::Logtime:
        m_record->logtime = QString::fromLatin1(line, size);
        break;
    case Field::Scan:
        break;
    case Field::OperationMode:
        status.operationMode = number;
        break;
    case Field::AreaNumber:
        status.areaNumber = number;
        break;
    case Field::ErrorStatus:
        status.errorStatus = number == 1;
        break;
    case Field::LastErrorNumber:
        status.lastErrorNumber = number;
        break;
    case Field::LockoutStatus:
        status.lockoutStatus = number == 1;
        break;
    case Field::EncoderSpeed:
        status.encoderSpeed = number;
        break;
    case Field::PatternNumber:
        status.patternNumber = number;
        break;
    case Field::LaserOff:
        status.laserOff = number == 1;
        break;
    case Field::ContaminationStatus:
        status.contaminationStatus = number == 1;
        break;
    case Field::GroupEntry:
        groupList(status, Group(entry.group)).append(number == 1);
        break;
    }
    return true;
}

bool MeasurementRecordLayout::atEnd() const
{
    const QVector<Entry> &table = entries();
    // With m_entry at 12 no group has begun and the record may end; at 14, after two of the five
    // OSSD entries, it may not.
    return !m_awaitingValue && m_entry >= fixedEntries
           && (m_entry == table.size() || table.at(m_entry).groupStart);
}

RecordDamage MeasurementRecordLayout::finish(bool atDataEnd) const
{
    // Tested before m_broken: an unended last line may have been refused just because part of it
    // is missing, so at the end of the data it counts as cut.
    if (atDataEnd && !m_lastEnded)
        return RecordDamage::Cut;
    if (m_broken)
        return RecordDamage::Garbled;
    if (!atEnd())
        return atDataEnd ? RecordDamage::Cut : RecordDamage::Garbled;
    return RecordDamage::None;
}
