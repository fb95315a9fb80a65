#ifndef INPUTHOLD_H
#define INPUTHOLD_H

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps the user's input from the application while something runs that
// nothing may start under: while at least one holder is taken (a shown
// progress box), clicks, keys, shortcuts, wheel turns, touches, menus, drops
// and the window system's close requests reach only the holders, the modal
// dialogs opened after the hold began and the popups of both. Everything
// else of the application takes none: the window a holder covers, its
// floating tool bars and docks, the other windows, and windows shown later.
// Drops are refused everywhere but in those dialogs, the holders included.
//
// One hold serves the whole application: an event filter on the application
// object, installed when the first holder is taken and removed when the last
// is released. Qt's own modality applies on top of it.
class InputHold : public QObject
{
    Q_OBJECT

public:
    // The widget takes input from now on, the rest of the application none.
    // The first holder begins the hold: the popups open then are closed.
    static void take(QWidget *holder);
    // The widget's hold ends; the last holder's ends the hold. A holder
    // destroyed while held is released with it.
    static void release(QWidget *holder);

    static bool isHeld();
    // The holders taken and not released, the first taken first.
    static QList<QWidget *> holders();

    // Whether an event of this type is user input that the hold keeps from
    // the application (a close request is held only from the window system).
    static bool isUserInput(QEvent::Type type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit InputHold(QObject *application);
    static InputHold *instance();

    void begin();
    void end();
    bool admits(QObject *receiver, const QEvent *event) const;
    bool admitsWindow(const QWindow *window) const;
    bool admitsShortcut(QObject *receiver) const;
    // Whether the widget is a holder, inside one, or in a dialog or popup
    // over the holders; `inHolder` tells which.
    bool admitsWidget(const QWidget *widget, bool *inHolder = nullptr) const;
    bool isHolder(const QWidget *widget) const;
    bool wasShownBefore(const QWidget *window) const;

    QList<QPointer<QWidget>> m_holders;
    // The windows on the screen when the hold began.
    QList<QPointer<QWidget>> m_shownBefore;
};

#endif // INPUTHOLD_H
