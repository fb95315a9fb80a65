#ifndef PROGRESSSTATE_H
#define PROGRESSSTATE_H

#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;

// One row of the transmission table: the step's text and, on the right,
// what the step is doing: waiting, running with a bar, done or failed.
class ProgressState : public QWidget
{
    Q_OBJECT

public:
    enum ProgressStateType : int { Waiting = 0, Loading = 1, Success = 2, Failure = 3 };
    Q_ENUM(ProgressStateType)

    explicit ProgressState(QWidget *parent = nullptr);

    // Shows the page of the state; other values change nothing.
    void setState(int state);
    int currentIndex() const;
    QString title() const;
    void setTitle(const QString &text);
    // Also puts the bar back to 0.
    void setMaximum(int maximum);
    int maximum() const;
    // Only while the bar is shown.
    void setValue(int value);
    int value() const;

    QLabel *successIconLabel() const { return m_successIcon; }
    QLabel *warnIconLabel() const { return m_warnIcon; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QStackedWidget *m_stack;
    QLabel *m_waiting;
    QProgressBar *m_bar;
    QLabel *m_successIcon;
    QLabel *m_success;
    QLabel *m_warnIcon;
    QLabel *m_warn;
};

#endif // PROGRESSSTATE_H
