#pragma once
// The cells a click on which the rules would take right now: used by the
// fuzzer and the soak to steer games to their end.
#include "game/TPegGame.h"

#include <vector>

inline std::vector<int> acceptedClicks(const game::TPegGame& game)
{
    using game::TCellState;
    using game::TPlayState;
    std::vector<int> cells;
    for (int i = 0; i < game::kCellCount; ++i) {
        const bool peg = game.Board[i] == TCellState::csPeg;
        switch (game.State) {
        case TPlayState::stRemoveFirst:
            if (peg)
                cells.push_back(i);
            break;
        case TPlayState::stSelectPeg:
            if (peg && game.HasMove(i))
                cells.push_back(i);
            break;
        case TPlayState::stSelectTarget:
            for (const int dir : game::kDirections)
                if (i == game.Selected + 2 * dir && game.CanJump(game.Selected, dir))
                    cells.push_back(i);
            break;
        case TPlayState::stGameOver:
            break;
        }
    }
    return cells;
}
