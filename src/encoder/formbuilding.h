#pragma once

#include <QLatin1String>

class QFrame;
class QLabel;
class QWidget;

// Small pieces of the encoder pages' forms built in code.

// The widget with its object name, by which tests and style sheets find it.
template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label in the warning colour.
QLabel *redLabel(QWidget *parent, const char *name);
// A sunken vertical line between the parts of a row.
QFrame *verticalLine(QWidget *parent, const char *name);
void setFontWeight(QWidget *widget, int weight);
