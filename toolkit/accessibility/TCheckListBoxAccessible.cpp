/*
 * Presents a TCheckListBox as a list with one TCheckListItemAccessible per row, made on first
 * request and kept in items_. Each item maps back to its list and row, which is what indexOfChild
 * reads. childAt and focusChild turn a position or the current item into a row and go through
 * child, so they share its range check and cached interfaces.
 */
#include "toolkit/accessibility/TCheckListBoxAccessible.h"

#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/accessibility/TCheckListItemAccessible.h"

namespace toolkit {

TCheckListBoxAccessible::TCheckListBoxAccessible(TCheckListBox* list) : TControlAccessible(list, QAccessible::List) {}

TCheckListBox* TCheckListBoxAccessible::list() const
{
    return static_cast<TCheckListBox*>(widget());
}

int TCheckListBoxAccessible::childCount() const
{
    return list()->count();
}

QAccessibleInterface* TCheckListBoxAccessible::child(int index) const
{
    // Rows outside 0..count-1 have no child: with 3 items, index 3 gives null.
    if (index < 0 || index >= childCount())
        return nullptr;
    return items_.get(index, [&] { return new TCheckListItemAccessible(list(), index); });
}

int TCheckListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const TCheckListItemAccessible*>(child);
    // An item of another list, or an interface of another kind, answers -1.
    return item && item->list() == list() ? item->row() : -1;
}

QAccessibleInterface* TCheckListBoxAccessible::childAt(int x, int y) const
{
    // The reader gives screen coordinates, but itemAt wants viewport coordinates.
    const QPoint inView = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* item = list()->itemAt(inView);
    return item ? child(list()->row(item)) : nullptr;
}

QAccessibleInterface* TCheckListBoxAccessible::focusChild() const
{
    // While the list lacks focus, no item is reported, which matches the item's own focused state.
    return list()->hasFocus() ? child(list()->currentItem()) : nullptr;
}

} // namespace toolkit
