#ifndef OPERATIONPROGRESS_H
#define OPERATIONPROGRESS_H

#include <QPixmap>
#include <QWidget>

#include <memory>

class QMovie;
class ShownMovie;

namespace Ui {
class OperationProgress;
}

// The frameless, application-modal box shown while the application talks to
// the scanner or works through a long file: a source picture, a moving-data
// animation, the PC, an operation line, a progress bar and a detail line.
// Each owner keeps its own box and drives it; the box does nothing by itself.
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
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The window the box opens over: its owner's, or for a box without an
    // owner the application's active or main window.
    QWidget *ownerWindow() const;
    void showSourcePicture(const QString &name, const QPixmap &picture);
    void requestCancel();
    // A hidden box that is the application's active window hands that back
    // to the window it stood over.
    void returnActivation();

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
