/*
 * Adds the panel lock to Qt's widget interface. refusesInput gates both the action list and
 * doAction, so subclasses supply controlActions and runAction and never test the lock themselves.
 * The name falls back to the shown text when no accessible name was set.
 */
#include "toolkit/accessibility/TControlAccessible.h"

#include "toolkit/widgets/TPanel.h"

#include <QWidget>

namespace toolkit {

TControlAccessible::TControlAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

bool TControlAccessible::refusesInput() const
{
    return !widget()->isEnabled() || TPanel::isClosedAround(widget());
}

QString TControlAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (QString shown = shownText(); !shown.isEmpty())
            return shown;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (TPanel::isClosedAround(widget())) {
        s.disabled = true;
        s.focusable = false;
    }
    return s;
}

QStringList TControlAccessible::actionNames() const
{
    return refusesInput() ? QStringList() : controlActions();
}

void TControlAccessible::doAction(const QString& action)
{
    // A name missing from the current list is dropped, so runAction sees only actions the control
    // offers.
    if (!refusesInput() && controlActions().contains(action))
        runAction(action);
}

} // namespace toolkit
