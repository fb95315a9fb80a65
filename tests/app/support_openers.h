#ifndef SUPPORT_OPENERS_H
#define SUPPORT_OPENERS_H

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// Whether every document opener has ended: the openers are the
// application's own children, each deleted once its end was handled.
inline bool openersEnded()
{
    return qApp->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

#endif // SUPPORT_OPENERS_H
