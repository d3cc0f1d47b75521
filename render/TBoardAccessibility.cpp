#include "render/TBoardAccessibility.h"

#include "drawing/TMyImage2.h"
#include "game/PlaySpeech.h"

#include <QAccessible>

#include <algorithm>

namespace render {

using game::TCellIndex;
using game::TCellLook;
using game::TCellState;

namespace {

const QString kPeg = QString::fromUtf8(game::kSayPeg);
const QString kChosenPeg = QString::fromUtf8(game::kSayChosenPeg);
const QString kEmptyHole = QString::fromUtf8(game::kSayEmptyHole);

} // namespace

TBoardAccessibility::TBoardAccessibility(TMyImage2& image, const game::TBoardCells& board, const TBoardKeys& keys)
    : QObject(&image), image_(image), board_(board), keys_(keys)
{
    told_.fill(TCellState::csOutside);
    looks_.fill(TCellLook::Normal);
}

const TBoardAccessibility* TBoardAccessibility::of(const TMyImage2& image)
{
    return image.findChild<const TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

TBoardAccessibility* TBoardAccessibility::of(TMyImage2& image)
{
    return image.findChild<TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

int TBoardAccessibility::indexOfHole(TCellIndex cell) const
{
    const auto at = std::lower_bound(holes_.begin(), holes_.end(), cell);
    return at != holes_.end() && *at == cell ? static_cast<int>(at - holes_.begin()) : -1;
}

QString TBoardAccessibility::description(TCellIndex cell) const
{
    const QString holds = !hasPeg(cell) ? kEmptyHole : isChosen(cell) ? kChosenPeg : kPeg;
    if (cell == cursor() && !played_.isEmpty())
        return holds + QStringLiteral("、") + played_;
    return holds;
}

bool TBoardAccessibility::hasFocus() const
{
    return image_.hasFocus();
}

void TBoardAccessibility::cellDrawn(TCellIndex cell, TCellLook look)
{
    // What a key played is told after its drawing; any other drawing
    // makes it old news.
    forgetPlayed();
    const bool holesChanged = (told_[cell] == TCellState::csOutside) != (board_[cell] == TCellState::csOutside);
    takeCell(cell, look, holesChanged);
    if (holesChanged)
        collectHoles();
}

void TBoardAccessibility::boardRedrawn()
{
    forgetPlayed();
    bool holesChanged = false;
    for (int i = 0; i < game::kCellCount; ++i)
        holesChanged = holesChanged || (told_[i] == TCellState::csOutside) != (board_[i] == TCellState::csOutside);
    for (int i = 0; i < game::kCellCount; ++i)
        takeCell(static_cast<TCellIndex>(i), TCellLook::Normal, holesChanged);
    if (holesChanged)
        collectHoles();
}

void TBoardAccessibility::cursorMoved()
{
    forgetPlayed();
    raiseFocus();
}

void TBoardAccessibility::focusTaken(const QString& guide)
{
    // Words told since the focus came back (a box the key opened gave it
    // back before the key was done) were told with it: nothing to add.
    if (!played_.isEmpty() && !toldAway_)
        return;
    // Words told while the box had the focus are told now, in place of the
    // guide.
    if (!toldAway_)
        played_ = guide;
    toldAway_ = false;
    raiseFocus();
}

void TBoardAccessibility::focusLost()
{
    forgetPlayed();
}

void TBoardAccessibility::tellAgain(const QString& said)
{
    played_ = said;
    toldAway_ = !hasFocus();
    if (!QAccessible::isActive() || toldAway_)
        return;
    // The hole's interface goes, and the board makes it anew when asked:
    // the same hole, as a new object.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&image_);
    const int index = indexOfHole(cursor());
    if (board && index >= 0)
        if (QAccessibleInterface* hole = board->child(index))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hole));
    raiseFocus();
}

void TBoardAccessibility::forgetPlayed()
{
    played_.clear();
    toldAway_ = false;
}

void TBoardAccessibility::raiseFocus()
{
    // Qt drops what no screen reader is there to hear.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    const int index = indexOfHole(cursor());
    if (index < 0)
        return;
    QAccessibleEvent focused(&image_, QAccessible::Focus);
    focused.setChild(index);
    QAccessible::updateAccessibility(&focused);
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
    if (!QAccessible::isActive())
        return;
    const int index = indexOfHole(cell);
    // Peg, chosen peg or empty is what the hole says of itself; a choice
    // is told this way too, since Qt's bridge to AT-SPI passes no change
    // of a child's selected state on.
    if (pegChanged || chosenChanged) {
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
