/*
 * Shows one row of a check list to accessibility clients, reading its text, checked and selected
 * state and geometry from the list on each call. The list is held through a QPointer, so every
 * query first checks that the list still exists and that the row is below its count; an invalid
 * item answers with empty text, an empty rect and an invalid state. The Toggle action is listed
 * and run only while the list accepts input, and it is carried out by the list's clickItem.
 */
#include "toolkit/TCheckListItemAccessible.h"

#include "toolkit/TCheckListBox.h"
#include "toolkit/TPanel.h"

#include <QWindow>

namespace toolkit {

TCheckListItemAccessible::TCheckListItemAccessible(TCheckListBox* list, int row) : list_(list), row_(row) {}

bool TCheckListItemAccessible::isValid() const
{
    return list_ && row_ < list_->count();
}

QWindow* TCheckListItemAccessible::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TCheckListItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(list_.data());
}

QString TCheckListItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return list_->item(row_)->text();
}

QRect TCheckListItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inView = list_->visualItemRect(list_->item(row_));
    // visualItemRect is in viewport coordinates; mapping its top-left corner to global gives the
    // screen rectangle clients expect.
    return QRect(list_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

bool TCheckListItemAccessible::refusesInput() const
{
    return !isValid() || !list_->isEnabled() || TPanel::isClosedAround(list_);
}

QAccessible::State TCheckListItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.checkable = true;
    s.checked = list_->isChecked(row_);
    s.selectable = true;
    s.selected = list_->item(row_)->isSelected();
    s.disabled = refusesInput();
    s.focusable = !s.disabled && list_->focusPolicy() != Qt::NoFocus;
    s.focused = list_->hasFocus() && list_->currentItem() == row_;
    s.invisible = !list_->isVisible();
    // Offscreen once the item's rectangle no longer meets the viewport, as after it is scrolled
    // out of view.
    s.offscreen = !list_->viewport()->rect().intersects(list_->visualItemRect(list_->item(row_)));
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
        list_->clickItem(row_);
}

} // namespace toolkit
