#pragma once
// One hole of the board to a screen reader: a cell named by its number,
// described as holding a peg, the chosen peg or nothing, selected while
// its peg is the chosen one, focused while the keyboard cursor stands on
// it in a board that has the focus, and placed at its square on screen,
// where a click plays it. Asked for the focus, it takes the cursor.
#include "game/BoardTypes.h"
#include "toolkit/accessibility/TAccessibleLeaf.h"

#include <QAccessibleActionInterface>

class TMyImage2;

namespace render {

class THoleAccessible : public toolkit::TAccessibleLeaf, public QAccessibleActionInterface {
public:
    THoleAccessible(TMyImage2* image, game::TCellIndex cell);

    TMyImage2* image() const;
    game::TCellIndex cell() const { return cell_; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    game::TCellIndex cell_;
};

} // namespace render
