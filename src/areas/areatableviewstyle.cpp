/*
 * Stretches the item views' drop indicator across the full width of the widget and hands each
 * other primitive to the base style unchanged.
 */
#include "areatableviewstyle.h"

#include <QStyleOption>
#include <QWidget>

AreaTableViewStyle::AreaTableViewStyle(const QString &baseStyleName) : QProxyStyle(baseStyleName) {}

AreaTableViewStyle::~AreaTableViewStyle() = default;

void AreaTableViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    // A null rect marks no drop position, so it goes on unstretched.
    if (element == PE_IndicatorItemViewItemDrop && option && !option->rect.isNull()) {
        QStyleOption line(*option);
        line.rect.setLeft(0);
        if (widget)
            line.rect.setRight(widget->width());
        QProxyStyle::drawPrimitive(element, &line, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
