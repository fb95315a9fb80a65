/*
 * Puts off building a page, and the calls to it, keeping at most one waiting call of each kind.
 */
#include "deferredcontent.h"

#include <QWidget>

#include <algorithm>
#include <utility>

DeferredContent::DeferredContent(QWidget *page, Holding holding, Call build)
    : m_page(page), m_holding(holding), m_build(std::move(build))
{}

void DeferredContent::prepare()
{
    if (!m_built) {
        // Set first: whatever the build asks of the page finds it built.
        m_built = true;
        m_build();
    }
    // The list is emptied before the calls run, so a call that reaches prepare() again finds none
    // of them and cannot run one twice.
    const QVector<Held> held = std::exchange(m_held, {});
    for (const Held &entry : held)
        entry.call();
}

void DeferredContent::call(int kind, Call call)
{
    if (m_built && (m_holding == UntilBuilt || m_page->isVisible())) {
        call();
        return;
    }
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                [kind](const Held &entry) { return entry.kind == kind; }),
                 m_held.end());
    m_held.append({kind, std::move(call)});
}
