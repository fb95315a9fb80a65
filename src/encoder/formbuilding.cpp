/*
 * Builds named labels and lines for forms and sets a widget's font weight.
 */
#include "formbuilding.h"

#include <QFrame>
#include <QLabel>

QLabel *redLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return label;
}

QFrame *verticalLine(QWidget *parent, const char *name)
{
    auto *line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void setFontWeight(QWidget *widget, int weight)
{
    // font() gives a reference to const, so a copy is changed and set back, keeping family and
    // size.
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}
