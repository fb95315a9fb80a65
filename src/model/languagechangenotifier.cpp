/*
 * Turns the application's LanguageChange event into a signal, through an event filter on the
 * application object, which is also the notifier's parent and owner.
 */
#include "languagechangenotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

LanguageChangeNotifier::LanguageChangeNotifier(QObject *application) : QObject(application)
{
    application->installEventFilter(this);
}

LanguageChangeNotifier *LanguageChangeNotifier::instance()
{
    // The pointer turns null when the application object deletes its child, so a later application
    // object gets a new notifier.
    static QPointer<LanguageChangeNotifier> notifier;
    QCoreApplication *application = QCoreApplication::instance();
    if (!notifier && application)
        notifier = new LanguageChangeNotifier(application);
    return notifier.data();
}

bool LanguageChangeNotifier::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees events sent to other objects; the parent check
    // keeps one language change from being signalled again for each widget.
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return QObject::eventFilter(watched, event);
}
