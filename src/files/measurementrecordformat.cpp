/*
 * Writes a measurement record as pairs of lines, a tag and then its value, and reads one back from
 * a line source. Writing builds the whole record in memory, so its size can also be measured
 * without a file. Reading finds the bounds of a record by its start line alone and leaves the
 * judgement of the lines in between to MeasurementRecordLayout, which reports the damage found.
 */
#include "measurementrecordformat.h"

#include "measurementlinesource.h"
#include "measurementrecordlayout.h"
#include "measurementtags.h"
#include "scanlinecodec.h"

namespace {

using SafetyData::SafetyOperatingStatus;

// The status lists: a list is written only when it holds at least
// `complete` entries, and then only the entries the record carries.
struct StatusGroup
{
    MeasurementRecordLayout::Group group;
    int complete;
};

const StatusGroup statusGroups[] = {{MeasurementRecordLayout::OssdGroup, 8},
                                    {MeasurementRecordLayout::WarningGroup, 7},
                                    {MeasurementRecordLayout::MutingGroup, 8},
                                    {MeasurementRecordLayout::ResetRequestGroup, 8}};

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

    // The line end is added after scrambling and stays plain, so a scrambled log still splits into
    // lines. An empty value becomes a bare line end in both forms.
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
    // Both references are borrowed: the buffer and the scrambler must outlive the writer.
    QByteArray &m_out;
    bool m_scrambled;
    const LineScrambler &m_scrambler;
};

// A text on one line: line breaks would split the record.
QByteArray oneLatin1Line(const QString &text)
{
    // Each break character becomes one space, so "\r\n" leaves two and the length stays the same.
    QByteArray bytes = text.toLatin1();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

} // namespace

QByteArray MeasurementRecordFormat::encode(const MeasurementData &record, bool scrambled,
                                           const LineScrambler &scrambler)
{
    QByteArray out;
    LineWriter writer(out, scrambled, scrambler);
    writer.pair(tagBytes("timestamp"), record.timestamp);
    writer.pair(tagBytes("logtime"), oneLatin1Line(record.logtime));
    // Only the first row of each kind is written. Without a distance row the scan tag is still
    // written, followed by an empty line, which keeps the tag and value pairing.
    QByteArray scan;
    if (!record.distanceRows.isEmpty()) {
        ScanLineCodec::append(scan, record.distanceRows.first(),
                              record.intensityRows.isEmpty() ? QVector<int>()
                                                             : record.intensityRows.first());
    }
    writer.pair(tagBytes("scan"), scan);

    const SafetyOperatingStatus &status = record.status;
    // Any mode other than 1 is stored as 0, so a mode of 2 does not come back as 2.
    writer.pair(tagBytes("operationMode"), status.operationMode == 1 ? 1 : 0);
    writer.pair(tagBytes("areaNumber"), status.areaNumber);
    writer.flag(tagBytes("errorStatus"), status.errorStatus);
    writer.pair(tagBytes("lastErrorNumber"), status.lastErrorNumber);
    writer.flag(tagBytes("lockoutStatus"), status.lockoutStatus);
    writer.pair(tagBytes("encoderSpeed"), status.encoderSpeed);
    writer.pair(tagBytes("patternNumber"), status.patternNumber);
    writer.flag(tagBytes("laserOff"), status.laserOff);
    writer.flag(tagBytes("contaminationStatus"), status.contaminationStatus);
    for (const StatusGroup &group : statusGroups) {
        // A short list leaves out its whole group: 7 entries are enough for the warnings but drop
        // the OSSD group. The check also guards list.at(i) below, so `complete` must not be less
        // than the group's size.
        const QList<bool> &list = MeasurementRecordLayout::groupList(status, group.group);
        if (list.size() < group.complete)
            continue;
        for (int i = 0; i < MeasurementRecordLayout::groupSize(group.group); ++i)
            writer.flag(MeasurementRecordLayout::groupTag(group.group, i), list.at(i));
    }
    return out;
}

bool MeasurementRecordFormat::read(MeasurementLineSource &source, MeasurementData *record,
                                   RecordDamage *damage)
{
    QByteArray line;
    // Lines before a record belong to none.
    while (!source.atEnd() && !source.nextStartsRecord())
        source.readLine(&line);
    MeasurementRecordLayout layout(record);
    bool any = false;
    // `any` lets the record's own start line through; without it the loop would end before reading
    // a line and the position would never move on. The next record's start line is left unread for
    // the next call.
    while (!source.atEnd() && !(any && source.nextStartsRecord())) {
        const bool readable = source.readLine(&line) == MeasurementLineSource::LineRead;
        // Unreadable lines are handed on too, marked as such, so that the layout learns of them
        // instead of seeing a gap closed up.
        layout.take(line.constData(), line.size(), source.lineEnded(), readable);
        any = true;
    }
    // Having no line left to read counts as a cut record, not as an empty whole one.
    const RecordDamage found = any ? layout.finish(source.atEnd()) : RecordDamage::Cut;
    if (damage)
        *damage = found;
    return found == RecordDamage::None;
}
