/*
 * Posts the warning box to the asker's event queue, from where Qt drops it should the asker be
 * destroyed first.
 */
#include "recorderwarning.h"

#include "prompts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

namespace RecorderWarning {

void showAfterReturn(QWidget *asker, const QString &text)
{
    QMetaObject::invokeMethod(
        asker,
        [asker, text] { prompts().warning(asker, QCoreApplication::applicationName(), text); },
        Qt::QueuedConnection);
}

} // namespace RecorderWarning
