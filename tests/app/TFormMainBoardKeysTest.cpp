// The board's fast keys: two digits to a hole, Shift+Arrow for a whole
// jump, Escape, Ctrl+Z and Ctrl+N, and the question keys; each taking the
// path the mouse and the buttons take, and each telling a screen reader
// what it did, or why it did nothing, once, on the cursor's hole.
#include "app/AccessibleEventLog.h"
#include "app/KeyboardFixture.h"
#include "toolkit/application/ModalBoxProbe.h"

#include <QAbstractButton>

using game::TPlayState;

namespace {

class BoardKeys : public Keyboard {
protected:
    void SetUp() override
    {
        startActive();
        tabToBoard();
        QCoreApplication::processEvents();
        log_.clear();
    }

    // What the board told after the keys since the last call: the cursor's
    // hole, each time it was told as the focused object, with its words.
    std::vector<QString> told()
    {
        QCoreApplication::processEvents();
        std::vector<QString> said;
        for (const auto& e : log_.of(QAccessible::Focus, board()))
            if (e.child >= 0)
                said.push_back(e.name + ". " + e.description);
        log_.clear();
        return said;
    }
    // The one thing told, which must be one.
    QString toldOnce()
    {
        const std::vector<QString> said = told();
        EXPECT_EQ(said.size(), 1u) << "told once";
        return said.empty() ? QString() : said.back();
    }

    void type(const char* digits)
    {
        for (const char* d = digits; *d; ++d)
            press(static_cast<Qt::Key>(Qt::Key_0 + (*d - '0')));
    }
    int cursor() const { return focusedHole(); }

    AccessibleEventLog log_;
};

TEST_F(BoardKeys, TwoDigitsPutTheCursorOnThatHoleOfTheBoardInPlay)
{
    type("46");
    EXPECT_EQ(cursor(), 46);
    EXPECT_EQ(toldOnce(), "46. ペグ");
    // The keypad's digits count as the main row's.
    press(Qt::Key_1, Qt::KeypadModifier);
    press(Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(cursor(), 15);
    told();

    struct Case {
        const char* digits;
        int cursorAfter;
        const char* said;
    };
    // A number that names no hole of the cross beeps and leaves the cursor.
    const Case refused[] = {
        {"11", 15, "15. ペグ、11 という穴はありません"},
        {"22", 15, "15. ペグ、22 という穴はありません"},
        {"99", 15, "15. ペグ、99 という穴はありません"},
        {"08", 15, "15. ペグ、8 という穴はありません"},
    };
    for (const Case& c : refused) {
        const int beepsBefore = beeps;
        type(c.digits);
        EXPECT_EQ(cursor(), c.cursorAfter) << c.digits;
        EXPECT_EQ(beeps, beepsBefore + 1) << c.digits;
        EXPECT_EQ(toldOnce(), c.said) << c.digits;
    }
    EXPECT_EQ(form->Game.State, TPlayState::stRemoveFirst) << "moving plays nothing";

    // Any other key drops a first digit and acts as itself.
    type("3");
    EXPECT_TRUE(told().empty()) << "the first digit waits in silence";
    press(Qt::Key_Down);
    EXPECT_EQ(cursor(), 25);
    type("7");
    type("3");
    EXPECT_EQ(cursor(), 73) << "a new pair, not 37";
    type("4");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), board());
    type("4");
    EXPECT_EQ(cursor(), 73) << "the first 4 went with the focus";
    type("4");
    EXPECT_EQ(cursor(), 44);
}

TEST_F(BoardKeys, TwoDigitsReachTheCornersOfThe37HoleBoard)
{
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[5]);
    tabToBoard();
    type("22");
    EXPECT_EQ(cursor(), 22);
    EXPECT_EQ(beeps, 0);
}

TEST_F(BoardKeys, ShiftAndAnArrowJumpTheCursorsPegThatWayOrBeepAndChangeNothing)
{
    struct Case {
        const char* what;
        std::vector<int> setUp; // holes played by Space first
        int cursorAt;
        Qt::Key arrow;
        const char* said;
    };
    const Case refused[] = {
        {"the first peg still to take", {}, 46, Qt::Key_Left, "46. ペグ、最初に取り除くペグを選んでください"},
        {"no peg", {44}, 44, Qt::Key_Left, "44. 空きマス、ペグがありません"},
        {"no jump that way", {44}, 46, Qt::Key_Right, "46. ペグ、その向きには跳べません"},
        {"a peg chosen", {44, 46}, 64, Qt::Key_Up, "64. ペグ、ペグを選択中です、Escape で解除します"},
    };
    for (const Case& c : refused) {
        form->Game.ButtonStartClick();
        for (int hole : c.setUp) {
            keyToCell(hole);
            press(Qt::Key_Space);
        }
        keyToCell(c.cursorAt);
        told();
        const Outcome before = outcome();
        press(c.arrow, Qt::ShiftModifier);
        Outcome after = outcome();
        EXPECT_EQ(after.beeps, before.beeps + 1) << c.what;
        after.beeps = before.beeps;
        EXPECT_TRUE(after == before) << c.what << ": nothing changes";
        EXPECT_EQ(cursor(), c.cursorAt) << c.what;
        EXPECT_EQ(toldOnce(), c.said) << c.what;
    }
}

TEST_F(BoardKeys, ShiftAndAnArrowIsTheTwoClicksOfTheJumpAndTheCursorFollowsThePeg)
{
    // The same jumps by mouse, for what the window shows after them.
    const std::pair<int, int> jumps[] = {{46, 44}, {43, 45}};
    std::vector<Outcome> byMouse;
    clickCell(44);
    for (const auto& [from, to] : jumps) {
        clickCell(from);
        clickCell(to);
        byMouse.push_back(outcome());
    }
    form->Game.ButtonStartClick();
    beeps = 0;

    press(Qt::Key_Space);
    keyToCell(46);
    told();
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(outcome() == byMouse[0]);
    EXPECT_EQ(cursor(), 44) << "with the peg";
    EXPECT_EQ(toldOnce(), "44. ペグ、46 → 44、45 を取りました、残り 31 本");
    keyToCell(43);
    told();
    press(Qt::Key_Right, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_TRUE(outcome() == byMouse[1]);
    EXPECT_EQ(cursor(), 45);
    EXPECT_EQ(toldOnce(), "45. ペグ、43 → 45、44 を取りました、残り 30 本");
    EXPECT_EQ(controls().MemoKifu->line(1), " 2) 43 → 45");
}

TEST_F(BoardKeys, TheLastJumpByShiftShowsTheEndBoxAndTheEndedGameRefusesEveryJump)
{
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[4]);
    tabToBoard();
    const std::pair<int, int> jumps[] = {{34, 32}, {32, 52}, {44, 42}, {52, 54}, {54, 56},
                                         {56, 36}, {36, 34}, {24, 44}, {45, 43}};
    for (const auto& [from, to] : jumps) {
        clickCell(from);
        clickCell(to);
    }
    keyToCell(42);
    told();
    ModalBoxProbe probe(Qt::Key_Enter);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(probe.seen().text, "　　お　め　で　と　う　　");
    ASSERT_EQ(form->Game.State, TPlayState::stGameOver);
    // The window system gives the window back its activation after the
    // box; the offscreen platform leaves that to the program.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(focus(), board());
    // The jump is told once the box is gone, with the focus back; the box's
    // words are its own.
    const std::vector<QString> said = told();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "44. ペグ、42 → 44、43 を取りました、残り 1 本");
    for (const QString& s : said)
        EXPECT_FALSE(s.contains("お　め")) << "the end box is not told again";

    const int beepsBefore = beeps;
    press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_EQ(toldOnce(), "44. ペグ、ゲームは終わりました、開始 か Ctrl+N で新しいゲームを始めます");
    press(Qt::Key_Space);
    EXPECT_EQ(beeps, beepsBefore + 1) << "a click on the ended game does not beep";
    EXPECT_EQ(toldOnce(), "44. ペグ、ゲームは終わりました、開始 か Ctrl+N で新しいゲームを始めます");
}

TEST_F(BoardKeys, EscapeLetsTheChosenPegGoAsAClickOnItDoes)
{
    press(Qt::Key_Space);
    keyToCell(46);
    press(Qt::Key_Space);
    ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget);
    keyToCell(47);
    told();
    press(Qt::Key_Escape);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(beeps, 1) << "as the click on the chosen peg";
    EXPECT_TRUE(controls().PanelMain->isInputEnabled());
    EXPECT_EQ(toldOnce(), "47. ペグ、選択を解除しました");
    const Outcome after = outcome();

    press(Qt::Key_Escape);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(toldOnce(), "47. ペグ、選択中のペグはありません");
    Outcome again = outcome();
    again.beeps = after.beeps;
    EXPECT_TRUE(again == after);
}

TEST_F(BoardKeys, CtrlZAndCtrlNAreTheButtonsOnlyWhileTheyCanBePressed)
{
    // Undo with nothing to take back.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(toldOnce(), "44. ペグ、戻す手はありません");

    press(Qt::Key_Space);
    keyToCell(46);
    press(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(form->Game.MoveCount, 1);
    told();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.MoveCount, 0);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 0);
    EXPECT_FALSE(controls().ButtonUndo->isEnabled());
    EXPECT_EQ(toldOnce(), "44. 空きマス、46 → 44 を戻しました、残り 32 本");

    // Locked while a peg is chosen: both only beep.
    keyToCell(46);
    press(Qt::Key_Space);
    ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    told();
    const Outcome locked = outcome();
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_N}) {
        const int beepsBefore = beeps;
        press(key, Qt::ControlModifier);
        EXPECT_EQ(beeps, beepsBefore + 1);
        EXPECT_EQ(toldOnce(), "46. 選択中のペグ、ペグを選択中です、Escape で解除します");
    }
    Outcome after = outcome();
    after.beeps = locked.beeps;
    EXPECT_TRUE(after == locked);

    press(Qt::Key_Escape);
    told();
    controls().RadioGroupGoal->setItemIndex(2);
    told();
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->Game.PegCount, 21);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(toldOnce(), QString("46. ペグ、通過点２から、ペグ 21 本、") + game::kGuideSelectPeg);
}

TEST_F(BoardKeys, TheQuestionKeysTellAndChangeNothing)
{
    press(Qt::Key_Space);
    keyToCell(46);
    press(Qt::Key_Left, Qt::ShiftModifier);
    keyToCell(43);
    press(Qt::Key_Space);
    told();
    const Outcome before = outcome();
    struct Case {
        Qt::Key key;
        const char* said;
    };
    const Case cases[] = {
        {Qt::Key_S, "43. 選択中のペグ、残り 31 本、1 手、跳べるペグ 3 本"},
        {Qt::Key_J, "43. 選択中のペグ、43 から跳べる先 45"},
        {Qt::Key_R, "43. 選択中のペグ、4 行目、41 ペグ、42 ペグ、43 選択中のペグ、44 ペグ、45 空きマス、46 空きマス、47 ペグ"},
        {Qt::Key_C, "43. 選択中のペグ、3 列目、13 ペグ、23 ペグ、33 ペグ、43 選択中のペグ、53 ペグ、63 ペグ、73 ペグ"},
    };
    for (const Case& c : cases) {
        press(c.key);
        EXPECT_EQ(toldOnce(), c.said) << QTest::toString(c.key);
    }
    press(Qt::Key_F1);
    const QString help = toldOnce();
    for (const char* key : {"数字", "矢印", "Space", "Shift", "Escape", "Ctrl+Z", "Ctrl+N", "S ", "J ", "R ", "C "})
        EXPECT_TRUE(help.contains(QString::fromUtf8(key))) << key;
    EXPECT_TRUE(outcome() == before) << "nothing changed, nothing beeped";
}

TEST_F(BoardKeys, TheButtonsAndTheStartChoiceAreToldWhereTheFocusIs)
{
    press(Qt::Key_Space);
    keyToCell(46);
    press(Qt::Key_Left, Qt::ShiftModifier);
    told();
    // With the focus on them, told by a notice in the guide's status line,
    // after the events the key raised, and not by the board.
    auto noticed = [&] {
        QCoreApplication::processEvents();
        std::vector<QString> said;
        for (const auto& e : log_.all()) {
            QAccessibleInterface* from = QAccessible::queryAccessibleInterface(e.object);
            if (e.type == QAccessible::ObjectShow && from && from->role() == QAccessible::Notification) {
                EXPECT_EQ(from->parent()->role(), QAccessible::StatusBar);
                said.push_back(e.name);
            }
        }
        EXPECT_TRUE(told().empty()) << "nothing from the board";
        return said;
    };
    using Said = std::vector<QString>;
    controls().ButtonUndo->setFocus(Qt::TabFocusReason);
    log_.clear();
    press(Qt::Key_Space);
    EXPECT_EQ(noticed(), Said{"46 → 44 を戻しました、残り 32 本"});
    controls().ButtonStart->setFocus(Qt::TabFocusReason);
    log_.clear();
    press(Qt::Key_Space);
    EXPECT_EQ(noticed(), Said{QString("先頭から、ペグ 33 本、") + game::kGuideRemoveFirst});
    // The choice speaks its own label; the news says the rest.
    auto* firstChoice = controls().RadioGroupGoal->findChildren<QAbstractButton*>()[0];
    firstChoice->setFocus(Qt::TabFocusReason);
    log_.clear();
    press(Qt::Key_Down);
    EXPECT_EQ(form->Game.PegCount, 26);
    EXPECT_EQ(noticed(), Said{QString("ペグ 26 本、") + game::kGuideSelectPeg});
    // No notice is shown on the screen.
    for (QWidget* w : controls().PanelGuide->findChildren<QWidget*>())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

} // namespace
