#include "xmlimportreport.h"

namespace {

// A type text from the file is shown as text, cut short when long.
constexpr int ShownTypeLength = 32;

} // namespace

QString XmlImportReport::areaName(int areaId)
{
    return areaId == 0 ? tr("Reference area") : tr("Area %1").arg(areaId);
}

QString XmlImportReport::regionName(const QString &kindWord, int number)
{
    if (kindWord == QLatin1String("Protection"))
        return tr("Protection %1").arg(number);
    if (kindWord == QLatin1String("Warning"))
        return tr("Warning %1").arg(number);
    if (kindWord == QLatin1String("Muting"))
        return tr("Muting %1").arg(number);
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
    QString shown = type.left(ShownTypeLength);
    if (shown.size() < type.size())
        shown += QStringLiteral("...");
    m_notImported
        << tr("%1: region type \"%2\" is not one this area takes; not imported.").arg(area, shown);
}

void XmlImportReport::notOffered(const QString &area, const QString &region, const QString &element,
                                 int requested, int taken)
{
    m_changed << tr("%1, %2: %3 %4 is not offered; set to %5.")
                     .arg(area, region, element)
                     .arg(requested)
                     .arg(taken);
}

void XmlImportReport::outsideRange(const QString &area, const QString &region,
                                   const QString &element, int requested, int minimum, int maximum,
                                   int taken)
{
    m_changed << tr("%1, %2: %3 %4 is outside %5 to %6; set to %7.")
                     .arg(area, region, element)
                     .arg(requested)
                     .arg(minimum)
                     .arg(maximum)
                     .arg(taken);
}
