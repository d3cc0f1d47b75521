#pragma once
// The board's keyboard: the cursor on one hole and what each key asks for.
// The arrows move the cursor to the nearest hole that way; two digits, the
// row then the column, put it on that hole; Space and Enter play its hole
// as a click there; Shift+Arrow jumps its peg that way, as the two clicks
// of a jump; Escape lets a chosen peg go; Ctrl+Z and Ctrl+N ask for the
// undo and a new game; S, J, R, C and F1 ask about the position and the
// keys. It decides only: the board's view carries the answer out.
#include "game/BoardTypes.h"
#include "game/PlaySpeech.h"
#include "game/TPegGame.h"

#include <QtCore/qnamespace.h>

#include <optional>
#include <string>

namespace render {

// Where the keyboard cursor stands the first time the board has the focus.
inline constexpr game::TCellIndex kFirstCursorHole = 44;

// What a key asks of the board.
struct TKeyAnswer {
    enum class Kind : uint8_t {
        NotMine,    // a key the board leaves to the window
        Waiting,    // the first of two digits
        Moved,      // the cursor stands on another hole
        Retell,     // no hole that way: the cursor's hole is told again
        Play,       // clicks on these holes, in turn
        Undo,       // as the undo button
        NewGame,    // as the start button
        Refuse,     // a beep, and why
        Tell,       // words only; nothing changes
    };
    Kind kind = Kind::NotMine;
    game::TCellIndex clicks[2] = {};
    int clickCount = 0;
    game::TRefusal refusal = game::TRefusal::NoPeg;
    // The hole a refusal names.
    game::TCellIndex named = 0;
    std::string text;
};

class TBoardKeys {
public:
    explicit TBoardKeys(const game::TPegGame& game) : game_(game) {}

    game::TCellIndex cursor() const { return cursor_; }
    // A screen reader put the cursor on this hole.
    void setCursor(game::TCellIndex cell);
    // The board was drawn anew: a cursor whose hole went starts again.
    void boardChanged();
    // The board lost the focus: a first digit waits no more.
    void dropPending() { pending_.reset(); }

    TKeyAnswer press(int key, Qt::KeyboardModifiers modifiers);

    // The board's keys, each in a short sentence, as F1 tells them.
    static const char* const kKeysHelp;

private:
    TKeyAnswer onDigit(int digit);
    TKeyAnswer step(int key);
    TKeyAnswer jump(int key);
    TKeyAnswer letGo() const;

    const game::TPegGame& game_;
    game::TCellIndex cursor_ = kFirstCursorHole;
    // The row digit typed, while the column's is awaited.
    std::optional<int> pending_;
};

} // namespace render
