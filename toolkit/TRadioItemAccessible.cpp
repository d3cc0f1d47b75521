/*
 * Describes one radio choice to accessibility clients on top of the shared control interface: its
 * text without mnemonic ampersands, its checked state, and a Toggle action listed ahead of the
 * base actions.
 */
#include "toolkit/TRadioItemAccessible.h"

#include "toolkit/TRadioItem.h"

namespace toolkit {

TRadioItemAccessible::TRadioItemAccessible(TRadioItem* item) : TControlAccessible(item, QAccessible::RadioButton) {}

TRadioItem* TRadioItemAccessible::item() const
{
    return static_cast<TRadioItem*>(widget());
}

QString TRadioItemAccessible::shownText() const
{
    return QString(item()->text()).remove(QLatin1Char('&'));
}

QAccessible::State TRadioItemAccessible::state() const
{
    QAccessible::State s = TControlAccessible::state();
    s.checkable = true;
    // Read from the item itself, so the state is the same whether a click, the group or Toggle
    // chose it.
    s.checked = item()->isChecked();
    return s;
}

QStringList TRadioItemAccessible::controlActions() const
{
    return QStringList{toggleAction()} + TControlAccessible::controlActions();
}

void TRadioItemAccessible::runAction(const QString& action)
{
    if (action == toggleAction())
        item()->click();
    else
        TControlAccessible::runAction(action);
}

} // namespace toolkit
