#include "pagepanesplitter.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

PagePaneSplitter::PagePaneSplitter(QWidget *parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    // Moves made by the program go through setSizes and do not signal.
    connect(this, &QSplitter::splitterMoved, this, [this] { m_dragged = true; });
}

void PagePaneSplitter::setPageAndPane(QScrollArea *page, QWidget *pane)
{
    m_page = page;
    m_pane = pane;
    addWidget(page);
    addWidget(pane);
    // The page takes what the pane leaves when the window grows.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    // A page shown in place of another asks its viewport for new room.
    page->viewport()->installEventFilter(this);
}

int PagePaneSplitter::pageWidthWanted() const
{
    if (!m_page || !m_page->widget())
        return 0;
    const QWidget *content = m_page->widget();
    int width = qMax(content->minimumSizeHint().width(), content->minimumWidth())
                + 2 * m_page->frameWidth();
    // A page taller than its room scrolls down, and its scroll bar takes
    // width too. The room for it is kept whatever the height: a page that
    // grows taller later, or a window made lower, then neither scrolls
    // sideways nor moves the divider.
    if (m_page->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += m_page->verticalScrollBar()->sizeHint().width();
    return width;
}

void PagePaneSplitter::placeDivider()
{
    if (m_dragged || !m_page || !m_pane || count() != 2)
        return;
    const int room = width() - handleWidth();
    if (room <= 0)
        return;
    const int paneLeast = qMax(m_pane->minimumSizeHint().width(), m_pane->minimumWidth());
    const int panePreferred = qMax(paneLeast, m_pane->sizeHint().width());
    const int pageWanted = pageWidthWanted();
    const int pane = qBound(paneLeast, room - pageWanted, panePreferred);
    setSizes({room - pane, pane});
}

void PagePaneSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    placeDivider();
}

bool PagePaneSplitter::eventFilter(QObject *watched, QEvent *event)
{
    if (m_page && watched == m_page->viewport() && event->type() == QEvent::LayoutRequest)
        placeDivider();
    return QSplitter::eventFilter(watched, event);
}
