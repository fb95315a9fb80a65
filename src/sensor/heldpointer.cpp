/*
 * Keeps two kinds of busy pointer in step with the hold: a cursor set on each held window, with
 * its former one kept in m_marked, and one application-wide override tracked by m_overridden.
 * clear() undoes both, and the destructor calls it.
 */
#include "heldpointer.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

HeldPointer::~HeldPointer()
{
    clear();
}

void HeldPointer::markWindows(const std::function<bool(const QWidget *)> &isHeld)
{
    // Gone or hidden meanwhile: nothing left to show.
    for (int i = m_marked.size() - 1; i >= 0; --i) {
        const QWindow *window = m_marked.at(i).window;
        if (!window || !window->isVisible())
            unmark(i);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        QWindow *window = widget->windowHandle();
        const Qt::WindowType type = widget->windowType();
        if (!window || !widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        int index = -1;
        for (int i = 0; i < m_marked.size() && index < 0; ++i) {
            if (m_marked.at(i).window == window)
                index = i;
        }
        const bool held = isHeld(widget);
        if (held && index < 0) {
            // The window's own cursor is read before it is replaced. Windows already marked are
            // skipped, or the busy cursor would be saved as their own.
            m_marked.append({window, window->cursor()});
            window->setCursor(Qt::BusyCursor);
        } else if (!held && index >= 0) {
            unmark(index);
        }
    }
}

void HeldPointer::pointerOver(bool heldWindow)
{
    // Qt stacks override cursors, so each set needs exactly one restore; repeated calls with the
    // same state must do nothing.
    if (heldWindow == m_overridden)
        return;
    m_overridden = heldWindow;
    if (heldWindow)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void HeldPointer::clear()
{
    pointerOver(false);
    // Backwards, because unmark() removes the entry and shifts those after it.
    for (int i = m_marked.size() - 1; i >= 0; --i)
        unmark(i);
}

void HeldPointer::unmark(int index)
{
    const Marked marked = m_marked.takeAt(index);
    if (marked.window)
        marked.window->setCursor(marked.before);
}
