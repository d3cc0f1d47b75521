/*
 * Presents one board hole to a screen reader, reaching the board's shared state through
 * TBoardAccessibility::of on the owning image. Every query first checks isValid, so a hole whose
 * image or board entry has gone gives empty text, an empty rectangle or an invalid state. The only
 * action, set focus, is passed to the board as a focusAsked signal.
 */
#include "render/THoleAccessible.h"

#include "drawing/TMyImage2.h"
#include "render/CellPixels.h"
#include "render/TBoardAccessibility.h"

namespace render {

THoleAccessible::THoleAccessible(TMyImage2* image, game::TCellIndex cell) : TAccessibleLeaf(image), cell_(cell) {}

TMyImage2* THoleAccessible::image() const
{
    // The owner is the image handed to the constructor, so this cast matches it.
    return static_cast<TMyImage2*>(owner());
}

bool THoleAccessible::isValid() const
{
    const TBoardAccessibility* board = image() ? TBoardAccessibility::of(*image()) : nullptr;
    // A hole stays valid only while its board still lists this cell.
    return board && board->indexOfHole(cell_) >= 0;
}

QString THoleAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: return QString::number(cell_);
    case QAccessible::Description: return TBoardAccessibility::of(*image())->description(cell_);
    default: return {};
    }
}

QRect THoleAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect r = cellPixelSquare(*image(), cell_);
    // Screen readers expect screen coordinates, so the cell square's corner is mapped from the
    // image to global coordinates.
    return QRect(image()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State THoleAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const TBoardAccessibility* board = TBoardAccessibility::of(*image());
    s.selected = board->isChosen(cell_);
    s.focusable = true;
    // Both conditions are needed: the cursor keeps its cell while the board has lost the focus.
    s.focused = board->hasFocus() && board->cursor() == cell_;
    s.invisible = !image()->isVisible();
    // The hole counts as offscreen when its square lies wholly outside the image's own rectangle.
    s.offscreen = !image()->rect().intersects(cellPixelSquare(*image(), cell_));
    return s;
}

void* THoleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other interface type gets null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList THoleAccessible::actionNames() const
{
    return {setFocusAction()};
}

void THoleAccessible::doAction(const QString& actionName)
{
    // The board moves its cursor here when it learns of the request.
    if (actionName == setFocusAction() && isValid())
        if (TBoardAccessibility* board = TBoardAccessibility::of(*image()))
            emit board->focusAsked(cell_);
}

} // namespace render
