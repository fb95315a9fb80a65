#ifndef SUPPORT_EVIDENCE_H
#define SUPPORT_EVIDENCE_H

#include <QString>

class QWidget;

// Grabs the widget into a PNG picture next to the test program, for a person
// to look at; false when the grab is empty or the file cannot be written.
bool saveGrab(QWidget &widget, const QString &fileName);

#endif // SUPPORT_EVIDENCE_H
