/*
 * Describes one row of a TCheckListBox as a check-box leaf. Every answer is read live from the
 * list by row, so only the row number is stored. Once the row is at or past the list's count, the
 * interface is invalid and answers with empty text, an empty rectangle and only the invalid state.
 * Its one action, Toggle, is offered and run only while the list takes input.
 */
#include "toolkit/accessibility/TCheckListItemAccessible.h"

#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TPanel.h"

namespace toolkit {

TCheckListItemAccessible::TCheckListItemAccessible(TCheckListBox* list, int row) : TAccessibleLeaf(list), row_(row) {}

TCheckListBox* TCheckListItemAccessible::list() const
{
    return static_cast<TCheckListBox*>(owner());
}

bool TCheckListItemAccessible::isValid() const
{
    // Removing rows can leave this row past the end: row 4 of a list now holding 4 items is
    // invalid.
    return list() && row_ < list()->count();
}

QString TCheckListItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return list()->item(row_)->text();
}

QRect TCheckListItemAccessible::rect() const
{
    if (!isValid())
        return {};
    // visualItemRect is in viewport coordinates, so only the top-left is mapped to the screen and
    // the size is kept.
    const QRect inView = list()->visualItemRect(list()->item(row_));
    return QRect(list()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

bool TCheckListItemAccessible::refusesInput() const
{
    // The item has no widget of its own, so the lock is tested on the list.
    return !isValid() || !list()->isEnabled() || TPanel::isClosedAround(list());
}

QAccessible::State TCheckListItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.checkable = true;
    s.checked = list()->isChecked(row_);
    s.selectable = true;
    s.selected = list()->item(row_)->isSelected();
    s.disabled = refusesInput();
    s.focusable = !s.disabled && list()->focusPolicy() != Qt::NoFocus;
    s.focused = list()->hasFocus() && list()->currentItem() == row_;
    s.invisible = !list()->isVisible();
    // The item is offscreen when it is scrolled out, that is, when its rectangle misses the
    // viewport.
    s.offscreen = !list()->viewport()->rect().intersects(list()->visualItemRect(list()->item(row_)));
    return s;
}

void* TCheckListItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TCheckListItemAccessible::actionNames() const
{
    return refusesInput() ? QStringList() : QStringList{toggleAction()};
}

void TCheckListItemAccessible::doAction(const QString& action)
{
    if (action == toggleAction() && !refusesInput())
        list()->clickItem(row_);
}

} // namespace toolkit
