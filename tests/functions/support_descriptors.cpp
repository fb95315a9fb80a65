/*
 * Helpers for widget tests: looking up a descriptor, switching the language and saving a picture.
 */
#include "support_descriptors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

QJsonObject testDescriptor(const QString &name)
{
    QFile file(QStringLiteral(ZW_TEST_DATA "/descriptors.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object().value(name).toObject();
}

void switchLanguage(QWidget &widget, const QString &locale)
{
    // Must come before the event: sendEvent runs the widget's handler at once, and a handler that
    // reads the default locale has to find the new one.
    QLocale::setDefault(QLocale(locale));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &change);
}

bool saveEvidence(QWidget &widget, const QString &fileName)
{
    const QPixmap grabbed = widget.grab();
    if (grabbed.isNull())
        return false;
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    return grabbed.save(path) && QFileInfo(path).size() > 0;
}
