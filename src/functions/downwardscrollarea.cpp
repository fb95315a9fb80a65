/*
 * Scroll area that asks its layout for at least the width its content needs, leaving the height to
 * scrolling. Both size hints draw on contentWidth, and a layout request reaching the viewport
 * makes the surrounding layout query them again.
 */
#include "downwardscrollarea.h"

#include <QEvent>
#include <QScrollBar>

DownwardScrollArea::DownwardScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    // The content is a child of the viewport: its layout requests arrive
    // there.
    viewport()->installEventFilter(this);
}

int DownwardScrollArea::contentWidth() const
{
    const QWidget *content = widget();
    if (!content)
        return 0;
    int width
        = qMax(content->minimumSizeHint().width(), content->minimumWidth()) + 2 * frameWidth();
    const int height = qMax(content->minimumSizeHint().height(), content->minimumHeight());
    // Content taller than the viewport brings up the vertical bar, which would take its width from
    // the content; a bar that is switched off needs no room.
    if (height > viewport()->height() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

QSize DownwardScrollArea::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    size.setWidth(qMax(size.width(), contentWidth()));
    return size;
}

QSize DownwardScrollArea::sizeHint() const
{
    QSize size = QScrollArea::sizeHint();
    size.setWidth(qMax(size.width(), contentWidth()));
    return size;
}

bool DownwardScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
