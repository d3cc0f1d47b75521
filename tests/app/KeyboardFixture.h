#pragma once
// The main window driven from the keyboard: keys pressed through the
// window, the Tab order, the board's focused hole as a screen reader finds
// it, the arrows to any hole, and what a player sees and hears of the
// window after each key.
#include "app/MainWindowFixture.h"
#include "game/HoleStep.h"
#include "game/TPegGame.h"

#include <QAccessible>
#include <QApplication>

#include <deque>
#include <map>
#include <vector>

class Keyboard : public MainWindow {
protected:
    void startActive(Screen which = Screen::Big)
    {
        start(which);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    TMyImage* board() const { return controls().Image; }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
    }

    // The board's focus as the Tab order's last stop: back from the first.
    void tabToBoard()
    {
        controls().MemoKifu->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focus(), board());
    }

    // The hole a screen reader finds focused, by its number; -1 for none.
    int focusedHole() const
    {
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(board());
        QAccessibleInterface* hole = b->focusChild();
        if (!hole)
            return -1;
        EXPECT_TRUE(hole->state().focused);
        return hole->text(QAccessible::Name).toInt();
    }

    QAccessibleInterface* holeInterface(int cell) const
    {
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(board());
        for (int i = 0; i < b->childCount(); ++i)
            if (b->child(i)->text(QAccessible::Name) == QString::number(cell))
                return b->child(i);
        return nullptr;
    }

    // The arrows that take the cursor from where it stands to `cell`, by
    // the fewest steps between holes.
    std::vector<Qt::Key> arrowsTo(int cell) const
    {
        const std::pair<game::TStepWay, Qt::Key> ways[] = {{game::TStepWay::Up, Qt::Key_Up},
                                                           {game::TStepWay::Left, Qt::Key_Left},
                                                           {game::TStepWay::Right, Qt::Key_Right},
                                                           {game::TStepWay::Down, Qt::Key_Down}};
        const int from = focusedHole();
        std::map<int, std::pair<int, Qt::Key>> cameFrom{{from, {from, Qt::Key_unknown}}};
        std::deque<int> open{from};
        while (!open.empty() && !cameFrom.count(cell)) {
            const int at = open.front();
            open.pop_front();
            for (const auto& [way, key] : ways) {
                const auto to = game::holeToward(form->Game.Board, static_cast<game::TCellIndex>(at), way);
                if (to && !cameFrom.count(*to)) {
                    cameFrom[*to] = {at, key};
                    open.push_back(*to);
                }
            }
        }
        std::vector<Qt::Key> keys;
        for (int at = cell; at != from; at = cameFrom.at(at).first)
            keys.insert(keys.begin(), cameFrom.at(at).second);
        return keys;
    }

    void keyToCell(int cell)
    {
        for (Qt::Key key : arrowsTo(cell))
            press(key);
        ASSERT_EQ(focusedHole(), cell);
    }

    // Plays a cell by mouse, or by keys with Space or Enter in turn.
    enum class Way { Mouse, Keys };
    void play(Way way, int cell)
    {
        if (way == Way::Mouse) {
            clickCell(cell);
            return;
        }
        keyToCell(cell);
        press(++keyPlays_ % 2 ? Qt::Key_Space : Qt::Key_Return);
    }

    // What a player sees and hears of the window after each cell played.
    struct Outcome {
        int beeps;
        QString record;
        QString guide;
        bool panelOpen;
        bool undoEnabled;
        game::TPlayState state;
        QImage picture;
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };
    Outcome outcome() const
    {
        return {beeps,
                controls().MemoKifu->toPlainText(),
                controls().PanelGuide->caption(),
                controls().PanelMain->isInputEnabled(),
                controls().ButtonUndo->isEnabled(),
                form->Game.State,
                board()->picture()};
    }

    // Which control a widget is, for the Tab order.
    QString areaOf(const QWidget* w) const
    {
        const FormControls c = controls();
        const std::pair<const QWidget*, const char*> areas[] = {
            {c.MemoKifu, "record"}, {c.RadioGroupGoal, "start choice"}, {c.CheckListBoxIro, "colourings"},
            {c.ButtonStart, "start"}, {c.ButtonUndo, "undo"},           {c.ButtonClose, "close"},
            {c.Image, "board"}};
        for (const auto& [area, name] : areas)
            if (w && (w == area || area->isAncestorOf(w)))
                return name;
        return w ? w->objectName() : QStringLiteral("(none)");
    }

    // The areas Tab (or Shift+Tab) visits from the record, once round.
    std::string tabRound(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return tabAreas(modifiers).join(", ").toStdString();
    }
    QStringList tabAreas(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        controls().MemoKifu->setFocus(Qt::TabFocusReason);
        QStringList visited{areaOf(focus())};
        for (int i = 0; i < 12; ++i) {
            press(Qt::Key_Tab, modifiers);
            const QString area = areaOf(focus());
            if (area == visited.front())
                break;
            if (area != visited.back())
                visited << area;
        }
        return visited;
    }

    int keyPlays_ = 0;
};
