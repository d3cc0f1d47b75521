#include "toolkit/widgets/TFocusFrame.h"

#include "toolkit/application/PaletteColor.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {
namespace {

// Two colours, so that one of them stands out from whatever lies beneath.
// The yellow, 3 pixels wide, lies on the 3-pixel black grid line and
// turns it 19 to 1 brighter; a pixel's shift either way still leaves 2 of
// them there. Yellow beside the white holes and the light tints is barely
// seen (1.07 to 1), so a black edge of 2 pixels runs along both sides of
// it, over the holes, the tints and the olive board, each at least 4 to 1.
constexpr int kYellow = 3;
constexpr int kEdge = TFocusFrame::kReach - kYellow / 2;
const QColor kYellowColour = toQColor(clYellow);
const QColor kEdgeColour = toQColor(clBlack);

} // namespace

TFocusFrame::TFocusFrame(QWidget* owner) : QWidget(owner)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    owner->installEventFilter(this);
}

void TFocusFrame::frame(const QRect& square)
{
    const QRect around(square.x() - kReach, square.y() - kReach, square.width() + 2 * kReach + 1,
                       square.height() + 2 * kReach + 1);
    if (around != geometry())
        setGeometry(around);
}

bool TFocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::FocusIn)
            show();
        else if (event->type() == QEvent::FocusOut)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    // Four bands each, so that the inside stays the picture's.
    auto ring = [&](const QRect& outer, int width, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
    };
    ring(all, 2 * kReach + 1, kEdgeColour);
    ring(all.adjusted(kEdge, kEdge, -kEdge, -kEdge), kYellow, kYellowColour);
}

} // namespace toolkit
