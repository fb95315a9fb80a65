#pragma once

#include "encoderpatternsetting.h"
#include "encoderspeedargs.h"

#include <QList>
#include <QString>
#include <QVector>

// The values of the area report that follow from the configuration alone.
namespace AreaReportContent {

// The place holder velocity of a pattern without a band for the area; the
// encoder-input table shows it as "--".
constexpr qint32 NoBandVelocity = 65535;
constexpr int CommentLineLength = 15;

// Milliseconds of a region's on- or off-delay code, 30 × code + 20, as the
// region editor, the function tree and the PDF show it; a code below 0
// counts as 0.
int delayTime(int code);
// "<on>: 290, <off>: 20", the delays of a region named in the language's
// label form.
QString delaysText(const QString &onName, int onCode, const QString &offName, int offCode);
// A line break after every full 15 characters that more characters follow.
QString wrapComment(const QString &comment);

// Which patterns select the area of an area index (a pattern's area v is
// index v + 1).
struct PatternUse
{
    // Static-input patterns whose static area is the index.
    QList<int> staticPatterns;
    // One record per band of an encoder-input pattern that selects the
    // index, carrying the pattern number as its area; a pattern without
    // such a band adds one NoBandVelocity record.
    QVector<EncoderSpeedArgs> bands;
    bool anyBand = false;
};
PatternUse patternUse(const QVector<EncoderPatternSetting> &patterns, int index);

// The protection numbers (from 0) below protectionCount whose muting
// record exists and is off; empty when no muting record is on.
QList<int> unmutedProtections(const QVector<bool> &mutingEnabled, int protectionCount);
// The muting note, " <Not used muting>: <Protection><numbers>" with the
// numbers counted from 1 as ranges.
QString mutingNote(const QList<int> &protections);

} // namespace AreaReportContent
