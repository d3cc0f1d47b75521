/*
 * Holds an integer clamped into its range; setPosition runs the change handler only when the
 * stored value actually changes.
 */
#include "toolkit/widgets/TTrackBar.h"

#include <algorithm>

namespace toolkit {

void TTrackBar::setRange(int min, int max)
{
    min_ = min;
    // setRange(5, 2) gives [5, 5], so std::clamp never gets a max below its min.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void TTrackBar::setPosition(int value)
{
    const int clamped = std::clamp(value, min_, max_);
    if (clamped == position_)
        return;
    position_ = clamped;
    if (onChange_)
        onChange_();
}

} // namespace toolkit
