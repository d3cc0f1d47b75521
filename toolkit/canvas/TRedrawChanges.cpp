#include "toolkit/canvas/TRedrawChanges.h"

#include <algorithm>

namespace toolkit {

bool TRedrawChanges::keep(TPicture& picture, const QRect& unshown)
{
    if (active_)
        return true;
    const QRect drawn = picture.drawnBox();
    if (!pixels_.allocate(static_cast<size_t>(drawn.width()) * static_cast<size_t>(std::max(drawn.height(), 0))))
        return false;
    active_ = true;
    background_ = picture.background();
    kept_ = drawn;
    unshown_ = unshown;
    // Read without taking pages: what is not held reads as the background.
    uint32_t* to = pixels_.data();
    for (int y = kept_.top(); y <= kept_.bottom(); ++y, to += kept_.width())
        picture.copySpan(y, kept_.left(), kept_.right() + 1, to);
    return true;
}

void TRedrawChanges::drop()
{
    active_ = false;
    // Given back: a redraw's copy of the board is megabytes on a large
    // screen, and redraws are rare.
    pixels_.release();
}

QRegion TRedrawChanges::compare(TPicture& picture)
{
    QRegion changed(unshown_);
    // Outside what was kept and what was drawn since, the picture was the
    // background and still is.
    const QRect area = (kept_ | picture.drawnBox()) & QRect(0, 0, picture.width(), picture.height());
    uint32_t scratch[kTile];
    for (int top = area.top(); top <= area.bottom(); top += kTile) {
        const int bottom = std::min(top + kTile, area.bottom() + 1);
        for (int left = area.left(); left <= area.right(); left += kTile) {
            const int right = std::min(left + kTile, area.right() + 1);
            // The box of this tile's differing pixels.
            int minX = right, maxX = left - 1, minY = bottom, maxY = top - 1;
            for (int y = top; y < bottom; ++y) {
                // Column x of this tile's row is now[x - left].
                const uint32_t* now = picture.readSpan(y, left, right, scratch);
                // The row in three runs: left of what was kept, kept, right
                // of it; the outer two were the background.
                int keptFrom = right;
                int keptTo = right;
                const uint32_t* was = nullptr;
                if (y >= kept_.top() && y <= kept_.bottom()) {
                    keptFrom = std::clamp(kept_.left(), left, right);
                    keptTo = std::clamp(kept_.right() + 1, left, right);
                    was = pixels_.data() + size_t(y - kept_.top()) * size_t(kept_.width());
                }
                const auto note = [&](int x) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = y;
                };
                const auto background = [&](int from, int to) {
                    for (int x = from; x < to; ++x)
                        if (now[x - left] != background_)
                            note(x);
                };
                background(left, keptFrom);
                for (int x = keptFrom; x < keptTo; ++x)
                    if (now[x - left] != was[x - kept_.left()])
                        note(x);
                background(keptTo, right);
            }
            if (minX <= maxX)
                changed += QRect(QPoint(minX, minY), QPoint(maxX, maxY));
        }
    }
    drop();
    return changed;
}

} // namespace toolkit
