#include "inputhold.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

bool isDrag(QEvent::Type type)
{
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

} // namespace

InputHold::InputHold(QObject *application) : QObject(application) {}

InputHold *InputHold::instance()
{
    static QPointer<InputHold> hold;
    QCoreApplication *application = QCoreApplication::instance();
    if (!hold && application)
        hold = new InputHold(application);
    return hold.data();
}

void InputHold::take(QWidget *holder)
{
    InputHold *hold = instance();
    if (!hold || !holder || hold->isHolder(holder))
        return;
    const bool first = hold->m_holders.isEmpty();
    hold->m_holders.append(holder);
    connect(holder, &QObject::destroyed, hold, [hold](QObject *gone) {
        // Gone without a release: its hold goes with it.
        const auto end = std::remove_if(
            hold->m_holders.begin(), hold->m_holders.end(),
            [gone](const QPointer<QWidget> &holder) { return !holder || holder.data() == gone; });
        if (end == hold->m_holders.end())
            return;
        hold->m_holders.erase(end, hold->m_holders.end());
        if (hold->m_holders.isEmpty())
            hold->end();
    });
    if (first)
        hold->begin();
}

void InputHold::release(QWidget *holder)
{
    InputHold *hold = instance();
    if (!hold || !holder || !hold->isHolder(holder))
        return;
    hold->m_holders.removeAll(holder);
    holder->disconnect(hold);
    if (hold->m_holders.isEmpty())
        hold->end();
}

bool InputHold::isHeld()
{
    const InputHold *hold = instance();
    return hold && !hold->m_holders.isEmpty();
}

QList<QWidget *> InputHold::holders()
{
    QList<QWidget *> widgets;
    if (const InputHold *hold = instance()) {
        for (const QPointer<QWidget> &holder : hold->m_holders) {
            if (holder)
                widgets.append(holder.data());
        }
    }
    return widgets;
}

bool InputHold::isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void InputHold::begin()
{
    m_shownBefore.clear();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            m_shownBefore.append(window);
    }
    // A menu or list left open would take the clicks and keys itself; none
    // of the windows it could belong to takes input now.
    for (int left = windows.size(); left > 0; --left) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    parent()->installEventFilter(this);
}

void InputHold::end()
{
    parent()->removeEventFilter(this);
    m_shownBefore.clear();
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The application's own closes go through; the user's wait.
    const bool closeRequest = type == QEvent::Close && event->spontaneous();
    if ((!closeRequest && !isUserInput(type)) || admits(watched, event))
        return QObject::eventFilter(watched, event);
    if (closeRequest || isDrag(type)) {
        // Refused: the window stays, and no parent is offered the drag.
        event->ignore();
    } else {
        // Taken here: no parent is offered it, and an accepted shortcut
        // override keeps the shortcuts from firing.
        event->accept();
    }
    return true;
}

bool InputHold::admits(QObject *receiver, const QEvent *event) const
{
    if (const auto *window = qobject_cast<QWindow *>(receiver))
        return admitsWindow(window);
    if (event->type() == QEvent::Shortcut)
        return admitsShortcut(receiver);
    const auto *widget = qobject_cast<QWidget *>(receiver);
    // Other objects (a graphics scene) have it from a widget that was let
    // through.
    if (!widget)
        return true;
    bool inHolder = false;
    const bool admitted = admitsWidget(widget, &inHolder);
    // The holders refuse drops as well.
    return admitted && !(inHolder && isDrag(event->type()));
}

bool InputHold::admitsWindow(const QWindow *window) const
{
    // With a popup open Qt hands the window's input to the popup: the widget
    // that gets it decides.
    if (QApplication::activePopupWidget() || !window->handle())
        return true;
    const QWidget *widget = QWidget::find(window->winId());
    if (!widget || !widget->isWindow() || admitsWidget(widget))
        return true;
    // A window a holder covers as a part of it: each widget decides.
    return std::any_of(
        m_holders.cbegin(), m_holders.cend(),
        [widget](const QPointer<QWidget> &holder) { return holder && holder->window() == widget; });
}

bool InputHold::admitsShortcut(QObject *receiver) const
{
    const auto admitted = [this](const QWidget *widget) {
        return widget && admitsWidget(widget);
    };
    if (const auto *action = qobject_cast<QAction *>(receiver)) {
        const QList<QWidget *> widgets = action->associatedWidgets();
        return std::any_of(widgets.cbegin(), widgets.cend(), admitted);
    }
    if (const auto *shortcut = qobject_cast<QShortcut *>(receiver))
        return admitted(shortcut->parentWidget());
    return admitted(qobject_cast<QWidget *>(receiver));
}

bool InputHold::admitsWidget(const QWidget *widget, bool *inHolder) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (isHolder(w)) {
            if (inHolder)
                *inHolder = true;
            return true;
        }
        if (!w->isWindow())
            continue;
        const bool popup = w->windowType() == Qt::Popup;
        // A menu or list goes with the widget it opened from.
        if (popup && w->parentWidget())
            continue;
        // A dialog opened over the holders, or a popup of one without a
        // parent (a completer's list): not one of the windows that were
        // there before.
        return (popup || w->isModal()) && !wasShownBefore(w);
    }
    return false;
}

bool InputHold::isHolder(const QWidget *widget) const
{
    return std::any_of(m_holders.cbegin(), m_holders.cend(),
                       [widget](const QPointer<QWidget> &holder) { return holder == widget; });
}

bool InputHold::wasShownBefore(const QWidget *window) const
{
    return std::any_of(m_shownBefore.cbegin(), m_shownBefore.cend(),
                       [window](const QPointer<QWidget> &shown) { return shown == window; });
}
