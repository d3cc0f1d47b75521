/*
 * Names a panel by its caption and reports a status-bar role when its TPanelRole is StatusLine and
 * a pane otherwise; the lock comes from TControlAccessible.
 */
#include "toolkit/accessibility/TPanelAccessible.h"

#include "toolkit/widgets/TPanel.h"

namespace toolkit {

TPanelAccessible::TPanelAccessible(TPanel* panel) : TControlAccessible(panel, QAccessible::Pane) {}

TPanel* TPanelAccessible::panel() const
{
    return static_cast<TPanel*>(widget());
}

QString TPanelAccessible::shownText() const
{
    return panel()->caption();
}

QAccessible::Role TPanelAccessible::role() const
{
    return panel()->role() == TPanelRole::StatusLine ? QAccessible::StatusBar : QAccessible::Pane;
}

} // namespace toolkit
