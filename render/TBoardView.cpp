/*
 * Ties the board's drawing surface to the game for the window: it owns the surface, the keys and
 * the accessibility record, and filters the surface's key and focus events. Each drawing goes
 * through DrawCell or RedrawBoard, which paint, then let the keys move the cursor off a vanished
 * hole, then let the record take in the change. That order matters because the record reads the
 * cursor from the keys. Key answers are carried out here or handed to the owner, and the focus
 * frame follows the cursor.
 */
#include "render/TBoardView.h"

#include "drawing/TMyImage.h"
#include "game/CellGeometry.h"
#include "render/CellPixels.h"
#include "render/IBoardOwner.h"
#include "render/TBoardAccessibility.h"
#include "toolkit/widgets/TFocusFrame.h"

#include <QEvent>
#include <QKeyEvent>

namespace render {

using game::TCellIndex;
using Kind = TKeyAnswer::Kind;

TBoardView::TBoardView(QWidget* owner, const game::TPegGame& game, const TColouringOptions& options,
                       IBoardOwner& boardOwner)
    : game_(game), owner_(boardOwner), renderer_(game.Board, options)
{
    image_ = new TMyImage(owner);
    // The view becomes the surface's child, so Qt deletes it along with the surface.
    setParent(image_);
    // The record must be a direct child of the surface, since TBoardAccessibility::of looks for it
    // only there.
    access_ = new TBoardAccessibility(*image_, game.Board, keys_);
    frame_ = new toolkit::TFocusFrame(image_);
    // From Tab, Shift+Tab and a screen reader, never from a click.
    image_->setFocusPolicy(Qt::TabFocus);
    image_->installEventFilter(this);
    // setCursor also drops a waiting digit. Taking the focus last lets the focus announcement
    // speak the hole the reader asked for.
    connect(access_, &TBoardAccessibility::focusAsked, this, [this](TCellIndex cell) {
        keys_.setCursor(cell);
        cursorMoved();
        image_->setFocus(Qt::OtherFocusReason);
    });
}

bool TBoardView::hasFocus() const
{
    return image_->hasFocus();
}

void TBoardView::DrawCell(TCellIndex I, game::TCellLook look)
{
    renderer_.DrawCell(*image_, I, look);
    // This has to run before cellDrawn, which reads the cursor through the keys.
    keys_.boardChanged();
    access_->cellDrawn(I, look);
}

void TBoardView::RedrawBoard()
{
    renderer_.RedrawBoard(*image_);
    keys_.boardChanged();
    access_->boardRedrawn();
    // The zoom or the place of the board may have changed, or the hole
    // under the cursor gone.
    frameCursor();
}

void TBoardView::clickHole(TCellIndex cell)
{
    const game::TWorldPoint centre = game::cellCentre(cell);
    int32_t x = 0, y = 0;
    image_->WorldToPixel(centre.X, centre.Y, x, y);
    // The click goes through the surface's own click, so a hole played from the keyboard takes the
    // same path as the mouse.
    image_->clickAt(x, y);
}

void TBoardView::tell(const QString& said)
{
    access_->tellAgain(said);
}

bool TBoardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == image_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (takeKey(key->key(), key->modifiers())) {
                // Returning true keeps a key the board used from reaching the surface; a NotMine
                // key goes on to it.
                key->accept();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Once the focus is told, the cursor's hole says the current state's guide text.
            frameCursor();
            // After Qt has told of the board's own focus, which follows
            // this event.
            QMetaObject::invokeMethod(
                access_, [this] { access_->focusTaken(QString::fromUtf8(game::guideTextOf(game_.State))); },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut) {
            // Neither a first digit nor words told on the board survive the board losing the
            // focus.
            keys_.dropPending();
            access_->focusLost();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TBoardView::takeKey(int key, Qt::KeyboardModifiers modifiers)
{
    const TKeyAnswer answer = keys_.press(key, modifiers);
    switch (answer.kind) {
    case Kind::NotMine: return false;
    // The first digit is used but says nothing yet.
    case Kind::Waiting: break;
    case Kind::Moved: cursorMoved(); break;
    // With empty words, the hole tells only what it holds.
    case Kind::Retell: tell(QString()); break;
    case Kind::Play:
        owner_.playHoles(answer.clicks, answer.clickCount);
        // A jump by Shift and an arrow took the cursor with the peg.
        frameCursor();
        break;
    case Kind::Undo: owner_.undoFromBoard(); break;
    case Kind::NewGame: owner_.newGameFromBoard(); break;
    // refusalText puts the reason, and the hole it names, into the words the owner gives with its
    // beep.
    case Kind::Refuse: owner_.refuseKey(game::refusalText(answer.refusal, answer.named)); break;
    case Kind::Tell: tell(QString::fromStdString(answer.text)); break;
    }
    return true;
}

void TBoardView::cursorMoved()
{
    access_->cursorMoved();
    frameCursor();
}

void TBoardView::frameCursor()
{
    // The square comes from the surface's current world map, so the frame follows zoom and
    // placement.
    frame_->frame(cellPixelSquare(*image_, cursor()));
}

} // namespace render
