/*
 * Copies a widget's active highlight colour over its inactive one, through a palette copy set
 * back.
 */
#include "unfocusedselection.h"

#include <QPalette>
#include <QWidget>

void keepSelectionColourWithoutFocus(QWidget *widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    widget->setPalette(colours);
}
