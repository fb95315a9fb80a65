/*
 * Computes the width a line edit needs for its placeholder and sets it as the minimum. An event
 * filter on the field repeats this whenever its font or style changes. A new placeholder text
 * sends none of these events, so fit() must then be called by hand.
 */
#include "wholeplaceholder.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

WholePlaceholder::WholePlaceholder(QLineEdit *field) : QObject(field), m_field(field)
{
    field->installEventFilter(this);
    fit();
}

bool WholePlaceholder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            fit();
            break;
        default:
            break;
        }
    }
    // The event is only observed; the field still handles it.
    return QObject::eventFilter(watched, event);
}

void WholePlaceholder::fit()
{
    // The line edit keeps a margin of two pixels on each side of its text.
    constexpr int LineEditTextMargin = 2;
    const QString text = m_field->placeholderText();
    const QMargins margins = m_field->textMargins() + m_field->contentsMargins();
    // An 80 pixel text without other margins asks for 84. The height only completes the size, as
    // just the width is used below.
    const QSize textSize(m_field->fontMetrics().horizontalAdvance(text) + 2 * LineEditTextMargin
                             + margins.left() + margins.right(),
                         m_field->fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(m_field);
    // A frameless field adds no frame width.
    option.lineWidth
        = m_field->hasFrame()
              ? m_field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_field)
              : 0;
    m_field->setMinimumWidth(m_field->style()
                                 ->sizeFromContents(QStyle::CT_LineEdit, &option, textSize, m_field)
                                 .width());
}
