// The window as a screen reader meets it, through Qt's accessibility
// interfaces: what each control is called and says, that the lock around a
// chosen peg holds for accessibility actions too, that a start position or
// a colouring chosen by an action is the same change as a click, and the
// events that tell of every change of the guide and of the board.
#include "app/AccessibleEventLog.h"
#include "app/MainWindowFixture.h"
#include "game/TPegGame.h"
#include "toolkit/canvas/Colors.h"

#include <QAccessible>
#include <QListWidget>
#include <QRadioButton>

#include <map>
#include <set>

using game::TPlayState;

namespace {

// Qt's factory gives the interface for the object, or null when it has none; callers such as
// nameOf and panelObjects allow for that null.
QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QAccessibleInterface* iface)
{
    // A missing interface reads as "(none)", so a failed expectation that prints a name still
    // prints something readable instead of crashing on null.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Asks for an action by name, listed or not, as a screen reader may.
void act(QAccessibleInterface* iface, const QString& action)
{
    // ASSERT_TRUE inside a void helper returns only from this helper, so on failure the calling
    // test carries on to its later checks.
    ASSERT_TRUE(iface);
    ASSERT_TRUE(iface->actionInterface()) << nameOf(iface).toStdString();
    // The action is sent even when actionNames() does not list it, which is how the lock test
    // reaches controls whose action list is empty.
    iface->actionInterface()->doAction(action);
}

// The cells of the 33-hole cross: rows and columns 1 to 7, within the
// three-wide arms.
std::set<int> crossCells()
{
    // Cells are numbered row times ten plus column, so row 4, column 6 is 46. Rows 3 to 5 give 21
    // cells and columns 3 to 5 in rows 1, 2, 6 and 7 add 12 more, 33 in all; a corner such as 11
    // is left out.
    std::set<int> cells;
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 7; ++c)
            if ((r >= 3 && r <= 5) || (c >= 3 && c <= 5))
                cells.insert(r * 10 + c);
    return cells;
}

// Builds on the main-window fixture and adds ways to reach the panel, the start choices, the
// colourings and the board as a screen reader sees them.
class Accessibility : public MainWindow {
protected:
    // Long enough for a press, which clicks a moment later as Qt's own
    // buttons do, to land.
    static void letPressesLand() { QTest::qWait(250); }

    // Everything a screen reader finds inside the right-hand panel, the
    // panel included.
    std::vector<QAccessibleInterface*> panelObjects() const
    {
        // Walks the tree depth first with an explicit stack, panel first.
        std::vector<QAccessibleInterface*> found;
        std::vector<QAccessibleInterface*> open{accessibleOf(controls().PanelMain)};
        while (!open.empty()) {
            QAccessibleInterface* iface = open.back();
            open.pop_back();
            // A null or invisible interface is dropped along with everything under it, so hidden
            // controls never reach the sensitivity checks.
            if (!iface || iface->state().invisible)
                continue;
            found.push_back(iface);
            for (int i = 0; i < iface->childCount(); ++i)
                open.push_back(iface->child(i));
        }
        return found;
    }

    QAccessibleInterface* radioItem(int index) const
    {
        // The index follows the order in which findChildren returns the group's radio buttons.
        return accessibleOf(controls().RadioGroupGoal->findChildren<QRadioButton*>().at(index));
    }

    QAccessibleInterface* colouringItem(int index) const
    {
        // Colouring items are the list interface's own children, not widgets, so they are reached
        // by child index.
        return accessibleOf(controls().CheckListBoxIro)->child(index);
    }

    QAccessibleInterface* board() const { return accessibleOf(controls().Image); }

    // The board's child for a cell, found by its name.
    QAccessibleInterface* hole(int cell) const
    {
        // This is a linear search by the child's name. It returns null when no hole has that
        // number, for example a corner that the 33-hole board lacks.
        QAccessibleInterface* b = board();
        for (int i = 0; i < b->childCount(); ++i)
            if (nameOf(b->child(i)) == QString::number(cell))
                return b->child(i);
        return nullptr;
    }

    toolkit::TColor pixelAtCell(int cell) const
    {
        // The cell centre is in the image widget's coordinates, and the canvas pixel there is the
        // colour the board was drawn with.
        const QPoint p = cellCentre(cell);
        return controls().Image->canvas().pixel(p.x(), p.y());
    }

    // The first peg taken off the centre, 46 over 45 onto 44, and 43 chosen
    // to jump next: one jump to take back, and the panel locked.
    void jumpOnceAndChooseAPeg()
    {
        // The first click takes the peg off 44, 46 then 44 is the jump, and choosing 43 leaves the
        // game waiting for a target, which locks the panel.
        clickCell(44);
        clickCell(46), clickCell(44);
        clickCell(43);
        ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget);
        ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    }
};

TEST_F(Accessibility, TheLockRefusesEveryActionAndShowsTheControlsNotSensitiveUntilTheJump)
{
    start();
    jumpOnceAndChooseAPeg();

    // The bound is a minimum, because the walk counts whatever visible interfaces the panel holds,
    // including any beyond those listed.
    const auto locked = panelObjects();
    // The group, its six choices, the label, the list and its three items,
    // the three buttons and the three panels.
    EXPECT_GE(locked.size(), 18u);
    for (QAccessibleInterface* iface : locked) {
        EXPECT_TRUE(iface->state().disabled) << "sensitive while locked: " << nameOf(iface).toStdString();
        if (iface->actionInterface()) {
            EXPECT_EQ(iface->actionInterface()->actionNames(), QStringList()) << nameOf(iface).toStdString();
        }
    }

    // Each control gets the action a screen reader would use, even though each should list none
    // while locked.
    act(accessibleOf(controls().ButtonUndo), QAccessibleActionInterface::pressAction());
    act(accessibleOf(controls().ButtonStart), QAccessibleActionInterface::pressAction());
    act(radioItem(1), QAccessibleActionInterface::toggleAction());
    act(colouringItem(0), QAccessibleActionInterface::toggleAction());
    act(accessibleOf(controls().CheckListBoxIro), QAccessibleActionInterface::setFocusAction());
    // Without the wait, a press that clicks later could land after the checks below, and they
    // would pass without having tested anything.
    letPressesLand();

    EXPECT_EQ(form->Game.MoveCount, 1) << "no undo, no new game";
    EXPECT_EQ(form->Game.State, TPlayState::stSelectTarget);
    EXPECT_EQ(form->Game.Selected, 43);
    // Red is the colour the board gives a chosen peg, so this shows the choice survived every
    // refused action.
    EXPECT_EQ(pixelAtCell(43), toolkit::clRed) << "the chosen peg still drawn as chosen";
    EXPECT_EQ(controls().RadioGroupGoal->itemIndex(), 0);
    EXPECT_FALSE(controls().RadioGroupGoal->findChildren<QRadioButton*>().at(1)->isChecked());
    EXPECT_FALSE(controls().CheckListBoxIro->isChecked(0));
    EXPECT_FALSE(form->Colouring.pegParity);
    EXPECT_FALSE(controls().CheckListBoxIro->hasFocus());
    EXPECT_FALSE(controls().PanelMain->isInputEnabled());

    // Landing on 45 completes the jump from 43, which makes two moves and lifts the lock.
    clickCell(45);
    ASSERT_EQ(form->Game.MoveCount, 2);
    ASSERT_TRUE(controls().PanelMain->isInputEnabled());
    for (QAccessibleInterface* iface : panelObjects())
        EXPECT_FALSE(iface->state().disabled) << "still not sensitive: " << nameOf(iface).toStdString();
    // Once unlocked, the undo button offers the press action again as its first listed action.
    EXPECT_EQ(accessibleOf(controls().ButtonUndo)->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::pressAction());

    // Open again, the same press undoes the jump.
    act(accessibleOf(controls().ButtonUndo), QAccessibleActionInterface::pressAction());
    letPressesLand();
    EXPECT_EQ(form->Game.MoveCount, 1);
}

TEST_F(Accessibility, TheLockTellsAScreenReaderOfEachChangeOfSensitivity)
{
    start();
    // The log starts after start(), so only events raised by the clicks below are counted.
    AccessibleEventLog log;
    // Choosing 46 after the first removal locks the panel, and each control must report exactly
    // one state change, to disabled.
    clickCell(44), clickCell(46);
    ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    for (QObject* control : std::initializer_list<QObject*>{controls().ButtonStart, controls().RadioGroupGoal,
                                                            controls().CheckListBoxIro}) {
        const auto told = log.of(QAccessible::StateChanged, control);
        ASSERT_EQ(told.size(), 1u) << control->objectName().toStdString();
        EXPECT_TRUE(told[0].changed.disabled);
    }
    clickCell(44);
    // The log is never cleared, so the second event on the start button is the one raised when the
    // jump opens the lock.
    EXPECT_EQ(log.of(QAccessible::StateChanged, controls().ButtonStart).size(), 2u) << "and again when opened";
}

TEST_F(Accessibility, AStartPositionChosenByAnActionStartsItsGameAsAClickDoes)
{
    start();
    // Removing the first peg leaves 32, which shows a game is under way before the start choice
    // changes.
    clickCell(44);
    ASSERT_EQ(form->Game.PegCount, 32);

    QAccessibleInterface* first = radioItem(1);
    EXPECT_EQ(first->role(), QAccessible::RadioButton);
    EXPECT_EQ(nameOf(first), QStringLiteral("通過点１から"));
    EXPECT_TRUE(first->state().checkable);
    EXPECT_FALSE(first->state().checked);
    // Index 0 is checked from the start without having started a game of its own.
    EXPECT_TRUE(radioItem(0)->state().checked) << "the layout's choice, which started nothing of its own";

    // The toggle must behave like a click: it selects item 1 and starts its game with an empty
    // record and the select-peg guide.
    act(first, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(first->state().checked);
    EXPECT_EQ(controls().RadioGroupGoal->itemIndex(), 1);
    // The first waypoint: 26 pegs, and the next click chooses one to move.
    EXPECT_EQ(form->Game.PegCount, 26);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 0);
    EXPECT_EQ(controls().PanelGuide->caption(), QString::fromUtf8(game::kGuideSelectPeg));

    // A jump, then the start position already chosen: nothing changes.
    clickCell(43), clickCell(45);
    ASSERT_EQ(form->Game.MoveCount, 1);
    // Toggling the item that is already checked starts nothing, so the move made since stays
    // counted.
    act(first, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form->Game.MoveCount, 1);

    // The start button starts the same choice again.
    act(accessibleOf(controls().ButtonStart), QAccessibleActionInterface::pressAction());
    letPressesLand();
    EXPECT_EQ(form->Game.MoveCount, 0);
    EXPECT_EQ(form->Game.PegCount, 26);
}

TEST_F(Accessibility, TheColouringsAreCheckBoxesThatAnActionFlipsAndRedrawsOnce)
{
    start();
    clickCell(44);
    QAccessibleInterface* list = accessibleOf(controls().CheckListBoxIro);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(nameOf(list), QStringLiteral(" 色分け"));
    // The label relation must hold both ways, list to label and label back to the list, each with
    // a single partner.
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), controls().LabelIro);
    const auto labelled = accessibleOf(controls().LabelIro)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, list);

    const QStringList names{QStringLiteral("ペグ"), QStringLiteral("マス左下がり"), QStringLiteral("マス右下がり")};
    ASSERT_EQ(list->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* item = list->child(i);
        EXPECT_EQ(item->role(), QAccessible::CheckBox);
        EXPECT_EQ(nameOf(item), names[i]);
        EXPECT_TRUE(item->state().checkable);
        EXPECT_FALSE(item->state().checked);
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        const QRect r = item->rect();
        // The item's rect is in screen coordinates, the ones childAt takes, so hit-testing its
        // centre must return the same item.
        EXPECT_EQ(list->childAt(r.center().x(), r.center().y()), item);
    }

    AccessibleEventLog log;
    // Cell 45 still holds a peg after the first removal at 44, so its pixel shows the peg colour
    // with and without the colouring.
    ASSERT_EQ(pixelAtCell(45), toolkit::clNavy);
    act(list->child(0), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(list->child(0)->state().checked);
    EXPECT_TRUE(controls().CheckListBoxIro->isChecked(0));
    EXPECT_TRUE(form->Colouring.pegParity);
    EXPECT_EQ(pixelAtCell(45), toolkit::clGreen) << "pegs coloured by the parity of row and column";
    const auto told = log.of(QAccessible::StateChanged, controls().CheckListBoxIro);
    // Exactly one StateChanged event, sent with the list as its object and the item index as its
    // child, shows the toggle flipped the item only once.
    ASSERT_EQ(told.size(), 1u) << "flipped once";
    EXPECT_EQ(told[0].child, 0);
    EXPECT_EQ(told[0].name, names[0]);
    EXPECT_TRUE(told[0].changed.checked);
    EXPECT_FALSE(list->child(1)->state().checked);

    // A second toggle turns the colouring off and restores the plain peg colour.
    act(list->child(0), QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(list->child(0)->state().checked);
    EXPECT_FALSE(form->Colouring.pegParity);
    EXPECT_EQ(pixelAtCell(45), toolkit::clNavy);
}

TEST_F(Accessibility, TheWindowTheRecordAndTheGuideAreNamedAndTheGuideAnnouncesEachChange)
{
    start();
    QAccessibleInterface* window = accessibleOf(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(nameOf(window), QStringLiteral("ペグソリテア"));
    EXPECT_EQ(nameOf(accessibleOf(controls().MemoKifu)), QStringLiteral("棋譜"));
    EXPECT_EQ(nameOf(accessibleOf(controls().RadioGroupGoal)), QStringLiteral("どこから"));
    EXPECT_EQ(nameOf(accessibleOf(controls().ButtonUndo)), QStringLiteral("一手戻る"));

    QAccessibleInterface* guide = accessibleOf(controls().PanelGuide);
    // The guide is exposed as a status bar whose name is the current guide text, so a change of
    // guide is a change of name.
    EXPECT_EQ(guide->role(), QAccessible::StatusBar);
    EXPECT_EQ(nameOf(guide), QString::fromUtf8(game::kGuideRemoveFirst));

    AccessibleEventLog log;
    clickCell(44);
    const auto first = log.of(QAccessible::NameChanged, controls().PanelGuide);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, QString::fromUtf8(game::kGuideSelectPeg));
    clickCell(46);
    // The log keeps growing between the two clicks, so the second query returns both name changes
    // and the newest is at index 1.
    const auto second = log.of(QAccessible::NameChanged, controls().PanelGuide);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].name, QString::fromUtf8(game::kGuideSelectTarget));
    EXPECT_EQ(nameOf(guide), QString::fromUtf8(game::kGuideSelectTarget));
}

TEST_F(Accessibility, TheBoardIsOneNamedObjectWhoseChildrenAreTheHolesAtTheirSquares)
{
    start();
    auto* image = controls().Image;
    QAccessibleInterface* b = board();
    EXPECT_EQ(nameOf(b), QStringLiteral("盤"));
    // A tab-only policy lets keyboard users reach the board while mouse clicks on it leave the
    // focus where it was.
    EXPECT_EQ(image->focusPolicy(), Qt::TabFocus) << "a tab stop that no click focuses";
    EXPECT_TRUE(b->state().focusable);

    const std::set<int> cross = crossCells();
    ASSERT_EQ(b->childCount(), 33);
    std::set<int> named;
    // The zoom is in pixels per world unit; a cell is two units wide.
    const int side = 2 * image->UnitSize;
    for (int i = 0; i < b->childCount(); ++i) {
        QAccessibleInterface* h = b->child(i);
        const int cell = nameOf(h).toInt();
        named.insert(cell);
        EXPECT_EQ(h->parent(), b);
        EXPECT_EQ(b->indexOfChild(h), i);
        EXPECT_EQ(h->text(QAccessible::Description), QStringLiteral("ペグ")) << cell;
        EXPECT_FALSE(h->state().selected) << cell;
        EXPECT_TRUE(h->state().focusable) << cell;
        EXPECT_FALSE(h->state().focused) << cell << ": the board has no focus";
        const QRect r = h->rect();
        EXPECT_NEAR(r.width(), side, 1) << cell;
        EXPECT_NEAR(r.height(), side, 1) << cell;
        // Child rects are in screen coordinates, so the cell centre is mapped to global before it
        // is compared.
        const QPoint centre = image->mapToGlobal(cellCentre(cell));
        EXPECT_LE((r.center() - centre).manhattanLength(), 2) << cell;
        EXPECT_EQ(b->childAt(centre.x(), centre.y()), h) << cell;
    }
    EXPECT_EQ(named, cross);
    const QPoint beside = image->mapToGlobal(cellCentre(11));
    // 11 lies outside the cross, so a point there hits the board but no hole.
    EXPECT_EQ(b->childAt(beside.x(), beside.y()), nullptr) << "an outside cell is no hole";

    AccessibleEventLog log;
    // Board events carry the image as their object and the hole's name as their text, so this
    // gathers the hole numbers an event type touched.
    auto fromHole = [&](QAccessible::Event type) {
        std::set<int> cells;
        for (const auto& e : log.of(type, image))
            cells.insert(e.name.toInt());
        return cells;
    };
    // The first removal empties 44 and changes no other hole's description.
    clickCell(44);
    EXPECT_EQ(fromHole(QAccessible::DescriptionChanged), std::set<int>{44});
    EXPECT_EQ(hole(44)->text(QAccessible::Description), QStringLiteral("空きマス"));

    log.clear();
    // Choosing 46 changes that hole's selected state and nothing else.
    clickCell(46);
    EXPECT_EQ(fromHole(QAccessible::StateChanged), std::set<int>{46});
    EXPECT_TRUE(log.of(QAccessible::StateChanged, image).at(0).changed.selected);
    EXPECT_TRUE(hole(46)->state().selected) << "the chosen peg";
    for (int cell : cross) {
        if (cell != 46) {
            EXPECT_FALSE(hole(cell)->state().selected) << cell;
        }
    }

    log.clear();
    // The jump from 46 over 45 onto 44 changes all three descriptions and clears the choice on 46.
    clickCell(44);
    EXPECT_EQ(fromHole(QAccessible::DescriptionChanged), (std::set<int>{44, 45, 46}));
    EXPECT_EQ(fromHole(QAccessible::StateChanged), std::set<int>{46}) << "no longer chosen";
    EXPECT_FALSE(hole(46)->state().selected);
    EXPECT_EQ(hole(44)->text(QAccessible::Description), QStringLiteral("ペグ"));
    EXPECT_EQ(hole(45)->text(QAccessible::Description), QStringLiteral("空きマス"));
    EXPECT_EQ(hole(46)->text(QAccessible::Description), QStringLiteral("空きマス"));

    // The 37-hole variant: four holes more, and the board says its
    // children changed.
    log.clear();
    // Item 5 is the 37-hole layout. Adding holes changes the board's children, which one
    // ObjectReorder event reports, and the four new corners must be findable by name.
    act(radioItem(5), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(b->childCount(), 37);
    EXPECT_EQ(log.of(QAccessible::ObjectReorder, image).size(), 1u);
    for (int corner : {22, 26, 62, 66})
        EXPECT_TRUE(hole(corner)) << corner;
}

// What a screen reader reads of each cell is what the picture shows there,
// whichever way the board was last drawn: a click, a key, an undo, a new
// game, another start position, a colouring, a resize.
TEST_F(Accessibility, TheScreenReadersCopyOfTheBoardFollowsEveryDrawingOfIt)
{
    start();
    AccessibleEventLog screenReader;
    // This compares every cell's pixel with what the board's accessible child says there, and
    // returns an empty string when all agree.
    auto mismatches = [&] {
        QStringList wrong;
        QAccessibleInterface* b = board();
        std::map<int, QString> told;
        for (int i = 0; i < b->childCount(); ++i)
            // What it holds; a key's result may follow.
            told[nameOf(b->child(i)).toInt()] = b->child(i)->text(QAccessible::Description).section("、", 0, 0);
        // Every cell of every board lies in rows and columns 1 to 7.
        for (int cell = 11; cell < 78; ++cell) {
            // The loop runs over 11 to 77 and skips numbers such as 20 or 18, whose column is 0 or
            // above 7.
            if (cell % 10 == 0 || cell % 10 > 7)
                continue;
            const toolkit::TColor shown = pixelAtCell(cell);
            // Olive means no hole, white an empty hole and red the chosen peg. Any other colour
            // counts as a peg, so navy and the colouring colours all read as pegs.
            const QString seen = shown == toolkit::clOlive   ? QStringLiteral("(no hole)")
                                 : shown == toolkit::clWhite ? QStringLiteral("空きマス")
                                 : shown == toolkit::clRed   ? QStringLiteral("選択中のペグ")
                                                             : QStringLiteral("ペグ");
            // A cell with no accessible child counts as having no hole.
            const QString said = told.count(cell) ? told[cell] : QStringLiteral("(no hole)");
            if (said != seen)
                wrong << QStringLiteral("%1 shows %2, is told %3").arg(cell).arg(seen, said);
        }
        return wrong.join("; ").toStdString();
    };
    auto key = [&](Qt::Key k) { QTest::keyClick(window(), k); };
    EXPECT_EQ(mismatches(), "") << "at the start";
    clickCell(44);
    clickCell(46);
    EXPECT_EQ(mismatches(), "") << "a peg chosen";
    clickCell(44);
    EXPECT_EQ(mismatches(), "") << "a jump";
    // Shift+Tab from the record is expected to land on the board, and the assert stops the key
    // checks if the focus order puts it elsewhere.
    controls().MemoKifu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), controls().Image);
    key(Qt::Key_Left), key(Qt::Key_Space);
    EXPECT_EQ(mismatches(), "") << "a peg chosen by keys";
    key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Space);
    EXPECT_EQ(mismatches(), "") << "a jump by keys";
    clickWidget(controls().ButtonUndo);
    EXPECT_EQ(mismatches(), "") << "undone";
    act(colouringItem(0), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(mismatches(), "") << "pegs coloured";
    // An odd resize changes the board's scale; processing events lets the relayout and redraw
    // finish before the comparison.
    form->resize(form->width() + 37, form->height() + 11);
    QCoreApplication::processEvents();
    EXPECT_EQ(mismatches(), "") << "resized";
    // Each choice rebuilds the board, from 37 holes back to the first layout, and the copy must
    // follow each rebuild.
    for (int position : {5, 2, 0}) {
        act(radioItem(position), QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(mismatches(), "") << "start position " << position;
    }
    // A removal first means the start button has a game in progress to replace.
    clickCell(44);
    clickWidget(controls().ButtonStart);
    EXPECT_EQ(mismatches(), "") << "a new game";
}

} // namespace
