#include "vtoolboxbutton.h"

#include "vtoolbox.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

VToolBoxButton::VToolBoxButton(VToolBox *toolBox) : QAbstractButton(toolBox), m_toolBox(toolBox)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

int VToolBoxButton::smallIconSize() const
{
    return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_toolBox);
}

QSize VToolBoxButton::sizeHint() const
{
    const int s = smallIconSize();
    // Beside the text: the icon with four pixels before and after it, and
    // two more, and four after the text, as the style lays the label out.
    const QSize iconSize = icon().isNull() ? QSize(8, 8) : QSize(s + 14, s + 8);
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    // The style keeps part of the tab beside its contents (the slanted edge
    // of the tab shape): the text must fit beside that part. The slant runs
    // from 20 pixels before the right edge at the bottom to 17 pixels more
    // than the tab's height before it at the top, further than the part the
    // style keeps when the tab is tall: the text, with the four pixels after
    // it, ends before the slant begins.
    const int height = qMax(iconSize.height(), textSize.height());
    QStyleOptionToolBox option = styleOption();
    constexpr int ProbeWidth = 1000;
    option.rect = QRect(0, 0, ProbeWidth, height);
    const int kept
        = ProbeWidth
          - style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, this).width();
    const int slant = 20 + height - 3;
    const QSize total(iconSize.width() + textSize.width() + qMax(kept, slant), height);
    return total.expandedTo(QApplication::globalStrut());
}

QSize VToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int s = smallIconSize();
    return QSize(s + 8, s + 8);
}

QStyleOptionToolBox VToolBoxButton::styleOption() const
{
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_selected)
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    option.text = text();
    option.icon = icon();

    const int count = m_toolBox ? m_toolBox->count() : 0;
    const int current = m_toolBox ? m_toolBox->currentIndex() : -1;
    if (count == 1)
        option.position = QStyleOptionToolBox::OnlyOneTab;
    else if (m_index == 0)
        option.position = QStyleOptionToolBox::Beginning;
    else if (m_index == count - 1)
        option.position = QStyleOptionToolBox::End;
    else
        option.position = QStyleOptionToolBox::Middle;
    if (current == m_index - 1)
        option.selectedPosition = QStyleOptionToolBox::PreviousIsSelected;
    else if (current == m_index + 1)
        option.selectedPosition = QStyleOptionToolBox::NextIsSelected;
    else
        option.selectedPosition = QStyleOptionToolBox::NotAdjacent;
    return option;
}

void VToolBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStyleOptionToolBox option = styleOption();
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, m_toolBox);
}
