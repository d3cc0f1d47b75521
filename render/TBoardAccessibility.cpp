#include "render/TBoardAccessibility.h"

#include "drawing/TMyImage2.h"
#include "render/TBoardAccessible.h"

#include <QAccessible>

#include <algorithm>

namespace render {

using game::TCellIndex;
using game::TCellLook;
using game::TCellState;

namespace {

QAccessibleInterface* boardAccessibleOf(const QString& key, QObject* object)
{
    if (key != QLatin1String(TMyImage2::staticMetaObject.className()))
        return nullptr;
    auto* image = qobject_cast<TMyImage2*>(object);
    return image ? new TBoardAccessible(image) : nullptr;
}

} // namespace

TBoardAccessibility::TBoardAccessibility(TMyImage2& image, const game::TBoardCells& board)
    : QObject(&image), image_(image), board_(board)
{
    installFactory();
    told_.fill(TCellState::csOutside);
    looks_.fill(TCellLook::Normal);
}

void TBoardAccessibility::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessibleOf);
        return true;
    }();
    (void)installed;
}

const TBoardAccessibility* TBoardAccessibility::of(const TMyImage2& image)
{
    return image.findChild<const TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

int TBoardAccessibility::indexOfHole(TCellIndex cell) const
{
    const auto at = std::lower_bound(holes_.begin(), holes_.end(), cell);
    return at != holes_.end() && *at == cell ? static_cast<int>(at - holes_.begin()) : -1;
}

void TBoardAccessibility::cellDrawn(TCellIndex cell, TCellLook look)
{
    const bool holesChanged = (told_[cell] == TCellState::csOutside) != (board_[cell] == TCellState::csOutside);
    takeCell(cell, look, holesChanged);
    if (holesChanged)
        collectHoles();
}

void TBoardAccessibility::boardRedrawn()
{
    bool holesChanged = false;
    for (int i = 0; i < game::kCellCount; ++i)
        holesChanged = holesChanged || (told_[i] == TCellState::csOutside) != (board_[i] == TCellState::csOutside);
    for (int i = 0; i < game::kCellCount; ++i)
        takeCell(static_cast<TCellIndex>(i), TCellLook::Normal, holesChanged);
    if (holesChanged)
        collectHoles();
}

void TBoardAccessibility::takeCell(TCellIndex cell, TCellLook look, bool holesChanged)
{
    const bool pegChanged = told_[cell] != board_[cell];
    const bool chosenChanged = looks_[cell] != look;
    told_[cell] = board_[cell];
    looks_[cell] = look;
    if (!holesChanged && told_[cell] != TCellState::csOutside && (pegChanged || chosenChanged))
        raiseFromHole(cell, pegChanged, chosenChanged);
}

void TBoardAccessibility::raiseFromHole(TCellIndex cell, bool pegChanged, bool chosenChanged)
{
    // Qt drops what no screen reader is there to hear.
    if (!QAccessible::isActive())
        return;
    const int index = indexOfHole(cell);
    if (pegChanged) {
        // Peg or empty is what the hole says of itself.
        QAccessibleEvent said(&image_, QAccessible::DescriptionChanged);
        said.setChild(index);
        QAccessible::updateAccessibility(&said);
    }
    if (chosenChanged) {
        QAccessible::State chosen;
        chosen.selected = true;
        QAccessibleStateChangeEvent changed(&image_, chosen);
        changed.setChild(index);
        QAccessible::updateAccessibility(&changed);
    }
}

void TBoardAccessibility::collectHoles()
{
    holes_.clear();
    for (int i = 0; i < game::kCellCount; ++i)
        if (told_[i] != TCellState::csOutside)
            holes_.push_back(static_cast<TCellIndex>(i));
    // A screen reader reads the board's children again.
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(&image_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

} // namespace render
