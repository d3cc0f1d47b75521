#pragma once
// One hole of the board to a screen reader: a cell named by its number,
// described as holding a peg or empty, selected while its peg is the
// chosen one, and placed at its square on screen, where a click plays it.
#include "game/BoardTypes.h"
#include "toolkit/accessibility/TAccessibleLeaf.h"

class TMyImage2;

namespace render {

class THoleAccessible : public toolkit::TAccessibleLeaf {
public:
    THoleAccessible(TMyImage2* image, game::TCellIndex cell);

    TMyImage2* image() const;
    game::TCellIndex cell() const { return cell_; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

private:
    // The hole's square in the surface's pixels.
    QRect square() const;

    game::TCellIndex cell_;
};

} // namespace render
