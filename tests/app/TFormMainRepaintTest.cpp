// What the window asks Qt to paint again when a peg is chosen and when it
// jumps: the squares of the cells drawn and the texts that changed, never
// the whole surface, the panels around it or the controls beside it.
#include "app/MainWindowFixture.h"
#include "app/PaintRecorder.h"
#include "game/CellGeometry.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <ostream>

namespace {

class Repaint : public MainWindow {
protected:
    // Lets every update asked for be painted.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QRect inWindow(QWidget* w, QRect r) const { return r.translated(w->mapTo(form.get(), QPoint(0, 0))); }

    // The pixels a cell's drawing covers, in the window: its square, and
    // one pixel more all round for the 3-pixel pen of its frame.
    QRegion cellSquares(std::initializer_list<int> cells) const
    {
        QRegion squares;
        for (const int cell : cells) {
            const game::TCellSquare s = game::cellSquare(static_cast<game::TCellIndex>(cell));
            const QRect square = QRect(worldToSurface(s.Left, s.Top), worldToSurface(s.Right, s.Bottom)).normalized();
            squares += inWindow(controls().Image, square.adjusted(-1, -1, 1, 1));
        }
        return squares;
    }

    // Where a caption of the guide strip stands.
    QRect guideText(const QString& caption) const
    {
        const toolkit::TPanel* guide = controls().PanelGuide;
        const QRect box = guide->fontMetrics().boundingRect(guide->contentsRect(), Qt::AlignCenter, caption);
        return inWindow(controls().PanelGuide, box);
    }

    // Checks that the guide strip was painted over all of where its old
    // caption stood and all of where its new one stands, and nowhere else
    // but the strip's height there, give or take the couple of pixels a
    // glyph may reach past its advance. A shorter caption that repaints
    // only its own place leaves the old one's ends on screen.
    void expectGuideTextRepainted(const QRegion& painted, const QString& old) const
    {
        const QRect oldText = guideText(old);
        const QRect newText = guideText(controls().PanelGuide->caption());
        const QRect texts = oldText | newText;
        // (QRegion::contains(QRect) asks only for an overlap.)
        EXPECT_EQ(QRegion(oldText) - painted, QRegion()) << "the old caption's place is not repainted";
        EXPECT_EQ(QRegion(newText) - painted, QRegion()) << "the new caption's place is not repainted";
        const QRect strip = inWindow(controls().PanelGuide, controls().PanelGuide->contentsRect());
        const QRect band(texts.left() - 2, strip.top(), texts.width() + 4, strip.height());
        EXPECT_EQ(painted - (band & strip), QRegion());
    }

    // Fails for every widget painted that is not among those allowed.
    static void expectNothingElsePainted(const PaintRecorder& paints, std::initializer_list<const QWidget*> allowed,
                                         const QWidget* allowedWithChildren = nullptr)
    {
        for (const auto& [w, region] : paints.painted) {
            bool ok = std::find(allowed.begin(), allowed.end(), w) != allowed.end();
            ok = ok || (allowedWithChildren && allowedWithChildren->isAncestorOf(w));
            EXPECT_TRUE(ok) << "repainted: " << w->metaObject()->className() << " "
                            << w->objectName().toStdString() << " " << region.boundingRect().width() << "x"
                            << region.boundingRect().height();
        }
    }
};

// Each step of a game's opening changes the guide text, to a shorter one
// or a longer one; the strip repaints where both stand.
TEST_F(Repaint, TheGuideStripRepaintsItsOldAndItsNewCaption)
{
    struct Step {
        int cell;
        const char* before;
        const char* after;
    };
    const Step steps[] = {
        {44, "最初に取り除くペグを選んでください", "移動するペグを選んでください"},
        {24, "移動するペグを選んでください", "移動する空きマスを選んでください"},
        {44, "移動する空きマスを選んでください", "移動するペグを選んでください"},
    };
    start();
    settle();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cell);
        ASSERT_EQ(controls().PanelGuide->caption(), QString::fromUtf8(step.before));
        PaintRecorder paints(form.get());
        clickCell(step.cell);
        settle();
        ASSERT_EQ(controls().PanelGuide->caption(), QString::fromUtf8(step.after));
        expectGuideTextRepainted(paints.painted[controls().PanelGuide], QString::fromUtf8(step.before));
    }
}

TEST_F(Repaint, AChosenPegAndItsJumpRepaintTheirCellsAndTheTextsThatChanged)
{
    start();
    // The first peg off the centre, then a first jump down onto it, after
    // which the undo button stays on.
    clickCell(44);
    clickCell(24);
    clickCell(44);
    settle();
    const QString guideBefore = controls().PanelGuide->caption();

    {
        PaintRecorder paints(form.get());
        clickCell(32);
        settle();
        EXPECT_EQ(paints.painted[controls().Image], cellSquares({32}));
        // The caption asks for the jump's target now.
        ASSERT_NE(controls().PanelGuide->caption(), guideBefore);
        expectGuideTextRepainted(paints.painted[controls().PanelGuide], guideBefore);
        // The right-hand panel was closed to input: nothing of it is seen
        // to change.
        expectNothingElsePainted(paints, {controls().Image, controls().PanelGuide});
    }
    const QString guideChosen = controls().PanelGuide->caption();
    const int recordLines = controls().MemoKifu->lineCount();
    {
        PaintRecorder paints(form.get());
        clickCell(34);
        settle();
        ASSERT_EQ(controls().MemoKifu->lineCount(), recordLines + 1);
        EXPECT_EQ(paints.painted[controls().Image], cellSquares({32, 33, 34}));
        expectGuideTextRepainted(paints.painted[controls().PanelGuide], guideChosen);
        // The record box shows its new line, within its own bounds.
        QRegion record;
        for (const auto& [w, region] : paints.painted)
            if (w == controls().MemoKifu || controls().MemoKifu->isAncestorOf(w))
                record += region;
        // Its new line across the box; the scroll bar looks the same while
        // every line fits.
        toolkit::TMemo* memo = controls().MemoKifu;
        ASSERT_EQ(memo->verticalScrollBar()->maximum(), 0);
        const QRect caret = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(recordLines)));
        const QRect newLine = inWindow(memo->viewport(), QRect(0, caret.top(), memo->viewport()->width(), caret.height()));
        // With the focus it also shows its caret moved after the new line,
        // a few pixels about the caret on the line below (how many is Qt's
        // business); nothing more.
        if (memo->hasFocus()) {
            const QRect at = memo->cursorRect();
            const QRect caretLine = inWindow(memo->viewport(), QRect(0, at.top(), memo->viewport()->width(), at.height() + 1));
            EXPECT_EQ(record & QRegion(newLine), QRegion(newLine));
            EXPECT_TRUE((record - newLine - caretLine).isEmpty()) << "beyond the new line and the caret";
        } else {
            EXPECT_EQ(record, QRegion(newLine));
        }
        expectNothingElsePainted(paints, {controls().Image, controls().PanelGuide, controls().MemoKifu}, controls().MemoKifu);
    }
}

} // namespace
