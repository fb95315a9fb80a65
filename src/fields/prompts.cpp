#include "prompts.h"

#include "messageboxprompts.h"

#include <QWidget>

namespace {

Prompts *installedPrompts = nullptr;

// The property that marks a widget whose questions the link's end closes.
const char *const ClosedWithTheLink = "zwClosedWithTheLink";

} // namespace

Prompts::~Prompts() = default;

void Prompts::information(QWidget *parent, const QString &title, const QString &text,
                          const QString &informativeText)
{
    show({QMessageBox::Information, parent, title, text, informativeText});
}

void Prompts::warning(QWidget *parent, const QString &title, const QString &text,
                      const QString &informativeText)
{
    show({QMessageBox::Warning, parent, title, text, informativeText});
}

void Prompts::critical(QWidget *parent, const QString &title, const QString &text,
                       const QString &informativeText)
{
    show({QMessageBox::Critical, parent, title, text, informativeText});
}

void Prompts::show(const WaitingBox &box)
{
    if (m_openBoxes > 0 || m_holds > 0) {
        m_waiting.append(box);
        return;
    }
    ++m_openBoxes;
    message(box.icon, box.parent, box.title, box.text, box.informativeText);
    --m_openBoxes;
    showWaiting();
}

void Prompts::showWaiting()
{
    // Only the outermost box shows the ones that waited, in order.
    while (m_openBoxes == 0 && m_holds == 0 && !m_waiting.isEmpty())
        show(m_waiting.takeFirst());
}

void Prompts::holdBoxes()
{
    ++m_holds;
}

void Prompts::releaseBoxes()
{
    if (m_holds == 0)
        return;
    --m_holds;
    showWaiting();
}

void Prompts::closeWithTheLink(QWidget *widget)
{
    if (widget)
        widget->setProperty(ClosedWithTheLink, true);
}

bool Prompts::closesWithTheLink(const QWidget *asker)
{
    for (const QWidget *widget = asker; widget; widget = widget->parentWidget()) {
        if (widget->property(ClosedWithTheLink).toBool())
            return true;
    }
    return false;
}

Prompts::OpenQuestion::OpenQuestion(Prompts &prompts, const QWidget *asker)
    : m_prompts(prompts), m_holds(closesWithTheLink(asker))
{
    // Any other question may stay open for as long as the user likes: a box
    // that waited behind it (the link lost meanwhile) would not be seen.
    if (m_holds)
        ++m_prompts.m_openBoxes;
}

Prompts::OpenQuestion::~OpenQuestion()
{
    if (!m_holds)
        return;
    --m_prompts.m_openBoxes;
    m_prompts.showWaiting();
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
