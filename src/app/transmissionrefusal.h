#ifndef TRANSMISSIONREFUSAL_H
#define TRANSMISSIONREFUSAL_H

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

class QAction;

// Tells the user that the window cannot close, or a command not run, while
// a transmission runs, and what to do instead: a box over the window for
// every request refused, and for the Quit key while the transmission keeps
// the Quit action greyed. The box goes when the transmission ends, so it
// never stands over the result.
class TransmissionRefusal : public QObject
{
    Q_OBJECT

public:
    // What was asked for: closing the window, or a command that would cut
    // into the transmission.
    enum class Request { Close, Command };

    // The window the box stands over and the Quit action whose key is
    // answered; both borrowed.
    TransmissionRefusal(QWidget *window, QAction *quitAction);

    // Shows why the request is refused and when it can be made.
    void refuse(Request request);
    // A transmission took the window: the Quit key says why from now on.
    void transmissionStarted();
    // The transmission ended, however: the box closes, the key is the Quit
    // action's again.
    void transmissionEnded();

private:
    QPointer<QWidget> m_window;
    QPointer<QAction> m_quitAction;
    // Asks for the box, so that only the box is closed at the end.
    QWidget m_asker;
    QShortcut m_quitKey;
    bool m_showing = false;
};

#endif // TRANSMISSIONREFUSAL_H
