// The record box as a screen reader reads it: line by line, each line with
// its line break, whatever offset of it is asked for, the line breaks'
// own offsets included.
#include "toolkit/widgets/TMemo.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <gtest/gtest.h>

using toolkit::TMemo;

namespace {

// One line as the text interface reports it: its text and the offsets it spans, end exclusive. The
// defaulted == compares all three, so a case fails when the text or either bound is wrong.
struct Span {
    QString text;
    int start;
    int end;
    friend bool operator==(const Span&, const Span&) = default;
};

// Lets gtest print a failing Span as its quoted text and range instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Span& s)
{
    return out << '"' << s.text.toStdString() << "\" " << s.start << ".." << s.end;
}

using Reader = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;

Span lineOf(QAccessibleTextInterface* text, Reader read, int offset)
{
    // Both bounds start at -1, so a reader that never sets them cannot pass by chance.
    Span s{{}, -1, -1};
    // Calls the chosen member through the pointer, so one helper serves textAtOffset,
    // textBeforeOffset and textAfterOffset.
    s.text = (text->*read)(offset, QAccessible::LineBoundary, &s.start, &s.end);
    return s;
}

TEST(MemoAccessible, TheLineAtEachOffsetIsTheLineItLiesInWithItsBreak)
{
    TMemo memo;
    memo.addLine(" 1) 46 → 44");
    memo.addLine(" 2) 43 → 45");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_TRUE(box);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_TRUE(box->state().multiLine);
    // Each line is 11 UTF-16 units (the arrow is one) plus its break, so 12 per line and 24 in
    // all.
    ASSERT_EQ(text->characterCount(), 24);

    const Span first{" 1) 46 → 44\n", 0, 12};
    const Span second{" 2) 43 → 45\n", 12, 24};
    const Span after{"", 24, 24}; // the empty line after the last break
    const Reader at = &QAccessibleTextInterface::textAtOffset;
    const Reader before = &QAccessibleTextInterface::textBeforeOffset;
    const Reader next = &QAccessibleTextInterface::textAfterOffset;
    // Offset 3 has no line before it, so that reader gives an empty span at 0. Offset 24 has
    // nothing after it and gives the empty span at 24.
    const struct {
        Reader read;
        int offset;
        Span line;
    } cases[] = {
        {at, 0, first},       {at, 5, first},      {at, 11, first} /* its line break */,
        {at, 12, second},     {at, 23, second},    {at, 24, after},
        {before, 12, first},  {before, 23, first}, {before, 24, second},
        {before, 3, {"", 0, 0}},
        {next, 0, second},    {next, 11, second},  {next, 12, after},
        {next, 24, {"", 24, 24}},
    };
    // A Span alone does not say which reader failed, so the message names the reader and the
    // offset.
    for (const auto& c : cases)
        EXPECT_EQ(lineOf(text, c.read, c.offset), c.line)
            << (c.read == at ? "at " : c.read == before ? "before " : "after ") << c.offset;
}

TEST(MemoAccessible, TheCaretAndTheSelectionAreTheBoxs)
{
    TMemo memo;
    memo.addLine(" 1) 46 → 44");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    ASSERT_TRUE(text);
    // The one line is 11 units and its break, so a caret at the end sits at 12.
    EXPECT_EQ(text->cursorPosition(), 12) << "after the new line";
    text->setCursorPosition(4);
    EXPECT_EQ(memo.textCursor().position(), 4);
    EXPECT_EQ(text->selectionCount(), 0);
    // Selection 0 runs from offset 4 up to 6, covering the two digits "46".
    text->setSelection(0, 4, 6);
    EXPECT_EQ(memo.textCursor().selectedText(), "46");
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 6));
    // Removing the selection drops only the selection, so the text is still there to read.
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->text(4, 6), "46");
}

} // namespace
