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
// Shown, the box covers the window it stands over as a child of that window,
// not as a window of its own: the window manager never moves the keyboard to
// it, so nothing of the window system's focus has to come back when it goes.
// While it covers the window it holds that window's keyboard focus; hidden,
// it gives the focus back to the widget that had it, or, while another box
// still covers the window, hands it to that box. With no window on the screen
// to cover, it shows as a frameless window of its own; with a dialog open
// that was there before the wait began (About, a question of the user's
// own), it shows as a frameless window above that dialog, so that it is
// seen and its Cancel can be reached.
//
// Shown either way, the box holds the application (InputHold): only the
// shown boxes and the dialogs opened over them take clicks, keys, shortcuts
// and wheel turns; drops are refused, the box's own included.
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
    // An open modal dialog the wait's hold does not admit, if any.
    QWidget *dialogOpenBefore() const;
    // Shows over the dialog as a window of its own, above it.
    void liftOver(QWidget *dialog);
    void uncover();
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
    // The dialog the box stands over as a window of its own while it is
    // shown (one open before the wait began).
    QPointer<QWidget> m_lifted;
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
