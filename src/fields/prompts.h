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
    // never stack one box on another: one asked for while a box or a
    // question is open (from its nested event loop), or while the boxes are
    // held, is shown once that one closed or the last hold ended.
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

    // Closes, as if cancelled, every box, question and file dialog open for
    // the widget or one inside it: a dialog returns an empty name, a question
    // its escape button (no button when it has none), a box returns unread.
    // Boxes waiting for their turn are still shown.
    virtual void cancelDialogsOf(QWidget *widget) = 0;

    // While a window of its own stands over the application (the link being
    // opened again), boxes wait: one shown under it could not be answered
    // until it went. Holds nest; the boxes that waited show when the last
    // one ends, in order.
    void holdBoxes();
    void releaseBoxes();

protected:
    // Marks a question as open for as long as it lives: boxes asked for
    // meanwhile wait for it. Implementations of question hold one while the
    // question is on screen.
    class OpenQuestion
    {
    public:
        explicit OpenQuestion(Prompts &prompts);
        ~OpenQuestion();
        OpenQuestion(const OpenQuestion &) = delete;
        OpenQuestion &operator=(const OpenQuestion &) = delete;

    private:
        Prompts &m_prompts;
    };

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
    int m_holds = 0;
    QList<WaitingBox> m_waiting;
};

// The prompts in use: the message-box prompts unless another set was
// installed.
Prompts &prompts();
// Installs prompts (not owned; null restores the message boxes) and returns
// the ones installed before, null for the message boxes.
Prompts *setPrompts(Prompts *prompts);

#endif // PROMPTS_H
