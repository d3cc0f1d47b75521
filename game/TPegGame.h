#pragma once
// The game itself: the position, the jumps made, and the state machine that
// turns clicks on board cells into removals, choices, jumps and refusals.
// Everything it shows goes through an IGameView.
#include "base/CheckedArray.h"
#include "game/BoardTypes.h"
#include "game/IGameView.h"
#include "game/StartPositions.h"

#include <cstdint>
#include <string>

namespace game {

// Guide texts per state, and the two end-of-game messages.
inline constexpr const char* kGuideRemoveFirst = "最初に取り除くペグを選んでください";
inline constexpr const char* kGuideSelectPeg = "移動するペグを選んでください";
inline constexpr const char* kGuideSelectTarget = "移動する空きマスを選んでください";
inline constexpr const char* kMessageWon = "　　お　め　で　と　う　　";
inline constexpr const char* kMessageStuck = "　　残　念　で　し　た　　";

// The guide text of a state, or null for a value that names no state.
const char* guideTextOf(TPlayState state);

// The record line of the jump with the given number: " 1) 46 → 44".
std::string recordLine(int number, int from, int to);

class TPegGame {
public:
    explicit TPegGame(IGameView& view) : view_(view) {}
    TPegGame(const TPegGame&) = delete;
    TPegGame& operator=(const TPegGame&) = delete;

    // The game state, read by the rendering and the window.
    TBoardCells Board;
    // Entry k is the k-th jump; entry 0 is never used. A game has at most
    // 35 jumps: the size is the counter's capacity, not a limit.
    base::TCheckedArray<TMoveRec, 65536> Moves;
    uint16_t MoveCount = 0;
    uint8_t PegCount = 0;
    TPlayState State = TPlayState::stGameOver;
    TCellIndex Selected = 0;

    void SetState(TPlayState S);
    bool CanJump(int From, int Dir) const;
    bool HasMove(int Cell) const;
    bool AnyMove() const;
    void DoMove(int From, int To);
    void UndoMove(int From, int To);
    void CheckEnd();
    void LoadPreset(int P);

    void ButtonStartClick();
    void ButtonUndoClick();
    // A click on the board cell Cell (0..89, else a range fault).
    void CellClick(int Cell);
    // A click beside the grid: answered as a click on an outside cell.
    void OutsideClick();

private:
    // Redraws, in normal colours, the three cells of a jump in the order
    // from, middle, to.
    void redrawJump(int From, int To);
    // A peg with no jump, a hole, an outside cell: one beep, and a pending
    // choice of peg is cancelled.
    void refuseClick();

    IGameView& view_;
};

} // namespace game
