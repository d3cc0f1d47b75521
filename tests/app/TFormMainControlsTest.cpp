// The controls as a player meets them in the whole window: how the undo
// button looks, what the keyboard reaches, the record box's own undo, the
// language of every text and the message boxes.
#include "app/MainWindowFixture.h"
#include "base/Faults.h"
#include "toolkit/application/ModalBoxProbe.h"
#include "toolkit/widgets/PopupMenuProbe.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

using game::TPlayState;
using toolkit::TApplication;

namespace {

class Controls : public MainWindow {
protected:
    void startActive()
    {
        start(Screen::Small);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }

    // The first peg off the centre, a jump onto it and a second jump,
    // leaving two to take back.
    void makeTwoJumps()
    {
        clickCell(44);
        clickCell(46), clickCell(44);
        clickCell(43), clickCell(45);
    }

    // The player goes to another window and comes back to this one.
    void comeBackFromAnotherWindow()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static bool inside(const QWidget* area, const QWidget* w) { return w && (w == area || area->isAncestorOf(w)); }

    void rightClick(QWidget* w)
    {
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, w->mapTo(form.get(), w->rect().center()));
    }

    toolkit::TColor pixelAtCell(int cell) const
    {
        const QPoint p = cellCentre(cell);
        return controls().Image->canvas().pixel(p.x(), p.y());
    }
};

// The darkest pixel of a button's face, inside its frame: its caption.
QColor darkestOfFace(const QImage& img)
{
    QColor darkest(Qt::white);
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < img.width() - 4; ++x)
            if (const QColor c = img.pixelColor(x, y); qGray(c.rgb()) < qGray(darkest.rgb()))
                darkest = c;
    return darkest;
}

TEST_F(Controls, UndoButtonLooksDisabledExactlyWhenItIsLockedPanelOrNot)
{
    start(Screen::Small);
    auto* undo = controls().ButtonUndo;
    auto shot = [undo] { return undo->grab().toImage(); };

    ASSERT_FALSE(undo->isEnabled());
    const QImage disabledOpen = shot();
    clickCell(44), clickCell(46);
    ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    ASSERT_FALSE(undo->isEnabled());
    const QImage disabledLocked = shot();
    clickCell(44);
    ASSERT_TRUE(controls().PanelMain->isInputEnabled());
    ASSERT_TRUE(undo->isEnabled());
    const QImage enabledOpen = shot();
    clickCell(43);
    ASSERT_FALSE(controls().PanelMain->isInputEnabled());
    const QImage enabledLocked = shot();

    EXPECT_EQ(darkestOfFace(enabledOpen), QColor(Qt::black)) << "black caption";
    const QColor grey = darkestOfFace(disabledOpen);
    EXPECT_GE(std::min({grey.red(), grey.green(), grey.blue()}), 96) << "greyed, not black: " << grey.name().toStdString();
    EXPECT_LE(grey.lightness(), 170) << "yet readable";
    // The lock changes nothing of the look.
    EXPECT_EQ(enabledLocked, enabledOpen);
    EXPECT_EQ(disabledLocked, disabledOpen);
}

TEST_F(Controls, TabWalksTheRecordStartChoiceAndColouringsButNeverTheButtons)
{
    startActive();
    controls().MemoKifu->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window(), Qt::Key_Tab);
        visited << focus();
    }
    auto reached = [&](const QWidget* area) {
        return std::any_of(visited.begin(), visited.end(), [&](const QWidget* w) { return inside(area, w); });
    };
    EXPECT_EQ(controls().MemoKifu->toPlainText(), QString()) << "no Tab typed";
    EXPECT_TRUE(reached(controls().RadioGroupGoal));
    EXPECT_TRUE(reached(controls().CheckListBoxIro));
    EXPECT_TRUE(reached(controls().MemoKifu)) << "and round again";
    for (QWidget* button : {controls().ButtonStart, controls().ButtonUndo, controls().ButtonClose})
        EXPECT_FALSE(reached(button)) << button->objectName().toStdString();
}

TEST_F(Controls, AButtonTakesTheFocusWhenClickedAndTheLockDropsIt)
{
    startActive();
    for (QWidget* button : {controls().ButtonStart, controls().ButtonUndo, controls().ButtonClose})
        EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus) << button->objectName().toStdString();

    clickWidget(controls().ButtonStart);
    EXPECT_EQ(focus(), controls().ButtonStart);
    clickCell(44), clickCell(46); // a peg chosen: the panel locks
    EXPECT_FALSE(inside(controls().PanelMain, focus()));
    clickCell(44); // the jump opens it again; the focus stays out
    EXPECT_FALSE(inside(controls().PanelMain, focus()));

    clickCell(43), clickCell(45);
    clickWidget(controls().ButtonUndo); // one jump is left to take back
    EXPECT_EQ(focus(), controls().ButtonUndo);
    EXPECT_EQ(form->Game.MoveCount, 1);
}

TEST_F(Controls, TheLastUndoLeavesTheFocusOnTheWindowWhereKeysGoNowhere)
{
    startActive();
    makeTwoJumps();
    clickWidget(controls().ButtonUndo);
    clickWidget(controls().ButtonUndo); // the button is disabled while it holds the focus
    ASSERT_EQ(form->Game.MoveCount, 0);
    ASSERT_FALSE(controls().ButtonUndo->isEnabled());

    EXPECT_EQ(focus(), form.get()) << (focus() ? focus()->objectName().toStdString() : "no focus");
    QTest::keyClick(window(), 'x');
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_EQ(controls().MemoKifu->toPlainText(), QString()) << "nothing typed into the record";
    EXPECT_EQ(focus(), form.get());

    // Nor does the record box get it when the player comes back to the
    // window from another one.
    comeBackFromAnotherWindow();
    EXPECT_EQ(focus(), form.get()) << (focus() ? focus()->objectName().toStdString() : "no focus");
}

TEST_F(Controls, AChosenPegTakesTheFocusOutOfThePanelOntoTheWindow)
{
    startActive();
    makeTwoJumps();
    clickWidget(controls().ButtonUndo);
    ASSERT_EQ(focus(), controls().ButtonUndo);
    clickCell(43); // a peg chosen: the panel locks while the button holds the focus
    ASSERT_EQ(form->Game.State, game::TPlayState::stSelectTarget);

    EXPECT_EQ(focus(), form.get()) << (focus() ? focus()->objectName().toStdString() : "no focus");
    // Coming back from another window leaves it there, not on the record box.
    comeBackFromAnotherWindow();
    EXPECT_EQ(focus(), form.get()) << (focus() ? focus()->objectName().toStdString() : "no focus");
    QTest::keyClick(window(), 'x');
    EXPECT_EQ(controls().MemoKifu->toPlainText().count(QLatin1Char('x')), 0) << "nothing typed into the record";
}

TEST_F(Controls, EnterAndReturnPressTheFocusedButtonOnceButNotThroughTheLock)
{
    startActive();
    makeTwoJumps();
    clickCell(24), clickCell(44);
    clickCell(45), clickCell(43);
    clickWidget(controls().ButtonUndo);
    ASSERT_EQ(form->Game.MoveCount, 3);
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(form->Game.MoveCount, 2);
    QTest::keyClick(window(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Game.MoveCount, 1);
    ASSERT_EQ(focus(), controls().ButtonUndo);

    // A peg chosen locks the panel around the buttons: no key reaches
    // them, not even one sent to a button itself.
    clickCell(43);
    ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget);
    QTest::keyClick(window(), Qt::Key_Return);
    for (QWidget* button : {controls().ButtonStart, controls().ButtonUndo, controls().ButtonClose})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(button, key);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectTarget) << "no restart";
    EXPECT_EQ(form->Game.MoveCount, 1) << "no undo";
    EXPECT_TRUE(form->isVisible()) << "not closed";
    // Open again after the jump, the panel has not given the focus back.
    clickCell(45);
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(form->Game.MoveCount, 2);
}

TEST_F(Controls, ANewRecordLineEndsThePlayersSelectionAndTakesTheCaret)
{
    startActive();
    auto* memo = controls().MemoKifu;
    clickCell(44);
    clickCell(46), clickCell(44);
    memo->setFocus();
    QTest::keyClick(window(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("memo"));
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(memo->textCursor().selectedText(), QStringLiteral(" 1) 46 → 44\u2029memo"));

    clickCell(43), clickCell(45);
    const QString record = QStringLiteral(" 1) 46 → 44\nmemo\n 2) 43 → 45\n");
    EXPECT_EQ(memo->toPlainText(), record);
    EXPECT_FALSE(memo->textCursor().hasSelection()) << memo->textCursor().selectedText().toStdString();
    // The caret follows the new line, after its line break, where the
    // next line will begin.
    EXPECT_EQ(memo->textCursor().position(), record.size());
    EXPECT_EQ(memo->textCursor().blockNumber(), 3);

    // A stray key now types at the caret and replaces nothing.
    QTest::keyClick(window(), 'x');
    EXPECT_EQ(memo->toPlainText(), record + QLatin1Char('x'));
}

TEST_F(Controls, SpaceOnTheColouringListFlipsTheCurrentOptionAndRedraws)
{
    startActive();
    auto* list = controls().CheckListBoxIro;
    ASSERT_EQ(list->currentItem(), 0);
    list->setFocus();
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_TRUE(list->isChecked(0));
    EXPECT_EQ(pixelAtCell(45), toolkit::clGreen) << "pegs coloured by parity";
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_FALSE(list->isChecked(0));
    EXPECT_EQ(pixelAtCell(45), toolkit::clNavy);
}

TEST_F(Controls, TheRecordBoxsOwnUndoLeavesTheRecordAlone)
{
    startActive();
    auto* memo = controls().MemoKifu;
    makeTwoJumps();
    ASSERT_EQ(memo->lineCount(), 2);

    memo->setFocus();
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->lineCount(), 2);
    EXPECT_EQ(memo->line(1), " 2) 43 → 45");

    clickWidget(controls().ButtonUndo);
    ASSERT_EQ(memo->lineCount(), 1);
    memo->setFocus();
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), " 1) 46 → 44\n") << "the jump taken back stays gone";
}

// True when a text shows Latin letters to the player. An access key in
// brackets, as Japanese menus mark them, and the shortcut after a tab are
// left out.
bool showsLatinLetters(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

TEST_F(Controls, EveryTextAPlayerCanReachIsJapanese)
{
    ASSERT_TRUE(TApplication::loadQtTranslations()) << "Qt's Japanese translations are missing";
    startActive();

    QStringList texts{form->windowTitle()};
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form.get()))
            continue;
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            texts << b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            texts << g->title();
        if (auto* l = qobject_cast<const QLabel*>(w))
            texts << l->text();
        if (auto* p = qobject_cast<const toolkit::TPanel*>(w); p && !p->caption().isEmpty())
            texts << p->caption();
        if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
    }

    PopupMenuProbe recordMenu;
    rightClick(controls().MemoKifu->viewport());
    PopupMenuProbe scrollMenu;
    rightClick(controls().MemoKifu->verticalScrollBar());
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All; and Scroll here,
    // Top, Bottom, Page up, Page down, Scroll up, Scroll down.
    ASSERT_EQ(recordMenu.seen().items.size(), 7);
    ASSERT_EQ(scrollMenu.seen().items.size(), 7);
    for (const auto* menu : {&recordMenu, &scrollMenu})
        for (const auto& item : menu->seen().items)
            texts << item.text;

    for (const QString& text : texts)
        EXPECT_FALSE(showsLatinLetters(text)) << text.toStdString();

    // The boxes' one button keeps the text the program gives it.
    for (const bool error : {false, true}) {
        ModalBoxProbe probe;
        if (error)
            TApplication::showError(base::ERangeError());
        else
            form->gameView().showMessage("　　お　め　で　と　う　　");
        EXPECT_EQ(probe.seen().buttons, QStringList{"OK"});
    }
}

TEST_F(Controls, MessageBoxesAreModalDialogsOfTheMainWindowCentredOnTheScreen)
{
    start(Screen::Small);
    const QPoint screenMiddle = form->screen()->geometry().center();
    auto expectDialogOfTheWindow = [&](const ModalBoxProbe::Seen& seen) {
        ASSERT_TRUE(seen.opened);
        EXPECT_TRUE(seen.dialog);
        EXPECT_EQ(seen.transientParent, window());
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
        EXPECT_LE((seen.frame.center() - screenMiddle).manhattanLength(), 2);
        EXPECT_LE(std::abs(seen.buttonOffCentre), 1) << "OK centred";
    };
    {
        ModalBoxProbe probe;
        form->gameView().showMessage("　　残　念　で　し　た　　");
        SCOPED_TRACE("message box");
        expectDialogOfTheWindow(probe.seen());
    }
    {
        ModalBoxProbe probe;
        controls().RadioGroupGoal->setItemIndex(-1);
        clickWidget(controls().ButtonStart); // a fault: the error box
        SCOPED_TRACE("error box");
        EXPECT_EQ(probe.seen().text, "範囲チェックエラー.");
        expectDialogOfTheWindow(probe.seen());
    }
}

} // namespace
