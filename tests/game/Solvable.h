#pragma once
// A plain search of the rules, apart from the program's own code: used to
// tell a position that can still be won from a lost one.
#include "game/StartPositions.h"

#include <cstdint>
#include <unordered_set>

// Whether a position can still be played down to one peg; positions found
// lost are kept in `lost`, keyed by their pegs and their kind of board.
inline bool solvable(game::TBoardCells& board, int pegs, std::unordered_set<uint64_t>& lost)
{
    if (pegs == 1)
        return true;
    uint64_t key = board[22] == game::TCellState::csOutside ? 0 : 1; // the variant has a hole there
    for (int i = game::kFirstPlayableCell; i <= game::kLastPlayableCell; ++i)
        key = (key << 1) ^ (board[i] == game::TCellState::csPeg ? 1 : 0) ^ (key >> 63);
    if (lost.count(key))
        return false;
    for (int from = game::kFirstPlayableCell; from <= game::kLastPlayableCell; ++from) {
        if (board[from] != game::TCellState::csPeg)
            continue;
        for (const int dir : game::kDirections) {
            if (board[from + dir] != game::TCellState::csPeg || board[from + 2 * dir] != game::TCellState::csEmpty)
                continue;
            board[from] = board[from + dir] = game::TCellState::csEmpty;
            board[from + 2 * dir] = game::TCellState::csPeg;
            const bool won = solvable(board, pegs - 1, lost);
            board[from] = board[from + dir] = game::TCellState::csPeg;
            board[from + 2 * dir] = game::TCellState::csEmpty;
            if (won)
                return true;
        }
    }
    lost.insert(key);
    return false;
}
