#ifndef PROMPTS_H
#define PROMPTS_H

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

class QWidget;

// Every modal message box and file dialog of the widgets goes through this
// interface, so that tests can answer them. Texts are shown as plain text:
// they may carry what a file or the scanner said.
class Prompts
{
public:
    Prompts() = default;
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;
    virtual ~Prompts();

    // A box with the single button Ok. information, warning and critical
    // never stack one box on another: one asked for while one of them
    // is open (from its nested event loop) is shown once that one closed.
    virtual void message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                         const QString &text, const QString &informativeText)
        = 0;
    void information(QWidget *parent, const QString &title, const QString &text,
                     const QString &informativeText = QString());
    void warning(QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText = QString());
    void critical(QWidget *parent, const QString &title, const QString &text,
                  const QString &informativeText = QString());

    // The button chosen; closing the box gives the escape button's answer.
    virtual QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             const QString &informativeText, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton,
             QMessageBox::Icon icon = QMessageBox::Warning)
        = 0;

    // An empty name when the user cancelled. The default suffix is appended
    // to a name typed without one.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, const QString &defaultSuffix = QString())
        = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter)
        = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &directory)
        = 0;

    // Closes, as if cancelled, every box and file dialog open for the widget
    // or one inside it: a dialog returns an empty name, a question its escape
    // button (no button when it has none). Boxes waiting for their turn are
    // still shown.
    virtual void cancelDialogsOf(QWidget *widget) = 0;

private:
    struct WaitingBox
    {
        QMessageBox::Icon icon;
        QPointer<QWidget> parent;
        QString title;
        QString text;
        QString informativeText;
    };

    void show(const WaitingBox &box);
    void showWaiting();

    int m_openBoxes = 0;
    QList<WaitingBox> m_waiting;
};

// The prompts in use: the message-box prompts unless another set was
// installed.
Prompts &prompts();
// Installs prompts (not owned; null restores the message boxes) and returns
// the ones installed before, null for the message boxes.
Prompts *setPrompts(Prompts *prompts);

#endif // PROMPTS_H
