/*
 * Exposes a TMemo through Qt's text interface. The plain text is read afresh on each call, and the
 * memo's one text cursor is used for the caret and the selection. Offsets are clamped to
 * 0..characterCount before they reach the cursor. There is at most one selection, index 0; any
 * other index is ignored or reads as empty. Line boundaries come from lineAround, with the before
 * and after queries stepping to the neighbouring line; every other boundary type goes to Qt's
 * default implementation.
 */
#include "toolkit/accessibility/TMemoAccessible.h"

#include "toolkit/widgets/TMemo.h"

#include <QFontMetrics>
#include <QTextCursor>

#include <algorithm>

namespace toolkit {

TMemoAccessible::TMemoAccessible(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

TMemo* TMemoAccessible::memo() const
{
    return static_cast<TMemo*>(widget());
}

QString TMemoAccessible::plainText() const
{
    return memo()->toPlainText();
}

QAccessible::State TMemoAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.editable = !memo()->isReadOnly();
    s.selectableText = true;
    return s;
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TMemoAccessible::text(int startOffset, int endOffset) const
{
    // mid clips a range past the end: text(2, 100) on 'abcdef' gives 'cdef'.
    return plainText().mid(startOffset, endOffset - startOffset);
}

int TMemoAccessible::characterCount() const
{
    return static_cast<int>(plainText().size());
}

int TMemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

void TMemoAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = memo()->textCursor();
    // A position past the end lands at the end: 50 in a 10-character text becomes 10.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    memo()->setTextCursor(cursor);
}

int TMemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = memo()->textCursor();
    // Any index but 0, or no selection, gives the empty range 0..0.
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

void TMemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, count));
    // KeepAnchor leaves the anchor at the start offset, so a start after the end makes a backwards
    // selection.
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

void TMemoAccessible::lineAround(int offset, int* startOffset, int* endOffset) const
{
    const QString all = plainText();
    const int count = static_cast<int>(all.size());
    offset = std::clamp(offset, 0, count);
    *startOffset = offset == 0 ? 0 : static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    // The end includes the break. At offset 2, the break itself, the line is 0..3; at offset 3 the
    // last line runs to the count, 5.
    const int lineBreak = static_cast<int>(all.indexOf(QLatin1Char('\n'), offset));
    *endOffset = lineBreak < 0 ? count : lineBreak + 1;
}

QString TMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    lineAround(offset, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString TMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAround(offset, &start, &end);
    // The first line has nothing before it, so the answer is empty at 0..0.
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // start - 1 is the previous line's break, which lies inside that line.
    lineAround(start - 1, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString TMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAround(offset, &start, &end);
    if (end == characterCount() && (end == start || plainText().at(end - 1) != QLatin1Char('\n'))) {
        *startOffset = *endOffset = end;
        return {};
    }
    lineAround(end, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QRect TMemoAccessible::characterRect(int offset) const
{
    QTextCursor cursor(memo()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    // cursorRect gives a caret of no width, so its width is set to the advance of the character
    // there, or of a space past the end.
    QRect r = memo()->cursorRect(cursor);
    const QString all = plainText();
    const QChar c = offset >= 0 && offset < all.size() ? all.at(offset) : QLatin1Char(' ');
    r.setWidth(memo()->fontMetrics().horizontalAdvance(c));
    return QRect(memo()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = memo()->viewport()->mapFromGlobal(point);
    // A point outside the viewport, such as one on a scroll bar, answers -1 rather than the
    // nearest position.
    if (!memo()->viewport()->rect().contains(inside))
        return -1;
    return memo()->cursorForPosition(inside).position();
}

void TMemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Selecting leaves the cursor at the end offset, which ensureCursorVisible then scrolls into
    // view.
    setSelection(0, startIndex, endIndex);
    memo()->ensureCursorVisible();
}

QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One plain run: the box shows its whole text in one font and colour.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace toolkit
