/*
 * Gives a screen reader the board as a canvas object whose children are the holes. Every answer
 * goes through the TBoardAccessibility found among the surface's direct children, so until one
 * exists the board has no children. Index, screen position and focus all map to cells through its
 * hole list, which is ordered by cell index.
 */
#include "render/TBoardAccessible.h"

#include "drawing/TMyImage2.h"
#include "game/CellGeometry.h"
#include "render/TBoardAccessibility.h"
#include "render/THoleAccessible.h"

#include <QAccessible>

namespace render {

QAccessibleInterface* TBoardAccessible::interfaceFor(const QString& key, QObject* object)
{
    // Only the exact class name TMyImage2 matches; the cast then turns away an object of that name
    // that is not one.
    if (key != QLatin1String(TMyImage2::staticMetaObject.className()))
        return nullptr;
    auto* image = qobject_cast<TMyImage2*>(object);
    return image ? new TBoardAccessible(image) : nullptr;
}

TBoardAccessible::TBoardAccessible(TMyImage2* image) : QAccessibleWidget(image, QAccessible::Canvas) {}

TMyImage2* TBoardAccessible::image() const
{
    return static_cast<TMyImage2*>(widget());
}

const TBoardAccessibility* TBoardAccessible::board() const
{
    return TBoardAccessibility::of(*image());
}

int TBoardAccessible::childCount() const
{
    const TBoardAccessibility* b = board();
    return b ? b->holeCount() : 0;
}

QAccessibleInterface* TBoardAccessible::child(int index) const
{
    // This also catches the -1 that indexOfHole gives for a cell that is no hole, so focusChild
    // and childAt can pass that index straight in.
    if (index < 0 || index >= childCount())
        return nullptr;
    const game::TCellIndex cell = board()->hole(index);
    // holes_ is asked for the cell's interface, with a factory that makes a THoleAccessible for
    // it.
    return holes_.get(cell, [&] { return new THoleAccessible(image(), cell); });
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* hole = dynamic_cast<const THoleAccessible*>(child);
    const TBoardAccessibility* b = board();
    // A hole of another surface, or any other kind of interface, is no child here and gets -1.
    return hole && b && hole->image() == image() ? b->indexOfHole(hole->cell()) : -1;
}

QAccessibleInterface* TBoardAccessible::focusChild() const
{
    const TBoardAccessibility* b = board();
    return b && b->hasFocus() ? child(b->indexOfHole(b->cursor())) : nullptr;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const
{
    const TBoardAccessibility* b = board();
    if (!b)
        return nullptr;
    // x and y are screen coordinates: they go to the surface's pixels, then to world units, where
    // cellAtWorld finds the cell if there is one.
    const QPoint p = image()->mapFromGlobal(QPoint(x, y));
    double wx = 0, wy = 0;
    image()->PixelToWorld(p.x(), p.y(), wx, wy);
    const auto cell = game::cellAtWorld(wx, wy);
    return cell ? child(b->indexOfHole(*cell)) : nullptr;
}

} // namespace render
