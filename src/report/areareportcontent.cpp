/*
 * Turns configuration values into the texts and lists that the area report shows, keeping no state
 * of its own. The delay texts get their numbers from delayTime(), and the list made by
 * unmutedProtections() is what mutingNote() puts into words. Patterns and protections are numbered
 * from 0 here, and mutingNote() shows the protections counted from 1.
 */
#include "areareportcontent.h"

#include "labeltext.h"
#include "usetype.h"
#include "valuehelpers.h"

#include <QCoreApplication>

int AreaReportContent::delayTime(int code)
{
    return 30 * qMax(0, code) + 20;
}

QString AreaReportContent::delaysText(const QString &onName, int onCode, const QString &offName,
                                      int offCode)
{
    //: The ON and OFF delays of a region in one table cell; Chinese starts a
    //: new line after its full-width comma, as the cell has no room for both.
    return QCoreApplication::translate("AreaReportContent", "%1, %2")
        .arg(LabelText::labelled(onName, QString::number(delayTime(onCode))),
             LabelText::labelled(offName, QString::number(delayTime(offCode))));
}

// A comment of 32 characters gives lines of 15, 15 and 2; one of 30 gives two lines and no
// trailing break.
QString AreaReportContent::wrapComment(const QString &comment)
{
    QString wrapped;
    for (int start = 0; start < comment.size(); start += CommentLineLength) {
        if (start > 0)
            wrapped += QLatin1Char('\n');
        wrapped += comment.mid(start, CommentLineLength);
    }
    return wrapped;
}

AreaReportContent::PatternUse
AreaReportContent::patternUse(const QVector<EncoderPatternSetting> &patterns, int index)
{
    PatternUse use;
    for (int k = 0; k < patterns.size(); ++k) {
        const EncoderPatternSetting &pattern = patterns.at(k);
        if (pattern.type() == StaticInput && index == pattern.staticArea() + 1)
            use.staticPatterns.append(k);
        bool appended = false;
        if (pattern.type() == EncoderInput) {
            const QVector<EncoderSpeedArgs> speeds = pattern.speeds();
            for (const EncoderSpeedArgs &band : speeds) {
                if (band.selectArea + 1 != index)
                    continue;
                // The record's area field carries the pattern number k instead of the area. A band
                // with selectArea 2 gets here for index 3.
                use.bands.append(EncoderSpeedArgs(band.lowSpeed, band.highSpeed, k));
                appended = true;
                use.anyBand = true;
            }
        }
        // Static-input patterns land here too, so each pattern has at least one record.
        if (!appended)
            use.bands.append(EncoderSpeedArgs(NoBandVelocity, NoBandVelocity, k));
    }
    return use;
}

QList<int> AreaReportContent::unmutedProtections(const QVector<bool> &mutingEnabled,
                                                 int protectionCount)
{
    QList<int> protections;
    if (!mutingEnabled.contains(true))
        return protections;
    // With flags on, off, off and a count of 2, only protection 1 is returned.
    for (int i = 0; i < protectionCount && i < mutingEnabled.size(); ++i) {
        if (!mutingEnabled.at(i))
            protections.append(i);
    }
    return protections;
}

QString AreaReportContent::mutingNote(const QList<int> &protections)
{
    return QLatin1Char(' ')
           + LabelText::labelled(QCoreApplication::translate("AreaReportWidget", "Not used muting"),
                                 QCoreApplication::translate("AreaReportWidget", "Protection")
                                     + numbersToRangeText(protections, 1));
}
