/*
 * Checks TMemo as a log of lines that the player can also type into. addLine always ends each line
 * with a break, starts a fresh line after typed text and ends any selection. deleteLastLine
 * removes the last line whatever it holds, and the box's undo, whether by Ctrl+Z or from the
 * context menu, reaches only what the player typed. The fixture shows the memo as the active
 * window with the focus, so QTest keys reach it.
 */
#include "toolkit/widgets/TMemo.h"

#include "toolkit/widgets/PopupMenuProbe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <gtest/gtest.h>

using toolkit::TMemo;

namespace {

struct MemoFixture : ::testing::Test {
    TMemo memo;

    void SetUp() override
    {
        memo.resize(153, 300);
        memo.show();
        QApplication::setActiveWindow(&memo);
        memo.setFocus();
    }

    // The player clicks at the end of the text and types.
    void typeAtEnd(const QString& text)
    {
        // Typing always goes after the written lines, whatever the caret position left by an
        // earlier case.
        memo.moveCursor(QTextCursor::End);
        for (const QChar c : text) {
            // A newline is sent as the Return key, so it goes through the box's own key handling
            // like real typing.
            if (c == QLatin1Char('\n'))
                QTest::keyClick(&memo, Qt::Key_Return);
            else
                QTest::keyClicks(&memo, QString(c));
        }
    }

    void undoByKey() { QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(MemoFixture, EveryLineEndsWithALineBreak)
{
    memo.addLine(QStringLiteral(" 1) 46 → 44"));
    memo.addLine(QStringLiteral(" 2) 43 → 45"));
    // Two lines give text ending in a break, yet lineCount is 2, not 3 for the empty block after
    // it; line() counts from 0.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral(" 1) 46 → 44\n 2) 43 → 45\n"));
    EXPECT_EQ(memo.lineCount(), 2);
    EXPECT_EQ(memo.line(1), QStringLiteral(" 2) 43 → 45"));
    memo.clearLines();
    EXPECT_EQ(memo.toPlainText(), QString());
    EXPECT_EQ(memo.lineCount(), 0);
}

TEST_F(MemoFixture, TextTypedAfterTheLastLineKeepsALineOfItsOwn)
{
    memo.addLine(QStringLiteral("a"));
    typeAtEnd(QStringLiteral("xyz"));
    memo.addLine(QStringLiteral("b"));
    // "xyz" was typed with no break, so addLine must put one before "b" to give it a line of its
    // own.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a\nxyz\nb\n"));
    EXPECT_EQ(memo.lineCount(), 3);
}

TEST_F(MemoFixture, ANewLineEndsAnySelectionAndPutsTheCaretAfterIt)
{
    struct Case {
        const char* name;
        int anchor, position; // of the player's selection in "a\nxyz"
    };
    // Positions in "a\nxyz": 0 is the start, 1 is after "a" and 5 is the end.
    constexpr Case cases[] = {
        {"all", 0, 5},
        {"all, dragged backwards", 5, 0},
        {"the first line", 0, 1},
        {"none, caret at the start", 0, 0},
    };
    for (const auto& c : cases) {
        memo.clearLines();
        memo.addLine(QStringLiteral("a"));
        typeAtEnd(QStringLiteral("xyz"));
        QTextCursor selection = memo.textCursor();
        selection.setPosition(c.anchor);
        selection.setPosition(c.position, QTextCursor::KeepAnchor);
        memo.setTextCursor(selection);

        memo.addLine(QStringLiteral("b"));
        const QString text = QStringLiteral("a\nxyz\nb\n");
        EXPECT_EQ(memo.toPlainText(), text) << c.name;
        EXPECT_FALSE(memo.textCursor().hasSelection()) << c.name;
        // Whatever the selection, the text comes out the same, so nothing selected is replaced;
        // the caret goes to the end, at 8 characters.
        EXPECT_EQ(memo.textCursor().position(), text.size()) << c.name;
    }
}

TEST_F(MemoFixture, DeletingRemovesTheLastLineWhateverItHolds)
{
    struct Case {
        const char* typed; // after the lines "a" and "b"
        const char* left;
    };
    constexpr Case cases[] = {
        {"", "a\n"},            // the last record line
        {"xyz", "a\nb\n"},      // typed text without a line break
        {"xyz\n", "a\nb\n"},    // typed text ended with Enter
        {"\n", "a\nb\n"},       // an empty line typed
        {"x\ny", "a\nb\nx\n"},  // two typed lines: only the last goes
    };
    for (const auto& c : cases) {
        memo.clearLines();
        memo.addLine(QStringLiteral("a"));
        memo.addLine(QStringLiteral("b"));
        typeAtEnd(QString::fromUtf8(c.typed));
        memo.deleteLastLine();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.left)) << "typed: " << c.typed;
    }
    memo.clearLines();
    // Deleting from an empty box must leave it empty.
    memo.deleteLastLine(); // an empty box stays empty
    EXPECT_EQ(memo.toPlainText(), QString());
}

TEST_F(MemoFixture, TheBoxsUndoNeverTakesBackWhatTheProgramWrote)
{
    memo.addLine(QStringLiteral(" 1) 46 → 44"));
    memo.addLine(QStringLiteral(" 2) 43 → 45"));
    // Undo straight after the two written lines must leave both in place.
    undoByKey();
    EXPECT_EQ(memo.lineCount(), 2);
    memo.deleteLastLine();
    // Undo after deleteLastLine must not bring the deleted line back.
    undoByKey();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral(" 1) 46 → 44\n"));
    memo.clearLines();
    undoByKey();
    EXPECT_EQ(memo.toPlainText(), QString());

    // Nor does the context menu offer it.
    memo.addLine(QStringLiteral(" 1) 46 → 44"));
    // Armed before the event, since the context menu runs its own loop inside sendEvent.
    PopupMenuProbe probe;
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20), memo.viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(memo.viewport(), &menuEvent);
    ASSERT_TRUE(probe.seen().opened);
    ASSERT_FALSE(probe.seen().items.isEmpty());
    // The first entry of Qt's standard text edit menu is its undo entry, which must be disabled
    // here.
    EXPECT_FALSE(probe.seen().items.front().enabled) << probe.seen().items.front().text.toStdString();
}

TEST_F(MemoFixture, ThePlayersOwnTypingCanBeUndone)
{
    memo.addLine(QStringLiteral(" 1) 46 → 44"));
    typeAtEnd(QStringLiteral("memo"));
    ASSERT_EQ(memo.toPlainText(), QStringLiteral(" 1) 46 → 44\nmemo"));
    // One Ctrl+Z takes back all four typed letters, while the written line stays.
    undoByKey();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral(" 1) 46 → 44\n"));
}

TEST_F(MemoFixture, TabIsNotTypedButMovesTheFocusOn)
{
    // A window of its own, with a focusable widget after the memo, so Tab has somewhere to go.
    QWidget window;
    auto* box = new TMemo(&window);
    auto* next = new QWidget(&window);
    next->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    // Tab must neither put a tab character in the box nor keep the focus in it.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->toPlainText(), QString());
    EXPECT_TRUE(next->hasFocus());
}

} // namespace
