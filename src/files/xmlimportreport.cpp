/*
 * Collects readable lines about what an XML area import refused or altered, in two lists that only
 * grow. The import code asks areaName and regionName for the words first and passes them to the
 * reporting methods, each of which adds one translated line. Regions that were not taken go to one
 * list, values that were replaced to the other. Nothing here decides whether the import fails;
 * callers raise their flags themselves.
 */
#include "xmlimportreport.h"

#include "regiondelay.h"
#include "regionname.h"

namespace {

// A type text from the file is shown as text, cut short when long.
constexpr int ShownTextLength = 32;

QString shown(const QString &text)
{
    // A text of 40 characters becomes its first 32 and three dots, 35 in all; one of exactly 32
    // stays as it is.
    QString kept = text.left(ShownTextLength);
    if (kept.size() < text.size())
        kept += QStringLiteral("...");
    return kept;
}

} // namespace

QString XmlImportReport::areaName(int areaId)
{
    return areaId == 0 ? tr("Reference area") : RegionName::area(areaId);
}

QString XmlImportReport::regionName(const QString &kindWord, int number)
{
    if (kindWord == QLatin1String("Protection"))
        return RegionName::protection(number);
    if (kindWord == QLatin1String("Warning"))
        return RegionName::warning(number);
    if (kindWord == QLatin1String("Muting"))
        return RegionName::muting(number);
    // Any other word ends here, so a caller that wants the reference region need not pass a
    // particular one.
    return tr("Reference");
}

void XmlImportReport::missingElement(const QString &area, const QString &region,
                                     const QString &element)
{
    m_notImported << tr("%1, %2: no %3; not imported.").arg(area, region, element);
}

void XmlImportReport::notNumber(const QString &area, const QString &region, const QString &element)
{
    m_notImported << tr("%1, %2: %3 is not a number; not imported.").arg(area, region, element);
}

void XmlImportReport::missingBefore(const QString &area, const QString &region,
                                    const QString &missing)
{
    m_notImported << tr("%1, %2: %3 is missing; not imported.").arg(area, region, missing);
}

void XmlImportReport::givenTwice(const QString &area, const QString &region)
{
    m_notImported << tr("%1, %2: given more than once; not imported.").arg(area, region);
}

void XmlImportReport::noTarget(const QString &area, const QString &region)
{
    m_notImported << tr("%1, %2: the area has no such region; not imported.").arg(area, region);
}

void XmlImportReport::foreignType(const QString &area, const QString &type)
{
    // Both texts go in with one arg call, so a percent sign and digit in the file's type text are
    // not taken for a placeholder.
    m_notImported << tr("%1: region type \"%2\" is not one this area takes; not imported.")
                         .arg(area, shown(type));
}

void XmlImportReport::wrongPointCount(const QString &area, const QString &region, int count,
                                      int expected)
{
    // The singular has the count written out, so there %3 is the expected number, while in the
    // plural it is the count found.
    const QString line = count == 1
                             ? tr("%1, %2: has 1 point where %3 are expected; not imported.")
                                   .arg(area, region)
                                   .arg(expected)
                             : tr("%1, %2: has %3 points where %4 are expected; not imported.")
                                   .arg(area, region)
                                   .arg(count)
                                   .arg(expected);
    m_notImported << line;
}

void XmlImportReport::pointWithoutValue(const QString &area, const QString &region, int point)
{
    m_notImported
        << tr("%1, %2: point %3 has no value; not imported.").arg(area, region).arg(point);
}

void XmlImportReport::pointNotNumber(const QString &area, const QString &region, int point,
                                     const QString &text)
{
    // The file's text goes in last: it may hold something like %1, which a later arg call would
    // replace.
    m_notImported << tr("%1, %2: point %3 is \"%4\", not a whole number; not imported.")
                         .arg(area, region)
                         .arg(point)
                         .arg(shown(text));
}

void XmlImportReport::pointOutsideRange(const QString &area, const QString &region, int point,
                                        const QString &text, int maximum)
{
    // Here the text can go in before the maximum, because the caller has already found it to be a
    // whole number without a percent sign.
    m_notImported << tr("%1, %2: point %3 is %4, outside 0 to %5 mm; not imported.")
                         .arg(area, region)
                         .arg(point)
                         .arg(shown(text))
                         .arg(maximum);
}

QString XmlImportReport::onDelayName()
{
    return tr("ON delay");
}

QString XmlImportReport::offDelayName()
{
    return tr("OFF delay");
}

QString XmlImportReport::toleranceName()
{
    return tr("Tolerance");
}

QString XmlImportReport::responseTimeName()
{
    return tr("Response time");
}

void XmlImportReport::delayNotOffered(const QString &area, const QString &region,
                                      const QString &delay, int requested, int taken)
{
    // The code taken appears twice, as milliseconds and as the bare code; the requested one is
    // given as a code only.
    m_changed << tr("%1, %2: %3 code %4 is not offered; set to %5 ms (code %6).")
                     .arg(area, region, delay)
                     .arg(requested)
                     .arg(regionDelayMilliseconds(taken))
                     .arg(taken);
}

void XmlImportReport::outsideRange(const QString &area, const QString &region,
                                   const QString &valueName, int requested, int minimum,
                                   int maximum, int taken)
{
    // Each arg call fills the lowest placeholder number left, so the calls must keep the order of
    // %4 to %7 even where a translation moves them.
    m_changed << tr("%1, %2: %3 %4 is outside %5 to %6; set to %7.")
                     .arg(area, region, valueName)
                     .arg(requested)
                     .arg(minimum)
                     .arg(maximum)
                     .arg(taken);
}
