#ifndef XMLIMPORTREPORT_H
#define XMLIMPORTREPORT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The lines an XML area import adds to its message: each region it could
// not take, and each value it took changed, named by area and region, in
// the interface language of the moment they are written.
class XmlImportReport
{
    Q_DECLARE_TR_FUNCTIONS(XmlImportReport)

public:
    // "Reference area" for the reference area (id 0), else "Area 3".
    static QString areaName(int areaId);
    // "Protection 2", "Warning 1", "Muting 1" for the region kinds of the
    // file ("Protection", "Warning", "Muting") and "Reference" for the
    // reference region (number ignored).
    static QString regionName(const QString &kindWord, int number);

    // The region is not imported.
    void missingElement(const QString &area, const QString &region, const QString &element);
    void notNumber(const QString &area, const QString &region, const QString &element);
    void missingBefore(const QString &area, const QString &region, const QString &missing);
    void givenTwice(const QString &area, const QString &region);
    void noTarget(const QString &area, const QString &region);
    void foreignType(const QString &area, const QString &type);

    // The region's points are not taken whole: a point is named by its
    // number from 0, as Vertices numbers them, and the file's text.
    void wrongPointCount(const QString &area, const QString &region, int count, int expected);
    void pointWithoutValue(const QString &area, const QString &region, int point);
    void pointNotNumber(const QString &area, const QString &region, int point, const QString &text);
    void pointOutsideRange(const QString &area, const QString &region, int point,
                           const QString &text, int maximum);

    // The value was changed on the way in. A delay is named as the Area
    // page names it ("OFF delay"), the file's code and the delay taken in
    // milliseconds with its code.
    void delayNotOffered(const QString &area, const QString &region, const QString &delay,
                         int requested, int taken);
    // A value outside its range is named as the Area page names it
    // ("Tolerance").
    void outsideRange(const QString &area, const QString &region, const QString &valueName,
                      int requested, int minimum, int maximum, int taken);

    // "ON delay", "OFF delay", "Tolerance" and "Response time", the words of
    // the Area page.
    static QString onDelayName();
    static QString offDelayName();
    static QString toleranceName();
    static QString responseTimeName();

    QStringList notImported() const { return m_notImported; }
    QStringList changed() const { return m_changed; }

private:
    QStringList m_notImported;
    QStringList m_changed;
};

#endif // XMLIMPORTREPORT_H
