/*
 * Turns each key press into a TKeyAnswer saying what the board should do, without touching the
 * game. It reads the position and state through a const TPegGame and changes only its own cursor
 * and a row digit waiting for its column. press sorts keys by modifiers first, then hands digits,
 * arrows, Shift+arrows and Escape each to one helper. The view carries the answer out, and calls
 * boardChanged after each drawing so that a cursor left on a cell that stopped being a hole starts
 * again at kFirstCursorHole.
 */
#include "render/TBoardKeys.h"

#include "game/HoleStep.h"

namespace render {

using game::TCellIndex;
using game::TCellState;
using game::TPlayState;
using game::TRefusal;
using Kind = TKeyAnswer::Kind;

const char* const TBoardKeys::kKeysHelp = "盤のキー。"
                                          "数字2つ、行と列で、その穴へ。"
                                          "矢印で隣の穴へ。"
                                          "Space か Enter で穴を選ぶ。"
                                          "Shift と矢印で、その向きに跳ぶ。"
                                          "Escape で選んだペグを放す。"
                                          "Ctrl+Z で一手戻る。"
                                          "Ctrl+N で開始。"
                                          "S で残りのペグ。"
                                          "J で跳べる先。"
                                          "R で行、C で列を読む。";

namespace {

// These build answers; every field a builder does not set keeps its default.
TKeyAnswer answer(Kind kind)
{
    TKeyAnswer a;
    a.kind = kind;
    return a;
}

TKeyAnswer refuse(TRefusal why, TCellIndex named = 0)
{
    TKeyAnswer a = answer(Kind::Refuse);
    a.refusal = why;
    a.named = named;
    return a;
}

TKeyAnswer tell(std::string text)
{
    TKeyAnswer a = answer(Kind::Tell);
    a.text = std::move(text);
    return a;
}

// This gives one click; jump appends the second.
TKeyAnswer play(TCellIndex first)
{
    TKeyAnswer a = answer(Kind::Play);
    a.clicks[0] = first;
    a.clickCount = 1;
    return a;
}

// Only the four arrows name a way. press tests keys with this first, so step and jump can
// dereference it without a check.
std::optional<game::TStepWay> wayOf(int key)
{
    switch (key) {
    case Qt::Key_Up: return game::TStepWay::Up;
    case Qt::Key_Left: return game::TStepWay::Left;
    case Qt::Key_Right: return game::TStepWay::Right;
    case Qt::Key_Down: return game::TStepWay::Down;
    default: return std::nullopt;
    }
}

} // namespace

void TBoardKeys::setCursor(TCellIndex cell)
{
    cursor_ = cell;
    // A digit typed before the screen reader moved the cursor no longer applies.
    pending_.reset();
}

void TBoardKeys::boardChanged()
{
    if (game_.Board[cursor_] == TCellState::csOutside)
        cursor_ = kFirstCursorHole;
}

TKeyAnswer TBoardKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys come with the keypad modifier, and count as the
    // main ones.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // The waiting digit is taken and cleared before anything else, so any key but a second digit
    // cancels it.
    const std::optional<int> waiting = pending_;
    pending_.reset();
    if (held == Qt::NoModifier && key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (!waiting) {
            pending_ = key - Qt::Key_0;
            return answer(Kind::Waiting);
        }
        // The row comes first, then the column: 4 then 6 gives cell 46.
        return onDigit(*waiting * 10 + (key - Qt::Key_0));
    }
    // Shift with any key that is not an arrow falls through to NotMine below.
    if (held == Qt::ShiftModifier && wayOf(key))
        return jump(key);
    if (held == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Z: return answer(Kind::Undo);
        case Qt::Key_N: return answer(Kind::NewGame);
        default: return answer(Kind::NotMine);
        }
    }
    // Alt, Meta or any mix of modifiers is left to the window.
    if (held != Qt::NoModifier)
        return answer(Kind::NotMine);
    if (wayOf(key))
        return step(key);
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return play(cursor_);
    case Qt::Key_Escape: return letGo();
    case Qt::Key_S: return tell(game::pegsReport(game_));
    case Qt::Key_J: return tell(game::jumpsReport(game_, cursor_));
    case Qt::Key_R: return tell(game::lineReport(game_, cursor_, game::TLine::Row));
    case Qt::Key_C: return tell(game::lineReport(game_, cursor_, game::TLine::Column));
    case Qt::Key_F1: return tell(kKeysHelp);
    default: return answer(Kind::NotMine);
    }
}

TKeyAnswer TBoardKeys::onDigit(int hole)
{
    // Two digits give 0..99, never a negative number, so only the top end and outside cells need
    // checking. The refusal names the number as typed.
    if (hole >= game::kCellCount || game_.Board[hole] == TCellState::csOutside)
        return refuse(TRefusal::NoSuchHole, static_cast<TCellIndex>(hole));
    cursor_ = static_cast<TCellIndex>(hole);
    return answer(Kind::Moved);
}

TKeyAnswer TBoardKeys::step(int key)
{
    const auto to = game::holeToward(game_.Board, cursor_, *wayOf(key));
    if (!to)
        // Nowhere to go: the hole is told again, so the key is not met by
        // silence.
        return answer(Kind::Retell);
    cursor_ = *to;
    return answer(Kind::Moved);
}

TKeyAnswer TBoardKeys::jump(int key)
{
    switch (game_.State) {
    case TPlayState::stRemoveFirst: return refuse(TRefusal::NotNow);
    case TPlayState::stSelectTarget: return refuse(TRefusal::PegChosen);
    case TPlayState::stGameOver: return refuse(TRefusal::GameOver);
    case TPlayState::stSelectPeg: break;
    }
    if (game_.Board[cursor_] != TCellState::csPeg)
        return refuse(TRefusal::NoPeg);
    // The landing cell lies two steps of dir beyond the peg, past the peg it jumps over.
    const int dir = game::cellStepOf(*wayOf(key));
    if (!game_.CanJump(cursor_, dir))
        return refuse(TRefusal::NoJumpThatWay);
    // The first click chooses the peg, which can jump, and the second
    // makes the jump: the cursor follows the peg.
    TKeyAnswer a = play(cursor_);
    // The cursor moves here, before the view plays the clicks, so the view frames the landing hole
    // afterwards.
    cursor_ = game::toCellIndex(cursor_ + 2 * dir);
    a.clicks[a.clickCount++] = cursor_;
    return a;
}

TKeyAnswer TBoardKeys::letGo() const
{
    // The way out the rules give: a click on the chosen peg itself.
    if (game_.State == TPlayState::stSelectTarget)
        return play(game_.Selected);
    return refuse(TRefusal::NothingChosen);
}

} // namespace render
