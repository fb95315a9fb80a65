#ifndef FORMHELPERS_H
#define FORMHELPERS_H

#include <QString>

class QLabel;
class QWidget;

// Small pieces the function pages' forms share.
namespace FormHelpers {

// weight 75 for group titles and switches, 50 for everything else.
void setWeight(QWidget *widget, int weight);
// A label that shows its text as plain text, never as markup.
QLabel *plainLabel(const QString &objectName, QWidget *parent);
// A container with a margin-free horizontal row, named objectName.
QWidget *rowWidget(const QString &objectName, QWidget *parent);

} // namespace FormHelpers

#endif // FORMHELPERS_H
