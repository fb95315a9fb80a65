#pragma once

class QAbstractItemModel;
class QEvent;
class QModelIndex;

// Helpers of the delegates that tick check boxes in item views.

// The item is user-checkable, enabled and has a check state.
bool isTogglable(const QModelIndex &index);
// A key press of Space or Select.
bool isToggleKey(const QEvent *event);
// Writes unchecked when the item was checked, else checked (a partly
// checked item becomes checked); the result of the write.
bool toggleCheckState(QAbstractItemModel *model, const QModelIndex &index);
