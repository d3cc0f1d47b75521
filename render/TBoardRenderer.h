#pragma once
// Draws the position on the drawing surface: framed white cells with their
// index, pegs as a large dot, the chosen peg in red, and the three colouring
// aids. It only reads the board and the options.
#include "game/BoardTypes.h"
#include "game/StartPositions.h"
#include "render/TColouringOptions.h"

class TMyImage2;

namespace render {

class TBoardRenderer {
public:
    TBoardRenderer(const game::TBoardCells& board, const TColouringOptions& options)
        : board_(board), options_(options)
    {
    }

    // Redraws cell I completely, painting over whatever it showed before.
    void DrawCell(TMyImage2& image, game::TCellIndex I, game::TCellLook look) const;
    // The whole surface olive, then every cell of the board.
    void RedrawBoard(TMyImage2& image) const;

private:
    const game::TBoardCells& board_;
    const TColouringOptions& options_;
};

} // namespace render
