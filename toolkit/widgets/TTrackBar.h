#pragma once
// The zoom holder: a clamped integer with a change event, standing for a
// track bar the user never sees. It is a plain object, so it takes no room
// in its parent.
#include <QObject>

#include <functional>

namespace toolkit {

class TTrackBar : public QObject {
public:
    explicit TTrackBar(QObject* parent = nullptr) : QObject(parent) {}

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }

    // Sets the range without raising the change handler; the position is
    // kept inside it.
    void setRange(int min, int max);
    // Clamps into [min, max]; only when that differs from the current
    // position, stores it and runs the change handler before returning.
    // The handler runs in the caller's frame: what it throws reaches the
    // caller.
    void setPosition(int value);
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    std::function<void()> onChange_;
};

} // namespace toolkit
