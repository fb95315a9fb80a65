/*
 * Builds and styles small widgets for the forms; by Qt's ownership rule, a widget returned here is
 * deleted with the parent passed in.
 */
#include "formhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace FormHelpers {

void setWeight(QWidget *widget, int weight)
{
    // Works on a copy of the current font, so family and size stay as they are.
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

QLabel *plainLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    setWeight(label, QFont::Normal);
    return label;
}

QWidget *rowWidget(const QString &objectName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(objectName);
    // Constructing the layout with row installs it there, so row->layout() reaches it.
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(10);
    return row;
}

} // namespace FormHelpers
