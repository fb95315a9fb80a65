#ifndef INPUTHOLD_H
#define INPUTHOLD_H

#include "heldpointer.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QStateMachine;
class QWidget;
class QWindow;

// Keeps the user's input from the application while something runs that
// nothing may start under: while at least one holder is taken (a procedure
// that waits for the scanner or a file, a shown progress box), clicks, keys,
// shortcuts, wheel turns, touches, menus, drops and the window system's
// close requests reach only the holders that are widgets (the boxes), the
// modal dialogs opened over the hold and the popups of both. Everything else
// of the application takes none: the window a box covers, its floating tool
// bars and docks, the other windows, and windows shown later. Drops are
// refused everywhere but in those dialogs, the boxes included.
//
// The user sees why: while held the pointer shows the application busy over
// the held windows (over a box, a window a box covers as a part of it and the
// dialogs opened over the hold it is their own), and the newest holder that
// says what it waits for gives the wait's text (waitText, waitChanged) for
// the window to show. A held window that comes on the screen, is brought
// forward or is clicked or typed at is told (heldWindowShown,
// heldWindowReached), so that a box can stand above it again.
//
// One hold serves the whole application: an event filter on the application
// object, installed when the first holder is taken and removed when the last
// is released. A dialog opened over a hold stays admitted when the hold ends
// and begins again while it is open. Qt's own modality applies on top of it.
//
// A wait with no box of its own may admit ways out (addWayOut): the user's
// way to end it, as Cancel ends a box.
class InputHold : public QObject
{
    Q_OBJECT

public:
    // The holder holds the application from now on. A widget (a progress
    // box) takes input itself; any other holder (a procedure) only through
    // the dialogs opened over it. The first holder begins the hold: the
    // popups open then are closed. Taken again, a holder only changes its
    // text, and the windows it covers or leaves are looked at again.
    static void take(QObject *holder, const QString &waitText = QString());
    // The holder's hold ends; the last holder's ends the hold. A holder
    // destroyed while held is released with it.
    static void release(QObject *holder);

    // Holds the application for as long as the machine (a procedure) runs,
    // in the words waitText gives when it starts.
    static void holdWhileRunning(QStateMachine *machine, std::function<QString()> waitText);

    static bool isHeld();
    // The widget holders taken and not released, the first taken first.
    static QList<QWidget *> holders();
    // What the application waits for, in the newest holder's words that
    // has some; empty when not held or nobody said.
    static QString waitText();
    // Whether the dialog takes input under the hold, or would under a hold
    // beginning now: a dialog opened over the hold (a box's own window
    // counts as one).
    static bool admitsDialog(const QWidget *dialog);

    // The dialogs on the screen that the hold admits, or would admit if it
    // began now (admitsDialog).
    static QList<QWidget *> admittedDialogs();

    // Whether an event of this type is user input that the hold keeps from
    // the application (a close request is held only from the window system).
    static bool isUserInput(QEvent::Type type);

    // Ways out of a wait that has no box of its own, as a box's Cancel is
    // of its wait: a widget inside a window (a Disconnect button), whose
    // clicks and keys the hold lets through, or a window, whose close
    // request from the window system it lets through. Only while the newest
    // holder admits them; a way out is forgotten when destroyed.
    static void addWayOut(QWidget *wayOut);
    // The holder admits the ways out, or no longer does, whenever it is the
    // newest holder.
    static void admitWaysOut(QObject *holder, bool admitted);
    // Whether the ways out take the user's input now.
    static bool waysOutAdmitted();

    // Delivers, and so drops, the input the window system has queued while
    // the caller kept the event loop from turning (a synchronous write):
    // nothing the user did meanwhile acts once the hold ends. Timers and
    // sockets wait for the event loop. Only while held.
    static void dropQueuedInput();

    // The object whose waitChanged signal tells what the application waits
    // for (an empty text when nothing, or nothing said).
    static InputHold *notifier();

signals:
    void waitChanged(const QString &text);
    // A window the hold keeps input from came on the screen.
    void heldWindowShown(QWidget *window);
    // A window the hold keeps input from was activated, clicked or typed at.
    void heldWindowReached(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Holder
    {
        QPointer<QObject> object;
        QString waitText;
    };

    explicit InputHold(QObject *application);
    static InputHold *instance();

    void begin();
    void end();
    void forget(QObject *gone);
    void tellWait();
    QString currentWaitText() const;
    bool admits(QObject *receiver, const QEvent *event) const;
    bool admitsWindowHandle(const QWindow *window) const;
    bool admitsShortcut(QObject *receiver) const;
    // Whether the widget is a holder, inside one, or in a dialog or popup
    // over the holders; `inHolder` tells which.
    bool admitsWidget(const QWidget *widget, bool *inHolder = nullptr) const;
    bool isHolder(const QObject *object) const;
    bool wasShownBefore(const QWidget *window) const;
    // Whether a box holder covers the window as a part of it.
    bool isCoveredByAHolder(const QWidget *window) const;
    // Tells the box holders of a held window shown, brought forward or
    // reached by the user.
    void noticeHeldWindow(QObject *receiver, QEvent::Type type);
    // The pointer is busy over the held windows only.
    void followPointer(QObject *receiver);
    void markHeldWindows();
    bool isHeldWindow(const QWidget *window) const;
    // Whether the event goes to a way out that takes it now: its window
    // passes the input on for its widgets to decide.
    bool admitsWayOut(QObject *receiver, const QEvent *event) const;
    bool isWayOut(const QWidget *widget, bool closeRequest) const;
    // Whether the widget is a way out or inside one.
    bool inWayOut(const QWidget *widget) const;

    QList<Holder> m_holders;
    // The windows on the screen when the hold began.
    QList<QPointer<QWidget>> m_shownBefore;
    // The dialogs opened over a hold that ended while they were open: they
    // stay admitted by the next.
    QList<QPointer<QWidget>> m_openedOver;
    QString m_toldWait;
    HeldPointer m_pointer;
    QList<QPointer<QWidget>> m_waysOut;
    QList<QPointer<QObject>> m_admittingWaysOut;
};

#endif // INPUTHOLD_H
