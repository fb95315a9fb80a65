#ifndef OPERATIONPROGRESS_H
#define OPERATIONPROGRESS_H

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QMovie;
class ShownMovie;

namespace Ui {
class OperationProgress;
}

// The box shown while the application talks to the scanner or works through
// a long file: a source picture, a moving-data animation, the PC, an
// operation line, a progress bar and a detail line. Each owner keeps its own
// box and drives it; the box does nothing by itself.
//
// Shown while its window is the only window of the application on the
// screen, the box covers that window as a child of it, not as a window of its
// own: the window manager never moves the keyboard to it, so nothing of the
// window system's focus has to come back when it goes. While it covers the
// window it holds that window's keyboard focus; hidden, it gives the focus
// back to the widget that had it, or, while another box still covers the
// window, hands it to that box.
//
// While other windows of the application are on the screen (a dialog, a
// help window, a floated tool bar or dock), or with no window to cover, it
// stands alone: a frameless window of its own, centred over its window and
// following it, that belongs to the whole application (the window system
// keeps it above every window of the application). Whatever brings a held
// window forward meanwhile (a click, a key, the window manager's switching)
// brings the box forward again, with the dialogs opened over the wait above
// it. Hidden, it hands the activation back to the window that had it.
// A held window shown while the box covers its window makes it stand alone.
//
// Shown either way, the box holds the application (InputHold): only the
// shown boxes and the dialogs opened over them take clicks, keys, shortcuts
// and wheel turns; drops are refused, the box's own included. Over a window
// it covers the pointer shows the window busy, over the box itself it is the
// plain pointer.
class OperationProgress : public QWidget
{
    Q_OBJECT

public:
    explicit OperationProgress(QWidget *parent = nullptr);
    ~OperationProgress() override;

    void setSensorModel(const QString &text, const QString &model);
    void setTargetType(int target);
    void setTransferDirection(int direction);
    void resetProgress();
    void setMaximum(quint64 maximum);
    void setProgress(qint64 current);
    void setDetail(const QString &text);
    void updateTimeRemaining(qint64 remaining);

    void setVisible(bool visible) override;

    // Shows or hides the Cancel button; a shown button is enabled again.
    void setCancelable(bool cancelable);
    bool isCancelable() const;

    // The resource name of the source picture last chosen ("" for none yet).
    QString sourcePicture() const { return m_sourcePicture; }

    QString operationText() const;
    QString detailText() const;
    int progressValue() const;

signals:
    void operationCanceled();

public slots:
    void cancelButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The window the box opens over: its owner's, or for a box without an
    // owner the application's active or main window.
    QWidget *ownerWindow() const;
    void cover(QWidget *window);
    void uncover();
    // Whether a window of the application other than the window and the
    // box, that the wait's hold does not admit, is on the screen.
    bool otherWindowShown(const QWidget *window) const;
    // Becomes a window of its own above every window of the application,
    // centred over the window (none: the screen).
    void standAlone(QWidget *window);
    void stopStandingAlone();
    // The window active once a box that stood alone has gone.
    QWidget *windowToHandBackTo() const;
    // A box standing alone goes over the window it is centred on.
    void placeOverWindow();
    // Brings the box standing alone to the front, the dialogs opened over
    // the wait above it.
    void bringForward();
    // While shown, the box hears of the held windows that come on the screen
    // or forward.
    void followHeldWindows(bool follow);
    // A held window came on the screen or was brought forward.
    void onHeldWindowShown(QWidget *window);
    void onHeldWindowReached();
    // The other shown box that covers the window, the last shown first.
    OperationProgress *boxOver(const QWidget *window) const;
    // Hidden, back to the parent it was built with.
    void returnHome();
    void showSourcePicture(const QString &name, const QPixmap &picture);
    void requestCancel();

    // First: the events of the box's construction already ask for these.
    // The parent the box was built with: it returns there when it hides.
    QPointer<QWidget> m_home;
    bool m_hadHome = false;
    // The window the box covers while it is shown.
    QPointer<QWidget> m_covered;
    // Shown as a window of its own above every window of the application.
    bool m_standsAlone = false;
    // The window a box standing alone is centred over, and the window that
    // was active when it began to stand alone.
    QPointer<QWidget> m_over;
    QPointer<QWidget> m_activeBefore;
    // The widget of that window that had the keyboard focus before the box
    // (before the first box, when boxes cover it one over another).
    QPointer<QWidget> m_focusBefore;
    QMovie *m_sending = nullptr;
    QMovie *m_receiving = nullptr;
    // Runs the animation of the transfer direction while the box is shown.
    ShownMovie *m_operationMovie = nullptr;
    QPixmap m_sensorPicture;
    QPixmap m_storagePicture;
    quint64 m_maximum = 1;
    QString m_sourcePicture;
    std::unique_ptr<Ui::OperationProgress> ui;
};

#endif // OPERATIONPROGRESS_H
