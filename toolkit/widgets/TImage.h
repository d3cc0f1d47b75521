#pragma once
// The image control: shows its picture unscaled at its top-left corner and
// owns the canvas that draws on it. The first use of the canvas makes the
// picture white at the widget's size then; when the widget grows beyond the
// picture, the picture grows to cover it, and it never shrinks.
#include "toolkit/canvas/TCanvas.h"

#include <QWidget>

#include <functional>

namespace toolkit {

class TImage : public QWidget {
    Q_OBJECT
public:
    // Called with the release position in widget pixels. A left press on
    // the widget holds the mouse, so its release arrives wherever it is;
    // other buttons count only when released over the widget.
    using MouseUpHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

    explicit TImage(QWidget* owner);
    ~TImage() override;

    // Makes the picture on first use, and grows it first wherever the
    // widget has outgrown it, so every drawing covers the whole widget.
    TCanvas& canvas();
    bool hasPicture() const { return canvas_.hasPicture(); }
    const QImage& picture() const { return canvas_.picture(); }

    void setOnMouseUp(MouseUpHandler handler) { onMouseUp_ = std::move(handler); }
    // A left click released at (x, y), for the keyboard: the handler a
    // mouse release there reaches, inside the same guard.
    void clickAt(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Grows the picture to the widget's size where the widget is larger.
    void coverWidget();
    // Skips painting the parent beneath while the picture covers the widget.
    void updateOpaque();
    // Asks, once per turn of the event loop, for what was drawn meanwhile
    // to be shown: the drawing calls of one event (a jump's three cells)
    // are then one repaint.
    void showChangedLater();
    void showChanged();

    TCanvas canvas_;
    MouseUpHandler onMouseUp_;
    bool leftPressedHere_ = false;
    bool showPending_ = false;
};

} // namespace toolkit
