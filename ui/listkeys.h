#pragma once

#include <QKeyEvent>
#include <QTreeWidget>

// The up arrow on a list's first row (or on a list with no row chosen): the screens take it
// back to the field above the list.
inline bool isUpFromFirstRow(const QTreeWidget& list, const QKeyEvent& key)
{
    return key.key() == Qt::Key_Up && list.indexOfTopLevelItem(list.currentItem()) <= 0;
}
