/*
 * Renders a widget into a pixmap and writes it beside the running executable, replacing a file of
 * the same name.
 */
#include "support_evidence.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

bool saveGrab(QWidget &widget, const QString &fileName)
{
    const QPixmap grabbed = widget.grab();
    if (grabbed.isNull())
        return false;
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    return grabbed.save(path) && QFileInfo(path).size() > 0;
}
