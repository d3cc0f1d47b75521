#pragma once
// What the board tells assistive technology, kept beside the drawing
// surface it belongs to: which cells are holes, which of them hold a peg
// and which peg is chosen, as last drawn. The window reports every drawing
// of a cell or of the whole board; each change of a hole raises an event
// from that hole, a change of which cells are holes one from the board.
// Made as a child of the surface, whose accessible interface then reads
// the board from it.
#include "game/BoardTypes.h"
#include "game/StartPositions.h"

#include <QObject>

#include <array>
#include <vector>

class TMyImage2;

namespace render {

class TBoardAccessibility : public QObject {
    Q_OBJECT
public:
    TBoardAccessibility(TMyImage2& image, const game::TBoardCells& board);

    // Gives Qt the board's interface for every drawing surface. Qt keeps
    // the first interface made for a widget, and a surface may be asked
    // for one as soon as it is made (when shown, or named): call this
    // before. Once per run; later calls do nothing.
    static void installFactory();

    // The one made for this surface, if any.
    static const TBoardAccessibility* of(const TMyImage2& image);

    // The holes in the order a screen reader walks them: by cell index.
    int holeCount() const { return static_cast<int>(holes_.size()); }
    game::TCellIndex hole(int index) const { return holes_.at(index); }
    // -1 when the cell is no hole.
    int indexOfHole(game::TCellIndex cell) const;
    bool hasPeg(game::TCellIndex cell) const { return told_[cell] == game::TCellState::csPeg; }
    bool isChosen(game::TCellIndex cell) const { return looks_[cell] == game::TCellLook::Highlighted; }

    void cellDrawn(game::TCellIndex cell, game::TCellLook look);
    void boardRedrawn();

private:
    // Takes in the cell as the board has it now and raises the events its
    // changes call for; with the holes themselves changed, only the board's.
    void takeCell(game::TCellIndex cell, game::TCellLook look, bool holesChanged);
    void raiseFromHole(game::TCellIndex cell, bool pegChanged, bool chosenChanged);
    void collectHoles();

    TMyImage2& image_;
    const game::TBoardCells& board_;
    std::array<game::TCellState, game::kCellCount> told_{};
    std::array<game::TCellLook, game::kCellCount> looks_{};
    std::vector<game::TCellIndex> holes_;
};

} // namespace render
