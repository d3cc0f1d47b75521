#pragma once
// Every paint event of a window and its widgets, each region in the
// window's pixels, for tests of what the window asks Qt to paint again.
#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <map>
#include <ostream>

// Regions as their rectangles in failure messages.
inline void PrintTo(const QRegion& region, std::ostream* out)
{
    *out << "{";
    for (const QRect& r : region)
        *out << " " << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    *out << " }";
}

class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    std::map<QWidget*, QRegion> painted;
    std::map<QWidget*, int> paints; // how many paint events

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == window_ || window_->isAncestorOf(w)) {
                painted[w] += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(window_, QPoint(0, 0)));
                ++paints[w];
            }
        }
        return false;
    }

private:
    QWidget* window_;
};
