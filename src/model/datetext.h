#ifndef DATETEXT_H
#define DATETEXT_H

#include <QString>

// A stored or read date as every page and report shows it, "yyyy/MM/dd"
// (a scanner may hold "yyyy-MM-dd"); a text that is no date is shown as it
// stands. The stored text itself is never changed.
QString shownDate(const QString &date);

#endif // DATETEXT_H
