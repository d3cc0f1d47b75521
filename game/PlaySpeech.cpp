/*
 * Builds the words a screen reader speaks about the game. newsOf compares a snapshot taken with
 * snapshotOf before an action against the game after it. A larger move count means a jump and a
 * smaller one an undo. Otherwise the change of state shows whether a peg was taken, chosen or let
 * go. The reports read the game as it stands, and refusalText supplies the wording for each
 * refusal, which clickNews and jumpsReport reuse.
 */
#include "game/PlaySpeech.h"

#include "game/CellGeometry.h"

namespace game {
namespace {

std::string number(int n)
{
    return std::to_string(n);
}

std::string pegsLeft(int pegs)
{
    return "残り " + number(pegs) + " 本";
}

// As the record writes a jump, without its number.
std::string jumpText(TMoveRec move)
{
    // A jump from 35 to 33 reads "35 → 33"; holes are named by their grid index.
    return number(move.From) + " → " + number(move.To);
}

std::string guideOf(TPlayState state)
{
    const char* text = guideTextOf(state);
    // guideTextOf gives null for a state it does not know; this turns that into an empty string so
    // the concatenations stay valid.
    return text ? text : "";
}

std::string clickNews(const TPlaySnapshot& before, const TPegGame& after, TCellIndex cell)
{
    // A larger move count is the only sign of a jump. Moves is filled from index 1, so
    // Moves[MoveCount] is the jump just made. The taken peg sits halfway: for 35 to 33 it is
    // (35+33)/2 = 34.
    if (after.MoveCount > before.MoveCount) {
        const TMoveRec move = after.Moves[after.MoveCount];
        return jumpText(move) + "、" + number((move.From + move.To) / 2) + " を取りました、" + pegsLeft(after.PegCount);
    }
    // No jump was made, so the state before the click and the state after it tell what happened.
    switch (before.State) {
    case TPlayState::stGameOver: return refusalText(TRefusal::GameOver);
    case TPlayState::stRemoveFirst:
        if (after.State == TPlayState::stSelectPeg)
            return number(cell) + " を取りました、" + pegsLeft(after.PegCount) + "、" + guideOf(after.State);
        return refusalText(TRefusal::NoPeg);
    case TPlayState::stSelectPeg:
        if (after.State == TPlayState::stSelectTarget)
            return guideOf(after.State);
        // The rules choose any peg that can jump, so a peg refused here is one with no jump.
        return before.Board[cell] == TCellState::csPeg ? "このペグは跳べません" : refusalText(TRefusal::NoPeg);
    case TPlayState::stSelectTarget:
        // The choice is let go on any click that is no jump; on the chosen
        // peg itself that is all the player asked for.
        if (cell == before.Selected)
            return "選択を解除しました";
        return "ここへは跳べません、選択を解除しました";
    }
    return {};
}

} // namespace

TPlaySnapshot snapshotOf(const TPegGame& game)
{
    TPlaySnapshot s;
    s.Board = game.Board;
    s.MoveCount = game.MoveCount;
    s.PegCount = game.PegCount;
    s.State = game.State;
    s.Selected = game.Selected;
    // Moves starts at index 1, so with no jump made LastMove keeps its zero default.
    if (game.MoveCount > 0)
        s.LastMove = game.Moves[game.MoveCount];
    return s;
}

std::string newsOf(const TPlaySnapshot& before, const TPegGame& after, const TPlayCause& cause)
{
    switch (cause.kind) {
    case TPlayCause::Kind::NewGame: {
        const std::string pegs = "ペグ " + number(after.PegCount) + " 本、" + guideOf(after.State);
        // The label goes first only when it has a first character.
        return *cause.startLabel ? std::string(cause.startLabel) + "、" + pegs : pegs;
    }
    case TPlayCause::Kind::Undo:
        // After the undo, the game's move count no longer reaches the undone jump, so its words
        // come from the snapshot's LastMove.
        if (after.MoveCount < before.MoveCount)
            return jumpText(before.LastMove) + " を戻しました、" + pegsLeft(after.PegCount);
        return refusalText(TRefusal::NothingToUndo);
    case TPlayCause::Kind::Clicks: return clickNews(before, after, cause.cell);
    }
    return {};
}

std::string refusalText(TRefusal why, TCellIndex cell)
{
    switch (why) {
    case TRefusal::NoSuchHole: return number(cell) + " という穴はありません";
    case TRefusal::NoPeg: return "ペグがありません";
    case TRefusal::NoJumpThatWay: return "その向きには跳べません";
    case TRefusal::NotNow: return guideOf(TPlayState::stRemoveFirst);
    case TRefusal::PegChosen: return "ペグを選択中です、Escape で解除します";
    case TRefusal::NothingChosen: return "選択中のペグはありません";
    case TRefusal::NothingToUndo: return "戻す手はありません";
    case TRefusal::GameOver: return "ゲームは終わりました、開始 か Ctrl+N で新しいゲームを始めます";
    }
    return {};
}

TTargets targetsOf(const TPegGame& game, TCellIndex cell)
{
    TTargets t;
    if (game.Board[cell] != TCellState::csPeg)
        return t;
    // There is one target at most for each of the four directions, which exactly fills cells;
    // toCellIndex checks that each target lies on the grid.
    for (const int dir : kDirections)
        if (game.CanJump(cell, dir))
            t.cells[t.count++] = toCellIndex(cell + 2 * dir);
    return t;
}

std::string pegsReport(const TPegGame& game)
{
    int movable = 0;
    // Pegs lie only in the playable range, so this scan counts every peg that can jump now.
    for (int cell = kFirstPlayableCell; cell <= kLastPlayableCell; ++cell)
        movable += game.Board[cell] == TCellState::csPeg && game.HasMove(cell) ? 1 : 0;
    return pegsLeft(game.PegCount) + "、" + number(game.MoveCount) + " 手、跳べるペグ " + number(movable) + " 本";
}

std::string jumpsReport(const TPegGame& game, TCellIndex cell)
{
    if (game.Board[cell] != TCellState::csPeg)
        return number(cell) + " には" + refusalText(TRefusal::NoPeg);
    const TTargets t = targetsOf(game, cell);
    if (t.count == 0)
        return number(cell) + " から跳べる先はありません";
    std::string text = number(cell) + " から跳べる先 ";
    for (int i = 0; i < t.count; ++i)
        text += (i ? "、" : "") + number(t.cells[i]);
    return text;
}

std::string lineReport(const TPegGame& game, TCellIndex cell, TLine line)
{
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    std::string text = line == TLine::Row ? number(row) + " 行目" : number(column) + " 列目";
    // A row has kColumns cells and a column has kRows; cells beside the board are skipped, so only
    // holes are spoken.
    for (int i = 0; i < (line == TLine::Row ? kColumns : kRows); ++i) {
        const auto at = static_cast<TCellIndex>(line == TLine::Row ? row * kColumns + i : i * kColumns + column);
        const TCellState state = game.Board[at];
        if (state == TCellState::csOutside)
            continue;
        // A peg is called chosen only while the game waits for its target, because Selected keeps
        // its old value in the other states.
        const bool chosen = game.State == TPlayState::stSelectTarget && game.Selected == at;
        text += "、" + number(at) + " " + (state == TCellState::csEmpty ? kSayEmptyHole : chosen ? kSayChosenPeg : kSayPeg);
    }
    return text;
}

} // namespace game
