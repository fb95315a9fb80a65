/*
 * Sends each logged message to Qt's critical output behind a fixed prefix.
 */
#include "jsconsole.h"

#include <QDebug>

JSConsole::JSConsole(QObject *parent) : QObject(parent) {}

void JSConsole::log(QString msg)
{
    qCritical() << "jsConsole: " << msg;
}
