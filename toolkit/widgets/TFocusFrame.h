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

    // Frames `square` (in the owner's pixels) from just outside it.
    void frame(const QRect& square);

    // How far the frame reaches beyond the square it frames.
    static constexpr int kReach = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace toolkit
