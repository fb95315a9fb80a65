#include "measurementrecordformat.h"

#include "measurementlinesource.h"
#include "measurementtags.h"
#include "scanlinecodec.h"

#include <QHash>

namespace {

using SafetyData::SafetyOperatingStatus;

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
    Ossd,
    Warning,
    Muting,
    ResetRequest,
    LastResetRequest
};

// The status lists and how many of their entries a record carries; a list is
// written only when it holds at least `complete` entries.
struct StatusGroup
{
    const char *keyPattern;
    int written;
    int complete;
    Field field;
};

const StatusGroup statusGroups[] = {{"ossd%1Status", 5, 8, Field::Ossd},
                                    {"warning%1Status", 4, 7, Field::Warning},
                                    {"mutingStateOssd%1", 5, 8, Field::Muting},
                                    {"resetRequest%1", 5, 8, Field::ResetRequest}};

QByteArray tagBytes(const char *key)
{
    return MeasurementTags::tag(QLatin1String(key)).toLatin1();
}

class LineWriter
{
public:
    LineWriter(QByteArray &out, bool scrambled, const LineScrambler &scrambler)
        : m_out(out), m_scrambled(scrambled), m_scrambler(scrambler)
    {}

    void line(const QByteArray &latin1)
    {
        if (m_scrambled && !latin1.isEmpty())
            m_out.append(m_scrambler.scrambleBytes(latin1));
        else
            m_out.append(latin1);
        m_out.append('\n');
    }
    void pair(const QByteArray &tag, const QByteArray &value)
    {
        line(tag);
        line(value);
    }
    void pair(const QByteArray &tag, qint64 value) { pair(tag, QByteArray::number(value)); }
    void flag(const QByteArray &tag, bool value) { pair(tag, value ? "1" : "0"); }

private:
    QByteArray &m_out;
    bool m_scrambled;
    const LineScrambler &m_scrambler;
};

// A text on one line: line breaks would split the record.
QByteArray oneLatin1Line(const QString &text)
{
    QByteArray bytes = text.toLatin1();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

template<typename Status>
auto &statusList(Status &status, Field field)
{
    switch (field) {
    case Field::Ossd:
        return status.ossdStatus;
    case Field::Warning:
        return status.warningStatus;
    case Field::Muting:
        return status.mutingState;
    default:
        return status.resetRequest;
    }
}

// The tag lines of the status groups, per group and entry.
const QVector<QVector<QByteArray>> &groupTags()
{
    static const QVector<QVector<QByteArray>> tags = [] {
        QVector<QVector<QByteArray>> result;
        for (const StatusGroup &group : statusGroups) {
            QVector<QByteArray> entries;
            for (int i = 1; i <= group.written; ++i)
                entries.append(
                    MeasurementTags::tag(QString::fromLatin1(group.keyPattern).arg(i)).toLatin1());
            result.append(entries);
        }
        return result;
    }();
    return tags;
}

QHash<QByteArray, Field> buildFields()
{
    QHash<QByteArray, Field> fields
        = {{tagBytes("timestamp"), Field::Timestamp},
           {tagBytes("logtime"), Field::Logtime},
           {tagBytes("scan"), Field::Scan},
           {tagBytes("operationMode"), Field::OperationMode},
           {tagBytes("areaNumber"), Field::AreaNumber},
           {tagBytes("errorStatus"), Field::ErrorStatus},
           {tagBytes("lastErrorNumber"), Field::LastErrorNumber},
           {tagBytes("lockoutStatus"), Field::LockoutStatus},
           {tagBytes("encoderSpeed"), Field::EncoderSpeed},
           {tagBytes("patternNumber"), Field::PatternNumber},
           {tagBytes("laserOff"), Field::LaserOff},
           {tagBytes("contaminationStatus"), Field::ContaminationStatus}};
    for (int g = 0; g < groupTags().size(); ++g) {
        for (const QByteArray &tag : groupTags().at(g))
            fields.insert(tag, statusGroups[g].field);
    }
    fields.insert(tagBytes("resetRequest5"), Field::LastResetRequest);
    return fields;
}

const QHash<QByteArray, Field> &recordFields()
{
    static const QHash<QByteArray, Field> fields = buildFields();
    return fields;
}

// Every tag is the key in square brackets, so a line starts with a tag
// exactly when its text up to the first "]" is one.
bool fieldOf(const QByteArray &line, Field *field)
{
    if (!line.startsWith('['))
        return false;
    const int close = line.indexOf(']');
    if (close < 0)
        return false;
    const auto found = recordFields().constFind(line.left(close + 1));
    if (found == recordFields().constEnd())
        return false;
    *field = found.value();
    return true;
}

bool isOne(const QByteArray &value)
{
    return value == "1";
}

int toInt(const QByteArray &value)
{
    return ScanLineCodec::toInt(value.constData(), value.constData() + value.size());
}

// The value line of a tag: empty when there is none (the data ends or the
// next record begins), or when it is too long. The next record's first line
// is never taken.
bool readValue(MeasurementLineSource &source, QByteArray *value)
{
    value->clear();
    if (source.atEnd() || source.nextStartsRecord())
        return true;
    const MeasurementLineSource::Status status = source.readLine(value);
    *value = value->trimmed();
    return status != MeasurementLineSource::LineTooLong;
}

void skipToNextRecord(MeasurementLineSource &source)
{
    QByteArray line;
    while (!source.atEnd() && !source.nextStartsRecord())
        source.readLine(&line);
}

} // namespace

QByteArray MeasurementRecordFormat::encode(const MeasurementData &record, bool scrambled,
                                           const LineScrambler &scrambler)
{
    QByteArray out;
    LineWriter writer(out, scrambled, scrambler);
    writer.pair(tagBytes("timestamp"), record.timestamp);
    writer.pair(tagBytes("logtime"), oneLatin1Line(record.logtime));
    QByteArray scan;
    if (!record.distanceRows.isEmpty()) {
        ScanLineCodec::append(scan, record.distanceRows.first(),
                              record.intensityRows.isEmpty() ? QVector<int>()
                                                             : record.intensityRows.first());
    }
    writer.pair(tagBytes("scan"), scan);

    const SafetyOperatingStatus &status = record.status;
    writer.pair(tagBytes("operationMode"), status.operationMode == 1 ? 1 : 0);
    writer.pair(tagBytes("areaNumber"), status.areaNumber);
    writer.flag(tagBytes("errorStatus"), status.errorStatus);
    writer.pair(tagBytes("lastErrorNumber"), status.lastErrorNumber);
    writer.flag(tagBytes("lockoutStatus"), status.lockoutStatus);
    writer.pair(tagBytes("encoderSpeed"), status.encoderSpeed);
    writer.pair(tagBytes("patternNumber"), status.patternNumber);
    writer.flag(tagBytes("laserOff"), status.laserOff);
    writer.flag(tagBytes("contaminationStatus"), status.contaminationStatus);
    for (int g = 0; g < groupTags().size(); ++g) {
        const QList<bool> &list = statusList(status, statusGroups[g].field);
        if (list.size() < statusGroups[g].complete)
            continue;
        for (int i = 0; i < statusGroups[g].written; ++i)
            writer.flag(groupTags().at(g).at(i), list.at(i));
    }
    return out;
}

bool MeasurementRecordFormat::read(MeasurementLineSource &source, MeasurementData *record,
                                   RecordDamage *damage)
{
    bool hasTimestamp = false;
    bool hasLogtime = false;
    bool hasScan = false;
    bool failed = false;
    bool garbled = false;
    bool unended = false;
    bool inRecord = false;
    bool complete = false;
    int emptyLines = 0;
    QByteArray line;
    QByteArray value;
    SafetyOperatingStatus &status = record->status;

    while (!complete && !failed && !source.atEnd()) {
        // A record never runs into the next one: once a tag of this record
        // has been read, the next record's first line ends it.
        if (inRecord && source.nextStartsRecord())
            break;
        if (source.readLine(&line) != MeasurementLineSource::LineRead) {
            garbled = garbled || inRecord;
            continue;
        }
        unended = unended || !source.lineEnded();
        if (line.isEmpty()) {
            failed = ++emptyLines >= 2;
            continue;
        }
        emptyLines = 0;
        Field field;
        if (!fieldOf(line, &field))
            continue;
        inRecord = true;
        const bool valueRead = readValue(source, &value);
        unended = unended || (valueRead && !source.lineEnded());
        switch (field) {
        case Field::Timestamp:
            failed = value.isEmpty();
            if (!failed) {
                record->timestamp
                    = ScanLineCodec::toInt64(value.constData(), value.constData() + value.size());
                status.timestamp = record->timestamp;
                hasTimestamp = true;
            }
            break;
        case Field::Logtime:
            failed = value.isEmpty();
            if (!failed) {
                record->logtime = QString::fromLatin1(value);
                hasLogtime = true;
            }
            break;
        case Field::Scan: {
            failed = !valueRead || value.isEmpty();
            if (failed)
                break;
            QVector<int> distances;
            QVector<int> intensities;
            const bool wellFormed
                = ScanLineCodec::decode(value.constData(), value.size(), &distances, &intensities);
            if (!distances.isEmpty())
                record->distanceRows.append(distances);
            if (!intensities.isEmpty())
                record->intensityRows.append(intensities);
            garbled = garbled || !wellFormed;
            hasScan = true;
            break;
        }
        case Field::OperationMode:
            status.operationMode = toInt(value);
            break;
        case Field::AreaNumber:
            status.areaNumber = toInt(value);
            break;
        case Field::ErrorStatus:
            status.errorStatus = isOne(value);
            break;
        case Field::LastErrorNumber:
            status.lastErrorNumber = toInt(value);
            break;
        case Field::LockoutStatus:
            status.lockoutStatus = isOne(value);
            break;
        case Field::EncoderSpeed:
            status.encoderSpeed = toInt(value);
            break;
        case Field::PatternNumber:
            status.patternNumber = toInt(value);
            break;
        case Field::LaserOff:
            status.laserOff = isOne(value);
            break;
        case Field::ContaminationStatus:
            status.contaminationStatus = isOne(value);
            break;
        case Field::LastResetRequest:
            complete = true;
            status.resetRequest.append(isOne(value));
            break;
        case Field::Ossd:
        case Field::Warning:
        case Field::Muting:
        case Field::ResetRequest:
            statusList(status, field).append(isOne(value));
            break;
        }
    }
    // Where the data ended before the record had what it needs, it was cut
    // there; a record broken before the next one begins is garbled.
    const bool ranOut = source.atEnd() && !complete && !garbled;
    const bool whole = !failed && !garbled && !unended && hasTimestamp && hasLogtime && hasScan;
    if (failed)
        skipToNextRecord(source);
    if (damage) {
        *damage = whole               ? RecordDamage::None
                  : unended || ranOut ? RecordDamage::Cut
                                      : RecordDamage::Garbled;
    }
    return whole;
}
