/*
 * Reads an item's flags and check state and writes the new state back through the model.
 */
#include "checkstatetoggle.h"

#include <QAbstractItemModel>
#include <QKeyEvent>

// An invalid index has no flags, so it is refused before its data is read.
bool isTogglable(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return flags.testFlag(Qt::ItemIsUserCheckable) && flags.testFlag(Qt::ItemIsEnabled)
           && index.data(Qt::CheckStateRole).isValid();
}

bool isToggleKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Select;
}

bool toggleCheckState(QAbstractItemModel *model, const QModelIndex &index)
{
    if (!model)
        return false;
    // A missing state reads as 0, unchecked, and so becomes checked.
    const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    return model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                          Qt::CheckStateRole);
}
