#include "render/THoleAccessible.h"

#include "drawing/TMyImage2.h"
#include "game/CellGeometry.h"
#include "render/TBoardAccessibility.h"

#include <algorithm>
#include <cstdlib>

namespace render {
namespace {

// The program's own words for what a hole holds.
const QString kPeg = QStringLiteral("ペグ");
const QString kEmptyHole = QStringLiteral("空きマス");

} // namespace

THoleAccessible::THoleAccessible(TMyImage2* image, game::TCellIndex cell) : TAccessibleLeaf(image), cell_(cell) {}

TMyImage2* THoleAccessible::image() const
{
    return static_cast<TMyImage2*>(owner());
}

bool THoleAccessible::isValid() const
{
    const TBoardAccessibility* board = image() ? TBoardAccessibility::of(*image()) : nullptr;
    return board && board->indexOfHole(cell_) >= 0;
}

QString THoleAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: return QString::number(cell_);
    case QAccessible::Description: return TBoardAccessibility::of(*image())->hasPeg(cell_) ? kPeg : kEmptyHole;
    default: return {};
    }
}

QRect THoleAccessible::square() const
{
    const game::TCellSquare s = game::cellSquare(cell_);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    image()->WorldToPixel(s.Left, s.Top, left, top);
    image()->WorldToPixel(s.Right, s.Bottom, right, bottom);
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
}

QRect THoleAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect r = square();
    return QRect(image()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State THoleAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selected = TBoardAccessibility::of(*image())->isChosen(cell_);
    s.invisible = !image()->isVisible();
    s.offscreen = !image()->rect().intersects(square());
    return s;
}

} // namespace render
