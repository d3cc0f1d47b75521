#include "toolkit/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace toolkit {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TMemo::addLine(const QString& line)
{
    editOffTheRecord([&](QTextCursor& cursor) {
        cursor.movePosition(QTextCursor::End);
        // Typed text after the last line break is a line of its own:
        // end it before the new one.
        if (!document()->lastBlock().text().isEmpty())
            cursor.insertText(QStringLiteral("\n"));
        cursor.insertText(line + QLatin1Char('\n'));
    });
    // The caret follows the new line, and a selection of the player's
    // ends: left alone it would grow over the new line, and the next key
    // typed would replace the whole record.
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TMemo::deleteLastLine()
{
    const int count = lineCount();
    if (count == 0)
        return;
    editOffTheRecord([&](QTextCursor& cursor) {
        const QTextBlock last = document()->findBlockByNumber(count - 1);
        cursor.setPosition(last.position());
        // The line with its line break; a typed line without one ends at
        // the end of the text.
        const QTextBlock next = last.next();
        cursor.setPosition(next.isValid() ? next.position() : last.position() + last.length() - 1,
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

void TMemo::clearLines()
{
    editOffTheRecord([](QTextCursor& cursor) {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    });
}

int TMemo::lineCount() const
{
    const int blocks = document()->blockCount();
    return document()->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

QString TMemo::line(int index) const
{
    return document()->findBlockByNumber(index).text();
}

void TMemo::editOffTheRecord(const std::function<void(QTextCursor&)>& edit)
{
    // Switching the history off empties it, as the platform's memo empties
    // its undo buffer when the program replaces text: an undo kept from
    // before would no longer fit the text.
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    edit(cursor);
    doc->setUndoRedoEnabled(true);
}

} // namespace toolkit
