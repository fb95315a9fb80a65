#ifndef SUPPORT_DESCRIPTORS_H
#define SUPPORT_DESCRIPTORS_H

#include <QJsonObject>
#include <QString>

class QWidget;

// One setting descriptor of the test profile data/descriptors.json; an empty
// object when the file or the name is missing.
QJsonObject testDescriptor(const QString &name);

// Makes locale the default and sends the widget a language change, as a
// translator switch does.
void switchLanguage(QWidget &widget, const QString &locale);

// Grabs the widget into a PNG file beside the test program for a person to
// look at; false when nothing could be written.
bool saveEvidence(QWidget &widget, const QString &fileName);

#endif // SUPPORT_DESCRIPTORS_H
