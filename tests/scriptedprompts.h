#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "prompts.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// What one prompt was asked to show.
struct PromptCall
{
    QString kind; // "message", "question", "save", "open" or "folder"
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString directory;
    QString filter;
    QString defaultSuffix;
};

// Prompts for tests: installed while it lives, it records every prompt and
// answers questions and file dialogs from its scripts, in order. Without a
// scripted answer a question gets its default button and a file dialog is
// cancelled.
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

    QStringList texts() const
    {
        QStringList list;
        for (const PromptCall &call : calls)
            list.append(call.text);
        return list;
    }

    void message(QMessageBox::Icon icon, QWidget *, const QString &title, const QString &text,
                 const QString &informativeText) override
    {
        record(boxCall(QStringLiteral("message"), icon, title, text, informativeText,
                       QMessageBox::Ok, QMessageBox::NoButton));
    }

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         const QString &informativeText,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         QMessageBox::Icon icon) override
    {
        record(boxCall(QStringLiteral("question"), icon, title, text, informativeText, buttons,
                       defaultButton));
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

    void cancelDialogsOf(QWidget *widget) override { cancelRequests.append(widget); }

private:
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

    Prompts *m_previous;
};

#endif // SCRIPTEDPROMPTS_H
