/*
 * Tests TPegGame's play rules through RecordingView, which records every text, redraw, record
 * line, beep and message the game sends. The fixture helpers build positions: start() loads a
 * preset through the start button, setPegs() lays out chosen pegs on the cross, and openingMove()
 * plays the removal and the first jump. The tests cover loading, the first removal, selection and
 * jumping, refused clicks, the end of a game, undo, and range faults. A jump moves a peg two cells
 * over a neighbouring peg into an empty hole.
 */
#include "game/TPegGame.h"
#include "game/RecordingView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using game::TCellLook;
using game::TCellState;
using game::TPegGame;
using game::TPlayState;

namespace {

class PegGameTest : public ::testing::Test {
protected:
    RecordingView view;
    // game is initialized after view, because members follow their declaration order, so view
    // already exists when game is constructed with it.
    TPegGame game{view};

    void start(int position)
    {
        // The start button reads the position through the view's selectedStartPosition, so the
        // view is set first.
        view.startPosition = position;
        game.ButtonStartClick();
    }

    // A cross board with pegs only where asked, in the state of a running game.
    void setPegs(std::initializer_list<int> pegs)
    {
        start(0);
        // Only pegs are emptied, so the cross's outside cells stay outside.
        for (int i = 0; i < 90; ++i)
            if (game.Board[i] == TCellState::csPeg)
                game.Board[i] = TCellState::csEmpty;
        for (const int p : pegs)
            game.Board[p] = TCellState::csPeg;
        // The count is set by hand because the board was edited directly.
        game.PegCount = static_cast<uint8_t>(pegs.size());
        // Skips the first-removal state and lets the next click select a peg.
        game.SetState(TPlayState::stSelectPeg);
    }

    void clicks(std::initializer_list<int> cells)
    {
        for (const int c : cells)
            game.CellClick(c);
    }

    // Full board, centre removed, 46 jumped to 44: " 1) 46 → 44".
    void openingMove()
    {
        start(0);
        clicks({44, 46, 44});
    }
};

TEST_F(PegGameTest, StartLoadsPositionStateAndClearsRecord)
{
    const struct {
        int position;
        int pegs;
        TPlayState state;
        const char* guide;
    } cases[] = {
        {0, 33, TPlayState::stRemoveFirst, "最初に取り除くペグを選んでください"},
        {1, 26, TPlayState::stSelectPeg, "移動するペグを選んでください"},
        {2, 21, TPlayState::stSelectPeg, "移動するペグを選んでください"},
        {3, 16, TPlayState::stSelectPeg, "移動するペグを選んでください"},
        {4, 11, TPlayState::stSelectPeg, "移動するペグを選んでください"},
        {5, 37, TPlayState::stRemoveFirst, "最初に取り除くペグを選んでください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Every start follows a played move, so the test proves that start clears the move count,
        // the record and undo.
        openingMove();
        const int redraws = view.boardRedraws;
        start(c.position);
        EXPECT_EQ(game.PegCount, c.pegs);
        EXPECT_EQ(game.State, c.state);
        EXPECT_EQ(view.guide, c.guide);
        EXPECT_EQ(game.MoveCount, 0);
        EXPECT_TRUE(view.record.empty());
        EXPECT_FALSE(view.undoEnabled);
        // Exactly one full redraw per start.
        EXPECT_EQ(view.boardRedraws, redraws + 1);
        EXPECT_TRUE(game.Board == game::StartPositions[c.position]);
    }
}

TEST_F(PegGameTest, OpeningRemovalJumpAndRecord)
{
    start(0);
    // The first removal changes the state to stSelectPeg but is not a move: there is no record
    // line and undo stays off.
    game.CellClick(44);
    EXPECT_EQ(game.Board[44], TCellState::csEmpty);
    EXPECT_EQ(game.PegCount, 32);
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);
    EXPECT_TRUE(view.record.empty()) << "the first removal is not a move";
    EXPECT_FALSE(view.undoEnabled);

    // 46 can jump over 45 into the now empty 44, so it becomes the selection. The panel stays
    // locked until a target is chosen.
    game.CellClick(46);
    EXPECT_EQ(game.State, TPlayState::stSelectTarget);
    EXPECT_EQ(view.guide, "移動する空きマスを選んでください");
    EXPECT_EQ(game.Selected, 46);
    EXPECT_FALSE(view.panelEnabled);
    EXPECT_EQ(view.drawnCells.back(), std::make_pair(46, TCellLook::Highlighted));

    view.drawnCells.clear();
    // The three cells are redrawn Normal in the order from, middle, to. Moves is indexed from 1.
    game.CellClick(44);
    EXPECT_EQ(game.Board[46], TCellState::csEmpty);
    EXPECT_EQ(game.Board[45], TCellState::csEmpty);
    EXPECT_EQ(game.Board[44], TCellState::csPeg);
    EXPECT_EQ(game.PegCount, 31);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.Moves[1], (game::TMoveRec{46, 44}));
    EXPECT_EQ(view.record, std::vector<std::string>{" 1) 46 → 44"});
    const std::vector<std::pair<int, TCellLook>> redrawn = {
        {46, TCellLook::Normal}, {45, TCellLook::Normal}, {44, TCellLook::Normal}};
    EXPECT_EQ(view.drawnCells, redrawn);
    EXPECT_TRUE(view.undoEnabled);
    EXPECT_TRUE(view.panelEnabled);
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(view.beeps, 0);

    // The peg that has just landed on 44 has no jump.
    game.CellClick(44);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);
}

// A refused click must beep once and must not change the board, the state, the count, the record
// or any cell drawing.
TEST_F(PegGameTest, RefusedClicksBeepOnceAndChangeNothing)
{
    const struct {
        const char* what;
        int setupPosition;
        std::vector<int> setupClicks;
        int click;
    } cases[] = {
        {"outside cell before the removal", 0, {}, 0},
        {"hole next to a peg with a hole beyond", 0, {44, 46, 44}, 46},
        {"peg with no jump", 0, {44, 46, 44}, 13},
        {"outside cell", 0, {44, 46, 44}, 19},
        {"hole of a waypoint", 1, {}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.setupPosition);
        for (const int cell : c.setupClicks)
            game.CellClick(cell);
        const auto board = game.Board;
        const auto state = game.State;
        const auto pegs = game.PegCount;
        const auto record = view.record;
        // Counters are reset so that only the refused click is measured.
        view.beeps = 0;
        view.drawnCells.clear();
        game.CellClick(c.click);
        EXPECT_EQ(view.beeps, 1);
        EXPECT_TRUE(game.Board == board);
        EXPECT_EQ(game.State, state);
        EXPECT_EQ(game.PegCount, pegs);
        EXPECT_EQ(view.record, record);
        EXPECT_TRUE(view.drawnCells.empty());
    }
}

// A refused target also cancels the selection: one beep, the selected peg redrawn Normal, the
// panel opened again and the state back to stSelectPeg.
TEST_F(PegGameTest, RefusedTargetCancelsTheChoice)
{
    // After the opening, 43 can jump over 44 into 45, and 25 over 35 into 45.
    const struct {
        const char* what;
        int selected;
        int target;
    } cases[] = {
        {"four cells away", 43, 47},   {"three cells away", 43, 46}, {"diagonal neighbour", 43, 54},
        {"the chosen peg", 43, 43},    {"outside two away", 25, 5},  {"a neighbouring peg", 43, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openingMove();
        game.CellClick(c.selected);
        ASSERT_EQ(game.State, TPlayState::stSelectTarget);
        const auto board = game.Board;
        view.beeps = 0;
        view.drawnCells.clear();
        game.CellClick(c.target);
        EXPECT_EQ(view.beeps, 1);
        EXPECT_TRUE(game.Board == board);
        EXPECT_EQ(game.State, TPlayState::stSelectPeg);
        EXPECT_EQ(view.guide, "移動するペグを選んでください");
        EXPECT_EQ(view.drawnCells, (std::vector<std::pair<int, TCellLook>>{{c.selected, TCellLook::Normal}}));
        EXPECT_TRUE(view.panelEnabled);
        EXPECT_EQ(game.MoveCount, 1);
    }
}

TEST_F(PegGameTest, ClickBesideTheGridActsLikeAnOutsideCell)
{
    openingMove();
    // With no selection, a click beside the grid only beeps.
    game.OutsideClick();
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);

    game.CellClick(43);
    // With 43 selected, the click both beeps and drops the selection.
    game.OutsideClick();
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(view.drawnCells.back(), std::make_pair(43, TCellLook::Normal));
    EXPECT_TRUE(view.panelEnabled);

    game.SetState(TPlayState::stGameOver);
    game.OutsideClick();
    // After the end of the game, such a click is silent.
    EXPECT_EQ(view.beeps, 2);
}

// Out-of-range indices must throw before anything changes: no beep, and the board, count and
// record stay as they were.
TEST_F(PegGameTest, BadIndicesRaiseTheRangeFaultBeforeAnyChange)
{
    openingMove();
    const auto board = game.Board;
    for (const int cell : {-1, 90, 1000}) {
        EXPECT_THROW(game.CellClick(cell), base::ERangeError);
    }
    // Positions run from 0 to 5; both LoadPreset and the start button are checked.
    for (const int position : {-1, 6}) {
        EXPECT_THROW(game.LoadPreset(position), base::ERangeError);
        view.startPosition = position;
        EXPECT_THROW(game.ButtonStartClick(), base::ERangeError);
    }
    EXPECT_TRUE(game.Board == board);
    EXPECT_EQ(game.PegCount, 31);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(view.record.size(), 1u);
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(PegGameTest, OnePegLeftIsCongratulated)
{
    // 43 over 44 into 45 leaves one peg.
    setPegs({43, 44});
    clicks({43, 45});
    EXPECT_EQ(game.PegCount, 1);
    EXPECT_EQ(game.State, TPlayState::stGameOver);
    EXPECT_EQ(view.guide, "");
    EXPECT_EQ(view.messages, std::vector<std::string>{"　　お　め　で　と　う　　"});
    // While the message is open the guide is already blank and the panel
    // is still locked; it opens only once the message is closed.
    EXPECT_EQ(view.guideAtMessage, std::vector<std::string>{""});
    EXPECT_EQ(view.panelEnabledAtMessage, std::vector<bool>{false});
    // A win never beeps; a loss beeps twice before its message.
    EXPECT_EQ(view.beeps, 0);
    EXPECT_TRUE(view.panelEnabled);

    // Further clicks do nothing, not even beep.
    const auto board = game.Board;
    clicks({45, 13, 0});
    EXPECT_TRUE(game.Board == board);
    EXPECT_EQ(view.beeps, 0);
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(PegGameTest, StuckGameBeepsTwiceThenConsolesAndUndoResumes)
{
    // After 43 over 44 into 45, only 45 and 13 remain, and neither has a jump.
    setPegs({43, 44, 13});
    clicks({43, 45});
    EXPECT_EQ(game.State, TPlayState::stGameOver);
    EXPECT_EQ(view.guide, "");
    EXPECT_EQ(view.messages, std::vector<std::string>{"　　残　念　で　し　た　　"});
    EXPECT_EQ(view.beepsBeforeMessage, std::vector<int>{2});
    EXPECT_EQ(view.guideAtMessage, std::vector<std::string>{""});
    EXPECT_EQ(view.panelEnabledAtMessage, std::vector<bool>{false});
    EXPECT_EQ(view.beeps, 2);
    EXPECT_TRUE(view.panelEnabled);

    clicks({45, 13});
    EXPECT_EQ(view.beeps, 2) << "clicks after the end are ignored";

    // Undo from the ended game restores the jump and the select state. With no moves left, the
    // record empties and undo is switched off.
    game.ButtonUndoClick();
    EXPECT_EQ(game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(game.Board[43], TCellState::csPeg);
    EXPECT_EQ(game.Board[44], TCellState::csPeg);
    EXPECT_EQ(game.Board[45], TCellState::csEmpty);
    EXPECT_EQ(game.PegCount, 3);
    EXPECT_TRUE(view.record.empty());
    EXPECT_FALSE(view.undoEnabled);
    EXPECT_EQ(view.guide, "移動するペグを選んでください");
}

// The end test scans cells 13 to 75, both ends included: a jump left only
// to the first or the last playable cell keeps the game going.
TEST_F(PegGameTest, AJumpLeftOnlyAtCell13Or75IsNotTheEnd)
{
    const struct {
        int jumper, over;     // the one peg with a jump, and the peg it jumps
        int from, middle, to; // the player's jump, which leaves that position
    } cases[] = {
        {13, 14, 56, 55, 54}, // 13 over 14 into 15
        {75, 74, 32, 33, 34}, // 75 over 74 into 73
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumper);
        // After the player's jump only the jumper, its neighbour and the landed peg remain. The
        // landed peg's neighbours are all empty.
        setPegs({c.jumper, c.over, c.from, c.middle});
        clicks({c.from, c.to});
        ASSERT_EQ(game.MoveCount, 1);
        EXPECT_TRUE(game.AnyMove());
        EXPECT_EQ(game.State, TPlayState::stSelectPeg);
        EXPECT_TRUE(view.messages.empty());
        EXPECT_EQ(view.beeps, 0);
        // And it is the only jump: the board really hangs on that one cell.
        int withMove = 0;
        for (int cell = 13; cell <= 75; ++cell)
            withMove += game.Board[cell] == TCellState::csPeg && game.HasMove(cell);
        EXPECT_EQ(withMove, 1);
        EXPECT_TRUE(game.HasMove(c.jumper));
    }
}

// The clicks are the removal of 44, then 46→44, 43→45, 24→44 and 41→43.
TEST_F(PegGameTest, UndoEveryJumpRestoresTheStartLessTheRemovedPeg)
{
    start(0);
    clicks({44, 46, 44, 43, 45, 24, 44, 41, 43});
    ASSERT_EQ(game.MoveCount, 4);
    EXPECT_EQ(view.record, (std::vector<std::string>{" 1) 46 → 44", " 2) 43 → 45", " 3) 24 → 44", " 4) 41 → 43"}));

    for (int left = 3; left >= 0; --left) {
        game.ButtonUndoClick();
        EXPECT_EQ(game.MoveCount, left);
        EXPECT_EQ(view.record.size(), static_cast<size_t>(left));
        // Undo stays on only while a move remains.
        EXPECT_EQ(view.undoEnabled, left > 0);
    }
    // Undo restores jumps only; the first removal stays undone, leaving 32 pegs.
    auto expected = game::StartPositions[0];
    expected[44] = TCellState::csEmpty;
    EXPECT_TRUE(game.Board == expected);
    EXPECT_EQ(game.PegCount, 32);

    // Nothing left to undo: nothing happens.
    view.drawnCells.clear();
    // An undo with nothing to undo draws nothing.
    game.ButtonUndoClick();
    EXPECT_TRUE(view.drawnCells.empty());
    EXPECT_EQ(game.MoveCount, 0);
}

TEST_F(PegGameTest, WaypointNumbersItsFirstJumpOne)
{
    start(1);
    EXPECT_TRUE(view.record.empty());
    // A waypoint starts its record at move 1.
    clicks({43, 45});
    EXPECT_EQ(view.record, std::vector<std::string>{" 1) 43 → 45"});
}

TEST_F(PegGameTest, LoadingMidGameKeepsTheMoveCountUntilStart)
{
    openingMove();
    // Loading alone changes only the board and the count; only the start button resets the move
    // count and the record.
    game.LoadPreset(3);
    EXPECT_TRUE(game.Board == game::StartPositions[3]);
    EXPECT_EQ(game.PegCount, 16);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(view.record.size(), 1u);
}

TEST_F(PegGameTest, UnknownStateKeepsTheGuideText)
{
    game.SetState(TPlayState::stSelectPeg);
    // 7 is not a named state: it is stored, but the guide text of the previous state stays.
    game.SetState(static_cast<TPlayState>(7));
    EXPECT_EQ(static_cast<int>(game.State), 7);
    EXPECT_EQ(view.guide, "移動するペグを選んでください");
}

TEST(RecordLine, FormatsNumberFromAndTo)
{
    // The move number is padded to two characters: " 1)" against "12)".
    EXPECT_EQ(game::recordLine(1, 46, 44), " 1) 46 → 44");
    EXPECT_EQ(game::recordLine(12, 75, 55), "12) 75 → 55");
    EXPECT_EQ(game::recordLine(35, 13, 33), "35) 13 → 33");
}

TEST(Jumps, CanJumpLooksAtTheSecondCellOnlyOverAPeg)
{
    RecordingView view;
    TPegGame game{view};
    // Cells other than the ones set here are outside.
    game.Board.fill(TCellState::csOutside);
    game.Board[45] = TCellState::csEmpty;
    game.Board[46] = TCellState::csEmpty;
    EXPECT_FALSE(game.CanJump(44, +1)) << "the middle is a hole";
    game.Board[45] = TCellState::csPeg;
    // Only the middle and the landing cell decide a jump; 44 itself is outside.
    EXPECT_TRUE(game.CanJump(44, +1)) << "the start cell is not looked at";
    // Leftward the middle cell, 43, is outside, so the landing cell is not looked at.
    EXPECT_FALSE(game.CanJump(44, -1));
    // Cell 99 does not exist: it must not be read when 89 holds no peg.
    EXPECT_NO_THROW(game.CanJump(79, +10));
}

} // namespace
