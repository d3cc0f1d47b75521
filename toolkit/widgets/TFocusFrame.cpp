#include "toolkit/widgets/TFocusFrame.h"

#include "toolkit/application/PaletteColor.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {
namespace {

// Yellow over a black edge: seen on the white holes, on the olive board and
// on every colouring.
constexpr int kOuter = 3;
const QColor kOuterColour = toQColor(clYellow);
const QColor kInnerColour = toQColor(clBlack);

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
    const QRect around = square.adjusted(-kReach, -kReach, kReach, kReach);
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
    ring(all, kOuter, kOuterColour);
    ring(all.adjusted(kOuter, kOuter, -kOuter, -kOuter), 1, kInnerColour);
}

} // namespace toolkit
