#include "inputhold.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QShortcut>
#include <QStateMachine>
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
    // Only an application of widgets has input to hold.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!hold && application)
        hold = new InputHold(application);
    return hold.data();
}

InputHold *InputHold::notifier()
{
    return instance();
}

void InputHold::take(QObject *holder, const QString &waitText)
{
    InputHold *hold = instance();
    if (!hold || !holder)
        return;
    for (Holder &taken : hold->m_holders) {
        if (taken.object == holder) {
            taken.waitText = waitText;
            hold->markHeldWindows();
            hold->tellWait();
            return;
        }
    }
    const bool first = hold->m_holders.isEmpty();
    hold->m_holders.append({holder, waitText});
    // Gone without a release: its hold goes with it.
    connect(holder, &QObject::destroyed, hold, &InputHold::forget);
    if (first)
        hold->begin();
    else
        hold->markHeldWindows();
    hold->tellWait();
}

void InputHold::forget(QObject *gone)
{
    const auto end
        = std::remove_if(m_holders.begin(), m_holders.end(), [gone](const Holder &holder) {
              return !holder.object || holder.object.data() == gone;
          });
    if (end == m_holders.end())
        return;
    m_holders.erase(end, m_holders.end());
    if (m_holders.isEmpty())
        this->end();
    tellWait();
}

void InputHold::release(QObject *holder)
{
    InputHold *hold = instance();
    if (!hold || !holder || !hold->isHolder(holder))
        return;
    const auto end = std::remove_if(
        hold->m_holders.begin(), hold->m_holders.end(),
        [holder](const Holder &taken) { return !taken.object || taken.object.data() == holder; });
    hold->m_holders.erase(end, hold->m_holders.end());
    disconnect(holder, &QObject::destroyed, hold, &InputHold::forget);
    if (hold->m_holders.isEmpty())
        hold->end();
    else
        hold->markHeldWindows();
    hold->tellWait();
}

void InputHold::holdWhileRunning(QStateMachine *machine, std::function<QString()> waitText)
{
    if (!machine)
        return;
    connect(machine, &QStateMachine::runningChanged, machine,
            [machine, waitText = std::move(waitText)](bool running) {
                if (running)
                    take(machine, waitText ? waitText() : QString());
                else
                    release(machine);
            });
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
        for (const Holder &holder : hold->m_holders) {
            if (auto *widget = qobject_cast<QWidget *>(holder.object.data()))
                widgets.append(widget);
        }
    }
    return widgets;
}

QString InputHold::waitText()
{
    const InputHold *hold = instance();
    return hold ? hold->currentWaitText() : QString();
}

QString InputHold::currentWaitText() const
{
    for (auto holder = m_holders.crbegin(); holder != m_holders.crend(); ++holder) {
        if (holder->object && !holder->waitText.isEmpty())
            return holder->waitText;
    }
    return QString();
}

void InputHold::tellWait()
{
    const QString text = currentWaitText();
    if (text == m_toldWait)
        return;
    m_toldWait = text;
    emit waitChanged(text);
}

bool InputHold::admitsDialog(const QWidget *dialog)
{
    const InputHold *hold = instance();
    if (!hold || !dialog)
        return false;
    if (!hold->m_holders.isEmpty())
        return hold->admitsWidget(dialog);
    return std::any_of(hold->m_openedOver.cbegin(), hold->m_openedOver.cend(),
                       [dialog](const QPointer<QWidget> &opened) { return opened == dialog; });
}

void InputHold::dropQueuedInput()
{
    if (!isHeld())
        return;
    // Delivered under the hold, the clicks and keys end in its filter.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

QList<QWidget *> InputHold::admittedDialogs()
{
    QList<QWidget *> dialogs;
    const InputHold *hold = instance();
    if (!hold)
        return dialogs;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isModal() && !hold->isHolder(window)
            && admitsDialog(window))
            dialogs.append(window);
    }
    return dialogs;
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
        // A dialog opened over the hold before, still open: it stays the
        // procedure's.
        const bool openedOver
            = std::any_of(m_openedOver.cbegin(), m_openedOver.cend(),
                          [window](const QPointer<QWidget> &dialog) { return dialog == window; });
        if (window->isVisible() && !openedOver)
            m_shownBefore.append(window);
    }
    m_openedOver.clear();
    // A menu or list left open would take the clicks and keys itself; none
    // of the windows it could belong to takes input now.
    for (int left = windows.size(); left > 0; --left) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    parent()->installEventFilter(this);
    // Held, the pointer says so over the held windows, beginning with the
    // one it stands over now.
    markHeldWindows();
    followPointer(QApplication::topLevelAt(QCursor::pos()));
}

void InputHold::end()
{
    parent()->removeEventFilter(this);
    m_pointer.clear();
    // The dialogs opened over this hold and still open (its end came from
    // within one of them) stay admitted by the next hold.
    m_openedOver.clear();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isModal() && !wasShownBefore(window))
            m_openedOver.append(window);
    }
    m_shownBefore.clear();
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove
        || type == QEvent::NonClientAreaMouseMove)
        followPointer(watched);
    // A window under a modal dialog hears nothing of the pointer: where the
    // pointer went is seen as it leaves the window it was in.
    if (type == QEvent::Leave && qobject_cast<QWindow *>(watched))
        followPointer(QApplication::topLevelAt(QCursor::pos()));
    noticeHeldWindow(watched, type);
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
    if (admitsWayOut(receiver, event))
        return true;
    if (const auto *window = qobject_cast<QWindow *>(receiver))
        return admitsWindowHandle(window);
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

bool InputHold::admitsWindowHandle(const QWindow *window) const
{
    // With a popup open Qt hands the window's input to the popup: the widget
    // that gets it decides.
    if (QApplication::activePopupWidget() || !window->handle())
        return true;
    const QWidget *widget = QWidget::find(window->winId());
    // A window a holder covers as a part of it: each widget decides.
    return !widget || !widget->isWindow() || admitsWidget(widget) || isCoveredByAHolder(widget);
}

bool InputHold::isCoveredByAHolder(const QWidget *window) const
{
    return std::any_of(m_holders.cbegin(), m_holders.cend(), [window](const Holder &holder) {
        const auto *box = qobject_cast<QWidget *>(holder.object.data());
        return box && !box->isWindow() && box->window() == window;
    });
}

namespace {

// The window of the application the event's receiver belongs to.
QWidget *windowOf(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window();
    auto *window = qobject_cast<QWindow *>(receiver);
    if (!window || !window->handle())
        return nullptr;
    QWidget *widget = QWidget::find(window->winId());
    return widget ? widget->window() : nullptr;
}

} // namespace

void InputHold::followPointer(QObject *receiver)
{
    // Outside the application the pointer is the desktop's.
    if (!receiver) {
        m_pointer.pointerOver(false);
        return;
    }
    const QWidget *window = windowOf(receiver);
    if (window)
        m_pointer.pointerOver(isHeldWindow(window));
}

bool InputHold::isHeldWindow(const QWidget *window) const
{
    // A covered window shows its own pointers: busy over the box's shade,
    // plain over the box.
    return !admitsWidget(window) && !isCoveredByAHolder(window);
}

void InputHold::markHeldWindows()
{
    m_pointer.markWindows([this](const QWidget *window) { return isHeldWindow(window); });
}

void InputHold::noticeHeldWindow(QObject *receiver, QEvent::Type type)
{
    const bool shown = type == QEvent::Show;
    const bool reached = type == QEvent::WindowActivate || type == QEvent::MouseButtonPress
                         || type == QEvent::NonClientAreaMouseButtonPress
                         || type == QEvent::KeyPress;
    if (!shown && !reached)
        return;
    auto *widget = qobject_cast<QWidget *>(receiver);
    QWidget *window = windowOf(receiver);
    // Shown and activated are told to the window itself; a click or a key
    // may come to the window handle or to any of its widgets.
    if (!window || ((shown || type == QEvent::WindowActivate) && widget != window))
        return;
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Popup || kind == Qt::ToolTip || admitsWidget(window))
        return;
    if (shown) {
        markHeldWindows();
        emit heldWindowShown(window);
    } else {
        emit heldWindowReached(window);
    }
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

bool InputHold::isHolder(const QObject *object) const
{
    return std::any_of(m_holders.cbegin(), m_holders.cend(),
                       [object](const Holder &holder) { return holder.object == object; });
}

bool InputHold::wasShownBefore(const QWidget *window) const
{
    return std::any_of(m_shownBefore.cbegin(), m_shownBefore.cend(),
                       [window](const QPointer<QWidget> &shown) { return shown == window; });
}

void InputHold::addWayOut(QWidget *wayOut)
{
    InputHold *hold = instance();
    if (!hold || !wayOut || hold->m_waysOut.contains(wayOut))
        return;
    hold->m_waysOut.append(wayOut);
}

void InputHold::admitWaysOut(QObject *holder, bool admitted)
{
    InputHold *hold = instance();
    if (!hold || !holder)
        return;
    QList<QPointer<QObject>> &admitting = hold->m_admittingWaysOut;
    admitting.removeAll(nullptr);
    if (!admitted)
        admitting.removeAll(holder);
    else if (!admitting.contains(holder))
        admitting.append(holder);
}

bool InputHold::waysOutAdmitted()
{
    const InputHold *hold = instance();
    if (!hold || hold->m_holders.isEmpty())
        return false;
    const QObject *newest = hold->m_holders.constLast().object;
    return newest
           && std::any_of(
               hold->m_admittingWaysOut.cbegin(), hold->m_admittingWaysOut.cend(),
               [newest](const QPointer<QObject> &admitting) { return admitting == newest; });
}

bool InputHold::admitsWayOut(QObject *receiver, const QEvent *event) const
{
    if (isDrag(event->type()) || !waysOutAdmitted())
        return false;
    const bool closeRequest = event->type() == QEvent::Close;
    if (const auto *window = qobject_cast<QWindow *>(receiver)) {
        const QWidget *widget = window->handle() ? QWidget::find(window->winId()) : nullptr;
        if (!widget)
            return false;
        if (closeRequest)
            return isWayOut(widget, true);
        // A press, or the pointer moved without one, goes on only over a
        // way out, so that nothing else shows it is under the pointer.
        const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
        if (mouse
            && (mouse->type() == QEvent::MouseMove ? mouse->buttons() == Qt::NoButton
                                                   : mouse->type() != QEvent::MouseButtonRelease))
            return inWayOut(widget->childAt(mouse->localPos().toPoint()));
        // The rest (keys, the drag and release of a press) goes on to the
        // window's widgets, which decide.
        return std::any_of(m_waysOut.cbegin(), m_waysOut.cend(),
                           [widget](const QPointer<QWidget> &wayOut) {
                               return wayOut && !wayOut->isWindow() && wayOut->window() == widget;
                           });
    }
    const auto *widget = qobject_cast<QWidget *>(receiver);
    if (closeRequest)
        return isWayOut(widget, true);
    return inWayOut(widget);
}

bool InputHold::inWayOut(const QWidget *widget) const
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (isWayOut(w, false))
            return true;
    }
    return false;
}

bool InputHold::isWayOut(const QWidget *widget, bool closeRequest) const
{
    return widget && widget->isWindow() == closeRequest && widget->isEnabled()
           && std::any_of(m_waysOut.cbegin(), m_waysOut.cend(),
                          [widget](const QPointer<QWidget> &wayOut) { return wayOut == widget; });
}
