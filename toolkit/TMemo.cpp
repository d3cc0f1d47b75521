#include "toolkit/TMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace toolkit {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TMemo::addLine(const QString& line)
{
    if (document()->isEmpty())
        setPlainText(line);
    else
        appendPlainText(line);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TMemo::deleteLastLine()
{
    if (document()->isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QTextBlock last = document()->lastBlock();
    if (last.previous().isValid()) {
        // Take the line break before the last line along with it.
        cursor.setPosition(last.previous().position() + last.previous().length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(last.position(), QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TMemo::clearLines()
{
    clear();
}

int TMemo::lineCount() const
{
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString TMemo::line(int index) const
{
    return document()->findBlockByNumber(index).text();
}

} // namespace toolkit
