#pragma once
// A frame that marks where the keyboard is, laid over a widget's picture
// without touching it: a child that takes no mouse and no focus, shows
// nothing but the frame, and is hidden while its widget lacks the focus.
// Moving it repaints only the squares it leaves and enters.
#include <QWidget>

namespace toolkit {

class TFocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit TFocusFrame(QWidget* owner);

    // Frames `square` (in the owner's pixels) along its edge lines: the
    // columns x and x + width, the rows y and y + height, where a grid
    // line drawn round the square is centred.
    void frame(const QRect& square);

    // How far the frame reaches each way from an edge line.
    static constexpr int kReach = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace toolkit
