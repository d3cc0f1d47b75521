// The words a screen reader speaks of the game: what each kind of action
// did, read from the game before and after it, why a refused click did
// nothing, and the answers of the question keys.
#include "game/PlaySpeech.h"

#include "RecordingView.h"

#include <gtest/gtest.h>

#include <functional>

using game::TCellState;
using game::TPlayCause;
using game::TPlayState;

namespace {

class PlaySpeech : public ::testing::Test {
protected:
    // The full cross, its first peg still to be taken.
    void SetUp() override { game.ButtonStartClick(); }

    // The news of one action, as the window tells it.
    std::string newsOf(const TPlayCause& cause, const std::function<void()>& act)
    {
        const game::TPlaySnapshot before = game::snapshotOf(game);
        act();
        return game::newsOf(before, game, cause);
    }
    std::string click(int cell)
    {
        return newsOf(TPlayCause::clicks(static_cast<game::TCellIndex>(cell)), [&] { game.CellClick(cell); });
    }

    RecordingView view;
    game::TPegGame game{view};
};

TEST_F(PlaySpeech, EachClickIsToldByWhatItDid)
{
    struct Step {
        int cell;
        const char* news;
    };
    const Step steps[] = {
        {0, "ペグがありません"},
        {44, "44 を取りました、残り 32 本、移動するペグを選んでください"},
        {44, "ペグがありません"},
        {45, "このペグは跳べません"},
        {46, "移動する空きマスを選んでください"},
        {46, "選択を解除しました"},
        {64, "移動する空きマスを選んでください"},
        {45, "ここへは跳べません、選択を解除しました"},
        {46, "移動する空きマスを選んでください"},
        {44, "46 → 44、45 を取りました、残り 31 本"},
    };
    for (const Step& step : steps)
        EXPECT_EQ(click(step.cell), step.news) << "clicking " << step.cell;
}

TEST_F(PlaySpeech, UndoNewGameAndTheEndAreToldWithThePegsLeft)
{
    click(44);
    click(46);
    click(44);
    EXPECT_EQ(newsOf(TPlayCause::undo(), [&] { game.ButtonUndoClick(); }), "46 → 44 を戻しました、残り 32 本");
    EXPECT_EQ(newsOf(TPlayCause::undo(), [&] { game.ButtonUndoClick(); }), "戻す手はありません");
    EXPECT_EQ(newsOf(TPlayCause::newGame("先頭から"), [&] { game.ButtonStartClick(); }),
              "先頭から、ペグ 33 本、最初に取り除くペグを選んでください");
    view.startPosition = 1;
    EXPECT_EQ(newsOf(TPlayCause::newGame("通過点１から"), [&] { game.ButtonStartClick(); }),
              "通過点１から、ペグ 26 本、移動するペグを選んでください");

    // Two pegs side by side: the last jump, then a click on the ended game.
    game.Board.fill(TCellState::csEmpty);
    game.Board[44] = game.Board[45] = TCellState::csPeg;
    game.PegCount = 2;
    click(44);
    EXPECT_EQ(click(46), "44 → 46、45 を取りました、残り 1 本");
    ASSERT_EQ(game.State, TPlayState::stGameOver);
    EXPECT_EQ(click(46), "ゲームは終わりました、開始 か Ctrl+N で新しいゲームを始めます");
}

TEST_F(PlaySpeech, TheQuestionsReadThePositionAsItIs)
{
    EXPECT_EQ(game::pegsReport(game), "残り 33 本、0 手、跳べるペグ 0 本");
    EXPECT_EQ(game::jumpsReport(game, 46), "46 から跳べる先はありません");
    click(44);
    EXPECT_EQ(game::pegsReport(game), "残り 32 本、0 手、跳べるペグ 4 本");
    EXPECT_EQ(game::jumpsReport(game, 46), "46 から跳べる先 44");
    EXPECT_EQ(game::jumpsReport(game, 44), "44 にはペグがありません");
    click(46);
    click(44);
    // 46 and 45 are empty now; only 43, 25 and 65 can jump, each into 45.
    click(43);
    EXPECT_EQ(game::jumpsReport(game, 43), "43 から跳べる先 45");
    EXPECT_EQ(game::lineReport(game, 46, game::TLine::Row),
              "4 行目、41 ペグ、42 ペグ、43 選択中のペグ、44 ペグ、45 空きマス、46 空きマス、47 ペグ");
    EXPECT_EQ(game::lineReport(game, 13, game::TLine::Column),
              "3 列目、13 ペグ、23 ペグ、33 ペグ、43 選択中のペグ、53 ペグ、63 ペグ、73 ペグ");
    EXPECT_EQ(game::pegsReport(game), "残り 31 本、1 手、跳べるペグ 3 本");
}

TEST(PlayRefusals, EachNamesItsReason)
{
    EXPECT_EQ(game::refusalText(game::TRefusal::NoSuchHole, 18), "18 という穴はありません");
    EXPECT_EQ(game::refusalText(game::TRefusal::NotNow), "最初に取り除くペグを選んでください");
    EXPECT_EQ(game::refusalText(game::TRefusal::PegChosen), "ペグを選択中です、Escape で解除します");
}

} // namespace
