/*
 * Gives the current page of a stack the size policy Preferred and the others Ignored, in place of
 * whatever they had, and repeats this whenever the current page changes or a page is removed.
 */
#include "currentpagesizing.h"

#include <QLayout>
#include <QStackedWidget>

namespace {

void applyCurrentPageSizing(QStackedWidget *stack, int current)
{
    for (int i = 0; i < stack->count(); ++i) {
        const QSizePolicy::Policy policy
            = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(policy, policy);
    }
    // A hidden page's new policy does not reach the stack's layout by
    // itself.
    if (QLayout *layout = stack->layout())
        layout->invalidate();
    stack->updateGeometry();
}

} // namespace

void sizeStackByCurrentPage(QStackedWidget *stack)
{
    if (!stack)
        return;
    // With the stack as context object the connections end with it, so the captured pointer stays
    // valid.
    QObject::connect(stack, &QStackedWidget::currentChanged, stack,
                     [stack](int current) { applyCurrentPageSizing(stack, current); });
    QObject::connect(stack, &QStackedWidget::widgetRemoved, stack,
                     [stack](int) { applyCurrentPageSizing(stack, stack->currentIndex()); });
    applyCurrentPageSizing(stack, stack->currentIndex());
}
