#ifndef SHOWNPOINTER_H
#define SHOWNPOINTER_H

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <QWindow>

// Moves the pointer over the window, at a point of it, as the window system
// does (the enter, leave and move events it sends are delivered), and gives
// the shape the window system then shows there: the application's override
// pointer if any, else the window's own.
inline Qt::CursorShape pointerShownOver(QWidget *window, const QPoint &at = QPoint(10, 10))
{
    QCursor::setPos(window->mapToGlobal(at));
    QCoreApplication::processEvents();
    if (const QCursor *shown = QApplication::overrideCursor())
        return shown->shape();
    const QWindow *handle = window->windowHandle();
    return handle ? handle->cursor().shape() : Qt::ArrowCursor;
}

#endif // SHOWNPOINTER_H
