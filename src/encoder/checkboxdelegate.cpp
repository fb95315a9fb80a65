/*
 * Turns mouse and key events on a list item into a check state change: editorEvent filters them
 * and leaves the write to toggleCheckState.
 */
#include "checkboxdelegate.h"

#include "checkstatetoggle.h"

#include <QMouseEvent>

CheckBoxDelegate::CheckBoxDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!isTogglable(index) || !option.state.testFlag(QStyle::State_Enabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // A double click arrives in place of the second press, so it is consumed like one and the
        // release after it toggles again.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;
        return toggleCheckState(model, index);
    default:
        return isToggleKey(event) && toggleCheckState(model, index);
    }
}
