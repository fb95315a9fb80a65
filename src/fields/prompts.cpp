#include "prompts.h"

#include "messageboxprompts.h"

namespace {

Prompts *installedPrompts = nullptr;

} // namespace

Prompts::~Prompts() = default;

void Prompts::information(QWidget *parent, const QString &title, const QString &text,
                          const QString &informativeText)
{
    message(QMessageBox::Information, parent, title, text, informativeText);
}

void Prompts::warning(QWidget *parent, const QString &title, const QString &text,
                      const QString &informativeText)
{
    message(QMessageBox::Warning, parent, title, text, informativeText);
}

void Prompts::critical(QWidget *parent, const QString &title, const QString &text,
                       const QString &informativeText)
{
    message(QMessageBox::Critical, parent, title, text, informativeText);
}

Prompts &prompts()
{
    if (installedPrompts)
        return *installedPrompts;
    static MessageBoxPrompts messageBoxes;
    return messageBoxes;
}

Prompts *setPrompts(Prompts *prompts)
{
    Prompts *previous = installedPrompts;
    installedPrompts = prompts;
    return previous;
}
