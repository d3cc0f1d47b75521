/*
 * Runs the rules of the jump game: it keeps the board, the peg count, the move list and the play
 * state, and pushes every change to the view. A full board first loses one peg in stRemoveFirst.
 * After that, each jump takes one click to choose a peg that can jump and one click on its target.
 * CheckEnd then either returns to choosing or ends the game. Moves is kept from index 1, so
 * Moves[MoveCount] is the latest jump, and undo walks back along it.
 */
#include "game/TPegGame.h"

#include "base/CheckedMath.h"

#include <cstdio>
#include <cstdlib>

namespace game {

using base::checkedAdd;
using base::checkedSub;

std::string recordLine(int number, int from, int to)
{
    char buffer[32];
    // recordLine(3, 35, 33) gives " 3) 35 → 33"; snprintf cuts off anything longer than the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%2d)%3d → %2d", number, from, to);
    return buffer;
}

const char* guideTextOf(TPlayState state)
{
    switch (state) {
    case TPlayState::stGameOver: return "";
    case TPlayState::stRemoveFirst: return kGuideRemoveFirst;
    case TPlayState::stSelectPeg: return kGuideSelectPeg;
    case TPlayState::stSelectTarget: return kGuideSelectTarget;
    }
    return nullptr;
}

void TPegGame::SetState(TPlayState S)
{
    State = S;
    // An unknown state keeps the text it had.
    if (const char* text = guideTextOf(S))
        view_.setGuideText(text);
}

bool TPegGame::CanJump(int From, int Dir) const
{
    // The neighbour is tested first, and && stops when it is not a peg. From a playable cell (13
    // to 75) the neighbour lies between 3 and 85, and a peg there is itself playable, so the
    // landing cell stays on the grid.
    return Board[checkedAdd(From, Dir)] == TCellState::csPeg
        && Board[checkedAdd(From, checkedAdd(Dir, Dir))] == TCellState::csEmpty;
}

bool TPegGame::HasMove(int Cell) const
{
    for (const int dir : kDirections)
        if (CanJump(Cell, dir))
            return true;
    return false;
}

bool TPegGame::AnyMove() const
{
    // Pegs lie only in the playable range, so no other cell needs a test.
    for (int cell = kFirstPlayableCell; cell <= kLastPlayableCell; ++cell)
        if (Board[cell] == TCellState::csPeg && HasMove(cell))
            return true;
    return false;
}

void TPegGame::redrawJump(int From, int To)
{
    // All three cells are drawn Normal, which also clears the highlight of the chosen peg after a
    // jump.
    view_.drawCell(toCellIndex(From), TCellLook::Normal);
    view_.drawCell(toCellIndex((From + To) / 2), TCellLook::Normal);
    view_.drawCell(toCellIndex(To), TCellLook::Normal);
}

void TPegGame::DoMove(int From, int To)
{
    const int middle = (From + To) / 2;
    Board[From] = TCellState::csEmpty;
    Board[middle] = TCellState::csEmpty;
    Board[To] = TCellState::csPeg;
    redrawJump(From, To);
    PegCount = checkedSub<uint8_t>(PegCount, 1);
    // MoveCount is raised before the jump is stored, so slot n and record line n hold the same
    // jump; slot 0 stays unused.
    MoveCount = checkedAdd<uint16_t>(MoveCount, 1);
    Moves[MoveCount] = TMoveRec{toCellIndex(From), toCellIndex(To)};
    view_.appendRecordLine(recordLine(MoveCount, From, To));
    view_.setUndoEnabled(true);
}

void TPegGame::UndoMove(int From, int To)
{
    const int middle = (From + To) / 2;
    Board[To] = TCellState::csEmpty;
    Board[middle] = TCellState::csPeg;
    Board[From] = TCellState::csPeg;
    redrawJump(From, To);
    PegCount = checkedAdd<uint8_t>(PegCount, 1);
    MoveCount = checkedSub<uint16_t>(MoveCount, 1);
    view_.deleteLastRecordLine();
    view_.setUndoEnabled(MoveCount > 0);
    // Undo never gives back the peg taken at the start, so play always resumes with choosing a
    // peg, even after the game has ended.
    SetState(TPlayState::stSelectPeg);
}

void TPegGame::CheckEnd()
{
    // A single peg can never jump, so AnyMove is asked only when two or more remain. One peg left
    // is a win; three pegs with no jump is stuck.
    if (PegCount >= 2 && AnyMove()) {
        SetState(TPlayState::stSelectPeg);
        return;
    }
    SetState(TPlayState::stGameOver);
    if (PegCount <= 1) {
        view_.showMessage(kMessageWon);
    } else {
        view_.beep();
        view_.beep();
        view_.showMessage(kMessageStuck);
    }
}

void TPegGame::LoadPreset(int P)
{
    // Indexing the table first rejects a bad number before anything changes.
    const TBoardCells& start = StartPositions[P];
    Board = start;
    PegCount = StartPegCounts[P];
    SetState(StartOpenings[P] == TOpening::RemoveFirstPeg ? TPlayState::stRemoveFirst : TPlayState::stSelectPeg);
}

void TPegGame::ButtonStartClick()
{
    // A -1 from an empty choice is rejected by LoadPreset's checked index before the board or the
    // record changes.
    LoadPreset(view_.selectedStartPosition());
    view_.redrawBoard();
    // LoadPreset leaves the move count alone, so it is reset here together with the record and the
    // undo button.
    MoveCount = 0;
    view_.clearRecord();
    view_.setUndoEnabled(false);
}

void TPegGame::ButtonUndoClick()
{
    if (MoveCount > 0)
        UndoMove(Moves[MoveCount].From, Moves[MoveCount].To);
}

void TPegGame::refuseClick()
{
    view_.beep();
    // Any refused click lets go of a chosen peg and puts the game back to choosing.
    if (State == TPlayState::stSelectTarget) {
        view_.drawCell(Selected, TCellLook::Normal);
        SetState(TPlayState::stSelectPeg);
    }
}

void TPegGame::CellClick(int Cell)
{
    const TCellIndex cell = toCellIndex(Cell);
    switch (State) {
    case TPlayState::stRemoveFirst:
        if (Board[cell] == TCellState::csPeg) {
            Board[cell] = TCellState::csEmpty;
            // Taking the first peg is not a move: it is neither recorded nor undoable.
            PegCount = checkedSub<uint8_t>(PegCount, 1);
            view_.drawCell(cell, TCellLook::Normal);
            SetState(TPlayState::stSelectPeg);
        } else {
            refuseClick();
        }
        break;
    case TPlayState::stSelectPeg:
        if (Board[cell] == TCellState::csPeg && HasMove(cell)) {
            view_.drawCell(cell, TCellLook::Highlighted);
            Selected = cell;
            SetState(TPlayState::stSelectTarget);
            // The panel stays locked while a peg is chosen, and the next click on a cell unlocks
            // it.
            view_.setMainPanelEnabled(false);
        } else {
            refuseClick();
        }
        break;
    case TPlayState::stSelectTarget: {
        // A jump spans two cells along a row or two rows along a column. From 44 to 24, d = -20,
        // so the direction is -10 and the jump goes over 34.
        const int d = checkedSub<int>(cell, Selected);
        if ((std::abs(d) == 2 || std::abs(d) == 20) && CanJump(Selected, d / 2)) {
            DoMove(Selected, cell);
            CheckEnd();
        } else {
            refuseClick();
        }
        // The panel is unlocked whether or not the jump was made, and only after CheckEnd's modal
        // box, if any, has been closed.
        view_.setMainPanelEnabled(true);
        break;
    }
    case TPlayState::stGameOver:
        // Once the game is over, clicks do nothing, not even beep.
        break;
    }
}

void TPegGame::OutsideClick()
{
    // Answered exactly as a click on a cell that is outside on every board,
    // so the two can never drift apart.
    CellClick(kAlwaysOutsideCell);
}

} // namespace game
