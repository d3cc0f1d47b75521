// Thousands of random but repeatable events on the real main window: clicks,
// presses and releases anywhere on it and past its edges, drags, resizes
// from tiny to the whole screen, colouring and start-position changes,
// start, undo and keys, with every box closed as it opens; and the board's
// own keys with the focus brought there by Tab: digits to a hole, Shift and
// an arrow, Escape, Ctrl+Z, Ctrl+N and the question keys, each held to what
// it must have done. After each event the game must be whole, the picture
// must show the board as it is, and the focus frame must mark the cursor.
//
// PEG_SOAK_EVENTS sets the number of events (a long run prints the resident
// memory at its start and end), PEG_SOAK_SEED the seed.
#include "app/TFormMain.h"
#include "app/FormControls.h"
#include "app/BoxCloser.h"
#include "game/AcceptedClicks.h"
#include "game/Solvable.h"
#include "drawing/MyImageU.h"
#include "render/CellPixels.h"
#include "toolkit/application/TApplication.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"
#include "toolkit/canvas/HatchPattern.h"
#include "toolkit/widgets/TFocusFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <unordered_set>
#include <vector>

using game::TCellState;
using game::TPlayState;
using toolkit::TColor;

namespace {

// About ten seconds in the normal build; the instrumented one is slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultEvents = 4000;
#else
constexpr int kDefaultEvents = 12000;
#endif
constexpr unsigned kDefaultSeed = 20240611;

// The rendering's colours: pegs by (R mod 2) * 2 + (C mod 2), tints by the
// down-left class (R + C + 1) mod 3, hatches by the down-right class
// (2R + C) mod 3; the chosen peg is red.
constexpr std::array<TColor, 4> kPegByParity = {toolkit::clMaroon, toolkit::clGreen, toolkit::clNavy,
                                                toolkit::clPurple};
constexpr std::array<TColor, 3> kTintByDownLeft = {0xC0C0FF, 0xFFC0C0, 0xC0FFC0};
constexpr std::array<TColor, 3> kHatchByDownRight = {toolkit::clRed, toolkit::clBlue, toolkit::clLime};

int envInt(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// QTest warns of every mouse event past the window's edge; here they are
// meant, thousands of them.
QtMessageHandler previousHandler = nullptr;

void quietAboutOutsideEvents(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
        return;
    previousHandler(type, context, message);
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousHandler = qInstallMessageHandler(quietAboutOutsideEvents);
        toolkit::TApplication::setBeepSink([this] { ++beeps; });
        // The largest screen: the start-up zoom then fits the whole board.
        QScreen* screen = QGuiApplication::primaryScreen();
        for (QScreen* s : QGuiApplication::screens())
            if (s->size().width() * s->size().height() > screen->size().width() * screen->size().height())
                screen = s;
        form.setScreen(screen);
        form.placeAndShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_NE(controls().Image, nullptr);
        // The glyph of a peg must cover its cell's centre for the picture
        // check: at the start-up zoom it is tens of pixels wide.
        ASSERT_GE(controls().Image->UnitSize, 20);
        noJumps = form.Game.Board;
        chrome = form.size() - controls().Image->size();
    }

    void TearDown() override
    {
        toolkit::TApplication::setBeepSink({});
        qInstallMessageHandler(previousHandler);
    }

    QWindow* window() { return form.windowHandle(); }

    // Two draws in one call are braced, so that they are made left to right:
    // the order of a call's arguments is the compiler's, and differs by
    // architecture, and one seed must play the same events everywhere.
    int randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return randomInt(1, 100) <= percent; }

    QPoint surfaceToWindow(QPoint p) const { return controls().Image->mapTo(&form, p); }
    QPoint centreOf(const QWidget* w) const { return w->mapTo(&form, w->rect().center()); }

    QPoint cellCentre(int cell) const
    {
        int32_t px = 0, py = 0;
        controls().Image->WorldToPixel(2 * (cell % 10) - 8, 2 * (cell / 10) - 8, px, py);
        return {px, py};
    }

    bool inMemo(QPoint windowPos) const { return controls().MemoKifu->geometry().contains(windowPos); }

    // The close button would end the soak: presses keep off it.
    QPoint avoidClose(QPoint p) const
    {
        const QRect close(controls().ButtonClose->mapTo(&form, QPoint(0, 0)), controls().ButtonClose->size());
        if (close.adjusted(-2, -2, 2, 2).contains(p))
            p.ry() -= close.height() + 8;
        return p;
    }

    // Anywhere on the window or up to 300 pixels past its edges.
    QPoint anywhere()
    {
        return avoidClose({randomInt(-300, form.width() + 300), randomInt(-300, form.height() + 300)});
    }

    // QTest moves an event at (0, 0) to the middle of the window.
    static QPoint notOrigin(QPoint p) { return p.isNull() ? QPoint(1, 0) : p; }

    // Every press keeps off the close button: in a window resized small
    // the surface lies under it, and a press there gives it the focus,
    // where a later Return would close the window.
    void press(Qt::MouseButton button, QPoint windowPos)
    {
        QTest::mousePress(window(), button, Qt::NoModifier, notOrigin(avoidClose(windowPos)));
    }
    void release(Qt::MouseButton button, QPoint windowPos)
    {
        QTest::mouseRelease(window(), button, Qt::NoModifier, notOrigin(windowPos));
    }

    void click(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton)
    {
        windowPos = avoidClose(windowPos);
        press(button, windowPos);
        release(button, windowPos);
    }

    // A cell the rules would take now, or now and then any cell of the grid.
    int cellToClick()
    {
        std::vector<int> cells = acceptedClicks(form.Game);
        if (cells.empty() || chance(15))
            return randomInt(0, game::kCellCount - 1);
        // Near the end, mostly a click that keeps the game winnable, so that
        // wins come up as well as losses.
        if (form.Game.PegCount <= 16 && chance(80)) {
            if (lost.size() > 20000)
                lost.clear(); // keeps the soak's own memory flat
            std::vector<int> winning;
            for (const int cell : cells)
                if (keepsWinnable(cell))
                    winning.push_back(cell);
            if (!winning.empty())
                cells = winning;
        }
        return cells[static_cast<size_t>(randomInt(0, static_cast<int>(cells.size()) - 1))];
    }

    // Whether the click on `cell` (legal now) leaves a position with a way
    // down to one peg.
    bool keepsWinnable(int cell)
    {
        game::TBoardCells board = form.Game.Board;
        int pegs = form.Game.PegCount;
        auto jumpWins = [&](int from, int to) {
            const int middle = (from + to) / 2;
            board[from] = board[middle] = TCellState::csEmpty;
            board[to] = TCellState::csPeg;
            const bool won = solvable(board, pegs - 1, lost);
            board[from] = board[middle] = TCellState::csPeg;
            board[to] = TCellState::csEmpty;
            return won;
        };
        switch (form.Game.State) {
        case TPlayState::stRemoveFirst:
            board[cell] = TCellState::csEmpty;
            return solvable(board, pegs - 1, lost);
        case TPlayState::stSelectPeg:
            for (const int dir : game::kDirections)
                if (form.Game.CanJump(cell, dir) && jumpWins(cell, cell + 2 * dir))
                    return true;
            return false;
        case TPlayState::stSelectTarget:
            return jumpWins(form.Game.Selected, cell);
        case TPlayState::stGameOver:
            break;
        }
        return false;
    }

    // One random event; returns what it was, for the failure message.
    std::string randomEvent()
    {
        const int kind = randomInt(1, 100);
        if (kind <= 50) {
            const int cell = cellToClick();
            QPoint p = cellCentre(cell);
            if (chance(30)) // anywhere in the cell, borders included
                p += QPoint{randomInt(-controls().Image->UnitSize, controls().Image->UnitSize),
                            randomInt(-controls().Image->UnitSize, controls().Image->UnitSize)};
            click(surfaceToWindow(p));
            return "click on cell " + std::to_string(cell);
        }
        if (kind <= 62) {
            // A press, a wander, a release: on the window or far past it.
            const Qt::MouseButton button = chance(80) ? Qt::LeftButton : chance(50) ? Qt::RightButton : Qt::MiddleButton;
            QPoint from = chance(50) ? surfaceToWindow({randomInt(0, controls().Image->width()), randomInt(0, controls().Image->height())})
                                     : anywhere();
            // Right and middle buttons bring up the record box's menu and
            // paste: the box is the player's to edit, so they keep off it.
            while (button != Qt::LeftButton && inMemo(from))
                from = anywhere();
            press(button, from);
            // A drag that starts in the record box could carry text away.
            const int moves = inMemo(from) ? 0 : randomInt(0, 3);
            for (int i = 0; i < moves; ++i)
                QTest::mouseMove(window(), notOrigin(anywhere()));
            QPoint to = anywhere();
            while (button != Qt::LeftButton && inMemo(to))
                to = anywhere();
            release(button, to);
            return "press at (" + std::to_string(from.x()) + "," + std::to_string(from.y()) + "), release at ("
                + std::to_string(to.x()) + "," + std::to_string(to.y()) + ")";
        }
        if (kind <= 64) {
            const auto items = controls().RadioGroupGoal->findChildren<QRadioButton*>();
            const int i = randomInt(0, static_cast<int>(items.size()) - 1);
            click(centreOf(items[i]));
            return "start position " + std::to_string(i);
        }
        if (kind <= 69) {
            const int i = randomInt(0, 2);
            const QWidget* view = controls().CheckListBoxIro->viewport();
            const QRect r = controls().CheckListBoxIro->visualItemRect(controls().CheckListBoxIro->item(i));
            click(view->mapTo(&form, r.center()));
            return "colouring " + std::to_string(i);
        }
        if (kind <= 70) {
            click(centreOf(controls().ButtonStart));
            return "start";
        }
        if (kind <= 76) {
            click(centreOf(controls().ButtonUndo));
            return "undo";
        }
        if (kind <= 78) {
            for (int i = 0; i < 36 && controls().ButtonUndo->isEnabled(); ++i)
                click(centreOf(controls().ButtonUndo));
            return "undo all";
        }
        if (kind <= 85) {
            const int choice = randomInt(1, 10);
            QSize size = choice <= 2 ? QSize{randomInt(1, 40), randomInt(1, 40)}
                : choice <= 4        ? QSize(1920, 1080)
                : choice <= 6        ? QSize(910, 535)
                                     : QSize{randomInt(1, 1920), randomInt(1, 1080)};
            // An odd width or height of the surface leaves its middle on a
            // half pixel, and each such resize may shift the board a pixel
            // left or up for good. Most resizes here keep the surface even,
            // so that the board stays on the picture for the whole soak.
            if (chance(90)) {
                if (size.width() > chrome.width())
                    size.rwidth() -= (size.width() - chrome.width()) & 1;
                if (size.height() > chrome.height())
                    size.rheight() -= (size.height() - chrome.height()) & 1;
            }
            const QSize old = form.size();
            const QPointF centre(form.CenterX, form.CenterY);
            form.resize(size);
            if (form.size() != old) {
                highlightKept = false; // a whole redraw draws the chosen peg normally
                recentred = centre;
            }
            return "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        }
        if (kind > 92)
            return boardKey();
        // Keys go to whichever control has the focus. In the record box
        // only those that do not edit it: the box is the player's to type in.
        static constexpr Qt::Key anyKeys[] = {Qt::Key_Space, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                              Qt::Key_Right, Qt::Key_Tab,   Qt::Key_Return, Qt::Key_Escape,
                                              Qt::Key_Home,  Qt::Key_End,   Qt::Key_PageUp, Qt::Key_A};
        static constexpr Qt::Key memoKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                               Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
        const QWidget* focus = form.focusWidget();
        const bool memo = focus && (focus == controls().MemoKifu || controls().MemoKifu->isAncestorOf(focus));
        const Qt::Key key = memo ? memoKeys[randomInt(0, static_cast<int>(std::size(memoKeys)) - 1)]
                                 : anyKeys[randomInt(0, static_cast<int>(std::size(anyKeys)) - 1)];
        QTest::keyClick(window(), key);
        return "key " + std::to_string(key);
    }

    bool boardHasFocus() const { return form.focusWidget() == controls().Image && controls().Image->hasFocus(); }

    // The hole the keyboard cursor stands on, as a screen reader finds it
    // while the board has the focus; -1 without.
    int cursor() const
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(controls().Image);
        QAccessibleInterface* hole = board ? board->focusChild() : nullptr;
        return hole ? hole->text(QAccessible::Name).toInt() : -1;
    }

    // What a key on the board must have done to the game, the cursor and
    // the beeps; checked after it with the rest.
    struct KeyDemand {
        enum class Change : uint8_t { None, Jump, Undo, NewGame, LetGo };
        Change change = Change::None;
        // Where the cursor stands after the key.
        int cursor = -1;
        // A refusal beeps, and so does letting a chosen peg go, as the
        // click on it does.
        int beepsAdded = 0;
        // The jump made, or the one taken back.
        game::TMoveRec move;
        // The game and the beeps before the key.
        game::TBoardCells board;
        TPlayState state = TPlayState::stGameOver;
        int moves = 0;
        int selected = 0;
        int beeps = 0;
    };

    KeyDemand demandNow(KeyDemand::Change change = KeyDemand::Change::None)
    {
        KeyDemand d;
        d.change = change;
        d.cursor = cursor();
        d.board = form.Game.Board;
        d.state = form.Game.State;
        d.moves = form.Game.MoveCount;
        d.selected = form.Game.Selected;
        d.beeps = beeps;
        return d;
    }
    // A key that must beep and change nothing.
    KeyDemand refusedNow()
    {
        KeyDemand d = demandNow();
        d.beepsAdded = 1;
        return d;
    }

    // The board after the peg on `from` jumps to `to`.
    static game::TBoardCells jumped(game::TBoardCells board, int from, int to)
    {
        board[from] = board[(from + to) / 2] = TCellState::csEmpty;
        board[to] = TCellState::csPeg;
        return board;
    }

    static constexpr std::pair<Qt::Key, int> kArrows[] = {
        {Qt::Key_Up, -10}, {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 10}};

    void typeDigit(int digit, Qt::KeyboardModifiers keypad)
    {
        QTest::keyClick(window(), static_cast<Qt::Key>(Qt::Key_0 + digit), keypad);
    }

    // One of the board's own keys, with the focus brought to the board by
    // Tab first where it is elsewhere.
    std::string boardKey()
    {
        std::string what;
        // The offscreen platform does not always give the window back its
        // activation when a box or a menu over it closes, as a desktop
        // does; without it no widget has the focus.
        if (!form.isActiveWindow()) {
            form.activateWindow();
            what += "window activated, ";
        }
        for (int i = 0; i < 12 && !boardHasFocus(); ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
            what += "Tab, ";
        }
        if (!boardHasFocus()) {
            tabMissedBoard = true;
            const QWidget* f = form.focusWidget();
            return what + "not the board but " + (f ? f->metaObject()->className() : "nothing");
        }
        const Qt::KeyboardModifiers keypad = chance(50) ? Qt::KeypadModifier : Qt::NoModifier;
        const int kind = randomInt(1, 100);
        // A first digit and then another key: the digit waits no more, and
        // the key acts as itself.
        if (kind > 30 && chance(5)) {
            typeDigit(randomInt(0, 9), keypad);
            what += "a lone digit, then ";
        }
        if (kind <= 30) {
            // Mostly a hole the rules would take now, now and then a number
            // that names no hole.
            const int hole = chance(70) ? cellToClick() : randomInt(0, 99);
            const bool isHole = hole < game::kCellCount && form.Game.Board[hole] != TCellState::csOutside;
            demand = isHole ? demandNow() : refusedNow();
            if (isHole)
                demand->cursor = hole;
            typeDigit(hole / 10, keypad);
            typeDigit(hole % 10, keypad);
            return what + "digits " + std::to_string(hole) + (keypad ? " on the keypad" : "");
        }
        if (kind <= 60) {
            // Mostly a way the cursor's peg can jump, if any.
            const int at = cursor();
            std::vector<std::pair<Qt::Key, int>> ways(std::begin(kArrows), std::end(kArrows));
            if (chance(60))
                std::erase_if(ways, [&](const auto& way) { return !form.Game.CanJump(at, way.second); });
            if (ways.empty())
                ways.assign(std::begin(kArrows), std::end(kArrows));
            const auto [key, dir] = ways[static_cast<size_t>(randomInt(0, static_cast<int>(ways.size()) - 1))];
            const bool jumps = form.Game.State == TPlayState::stSelectPeg && form.Game.Board[at] == TCellState::csPeg
                && form.Game.CanJump(at, dir);
            demand = jumps ? demandNow(KeyDemand::Change::Jump) : refusedNow();
            if (jumps) {
                demand->move = {static_cast<game::TCellIndex>(at), static_cast<game::TCellIndex>(at + 2 * dir)};
                demand->cursor = at + 2 * dir;
            }
            QTest::keyClick(window(), key, Qt::ShiftModifier);
            return what + "Shift+arrow " + std::to_string(dir) + " from " + std::to_string(at);
        }
        const bool open = form.Game.State != TPlayState::stSelectTarget;
        if (kind <= 70) {
            const bool undoes = open && form.Game.MoveCount > 0;
            demand = undoes ? demandNow(KeyDemand::Change::Undo) : refusedNow();
            if (undoes)
                demand->move = form.Game.Moves[form.Game.MoveCount];
            QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
            return what + "Ctrl+Z";
        }
        if (kind <= 74) {
            demand = open ? demandNow(KeyDemand::Change::NewGame) : refusedNow();
            QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
            return what + "Ctrl+N";
        }
        if (kind <= 84) {
            demand = open ? refusedNow() : demandNow(KeyDemand::Change::LetGo);
            demand->beepsAdded = 1;
            QTest::keyClick(window(), Qt::Key_Escape);
            return what + "Escape";
        }
        static constexpr Qt::Key questions[] = {Qt::Key_S, Qt::Key_J, Qt::Key_R, Qt::Key_C, Qt::Key_F1};
        const Qt::Key key = questions[randomInt(0, static_cast<int>(std::size(questions)) - 1)];
        demand = demandNow();
        QTest::keyClick(window(), key);
        return what + "question key " + std::to_string(key);
    }

    // The key on the board did what it must have done, and nothing else.
    void checkBoardKey()
    {
        ASSERT_FALSE(tabMissedBoard) << "Tab never brought the focus to the board";
        if (!demand)
            return;
        const KeyDemand d = *demand;
        demand.reset();
        using Change = KeyDemand::Change;
        ++keyChanges[static_cast<size_t>(d.change)];
        keyRefusals += d.beepsAdded > 0 && d.change == Change::None;
        ASSERT_TRUE(boardHasFocus()) << "the board lost the focus to its own key";
        ASSERT_EQ(cursor(), d.cursor) << "the cursor";
        ASSERT_EQ(beeps - d.beeps, d.beepsAdded) << "beeps";
        const game::TPegGame& g = form.Game;
        switch (d.change) {
        case Change::None:
            ASSERT_TRUE(g.Board == d.board) << "the board changed";
            ASSERT_EQ(g.State, d.state);
            ASSERT_EQ(g.MoveCount, d.moves);
            if (d.state == TPlayState::stSelectTarget) {
                ASSERT_EQ(g.Selected, d.selected);
            }
            break;
        case Change::Jump:
            ASSERT_EQ(g.MoveCount, d.moves + 1);
            ASSERT_EQ(g.Moves[g.MoveCount], d.move);
            ASSERT_TRUE(g.Board == jumped(d.board, d.move.From, d.move.To)) << "not that jump";
            break;
        case Change::Undo:
            ASSERT_EQ(g.MoveCount, d.moves - 1);
            ASSERT_TRUE(d.board == jumped(g.Board, d.move.From, d.move.To)) << "not the last jump taken back";
            ASSERT_NE(g.State, TPlayState::stSelectTarget);
            break;
        case Change::NewGame:
            ASSERT_EQ(g.MoveCount, 0);
            ASSERT_TRUE(g.Board == game::StartPositions[controls().RadioGroupGoal->itemIndex()]) << "not the start";
            break;
        case Change::LetGo:
            ASSERT_TRUE(g.Board == d.board);
            ASSERT_EQ(g.MoveCount, d.moves);
            ASSERT_EQ(g.State, TPlayState::stSelectPeg);
            break;
        }
    }

    // While the board has the focus, the frame marks the cursor's hole, a
    // hole of the board in play.
    void checkFrame()
    {
        if (!boardHasFocus())
            return;
        const int at = cursor();
        ASSERT_GE(at, 0) << "no hole has the focus";
        ASSERT_NE(form.Game.Board[at], TCellState::csOutside) << "the cursor stands on " << at;
        const auto* frame = controls().Image->findChild<toolkit::TFocusFrame*>();
        ASSERT_TRUE(frame->isVisible());
        const QRect square = render::cellPixelSquare(*controls().Image, static_cast<game::TCellIndex>(at));
        // Round the square's edge lines, reaching no further than its reach.
        const int reach = toolkit::TFocusFrame::kReach + 1;
        ASSERT_TRUE(frame->geometry().contains(square) && square.adjusted(-reach, -reach, reach, reach).contains(frame->geometry()))
            << "the frame is not round " << at;
    }

    // The game's invariants and the picture, after one event.
    void check(TPlayState before, size_t messagesBefore)
    {
        const int position = controls().RadioGroupGoal->itemIndex();
        ASSERT_GE(position, 0);
        ASSERT_LT(position, game::kStartPositionCount);
        const auto& start = game::StartPositions[position];
        int pegs = 0;
        for (int i = 0; i < game::kCellCount; ++i) {
            pegs += form.Game.Board[i] == TCellState::csPeg;
            ASSERT_EQ(form.Game.Board[i] == TCellState::csOutside, start[i] == TCellState::csOutside) << "cell " << i;
        }
        ASSERT_EQ(form.Game.PegCount, pegs);
        ASSERT_LE(form.Game.MoveCount, 35);

        ASSERT_EQ(controls().MemoKifu->lineCount(), form.Game.MoveCount);
        for (int k = 1; k <= form.Game.MoveCount; ++k)
            ASSERT_EQ(controls().MemoKifu->line(k - 1).toStdString(),
                      game::recordLine(k, form.Game.Moves[k].From, form.Game.Moves[k].To));

        ASSERT_EQ(controls().ButtonUndo->isEnabled(), form.Game.MoveCount > 0);
        ASSERT_EQ(controls().PanelMain->isInputEnabled(), form.Game.State != TPlayState::stSelectTarget);
        const char* guide = game::guideTextOf(form.Game.State);
        ASSERT_NE(guide, nullptr) << "State holds no state";
        ASSERT_EQ(controls().PanelGuide->caption().toStdString(), guide);

        // With no jump made the board is the start, the start less the peg
        // taken off first, or, after undoing every jump, what it was before.
        if (form.Game.MoveCount == 0) {
            int removed = 0;
            bool sameElsewhere = true;
            for (int i = 0; i < game::kCellCount; ++i) {
                if (noJumps[i] == TCellState::csPeg && form.Game.Board[i] == TCellState::csEmpty)
                    ++removed;
                else if (noJumps[i] != form.Game.Board[i])
                    sameElsewhere = false;
            }
            const bool removal = before == TPlayState::stRemoveFirst && removed == 1 && sameElsewhere;
            ASSERT_TRUE(form.Game.Board == noJumps || form.Game.Board == start || removal)
                << "undoing every jump does not give back the position the game started from";
            noJumps = form.Game.Board;
        }

        const bool ended = before != TPlayState::stGameOver && form.Game.State == TPlayState::stGameOver;
        ASSERT_EQ(closer.messages.size(), messagesBefore + (ended ? 1 : 0));
        if (ended) {
            const bool won = form.Game.PegCount <= 1;
            ASSERT_EQ(closer.messages.back().toStdString(), won ? game::kMessageWon : game::kMessageStuck);
            ++(won ? wins : losses);
        }
        ASSERT_TRUE(closer.errors.empty()) << closer.errors.front().toStdString();

        // A resize brings the world point that was in the middle of the
        // surface back to its middle pixel, give or take the pixel that a
        // middle on a half pixel (an odd size before) rounds to.
        if (recentred) {
            int32_t px = 0, py = 0;
            controls().Image->WorldToPixel(recentred->x(), recentred->y(), px, py);
            ASSERT_LE(std::abs(px - controls().Image->width() / 2), 1) << "surface width " << controls().Image->width();
            ASSERT_LE(std::abs(py - controls().Image->height() / 2), 1) << "surface height " << controls().Image->height();
            recentred.reset();
        }

        if (form.Game.State != TPlayState::stSelectTarget)
            highlightKept = false;
        else if (before != TPlayState::stSelectTarget)
            highlightKept = true;
        checkPicture();
        checkBoardKey();
        checkFrame();
    }

    // The colour at each playable cell's centre: a peg's colour exactly
    // where there is a peg, the cell's own colours where there is none.
    void checkPicture()
    {
        const toolkit::TCanvas& canvas = controls().Image->canvas();
        for (int i = game::kFirstPlayableCell; i <= game::kLastPlayableCell; ++i) {
            if (form.Game.Board[i] == TCellState::csOutside)
                continue;
            const QPoint p = cellCentre(i);
            const TColor shown = canvas.pixel(p.x(), p.y());
            if (shown == toolkit::clInvalid)
                continue; // the centre lies off the picture
            ++checkedCells;
            const int r = i / 10;
            const int c = i % 10;
            const bool chosen = form.Game.State == TPlayState::stSelectTarget && i == form.Game.Selected;
            // The colourings checked now decide the one colour to expect.
            if (form.Game.Board[i] == TCellState::csPeg) {
                const TColor peg = chosen && highlightKept  ? toolkit::clRed
                    : controls().CheckListBoxIro->isChecked(0) ? kPegByParity[(r % 2) * 2 + c % 2]
                                                         : toolkit::clNavy;
                ASSERT_EQ(shown, peg) << "peg at " << i << " shows " << std::hex << shown;
            } else {
                const TColor cell = controls().CheckListBoxIro->isChecked(1) ? kTintByDownLeft[(r + c + 1) % 3]
                                                                       : toolkit::clWhite;
                const bool hatched = controls().CheckListBoxIro->isChecked(2) && onDiagCrossHatch(p.x(), p.y());
                const TColor hole = hatched ? kHatchByDownRight[(2 * r + c) % 3] : cell;
                ASSERT_EQ(shown, hole) << "hole at " << i << " shows " << std::hex << shown;
            }
        }
    }

    FormControls controls() const { return FormControls(form); }

    TFormMain form;
    BoxCloser closer;
    std::mt19937 rng{static_cast<unsigned>(envInt("PEG_SOAK_SEED", kDefaultSeed))};
    int beeps = 0;
    int wins = 0;
    int losses = 0;
    game::TBoardCells noJumps;
    bool highlightKept = false;
    std::unordered_set<uint64_t> lost;
    long checkedCells = 0;
    // What the window adds around the surface.
    QSize chrome;
    std::optional<QPointF> recentred;
    std::optional<KeyDemand> demand;
    // The board's keys met, by what they changed, and those refused.
    std::array<int, 5> keyChanges{};
    int keyRefusals = 0;
    bool tabMissedBoard = false;
};

TEST_F(Soak, RandomEventsKeepTheGameWholeAndTheBoardDrawn)
{
    const int events = envInt("PEG_SOAK_EVENTS", kDefaultEvents);
    const bool longRun = events > kDefaultEvents;
    const double rssStart = residentMiB();
    double rssWarm = rssStart;
    for (int n = 1; n <= events; ++n) {
        const TPlayState before = form.Game.State;
        const size_t messagesBefore = closer.messages.size();
        const std::string what = randomEvent();
        SCOPED_TRACE("event " + std::to_string(n) + ": " + what);
        ASSERT_TRUE(form.isVisible());
        check(before, messagesBefore);
        if (HasFatalFailure())
            return;
        if (n == events / 10)
            rssWarm = residentMiB();
    }
    const double rssEnd = residentMiB();
    std::printf("soak: %d events (seed %d): %d games won, %d lost, %d beeps, %zu error boxes, %ld cell centres "
                "compared; resident memory %.1f MiB at the start, %.1f after a tenth, %.1f at the end\n",
                events, envInt("PEG_SOAK_SEED", kDefaultSeed), wins, losses, beeps, closer.errors.size(), checkedCells,
                rssStart, rssWarm, rssEnd);
    const auto& [unchanged, jumps, undos, newGames, letGo] = keyChanges;
    std::printf("soak: board keys: %d changed nothing (%d of them refused), %d jumps, %d undos, %d new games, %d "
                "chosen pegs let go\n",
                unchanged, keyRefusals, jumps, undos, newGames, letGo);
    // Every kind of key met the board, and played there.
    for (const int met : keyChanges)
        EXPECT_GT(met, 0) << "a kind of key never met the board";
    // The board stays on the picture: most of its cells are compared.
    EXPECT_GT(checkedCells, 10L * events);
    EXPECT_GT(wins, 0) << "no game was won";
    EXPECT_GT(losses, 0) << "no game was lost";
#if !defined(__SANITIZE_ADDRESS__)
    // Once the picture and the caches have their size, events cost no
    // memory. (Under AddressSanitizer freed memory is held back on purpose.)
    if (longRun) {
        EXPECT_LT(rssEnd - rssWarm, 16.0) << "memory grows with the number of events";
    }
#else
    (void)longRun;
#endif
}

} // namespace
