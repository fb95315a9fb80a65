#ifndef REGIONNAME_H
#define REGIONNAME_H

#include <QCoreApplication>
#include <QString>

// The name of a numbered area or region as every view shows it: the Area
// page's tabs, the encoder pages' area pickers, Confirm, the reports, the
// function view, the detection log and the messages all say "Area 2" and
// "Protection 1" alike.
class RegionName
{
    Q_DECLARE_TR_FUNCTIONS(RegionName)

public:
    // Numbers count from 1.
    static QString area(int number);
    // The area's name and, when it has one, its comment, as the area
    // pickers show it: "Area 2 - Dock".
    static QString area(int number, const QString &comment);
    static QString protection(int number);
    static QString warning(int number);
    static QString muting(int number);
};

#endif // REGIONNAME_H
