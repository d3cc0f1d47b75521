// Plays the game from a string of bytes, the way the window drives it: cell
// clicks (the whole grid, beside it and past its indices), start positions,
// start, undo, and moves chosen among the legal ones so that games get to
// their end. After every step the game must still be a game: the invariants
// below hold, what the view shows agrees with the board, and the only fault
// that ever escapes is the range error a bad index is documented to raise.
#include "game/CellGeometry.h"
#include "game/TPegGame.h"
#include "game/AcceptedClicks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using game::TCellIndex;
using game::TCellLook;
using game::TCellState;
using game::TPegGame;
using game::TPlayState;

namespace {

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "play invariant broken: %s\n", what);
    std::abort();
}

void require(bool ok, const char* what)
{
    if (!ok)
        broken(what);
}

// The window as the play logic sees it, keeping what it was told to show:
// the cells as last drawn, the highlighted one, the record, the controls.
class ShownView : public game::IGameView {
public:
    ShownView() { shown.fill(TCellState::csOutside); }
    void watch(const game::TBoardCells& board) { board_ = &board; }

    game::TBoardCells shown;
    std::optional<int> highlighted;
    std::string guide;
    std::vector<std::string> record;
    bool undoEnabled = false;
    bool panelEnabled = true;
    int startPosition = 0;
    int beeps = 0;
    std::vector<std::string> messages;
    int beepsAtLastMessage = 0;
    // Every call the logic makes, so a refused step can be seen to do nothing.
    long calls = 0;

    void setGuideText(const std::string& text) override
    {
        ++calls;
        guide = text;
    }
    void drawCell(TCellIndex cell, TCellLook look) override
    {
        ++calls;
        const auto& board = *board_;
        require(board[cell] != TCellState::csOutside, "an outside cell is drawn");
        shown[cell] = board[cell];
        if (look == TCellLook::Highlighted) {
            require(board[cell] == TCellState::csPeg, "a hole is highlighted");
            highlighted = cell;
        } else if (highlighted == cell) {
            highlighted.reset();
        }
    }
    void redrawBoard() override
    {
        ++calls;
        shown = *board_;
        highlighted.reset();
    }
    void appendRecordLine(const std::string& line) override
    {
        ++calls;
        record.push_back(line);
    }
    void deleteLastRecordLine() override
    {
        ++calls;
        require(!record.empty(), "a line is deleted from an empty record");
        record.pop_back();
    }
    void clearRecord() override
    {
        ++calls;
        record.clear();
    }
    void setUndoEnabled(bool enabled) override
    {
        ++calls;
        undoEnabled = enabled;
    }
    void setMainPanelEnabled(bool enabled) override
    {
        ++calls;
        panelEnabled = enabled;
    }
    int selectedStartPosition() const override { return startPosition; }
    void beep() override
    {
        ++calls;
        ++beeps;
    }
    void showMessage(const std::string& text) override
    {
        ++calls;
        messages.push_back(text);
        beepsAtLastMessage = beeps;
    }

private:
    const game::TBoardCells* board_ = nullptr;
};

bool isOutside(TCellState s) { return s == TCellState::csOutside; }

// What the window's controls and its mouse handler do, on the game and the
// view; the panel's controls take no input while the panel is closed.
class Player {
public:
    ShownView view;

    Player() { view.watch(game_.Board); }

    // A window just opened: an empty game, then the start its first resize
    // makes. The game object is kept from input to input (it is large);
    // what a fresh one holds is put back here.
    void open()
    {
        view = ShownView{};
        view.watch(game_.Board);
        game_.Board.fill(TCellState::csOutside);
        // A game writes no entry past 35; clearing those few is enough.
        for (int k = 0; k <= 40; ++k)
            game_.Moves[k] = {};
        game_.MoveCount = 0;
        game_.PegCount = 0;
        game_.State = TPlayState::stGameOver;
        game_.Selected = 0;
        start();
    }

    void step(const uint8_t*& p, const uint8_t* end)
    {
        const uint8_t op = *p++;
        auto next = [&]() -> uint8_t { return p < end ? *p++ : 0; };
        const Before before{game_.State, view.beeps, view.messages.size()};
        if (op < 90) {
            click(op);
        } else if (op < 96) {
            choosePosition(op - 90);
        } else if (op == 96) {
            if (view.panelEnabled)
                start();
        } else if (op == 97) {
            if (view.panelEnabled && view.undoEnabled)
                game_.ButtonUndoClick();
        } else if (op == 98) {
            undoAll();
        } else if (op == 99) {
            game_.OutsideClick();
        } else if (op == 100) {
            // Indices past the grid on either side.
            const uint8_t b = next();
            expectRangeFault([&] { game_.CellClick(b < 128 ? -1 - b : 90 + (b - 128)); });
        } else if (op == 101) {
            // A release at a world point, in quarter units so that borders
            // between cells are hit exactly.
            const double wx = static_cast<int8_t>(next()) / 4.0;
            const double wy = static_cast<int8_t>(next()) / 4.0;
            if (const auto cell = game::cellAtWorld(wx, wy))
                click(*cell);
            else
                game_.OutsideClick();
        } else if (op == 102) {
            const uint8_t b = next();
            expectRangeFault([&] { game_.LoadPreset(b < 128 ? -1 - b : game::kStartPositionCount + (b - 128)); });
        } else {
            legalClick(next());
        }
        noteRemoval(before.state);
        check(before);
    }

    void finish()
    {
        for (int k = 1; k <= game_.MoveCount; ++k)
            require(view.record[k - 1] == game::recordLine(k, game_.Moves[k].From, game_.Moves[k].To),
                    "a record line does not name its jump");
        const Before before{game_.State, view.beeps, view.messages.size()};
        undoAll();
        check(before);
    }

private:
    // What a step began with.
    struct Before {
        TPlayState state;
        int beeps;
        size_t messages;
    };

    void start()
    {
        game_.ButtonStartClick();
        loaded_ = view.startPosition;
        base_ = game_.Board;
    }

    void choosePosition(int position)
    {
        if (!view.panelEnabled || position == view.startPosition)
            return;
        view.startPosition = position;
        start();
    }

    void click(int cell) { game_.CellClick(cell); }

    // The first removal is not a move: it becomes part of the position that
    // undoing every jump comes back to.
    void noteRemoval(TPlayState before)
    {
        if (before == TPlayState::stRemoveFirst && game_.State == TPlayState::stSelectPeg) {
            require(game_.MoveCount == 0, "the first removal counts as a move");
            base_ = game_.Board;
        }
    }

    // A click that the rules take, picked by b among those there are.
    void legalClick(uint8_t b)
    {
        const std::vector<int> cells = acceptedClicks(game_);
        if (cells.empty())
            click(b % game::kCellCount);
        else
            click(cells[b % cells.size()]);
    }

    // Undo as the player must: cancel a pending choice, then press undo
    // until it goes grey. The position must be the one the game started
    // from, less the peg taken off first.
    void undoAll()
    {
        if (game_.State == TPlayState::stSelectTarget)
            game_.OutsideClick();
        require(view.panelEnabled, "the panel stays closed after a choice is cancelled");
        for (int guard = 0; view.undoEnabled; ++guard) {
            require(guard <= 35, "undo never runs out");
            game_.ButtonUndoClick();
        }
        require(game_.MoveCount == 0, "undo went grey with jumps left");
        require(game_.Board == base_, "undoing every jump does not give back the starting position");
        require(view.record.empty(), "the record keeps lines after every jump is undone");
    }

    template <typename F>
    void expectRangeFault(F action)
    {
        const auto board = game_.Board;
        const auto moves = game_.MoveCount;
        const auto pegs = game_.PegCount;
        const auto state = game_.State;
        const auto selected = game_.Selected;
        const long calls = view.calls;
        try {
            action();
        } catch (const base::ERangeError&) {
            require(board == game_.Board && moves == game_.MoveCount && pegs == game_.PegCount
                        && state == game_.State && selected == game_.Selected,
                    "a rejected index changed the game");
            require(calls == view.calls, "a rejected index reached the window");
            return;
        }
        broken("an index outside the grid or the table is taken");
    }

    void check(const Before& before)
    {
        const auto& board = game_.Board;
        int pegs = 0;
        for (int i = 0; i < game::kCellCount; ++i) {
            pegs += board[i] == TCellState::csPeg;
            require(isOutside(board[i]) == isOutside(game::StartPositions[loaded_][i]),
                    "a cell changed between outside and the board");
        }
        require(pegs == game_.PegCount, "PegCount is not the number of pegs");
        require(game_.MoveCount <= 35, "more than 35 jumps");

        // The record: one line per jump, the last naming the last jump
        // (every line is compared once the input is played out).
        require(view.record.size() == game_.MoveCount, "the record does not hold one line per jump");
        if (const int k = game_.MoveCount; k > 0)
            require(view.record.back() == game::recordLine(k, game_.Moves[k].From, game_.Moves[k].To),
                    "the last record line does not name the last jump");

        // The jumps, replayed from the starting position, give the board.
        auto replay = base_;
        for (int k = 1; k <= game_.MoveCount; ++k) {
            const int from = game_.Moves[k].From;
            const int to = game_.Moves[k].To;
            const int d = to - from;
            require(d == 2 || d == -2 || d == 20 || d == -20, "a recorded jump is not two cells in a line");
            const int middle = (from + to) / 2;
            require(replay[from] == TCellState::csPeg && replay[middle] == TCellState::csPeg
                        && replay[to] == TCellState::csEmpty,
                    "a recorded jump was not legal");
            replay[from] = TCellState::csEmpty;
            replay[middle] = TCellState::csEmpty;
            replay[to] = TCellState::csPeg;
        }
        require(replay == board, "the recorded jumps do not give the board");

        // What the window shows and allows.
        require(view.shown == board, "a cell is shown other than it is");
        const char* guide = game::guideTextOf(game_.State);
        require(guide != nullptr, "State holds no state");
        require(view.guide == guide, "the guide text is not the state's");
        require(view.undoEnabled == (game_.MoveCount > 0), "undo is enabled exactly when a jump was made");
        require(view.panelEnabled == (game_.State != TPlayState::stSelectTarget),
                "the panel is closed exactly while a peg is chosen");
        if (game_.State == TPlayState::stSelectTarget) {
            require(board[game_.Selected] == TCellState::csPeg && game_.HasMove(game_.Selected),
                    "the chosen peg cannot jump");
            require(view.highlighted == game_.Selected, "the chosen peg is not the highlighted one");
        } else {
            require(!view.highlighted, "a peg stays highlighted with nothing chosen");
        }

        // The end of a game, and only the end, is announced.
        const bool canPlay = game_.PegCount >= 2 && game_.AnyMove();
        if (game_.State == TPlayState::stSelectPeg)
            require(canPlay, "a game goes on with no jump left");
        if (game_.State == TPlayState::stGameOver)
            require(!canPlay, "a game ended with a jump left");
        const bool ended = game_.State == TPlayState::stGameOver && before.state != TPlayState::stGameOver;
        require(view.messages.size() == before.messages + (ended ? 1 : 0),
                "a message is shown other than once at the end of a game");
        if (ended) {
            // One peg left wins wherever it stands; more is a loss, beeped twice.
            const bool won = game_.PegCount <= 1;
            require(view.messages.back() == (won ? game::kMessageWon : game::kMessageStuck), "the wrong end message");
            require(view.beepsAtLastMessage - before.beeps == (won ? 0 : 2), "the end message has the wrong beeps");
        }
    }

    TPegGame game_{view};
    int loaded_ = 0;
    game::TBoardCells base_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One game per input, as a fresh window would start it.
    static Player player;
    player.open();
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    while (p < end)
        player.step(p, end);
    player.finish();
    return 0;
}
