// The board from the keyboard: the board as the Tab order's last stop,
// never focused by a click; a cursor on one hole that the arrows move over
// the cross and over the 37-hole board; Space and Enter as a click on that
// hole; the lock's Tab order; the buttons as tab stops while a screen
// reader runs; and what the board tells a screen reader at each key.
#include "app/AccessibleEventLog.h"
#include "app/KeyboardFixture.h"
#include "app/MainWindowFixture.h"
#include "game/HoleStep.h"
#include "game/TPegGame.h"
#include "toolkit/application/ModalBoxProbe.h"
#include "toolkit/widgets/TFocusFrame.h"
#include "toolkit/canvas/Colors.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>

#include <cstdlib>
#include <deque>
#include <map>
#include <vector>

using game::TPlayState;

namespace {

TEST_F(Keyboard, TheArrowsWalkTheCrossToTheNearestHoleAndStopAtItsEdges)
{
    startActive();
    tabToBoard();
    EXPECT_EQ(focusedHole(), 44) << "the first time";
    // Each pair is a key and the hole the cursor must then stand on. A repeated hole means the key
    // met the cross's edge and the cursor stayed put. In this walk Up and Down change the number
    // by 10, and Left and Right change it by 1. For example, 44 → 34 → 24 → 14, and a fourth Up
    // keeps 14. Left from 73 and Right from 65 also stay, at the arms' sides.
    const std::pair<Qt::Key, int> walk[] = {
        {Qt::Key_Up, 34},   {Qt::Key_Up, 24},   {Qt::Key_Up, 14},    {Qt::Key_Up, 14},    {Qt::Key_Left, 13},
        {Qt::Key_Left, 13}, {Qt::Key_Down, 23}, {Qt::Key_Down, 33},  {Qt::Key_Left, 32},  {Qt::Key_Left, 31},
        {Qt::Key_Left, 31}, {Qt::Key_Up, 31},   {Qt::Key_Down, 41},  {Qt::Key_Down, 51},  {Qt::Key_Down, 51},
        {Qt::Key_Right, 52}, {Qt::Key_Right, 53}, {Qt::Key_Down, 63}, {Qt::Key_Down, 73}, {Qt::Key_Down, 73},
        {Qt::Key_Left, 73}, {Qt::Key_Right, 74}, {Qt::Key_Right, 75}, {Qt::Key_Right, 75}, {Qt::Key_Up, 65},
        {Qt::Key_Right, 65}, {Qt::Key_Up, 55},  {Qt::Key_Right, 56}, {Qt::Key_Right, 57}, {Qt::Key_Right, 57},
        {Qt::Key_Down, 57}, {Qt::Key_Up, 47},   {Qt::Key_Up, 37},    {Qt::Key_Up, 37},
    };
    // The message names the key, so a failing step can be found in the table.
    for (const auto& [key, cell] : walk) {
        press(key);
        EXPECT_EQ(focusedHole(), cell) << "after " << QTest::toString(key);
    }
    // The keypad's arrows are the arrows.
    press(Qt::Key_Left, Qt::KeypadModifier);
    // Keypad Left moves from 37, the walk's last hole, to 36, just as the plain arrow would.
    EXPECT_EQ(focusedHole(), 36);
    // Other modifiers leave the key alone.
    press(Qt::Key_Left, Qt::AltModifier);
    // With Alt held the arrow is ignored, and the cursor stays on 36.
    EXPECT_EQ(focusedHole(), 36);
    EXPECT_EQ(beeps, 0) << "moving plays nothing";
    // Moving the cursor alone leaves the game waiting for its first peg.
    EXPECT_EQ(form->Game.State, TPlayState::stRemoveFirst);

    // Away and back: the cursor stands where it was left.
    press(Qt::Key_Tab);
    EXPECT_EQ(areaOf(focus()), "record");
    // Once the record box holds the focus, the board reports no focused hole at all.
    EXPECT_EQ(focusedHole(), -1) << "no focused hole without the board's focus";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), board());
    // Shift+Tab returns to the board, and the cursor is back on 36 rather than on the first hole
    // 44.
    EXPECT_EQ(focusedHole(), 36);
}

TEST_F(Keyboard, TheArrowsReachTheCornersOfThe37HoleBoardAndTheCursorLeavesThemWithTheBoard)
{
    startActive();
    // The sixth start choice (index 5) is the one that gives the 37-hole board, as the next line
    // checks.
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[5]);
    ASSERT_EQ(form->Game.PegCount, 37);
    tabToBoard();
    // The walk starts from 44 again and reaches holes the cross lacks. Up stops at 22, and Left at
    // 22 stays. Right runs along row 2 to 26, and Up at 26 stays. Down then Right reach 37, and Up
    // at 37 stays.
    const std::pair<Qt::Key, int> walk[] = {
        {Qt::Key_Left, 43}, {Qt::Key_Left, 42}, {Qt::Key_Up, 32},    {Qt::Key_Up, 22},    {Qt::Key_Up, 22},
        {Qt::Key_Left, 22}, {Qt::Key_Right, 23}, {Qt::Key_Right, 24}, {Qt::Key_Right, 25}, {Qt::Key_Right, 26},
        {Qt::Key_Right, 26}, {Qt::Key_Up, 26},  {Qt::Key_Down, 36},  {Qt::Key_Right, 37}, {Qt::Key_Up, 37},
    };
    for (const auto& [key, cell] : walk) {
        press(key);
        EXPECT_EQ(focusedHole(), cell) << "after " << QTest::toString(key);
    }
    // The cursor is left on 66, which the 37-hole board has and the cross does not.
    keyToCell(66);
    // Back to the cross: 66 is no hole there, and the cursor starts again.
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[0]);
    ASSERT_EQ(form->Game.PegCount, 33);
    // Tabbing back onto the cross board shows whether the cursor was reset rather than left on 66.
    tabToBoard();
    EXPECT_EQ(focusedHole(), 44);
}

// The cells are first played by mouse and each outcome is recorded. A fresh window then plays the
// same cells by keys, and each step must match.
TEST_F(Keyboard, SpaceAndEnterPlayTheCursorsHoleExactlyAsAClickDoes)
{
    // The first peg, a refused empty hole, a choice, a refused target that
    // drops the choice, a jump, and a peg chosen and dropped on itself.
    const std::vector<int> cells = {44, 44, 46, 45, 46, 44, 43, 43, 64, 44};
    std::vector<Outcome> byMouse;
    startActive();
    for (int cell : cells) {
        play(Way::Mouse, cell);
        byMouse.push_back(outcome());
    }
    // Without a refused cell, the comparison would not cover the beep path.
    ASSERT_GE(beeps, 1) << "a refused cell among them";

    // Destroying the window and zeroing the beep count lets the keyboard run start as the mouse
    // run did.
    form.reset();
    beeps = 0;
    startActive();
    tabToBoard();
    for (size_t i = 0; i < cells.size(); ++i) {
        play(Way::Keys, cells[i]);
        // The step index tells apart the two plays of 44 and of 43.
        EXPECT_TRUE(outcome() == byMouse[i]) << "after cell " << cells[i] << " (step " << i << ")";
        EXPECT_EQ(focus(), board()) << "the board keeps the focus";
    }
    // Only the jump 46 → 44 was completed, so it is the record's first line.
    EXPECT_EQ(controls().MemoKifu->line(0), " 1) 46 → 44");
}

TEST_F(Keyboard, AWholeGameByKeysEndsInTheCongratulationAsByMouse)
{
    startActive(Screen::Small);
    // Start choice index 4 sets up the position this sequence of jumps clears.
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[4]);
    tabToBoard();
    const std::vector<std::pair<int, int>> jumps = {{34, 32}, {32, 52}, {44, 42}, {52, 54}, {54, 56},
                                                    {56, 36}, {36, 34}, {24, 44}, {45, 43}};
    // Each jump is two plays. Choosing the peg must leave the game waiting for a target, and the
    // target must bring it back to waiting for a peg.
    for (const auto& [from, to] : jumps) {
        play(Way::Keys, from);
        ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget) << from;
        play(Way::Keys, to);
        ASSERT_EQ(form->Game.State, TPlayState::stSelectPeg) << to;
    }
    play(Way::Keys, 42);
    // The probe is made before the last jump, so it is in place when the congratulation opens
    // during that play.
    ModalBoxProbe probe(Qt::Key_Enter);
    play(Way::Keys, 44);
    EXPECT_TRUE(probe.seen().opened);
    EXPECT_EQ(probe.seen().text, "　　お　め　で　と　う　　");
    EXPECT_EQ(form->Game.State, TPlayState::stGameOver);
    EXPECT_EQ(form->Game.PegCount, 1);
    // The nine listed jumps plus 42 → 44 make ten record lines.
    EXPECT_EQ(controls().MemoKifu->lineCount(), 10);
    EXPECT_EQ(beeps, 0);
    // After the game ends the panel is open again, so the buttons can be used.
    EXPECT_TRUE(controls().PanelMain->isInputEnabled());
}

TEST_F(Keyboard, AClickNeverGivesTheBoardTheFocusNorTakesItAway)
{
    startActive();
    controls().MemoKifu->setFocus(Qt::TabFocusReason);
    clickCell(44);
    clickCell(46);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectTarget) << "the clicks played";
    // Clicks on holes play the game, yet the focus stays in the record box.
    EXPECT_EQ(areaOf(focus()), "record");
    // Beside the holes too, and with the other buttons.
    clickSurface(QPoint(2, 2));
    clickSurface(cellCentre(44), Qt::RightButton);
    EXPECT_EQ(areaOf(focus()), "record");
    // Only keyboard focus shows the frame, so a click leaves it hidden.
    EXPECT_FALSE(board()->findChild<toolkit::TFocusFrame*>()->isVisible()) << "no frame without the focus";

    tabToBoard();
    clickCell(64);
    // Once the board holds the focus, a click on a hole keeps it there.
    EXPECT_EQ(focus(), board());
}

TEST_F(Keyboard, WhileAPegIsChosenTabGoesBetweenTheBoardAndTheRecordOnly)
{
    startActive();
    // Without a screen reader none of the buttons is a tab stop. The board is the round's last
    // stop.
    EXPECT_EQ(tabRound(), "record, start choice, colourings, board");
    tabToBoard();
    // Space removes the first peg at 44, and the second Space chooses 46. That choice locks the
    // panel.
    press(Qt::Key_Space);
    keyToCell(46);
    press(Qt::Key_Space);
    ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    press(Qt::Key_Tab);
    EXPECT_EQ(areaOf(focus()), "record");
    press(Qt::Key_Tab);
    EXPECT_EQ(areaOf(focus()), "board");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(areaOf(focus()), "record");
    // While locked, Tab alternates between the record and the board in both directions.
    EXPECT_EQ(tabRound(), "record, board");
    EXPECT_EQ(tabRound(Qt::ShiftModifier), "record, board");
}

TEST_F(Keyboard, TheButtonsAreTabStopsOnlyWhileAScreenReaderRuns)
{
    startActive();
    const std::string withoutReader = "record, start choice, colourings, board";
    EXPECT_EQ(tabRound(), withoutReader);
    {
        // The log turns on accessibility for as long as it lives; the next line checks this.
        AccessibleEventLog screenReader;
        ASSERT_TRUE(QAccessible::isActive());
        // Start and close become tab stops. Undo is absent while it is disabled, before any jump.
        EXPECT_EQ(tabRound(), "record, start choice, colourings, start, close, board");
        // Undo once there is a jump to take back.
        tabToBoard();
        // Removing 44, choosing 46 and jumping onto 44 leaves one jump, which enables undo.
        press(Qt::Key_Space);
        keyToCell(46);
        press(Qt::Key_Space);
        keyToCell(44);
        press(Qt::Key_Space);
        ASSERT_TRUE(controls().ButtonUndo->isEnabled());
        EXPECT_EQ(tabRound(), "record, start choice, colourings, start, undo, close, board");
        EXPECT_EQ(tabRound(Qt::ShiftModifier),
                  "record, board, close, undo, start, colourings, start choice");
        // Pressed from the keyboard: Space on undo takes the jump back.
        controls().ButtonUndo->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        // Taking back the only jump empties the record.
        EXPECT_EQ(controls().MemoKifu->lineCount(), 0);
    }
    ASSERT_FALSE(QAccessible::isActive());
    // Once the log is gone, the Tab order and the buttons' click-only focus return to what they
    // were.
    EXPECT_EQ(tabRound(), withoutReader);
    for (QWidget* button : {controls().ButtonStart, controls().ButtonUndo, controls().ButtonClose})
        EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus) << button->objectName().toStdString();
}

TEST_F(Keyboard, EachKeyTellsAScreenReaderTheCursorsHoleAndWhatChanged)
{
    startActive();
    AccessibleEventLog log;
    // Focus events from a hole of the board, with what it said then.
    auto focusFromHoles = [&] {
        std::vector<AccessibleEventLog::Entry> found;
        // A non-negative child means the event came from a hole, not from the board as a whole.
        for (const auto& e : log.of(QAccessible::Focus, board()))
            if (e.child >= 0)
                found.push_back(e);
        return found;
    };
    tabToBoard();
    QCoreApplication::processEvents();
    auto focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 1u) << "on taking the focus";
    EXPECT_EQ(focused[0].name, "44");
    // On taking the focus, the hole is described as a peg followed by the guide for the first
    // move.
    EXPECT_EQ(focused[0].description, QString("ペグ、") + game::kGuideRemoveFirst) << "the guide once, after the hole";

    log.clear();
    // Removing the first peg sends one description change from the board and one name change from
    // the guide panel. It also sends a fresh focus event, whose text adds what was taken, how many
    // remain and the next guide.
    press(Qt::Key_Space);
    // The hole's change, the guide's, and the hole as a new focused object
    // that tells both.
    EXPECT_EQ(log.of(QAccessible::DescriptionChanged, board()).size(), 1u);
    EXPECT_EQ(log.of(QAccessible::NameChanged, controls().PanelGuide).size(), 1u);
    focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0].name, "44");
    EXPECT_EQ(focused[0].description, QString("空きマス、44 を取りました、残り 32 本、") + game::kGuideSelectPeg);
    // This id is kept so that, at the end, a later announcement can be shown to come from a new
    // object.
    const QAccessible::Id firstTold = focused[0].id;

    log.clear();
    press(Qt::Key_Right);
    focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0].name, "45");
    // A plain cursor step tells only the hole's state, with no guide and nothing about the
    // previous play.
    EXPECT_EQ(focused[0].description, "ペグ") << "what a key played is told once";
    press(Qt::Key_Right);
    log.clear();
    // Return on 46 chooses that peg. This gives exactly one selected state change, one description
    // change and a focus event with the target guide.
    press(Qt::Key_Return);
    const auto chosen = log.of(QAccessible::StateChanged, board());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].name, "46");
    EXPECT_TRUE(chosen[0].changed.selected);
    const auto said = log.of(QAccessible::DescriptionChanged, board());
    ASSERT_EQ(said.size(), 1u) << "the choice, told as the bridge passes it on";
    EXPECT_EQ(said[0].name, "46");
    EXPECT_EQ(said[0].description, "選択中のペグ");
    focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0].description, QString("選択中のペグ、") + game::kGuideSelectTarget);

    // A refused target: the beep, the choice dropped, and the hole told.
    log.clear();
    press(Qt::Key_Up);
    // Up to 36 and Space refuse the target. The log then holds two hole focus events: one for the
    // step and one for the refusal with the dropped choice.
    press(Qt::Key_Space);
    EXPECT_EQ(beeps, 1);
    focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 2u) << "the step and the play";
    EXPECT_EQ(focused[1].name, "36");
    EXPECT_EQ(focused[1].description, "ペグ、ここへは跳べません、選択を解除しました");
    // The state change comes from 46, whose selection was dropped, not from 36.
    EXPECT_EQ(log.of(QAccessible::StateChanged, board()).at(0).name, "46") << "dropped";

    // An arrow that finds no hole tells the hole again, as a new object.
    keyToCell(14);
    log.clear();
    press(Qt::Key_Up);
    focused = focusFromHoles();
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0].name, "14");
    EXPECT_NE(focused[0].id, firstTold);
    const QAccessible::Id before = QAccessible::uniqueId(holeInterface(14));
    press(Qt::Key_Up);
    // Each Up at the edge replaces the hole's accessible object, and the old id then resolves to
    // nothing.
    EXPECT_NE(QAccessible::uniqueId(holeInterface(14)), before);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr) << "the old one is gone";
}

TEST_F(Keyboard, AScreenReadersFocusRequestOnAHoleTakesTheCursorThere)
{
    startActive();
    controls().MemoKifu->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* hole = holeInterface(55);
    // The hole's interface is fetched while the record box holds the focus, and it already offers
    // the set-focus action.
    ASSERT_TRUE(hole && hole->actionInterface());
    EXPECT_TRUE(hole->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    // The board as a whole takes it too, with the cursor where it was.
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(board());
    ASSERT_TRUE(whole->actionInterface());
    whole->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(focus(), board());
    // The board's own action gives it the focus with the cursor where it was, here still the first
    // hole 44.
    EXPECT_EQ(focusedHole(), 44);
    controls().MemoKifu->setFocus(Qt::TabFocusReason);
    hole->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(focus(), board());
    EXPECT_EQ(focusedHole(), 55);
    press(Qt::Key_Space);
    // While the game waits for its first peg, Space removes the peg under the cursor, so 55
    // becomes empty.
    EXPECT_EQ(form->Game.Board[55], game::TCellState::csEmpty) << "played where the request put the cursor";
}

TEST_F(Keyboard, TheFocusFrameMarksTheCursorOverThePictureOnlyWhileTheBoardHasTheFocus)
{
    startActive();
    auto* frame = board()->findChild<toolkit::TFocusFrame*>();
    ASSERT_TRUE(frame);
    // The board's picture is kept so the frame can be shown never to draw into it.
    const QImage before = board()->picture();
    tabToBoard();
    EXPECT_TRUE(frame->isVisible());
    auto framesCell = [&](int cell) {
        const QPoint centre = cellCentre(cell);
        const int side = 2 * board()->UnitSize;
        // The frame must cover the cell's centre, and its width must stay within 2 * kReach + 2 of
        // 2 * UnitSize.
        return frame->geometry().contains(centre) && std::abs(frame->width() - side) <= 2 * toolkit::TFocusFrame::kReach + 2;
    };
    EXPECT_TRUE(framesCell(44));
    press(Qt::Key_Down);
    EXPECT_TRUE(framesCell(54));
    EXPECT_EQ(board()->picture(), before) << "drawn over the picture, never into it";

    // What the player sees there: the frame's yellow over the cell's edge.
    QImage shown = board()->grab().toImage();
    const QRect square = frame->geometry();
    // At kReach inside the frame's left edge, half way down, the shown pixel is the frame's
    // yellow.
    EXPECT_EQ(shown.pixelColor(square.left() + toolkit::TFocusFrame::kReach, square.center().y()), QColor(Qt::yellow));
    press(Qt::Key_Tab);
    EXPECT_FALSE(frame->isVisible());
    shown = board()->grab().toImage();
    // After Tab hides the frame, the same point, taken from the frame's last geometry, shows the
    // picture's own colour again.
    EXPECT_EQ(shown.pixelColor(square.left() + toolkit::TFocusFrame::kReach, square.center().y()).rgb(),
              board()->picture().pixelColor(square.left() + toolkit::TFocusFrame::kReach, square.center().y()).rgb());
}

} // namespace
