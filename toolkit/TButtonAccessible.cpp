#include "toolkit/TButtonAccessible.h"

#include <QAbstractButton>

namespace toolkit {

TButtonAccessible::TButtonAccessible(QAbstractButton* button) : TControlAccessible(button, QAccessible::Button) {}

QAbstractButton* TButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString TButtonAccessible::shownText() const
{
    return QString(button()->text()).remove(QLatin1Char('&'));
}

QAccessible::State TButtonAccessible::state() const
{
    QAccessible::State s = TControlAccessible::state();
    s.pressed = button()->isDown();
    return s;
}

QStringList TButtonAccessible::controlActions() const
{
    return QStringList{pressAction()} + TControlAccessible::controlActions();
}

void TButtonAccessible::runAction(const QString& action)
{
    // Clicked a moment later, as Qt's own buttons do: the caller's answer
    // does not wait for whatever the click opens.
    if (action == pressAction())
        button()->animateClick();
    else
        TControlAccessible::runAction(action);
}

} // namespace toolkit
