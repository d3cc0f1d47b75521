#pragma once
// The words a screen reader speaks of the game, in one place: what a move,
// an undo or a new game did, read from the game before and after it; why a
// move was refused; and the answers to the board's question keys. Plain
// strings, so the rules' tests read them without a window.
#include "game/BoardTypes.h"
#include "game/TPegGame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// What a hole holds, in the words a screen reader says of it.
inline constexpr const char* kSayPeg = "ペグ";
inline constexpr const char* kSayChosenPeg = "選択中のペグ";
inline constexpr const char* kSayEmptyHole = "空きマス";

// What a news item is compared against: the game just before the action.
struct TPlaySnapshot {
    TBoardCells Board;
    uint16_t MoveCount = 0;
    uint8_t PegCount = 0;
    TPlayState State = TPlayState::stGameOver;
    TCellIndex Selected = 0;
    // The last jump made, valid while MoveCount > 0.
    TMoveRec LastMove;
};
TPlaySnapshot snapshotOf(const TPegGame& game);

// What set the game moving: clicks on holes, the undo, or a new game from
// the start position with this label (none where the player just heard it).
struct TPlayCause {
    enum class Kind : uint8_t { Clicks, Undo, NewGame };
    Kind kind = Kind::Clicks;
    // For clicks, the last hole clicked.
    TCellIndex cell = 0;
    const char* startLabel = "";

    static TPlayCause clicks(TCellIndex last) { return {Kind::Clicks, last, ""}; }
    static TPlayCause undo() { return {Kind::Undo, 0, ""}; }
    static TPlayCause newGame(const char* label) { return {Kind::NewGame, 0, label}; }
};

// What the action did, in a few words: a jump, the first peg taken, a choice
// made or let go, a refusal and why, an undo, a new game. The jump that
// ends the game is told as any other: its end box is the window's to show.
std::string newsOf(const TPlaySnapshot& before, const TPegGame& after, const TPlayCause& cause);

// Why a key on the board did nothing.
enum class TRefusal : uint8_t {
    NoSuchHole,     // two digits that name no hole of this board
    NoPeg,          // no peg on the hole
    NoJumpThatWay,  // the peg cannot jump the way asked
    NotNow,         // a jump asked while the first peg is still to be taken
    PegChosen,      // the buttons are locked while a peg is chosen
    NothingChosen,  // nothing to let go
    NothingToUndo,  // no jump made yet
    GameOver,       // no move is left
};
// `cell` is the hole the key named, where the words name one.
std::string refusalText(TRefusal why, TCellIndex cell = 0);

// The answers of the question keys.
// S: the pegs left, the jumps made, and how many pegs can jump now.
std::string pegsReport(const TPegGame& game);
// J: the holes the peg on `cell` can jump to now.
std::string jumpsReport(const TPegGame& game, TCellIndex cell);
// R and C: each hole of the row or the column through `cell`, and what it
// holds.
enum class TLine : uint8_t { Row, Column };
std::string lineReport(const TPegGame& game, TCellIndex cell, TLine line);

// The targets the peg on `cell` can jump to now, in the order jumps are
// tried; none when there is no peg there.
struct TTargets {
    TCellIndex cells[4] = {};
    int count = 0;
};
TTargets targetsOf(const TPegGame& game, TCellIndex cell);

} // namespace game
