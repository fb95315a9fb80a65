/*
 * Turns reply payloads into counts, comments, sequence rows and delays by taking fields in order
 * from a ReplyFieldReader. Each method makes its own reader, so calls share no state, but within a
 * method the order of the reads is the layout of the payload. The methods that fill a record build
 * their lists first, then reset the record and store them; a null record ends them before anything
 * is read.
 */
#include "areasettingreplydecoder.h"

#include "areaparametersetting.h"
#include "areasequencesetting.h"
#include "replyfieldreader.h"

namespace {

constexpr int AllAssignedMark = 0xFE;

// 128 entries of hex 2; the entries at or past limit are given the default.
QVector<int> readResponseList(ReplyFieldReader &reader, int limit, int defaultValue)
{
    QVector<int> values;
    for (int i = 0; i < AreaSettingReplyDecoder::ResponseTimeCount; ++i) {
        // Read even when the default replaces it, so that the next list starts after all 128
        // entries. With a limit of 10, entries 0 to 9 come from the reply.
        const int value = reader.hex(2);
        values.append(i < limit ? value : defaultValue);
    }
    return values;
}

} // namespace

QVector<AreaSettingReplyDecoder::AreaCounts>
AreaSettingReplyDecoder::decodeAreaCounts(const QByteArray &payload)
{
    ReplyFieldReader reader(payload);
    // The payload holds every protection count, then every warning count, then every skip count,
    // so the three passes cannot be merged.
    QVector<AreaCounts> counts(CarriedAreaCount);
    for (AreaCounts &area : counts)
        area.protectionCount = reader.hex(2);
    for (AreaCounts &area : counts)
        area.warningCount = reader.hex(2);
    for (AreaCounts &area : counts)
        area.scanSkipCount = reader.hex(2);
    return counts;
}

QStringList AreaSettingReplyDecoder::decodeComments(const QByteArray &payload, int firstArea,
                                                    int areaCount)
{
    ReplyFieldReader reader(payload);
    QStringList comments;
    // With firstArea 0 and areaCount 20 this reads areas 1 to 19.
    for (int area = firstArea + 1; area <= firstArea + CommentsPerBlock && area < areaCount; ++area)
        comments.append(reader.text(TextLength));
    return comments;
}

void AreaSettingReplyDecoder::decodeAreaSequence(const QByteArray &payload,
                                                 AreaSequenceSetting *sequence)
{
    if (!sequence)
        return;
    ReplyFieldReader reader(payload);
    const bool enabled = reader.flag(2);
    QVector<AreaSequenceDestination> rows;
    for (int area = 0; area < CarriedAreaCount; ++area) {
        QVector<int> destinations;
        bool allAssigned = false;
        for (int i = 0; i < SequenceEntryCount; ++i) {
            const int entry = reader.hex(2);
            if (i == 0 && entry == AllAssignedMark)
                allAssigned = true;
            // Entries from 176 up, the mark among them, are not destinations.
            if (entry < CarriedAreaCount)
                destinations.append(entry);
        }
        if (allAssigned || !destinations.isEmpty())
            rows.append(AreaSequenceDestination(nullptr, area, destinations, allAssigned));
    }

    // Collected once the rows are complete, so dropped areas are never assigned. If rows 2, 5 and
    // 9 remain and 5 is all assigned but empty, it gets 2 and 9; a lone such row stays empty.
    QVector<int> ids;
    for (const AreaSequenceDestination &row : qAsConst(rows))
        ids.append(row.areaId());
    for (AreaSequenceDestination &row : rows) {
        if (!row.allAssigned() || !row.destination().isEmpty())
            continue;
        QVector<int> others = ids;
        others.removeOne(row.areaId());
        row.setDestination(others);
    }

    sequence->init();
    sequence->setEnabled(enabled);
    sequence->setDestination(rows);
}

void AreaSettingReplyDecoder::decodeResponseTimes(const QByteArray &payload, int areaLimit,
                                                  AreaParameterSetting *parameters)
{
    if (!parameters)
        return;
    constexpr int onDefault = ResponseTimeSetting::DEFAULT_AREA_RESPONSE_ON;
    constexpr int offDefault = ResponseTimeSetting::DEFAULT_AREA_RESPONSE_OFF;
    ReplyFieldReader reader(payload);
    // The off list precedes the on list in the payload, for single and dual alike. The limit of 0
    // makes every dual entry the default.
    const QVector<int> singleOff = readResponseList(reader, areaLimit, offDefault);
    const QVector<int> singleOn = readResponseList(reader, areaLimit, onDefault);
    const QVector<int> dualOff = readResponseList(reader, 0, offDefault);
    const QVector<int> dualOn = readResponseList(reader, 0, onDefault);

    QVector<ResponseTimeSetting> onDelays;
    QVector<ResponseTimeSetting> offDelays;
    for (int i = 0; i < ResponseTimeCount; ++i) {
        onDelays.append(ResponseTimeSetting(singleOn[i], dualOn[i]));
        offDelays.append(ResponseTimeSetting(singleOff[i], dualOff[i]));
    }
    parameters->init();
    parameters->setResponseOnDelays(onDelays);
    parameters->setResponseOffDelays(offDelays);
}
