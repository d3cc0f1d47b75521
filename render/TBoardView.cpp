#include "render/TBoardView.h"

#include "drawing/TMyImage.h"
#include "game/CellGeometry.h"
#include "render/CellPixels.h"
#include "render/TBoardAccessibility.h"
#include "render/TBoardAccessible.h"
#include "toolkit/widgets/TFocusFrame.h"

#include <QEvent>
#include <QKeyEvent>

namespace render {

using game::TCellIndex;
using game::TStepWay;

TBoardView::TBoardView(QWidget* owner, const game::TBoardCells& board, const TColouringOptions& options,
                       TSaidNow saidNow)
    : board_(board), renderer_(board, options), saidNow_(std::move(saidNow))
{
    // Qt keeps the first interface it makes for the surface.
    TBoardAccessible::installFactory();
    image_ = new TMyImage(owner);
    setParent(image_);
    access_ = new TBoardAccessibility(*image_, board);
    frame_ = new toolkit::TFocusFrame(image_);
    // From Tab, Shift+Tab and a screen reader, never from a click.
    image_->setFocusPolicy(Qt::TabFocus);
    image_->installEventFilter(this);
    connect(access_, &TBoardAccessibility::focusAsked, this, [this](TCellIndex cell) {
        moveCursor(cell);
        image_->setFocus(Qt::OtherFocusReason);
    });
}

TCellIndex TBoardView::cursor() const
{
    return access_->cursor();
}

void TBoardView::DrawCell(TCellIndex I, game::TCellLook look)
{
    renderer_.DrawCell(*image_, I, look);
    access_->cellDrawn(I, look);
}

void TBoardView::RedrawBoard()
{
    renderer_.RedrawBoard(*image_);
    access_->boardRedrawn();
    // The zoom or the place of the board may have changed, or the hole
    // under the cursor gone.
    frameCursor();
}

bool TBoardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == image_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (takeKey(key->key(), key->modifiers())) {
                key->accept();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            frameCursor();
            // After Qt has told of the board's own focus, which follows
            // this event.
            QMetaObject::invokeMethod(access_, &TBoardAccessibility::focusTaken, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TBoardView::takeKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys come with the keypad modifier; any other modifier
    // leaves the key to the window.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Up: step(TStepWay::Up); return true;
    case Qt::Key_Left: step(TStepWay::Left); return true;
    case Qt::Key_Right: step(TStepWay::Right); return true;
    case Qt::Key_Down: step(TStepWay::Down); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: playCursor(); return true;
    default: return false;
    }
}

void TBoardView::step(TStepWay way)
{
    if (const auto to = game::holeToward(board_, cursor(), way))
        moveCursor(*to);
    else
        // Nowhere to go: the hole is told again, so the key is not met by
        // silence.
        access_->tellAgain(QString());
}

void TBoardView::moveCursor(TCellIndex cell)
{
    access_->cursorMoved(cell);
    frameCursor();
}

void TBoardView::playCursor()
{
    const game::TWorldPoint centre = game::cellCentre(cursor());
    int32_t x = 0, y = 0;
    image_->WorldToPixel(centre.X, centre.Y, x, y);
    image_->clickAt(x, y);
    // The surface goes only with the window, never inside a click.
    access_->tellAgain(saidNow_ ? saidNow_() : QString());
}

void TBoardView::frameCursor()
{
    frame_->frame(cellPixelSquare(*image_, cursor()));
}

} // namespace render
