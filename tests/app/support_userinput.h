#ifndef SUPPORT_USERINPUT_H
#define SUPPORT_USERINPUT_H

#include <QList>
#include <Qt>

class QAbstractButton;
class QMainWindow;
class QToolBar;
class QWidget;

// The user turns to the widget's window (the window manager activates it)
// and clicks the widget; false when the window did not become active.
bool clickAt(QWidget *widget);

// The user turns to the window and presses the key there.
bool pressAt(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Drags the tool bar by its handle off the window and lets it go there, as
// a user floats it; whether it floats.
bool floatToolBar(QMainWindow &window, QToolBar *bar);

// The visible, enabled buttons of the widget (a floated tool bar, say).
QList<QAbstractButton *> buttonsOf(QWidget *widget);

#endif // SUPPORT_USERINPUT_H
