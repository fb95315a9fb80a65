/*
 * Prefers the content's minimum width and asks the parent layout again whenever the viewport
 * receives a layout request.
 */
#include "wholewidthscrollarea.h"

#include <QEvent>
#include <QScrollBar>

WholeWidthScrollArea::WholeWidthScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The content is a child of the viewport: its layout requests arrive
    // there.
    viewport()->installEventFilter(this);
}

int WholeWidthScrollArea::contentWidth() const
{
    const QWidget *content = widget();
    if (!content)
        return 0;
    // The larger of the layout's own minimum and an explicit one, plus the frame on both sides:
    // 300 and 250 with a frame of 1 give 302.
    return qMax(content->minimumSizeHint().width(), content->minimumWidth()) + 2 * frameWidth();
}

QSize WholeWidthScrollArea::sizeHint() const
{
    QSize size = QScrollArea::sizeHint();
    size.setWidth(qMax(size.width(), contentWidth()));
    return size;
}

bool WholeWidthScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
