#include "toolkit/TMemo.h"

#include "toolkit/TAccessibleFactory.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QtMath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace toolkit {
namespace {

// A scroll bar that is not painted again when only its steps change while
// there is nothing to scroll: its slider then fills the groove whatever the
// steps. The record box's steps grow with every line while they all fit.
class TQuietScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        const int shown = shownPageStep_;
        shownPageStep_ = pageStep();
        if (change == SliderStepsChange && minimum() == maximum() && shown > 0 && pageStep() > 0)
            return;
        QScrollBar::sliderChange(change);
    }

private:
    int shownPageStep_ = 0;
};

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    TAccessibleFactory::install();
    setTabChangesFocus(true);
    setVerticalScrollBar(new TQuietScrollBar(Qt::Vertical, this));
    // The scroll bars paint their own background, so that one painted again
    // does not make the window paint what lies beneath it.
    verticalScrollBar()->setAutoFillBackground(true);
    horizontalScrollBar()->setAutoFillBackground(true);
}

void TMemo::addLine(const QString& line)
{
    QTextBlock changed = document()->lastBlock();
    {
        // The text's layout asks for the whole box to be painted again on
        // any change; only the lines from the end of the old text on need it.
        const QSignalBlocker quiet(document()->documentLayout());
        editOffTheRecord([&](QTextCursor& cursor) {
            cursor.movePosition(QTextCursor::End);
            // Typed text after the last line break is a line of its own:
            // end it before the new one.
            if (!document()->lastBlock().text().isEmpty())
                cursor.insertText(QStringLiteral("\n"));
            cursor.insertText(line + QLatin1Char('\n'));
        });
    }
    // What the blocked layout would have told the scroll bars.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
    const QRectF from = blockBoundingGeometry(changed).translated(contentOffset());
    // The new line is the last but one block: the last is the empty one
    // after its line break.
    const QRectF to = blockBoundingGeometry(document()->lastBlock().previous()).translated(contentOffset());
    viewport()->update(QRect(0, qFloor(from.top()), viewport()->width(), qCeil(to.bottom()) - qFloor(from.top())));
    // The caret follows the new line, and a selection of the player's
    // ends: left alone it would grow over the new line, and the next key
    // typed would replace the whole record.
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
    // Scrolling to the new line, once the box is full, paints it all.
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
