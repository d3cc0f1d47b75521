#include "toolkit/widgets/TImage.h"

#include "toolkit/application/TApplication.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

TImage::TImage(QWidget* owner) : QWidget(owner)
{
    updateOpaque();
}

TImage::~TImage() = default;

TCanvas& TImage::canvas()
{
    // Whoever takes the canvas may draw on it.
    showChangedLater();
    if (!canvas_.hasPicture()) {
        canvas_.createPicture(std::max(width(), 1), std::max(height(), 1));
        updateOpaque();
    } else {
        // A hidden widget hears of its new size only when it is shown; a
        // drawing made before that must already cover the grown widget.
        coverWidget();
    }
    return canvas_;
}

void TImage::coverWidget()
{
    if (width() > canvas_.pictureWidth() || height() > canvas_.pictureHeight()) {
        canvas_.growPicture(width(), height());
        updateOpaque();
        // The new white strips, also when the widget only grew.
        showChangedLater();
    }
}

void TImage::showChangedLater()
{
    if (showPending_)
        return;
    showPending_ = true;
    // Dropped by Qt if the widget goes first.
    QMetaObject::invokeMethod(this, [this] { showChanged(); }, Qt::QueuedConnection);
}

void TImage::showChanged()
{
    showPending_ = false;
    const QRegion changed = canvas_.takeChangedRegion();
    if (!changed.isEmpty())
        update(changed);
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!canvas_.hasPicture())
        return;
    // What this paints is what the screen shows from now on, as the canvas
    // tells changes against what it last gave: whatever was drawn and not
    // yet asked for is taken now, and only what lies outside this paint is
    // asked for again (after a resize, which paints all of the widget,
    // nothing is).
    if (showPending_) {
        showPending_ = false;
        const QRegion rest = canvas_.takeChangedRegion() - event->region();
        if (!rest.isEmpty())
            update(rest);
    }
    QPainter painter(this);
    // Each rectangle of the region apart: their bounding box may take in
    // much that needs no painting.
    for (const QRect& rect : event->region()) {
        const QRect area = rect & canvas_.clipRect();
        if (!area.isEmpty())
            painter.drawImage(area.topLeft(), canvas_.showPicture(area), area);
    }
}

void TImage::resizeEvent(QResizeEvent* event)
{
    if (canvas_.hasPicture()) {
        coverWidget();
        // Qt paints all of a resized widget: what a redraw for the new size
        // changes needs no comparing with what was shown.
        canvas_.showAllAgain();
        showChangedLater();
    }
    updateOpaque();
    QWidget::resizeEvent(event);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressedHere_ = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPointF pos = event->position();
    const int x = static_cast<int>(std::floor(pos.x()));
    const int y = static_cast<int>(std::floor(pos.y()));
    bool report = false;
    if (button == Qt::LeftButton) {
        // Qt keeps delivering to the widget that took the press, so the
        // release may lie anywhere, even off the widget.
        report = leftPressedHere_;
        leftPressedHere_ = false;
    } else if (button == Qt::RightButton || button == Qt::MiddleButton) {
        report = rect().contains(x, y);
    }
    if (report)
        TApplication::raiseHandler(onMouseUp_, button, x, y);
    QWidget::mouseReleaseEvent(event);
}

void TImage::clickAt(int x, int y)
{
    TApplication::raiseHandler(onMouseUp_, Qt::LeftButton, x, y);
}

void TImage::updateOpaque()
{
    // Where the picture covers the whole widget nothing beneath it needs
    // painting first; where it does not, the parent's background must show.
    const bool covers =
        canvas_.hasPicture() && canvas_.pictureWidth() >= width() && canvas_.pictureHeight() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

} // namespace toolkit
