#ifndef PROMPTS_H
#define PROMPTS_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

// Every modal message box and file dialog of the widgets goes through this
// interface, so that tests can answer them. Texts are shown as plain text:
// they may carry what a file or the scanner said. A QObject, so that those
// who keep a set of prompts beyond a call can see it go.
class Prompts : public QObject
{
public:
    Prompts() = default;
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;
    ~Prompts() override;

    // A box with the single button Ok. information, warning and critical
    // never stack one box on another: one asked for while a box is open
    // (from its nested event loop), while a question that the link's end
    // closes is open (see closeWithTheLink), or while the boxes are held, is
    // shown once that one closed or the last hold ended. A question the
    // user answers in their own time holds nothing back: a box asked for
    // meanwhile shows over it at once.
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

    // Runs one of the application's own dialogs modally (its exec()) as a
    // question asked for the asker, and returns its result. It closes as a
    // question does: cancelDialogsOf ends it with its reject(), and while it
    // is open for a widget whose questions the link's end closes (a
    // LinkQuestion's asker), boxes asked for meanwhile wait for it.
    virtual int runDialog(QWidget *asker, QDialog &dialog) = 0;

    // Closes, as if cancelled, every box, question and dialog open for the
    // widget or one inside it: a file dialog returns an empty name, a
    // question its escape button (no button when it has none), a box returns
    // unread, a dialog of runDialog is rejected. Boxes waiting for their
    // turn are still shown.
    virtual void cancelDialogsOf(QWidget *widget) = 0;

    // Marks the widget as one whose questions (its own and those of the
    // widgets inside it) are closed unanswered when the link to the scanner
    // ends: a box asked for while one of them is open waits for it.
    static void closeWithTheLink(QWidget *widget);
    static bool closesWithTheLink(const QWidget *asker);

    // A question about something that needs the link to the scanner (a
    // read from it, its setting mode): asked with asker() as its parent, it
    // belongs to the parent's window, and the link's end closes it as its
    // escape button would (closeLinkQuestions). Boxes asked for while it is
    // open wait for it, so the box that tells the link's end shows once it
    // closed, not under it.
    class LinkQuestion
    {
    public:
        explicit LinkQuestion(QWidget *parent);
        ~LinkQuestion();
        LinkQuestion(const LinkQuestion &) = delete;
        LinkQuestion &operator=(const LinkQuestion &) = delete;

        QWidget *asker() const;
        // Whether the link's end closed it.
        bool closedWithTheLink() const { return m_closedWithTheLink; }

    private:
        friend class Prompts;
        QPointer<QWidget> m_asker;
        bool m_closedWithTheLink = false;
    };

    // Closes every link question open, as cancelled: the link they need
    // has ended.
    void closeLinkQuestions();

    // While a window of its own stands over the application (the link being
    // opened again), boxes wait: one shown under it could not be answered
    // until it went. Holds nest; the boxes that waited show when the last
    // one ends, in order.
    void holdBoxes();
    void releaseBoxes();

protected:
    // Marks a question asked for the widget as open for as long as it
    // lives: boxes asked for meanwhile wait for it when the link's end closes
    // it. Implementations of question hold one while the question is on
    // screen.
    class OpenQuestion
    {
    public:
        OpenQuestion(Prompts &prompts, const QWidget *asker);
        ~OpenQuestion();
        OpenQuestion(const OpenQuestion &) = delete;
        OpenQuestion &operator=(const OpenQuestion &) = delete;

    private:
        Prompts &m_prompts;
        bool m_holds;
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
