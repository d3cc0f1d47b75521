/*
 * Gives a button's interface a caption without mnemonic ampersands and a pressed and checked state
 * read live from the button. It also adds one action of its own ahead of the inherited ones:
 * Toggle for a checkable button, Press otherwise. Both run through the button's own click, so its
 * signals fire as for a mouse click.
 */
#include "toolkit/accessibility/TButtonAccessible.h"

#include <QAbstractButton>

namespace toolkit {

TButtonAccessible::TButtonAccessible(QAbstractButton* button, QAccessible::Role role) : TControlAccessible(button, role) {}

QAbstractButton* TButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString TButtonAccessible::shownText() const
{
    // Every '&' is dropped from the caption, so '&Open' is named 'Open'.
    return QString(button()->text()).remove(QLatin1Char('&'));
}

QAccessible::State TButtonAccessible::state() const
{
    QAccessible::State s = TControlAccessible::state();
    s.pressed = button()->isDown();
    // Only a checkable button reports checkable and checked; a plain push button keeps the base
    // class's values for both.
    if (button()->isCheckable()) {
        s.checkable = true;
        s.checked = button()->isChecked();
    }
    return s;
}

QStringList TButtonAccessible::controlActions() const
{
    const QString own = button()->isCheckable() ? toggleAction() : pressAction();
    return QStringList{own} + TControlAccessible::controlActions();
}

void TButtonAccessible::runAction(const QString& action)
{
    // Each action runs here only when it matches the button's kind; any other name is passed to
    // the base class.
    if (action == toggleAction() && button()->isCheckable())
        button()->click();
    // Clicked a moment later, as Qt's own buttons do: the caller's answer
    // does not wait for whatever the click opens.
    else if (action == pressAction() && !button()->isCheckable())
        button()->animateClick();
    else
        TControlAccessible::runAction(action);
}

} // namespace toolkit
