#ifndef AREASETTINGREPLYDECODER_H
#define AREASETTINGREPLYDECODER_H

#include <QByteArray>
#include <QStringList>
#include <QVector>

class AreaParameterSetting;
class AreaSequenceSetting;

// Decodes the setting-read replies that carry per-area values: the region
// and scan-skip counts, the comments, the area sequence and the response
// times. Values for the areas themselves are returned; the caller stores
// those of the areas it has.
class AreaSettingReplyDecoder
{
public:
    // Areas 1 to 176 are carried; the reference area 0 is not.
    static constexpr int CarriedAreaCount = 176;
    static constexpr int CommentsPerBlock = 32;
    static constexpr int TextLength = 128;
    static constexpr int SequenceEntryCount = 10;
    static constexpr int ResponseTimeCount = 128;

    struct AreaCounts
    {
        int protectionCount = 0;
        int warningCount = 0;
        int scanSkipCount = 0;
    };

    // "01": the counts of areas 1 to 176, entry i for area i + 1.
    static QVector<AreaCounts> decodeAreaCounts(const QByteArray &payload);

    // "08" to "0D": the comments of the areas firstArea + 1 onwards that lie
    // below areaCount (at most 32), entry i for area firstArea + 1 + i.
    static QStringList decodeComments(const QByteArray &payload, int firstArea, int areaCount);

    // "10": resets the record and sets its flag and its rows. A row whose
    // first entry is 254 is "all assigned"; without a destination of its own
    // it gets every other row's area. Rows with neither are dropped.
    static void decodeAreaSequence(const QByteArray &payload, AreaSequenceSetting *sequence);

    // "OR": resets the record and sets the single on- and off-delays of the
    // areas below areaLimit from the reply; every other value, the dual ones
    // included, is the default.
    static void decodeResponseTimes(const QByteArray &payload, int areaLimit,
                                    AreaParameterSetting *parameters);
};

#endif // AREASETTINGREPLYDECODER_H
