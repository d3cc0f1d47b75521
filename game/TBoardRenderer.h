#pragma once
// Draws the position on the drawing surface: framed white cells with their
// index, pegs as a large dot, the chosen peg in red, and the three colouring
// aids. It only reads the board and the options.
#include "game/BoardTypes.h"
#include "game/IColouringOptions.h"
#include "game/StartPositions.h"

class TMyImage2;

namespace game {

class TBoardRenderer {
public:
    TBoardRenderer(const TBoardCells& board, const IColouringOptions& options) : board_(board), options_(options) {}

    // Redraws cell I completely, painting over whatever it showed before.
    void DrawCell(TMyImage2& image, TCellIndex I, TCellLook look) const;
    // The whole surface olive, then every cell of the board.
    void RedrawBoard(TMyImage2& image) const;

private:
    const TBoardCells& board_;
    const IColouringOptions& options_;
};

} // namespace game
