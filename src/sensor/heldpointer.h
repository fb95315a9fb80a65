#ifndef HELDPOINTER_H
#define HELDPOINTER_H

#include <QCursor>
#include <QList>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

// Shows the busy pointer over the windows the application's input is held
// from, and each other window's own pointer. A window under a modal dialog
// hears nothing of the pointer, so every held window carries the busy
// pointer itself; a window that does hear it changes its pointer with the
// widget under it, so while the pointer is over such a window the whole
// application shows busy until it leaves.
class HeldPointer
{
public:
    HeldPointer() = default;
    HeldPointer(const HeldPointer &) = delete;
    HeldPointer &operator=(const HeldPointer &) = delete;
    ~HeldPointer();

    // The application's windows on the screen that isHeld names carry the
    // busy pointer; the others show their own again.
    void markWindows(const std::function<bool(const QWidget *)> &isHeld);
    // The pointer went over a held window, or over one that is not held or
    // out of the application.
    void pointerOver(bool heldWindow);
    // Every window shows its own pointer again.
    void clear();

private:
    struct Marked
    {
        QPointer<QWindow> window;
        QCursor before;
    };

    void unmark(int index);

    QList<Marked> m_marked;
    bool m_overridden = false;
};

#endif // HELDPOINTER_H
