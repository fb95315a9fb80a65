#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "dialogbound.h"
#include "prompts.h"
#include "testprogram.h"

#include <QDialog>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

// What one prompt was asked to show.
struct PromptCall
{
    // "message", "question", "save", "open", "folder" or "dialog" (one of
    // the application's own dialogs, its window title as the text)
    QString kind;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString directory;
    QString filter;
    QString defaultSuffix;
    // Closed by cancelDialogsOf before it was answered (reading prompts and
    // dialogs).
    bool cancelled = false;
    // Answered because its reading time ran out (reading prompts).
    bool readToTheEnd = false;
    // A dialog that showed beyond the test's script: the test failed, and
    // the dialog was rejected at once.
    bool unscripted = false;
};

// Something of a test that answers one of the application's own dialogs as
// the user does, on the dialog's widgets (a typist, a timer of the test's
// own), or leaves it open on purpose for something else to close (the
// link's end). While it lives, ScriptedPrompts::runDialog asks it whether
// it takes each showing of its dialog: a showing nothing takes fails the
// running test at once and is rejected, instead of waiting for ever; so
// does a showing taken that is still open after ScriptedPrompts's bound.
class DialogAnswerer
{
public:
    explicit DialogAnswerer(const QDialog &dialog) : m_dialog(&dialog)
    {
        answerers().push_back(this);
    }
    virtual ~DialogAnswerer()
    {
        std::vector<DialogAnswerer *> &all = answerers();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
    DialogAnswerer(const DialogAnswerer &) = delete;
    DialogAnswerer &operator=(const DialogAnswerer &) = delete;

    // Whether it takes the showing of the dialog that starts now, to answer
    // it or leave it open on purpose; a showing taken counts as one of its
    // script's.
    virtual bool takeShowing() = 0;

    // Whether an answerer of the dialog takes the showing that starts now.
    static bool takeShowing(const QDialog &dialog)
    {
        return std::any_of(answerers().cbegin(), answerers().cend(),
                           [&dialog](DialogAnswerer *answerer) {
                               return answerer->m_dialog == &dialog && answerer->takeShowing();
                           });
    }

private:
    static std::vector<DialogAnswerer *> &answerers()
    {
        static std::vector<DialogAnswerer *> all;
        return all;
    }

    const QDialog *m_dialog;
};

// The given number of showings of the dialog are the test's own business
// while it lives: the test answers each itself, or leaves it open for
// something else to close. One more (the dialog shown again because what was
// typed did not arrive) fails the test at once.
class DialogAnsweredByTheTest : public DialogAnswerer
{
public:
    explicit DialogAnsweredByTheTest(const QDialog &dialog, int showings = 1)
        : DialogAnswerer(dialog), m_showingsLeft(showings)
    {}

    bool takeShowing() override
    {
        if (m_showingsLeft <= 0)
            return false;
        --m_showingsLeft;
        return true;
    }

private:
    int m_showingsLeft;
};

// Prompts for tests: installed while it lives, it records every prompt and
// answers questions and file dialogs from its scripts, in order. Without a
// scripted answer a question gets its default button and a file dialog is
// cancelled. With a reading time, every box and question stays open that
// long as a reading user keeps it, its own event loop running, unless
// cancelDialogsOf closes it first (a question then gets no button) or
// readUntil answers it once what the test waits for under it has happened.
// The application's own dialogs run for real, modally, until the test
// answers them (as a user would, on the dialog's widgets) or cancelDialogsOf
// rejects them; a dialog that no DialogAnswerer takes fails the test and is
// rejected at once, and one still open after showingBoundMs fails it and is
// rejected then (at once, when the test has failed otherwise meanwhile).
class ScriptedPrompts : public Prompts
{
public:
    ScriptedPrompts() : m_previous(setPrompts(this)) {}
    ~ScriptedPrompts() override { setPrompts(m_previous); }

    QList<PromptCall> calls;
    QList<QMessageBox::StandardButton> answers;
    QStringList fileNames;
    // Called while a prompt is "open", before it is answered.
    std::function<void(const PromptCall &)> onPrompt;
    // The widgets whose open dialogs were to be cancelled, in order.
    QList<QPointer<QWidget>> cancelRequests;
    // How long a box or question is read before it is answered, in ms.
    int readingMs = 0;
    // Called every few ms while a box or question is being read.
    std::function<void(const PromptCall &)> whileReading;
    // Called after whileReading: the box or question is answered as soon
    // as it returns true, the reading time then being only a bound.
    std::function<bool(const PromptCall &)> readUntil;
    // How long one showing of an application's dialog that a DialogAnswerer
    // took may stay open, in ms: then what was to answer or close it has
    // missed.
    int showingBoundMs = TestProgram::ShowingBoundMs;
    // The most boxes, questions and dialogs open at one time, and the
    // number open.
    int mostOpen = 0;
    int openCount() const { return static_cast<int>(m_open.size() + m_dialogs.size()); }

    // What the boxes and questions said, in order; the dialogs, which say
    // nothing of their own, are left out.
    QStringList texts() const
    {
        QStringList list;
        for (const PromptCall &call : calls) {
            if (call.kind != QLatin1String("dialog"))
                list.append(call.text);
        }
        return list;
    }

    void message(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText) override
    {
        record(boxCall(QStringLiteral("message"), icon, title, text, informativeText,
                       QMessageBox::Ok, QMessageBox::NoButton));
        read(parent);
    }

    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         const QString &informativeText,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         QMessageBox::Icon icon) override
    {
        record(boxCall(QStringLiteral("question"), icon, title, text, informativeText, buttons,
                       defaultButton));
        const OpenQuestion open(*this, parent);
        if (!read(parent))
            return QMessageBox::NoButton;
        return answers.isEmpty() ? defaultButton : answers.takeFirst();
    }

    QString saveFileName(QWidget *, const QString &caption, const QString &directory,
                         const QString &filter, const QString &defaultSuffix) override
    {
        return fileCall(QStringLiteral("save"), caption, directory, filter, defaultSuffix);
    }

    QString openFileName(QWidget *, const QString &caption, const QString &directory,
                         const QString &filter) override
    {
        return fileCall(QStringLiteral("open"), caption, directory, filter, QString());
    }

    QString existingDirectory(QWidget *, const QString &caption, const QString &directory) override
    {
        return fileCall(QStringLiteral("folder"), caption, directory, QString(), QString());
    }

    int runDialog(QWidget *asker, QDialog &dialog) override
    {
        PromptCall call;
        call.kind = QStringLiteral("dialog");
        call.title = dialog.windowTitle();
        call.text = dialog.windowTitle();
        record(call);
        if (!DialogAnswerer::takeShowing(dialog)) {
            calls.last().unscripted = true;
            TestProgram::failDialog(QStringLiteral("The dialog %1 showed beyond the test's script")
                                        .arg(shownDialogText(dialog)),
                                    __FILE__, __LINE__);
            // As the user's Cancel: the modal loop is never entered.
            dialog.reject();
            return QDialog::Rejected;
        }
        const OpenQuestion open(*this, asker);
        m_dialogs.push_back({asker, &dialog, calls.size() - 1});
        mostOpen = std::max(mostOpen, openCount());
        const ShowingBound bound(dialog, showingBoundMs);
        const int result = dialog.exec();
        m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                       [&dialog](const OpenDialog &shown) {
                                           return !shown.dialog || shown.dialog == &dialog;
                                       }),
                        m_dialogs.end());
        return result;
    }

    void cancelDialogsOf(QWidget *widget) override
    {
        cancelRequests.append(widget);
        if (!widget)
            return;
        const auto asksFor = [widget](const QWidget *asker) {
            return asker && (asker == widget || widget->isAncestorOf(asker));
        };
        for (const OpenPrompt &open : m_open) {
            if (asksFor(open.asker)) {
                calls[open.call].cancelled = true;
                open.loop->quit();
            }
        }
        // The innermost first; rejecting returns from none of them yet.
        const std::vector<OpenDialog> dialogs = m_dialogs;
        for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
            if (it->dialog && asksFor(it->asker)) {
                calls[it->call].cancelled = true;
                it->dialog->reject();
            }
        }
    }

private:
    // A box or question being read, the widget it was asked for.
    struct OpenPrompt
    {
        QPointer<QWidget> asker;
        QEventLoop *loop;
        int call;
    };

    // Keeps the prompt just recorded open for the reading time; whether it
    // was answered rather than cancelled.
    bool read(QWidget *asker)
    {
        if (readingMs <= 0)
            return true;
        const int call = calls.size() - 1;
        QEventLoop loop;
        // Precise: a coarse timer may end the reading time up to 5 % early.
        QTimer end;
        end.setTimerType(Qt::PreciseTimer);
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &loop, [this, call, &loop] {
            calls[call].readToTheEnd = true;
            loop.quit();
        });
        QTimer tick;
        tick.setInterval(20);
        QObject::connect(&tick, &QTimer::timeout, &loop, [this, call, &loop] {
            if (whileReading)
                whileReading(calls.at(call));
            if (readUntil && !calls.at(call).cancelled && readUntil(calls.at(call)))
                loop.quit();
        });
        m_open.push_back({asker, &loop, call});
        mostOpen = std::max(mostOpen, openCount());
        end.start(readingMs);
        tick.start();
        loop.exec();
        m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                    [&loop](const OpenPrompt &open) { return open.loop == &loop; }),
                     m_open.end());
        return !calls.at(call).cancelled;
    }

    static PromptCall boxCall(const QString &kind, QMessageBox::Icon icon, const QString &title,
                              const QString &text, const QString &informativeText,
                              QMessageBox::StandardButtons buttons,
                              QMessageBox::StandardButton defaultButton)
    {
        PromptCall call;
        call.kind = kind;
        call.icon = icon;
        call.title = title;
        call.text = text;
        call.informativeText = informativeText;
        call.buttons = buttons;
        call.defaultButton = defaultButton;
        return call;
    }

    void record(const PromptCall &call)
    {
        calls.append(call);
        if (onPrompt)
            onPrompt(call);
    }

    QString fileCall(const QString &kind, const QString &caption, const QString &directory,
                     const QString &filter, const QString &defaultSuffix)
    {
        PromptCall call;
        call.kind = kind;
        call.title = caption;
        call.directory = directory;
        call.filter = filter;
        call.defaultSuffix = defaultSuffix;
        record(call);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }

    // One of the application's own dialogs running, the widget it was
    // asked for and its call.
    struct OpenDialog
    {
        QPointer<QWidget> asker;
        QPointer<QDialog> dialog;
        int call;
    };

    Prompts *m_previous;
    std::vector<OpenPrompt> m_open;
    std::vector<OpenDialog> m_dialogs;
};

#endif // SCRIPTEDPROMPTS_H
