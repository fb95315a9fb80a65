#include "prompts.h"

#include "messageboxprompts.h"

#include <QWidget>

namespace {

Prompts *installedPrompts = nullptr;

// The property that marks a widget whose questions the link's end closes.
const char *const ClosedWithTheLink = "zwClosedWithTheLink";

// The link questions open now, innermost last.
QList<Prompts::LinkQuestion *> &openLinkQuestions()
{
    static QList<Prompts::LinkQuestion *> open;
    return open;
}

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

Prompts::LinkQuestion::LinkQuestion(QWidget *parent)
{
    // A hidden widget of its own inside the parent: the question belongs to
    // the parent's window, and it alone is closed with the link.
    auto *asker = new QWidget(parent);
    asker->setObjectName(QStringLiteral("linkQuestion"));
    asker->setAttribute(Qt::WA_DontShowOnScreen);
    asker->hide();
    closeWithTheLink(asker);
    m_asker = asker;
    openLinkQuestions().append(this);
}

Prompts::LinkQuestion::~LinkQuestion()
{
    openLinkQuestions().removeAll(this);
    delete m_asker.data();
}

QWidget *Prompts::LinkQuestion::asker() const
{
    return m_asker;
}

void Prompts::closeLinkQuestions()
{
    // Closing returns from none of them yet: the list stays as it is.
    const QList<LinkQuestion *> open = openLinkQuestions();
    for (LinkQuestion *question : open) {
        question->m_closedWithTheLink = true;
        if (question->m_asker)
            cancelDialogsOf(question->m_asker);
    }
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
