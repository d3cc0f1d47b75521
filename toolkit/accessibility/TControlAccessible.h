#pragma once
// What a screen reader sees of one of our controls: Qt's widget interface,
// except that while a panel around the control is closed to input the
// control says it is not sensitive, offers no action and refuses any asked
// for, as it refuses the mouse and the keys. Its look is left alone.
#include <QAccessibleWidget>

namespace toolkit {

class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(QWidget* control, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const final;
    void doAction(const QString& action) final;

protected:
    // The text the control shows, which names it unless it was given a
    // name of its own; empty where it shows none.
    virtual QString shownText() const { return {}; }
    // Disabled, or inside a panel closed to input.
    bool refusesInput() const;
    // The actions the control offers while it takes input.
    virtual QStringList controlActions() const { return QAccessibleWidget::actionNames(); }
    // Carries out one of them; only called while the control takes input.
    virtual void runAction(const QString& action) { QAccessibleWidget::doAction(action); }
};

} // namespace toolkit
