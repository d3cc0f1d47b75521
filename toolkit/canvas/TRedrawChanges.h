#pragma once
// What a redraw of the whole picture really changed. A Clear followed by
// everything drawn again leaves most pixels as the screen already shows
// them; told of the Clear before it happens, this keeps the pixels the
// Clear will paint over, and afterwards compares: only tiles that differ
// from what was shown are reported, each by the box of its differing pixels.
#include "toolkit/canvas/TMappedPixels.h"
#include "toolkit/canvas/TPicture.h"

#include <QRect>
#include <QRegion>

#include <cstdint>

namespace toolkit {

class TRedrawChanges {
public:
    // The side of the square tiles whose differences are boxed one by one:
    // a fraction of a cell at the board's usual zooms, so a box rarely takes
    // in a cell that did not change.
    static constexpr int kTile = 32;

    bool active() const { return active_; }

    // Before a Clear to the picture's own background: the screen shows the
    // picture as it is, except within `unshown` (drawn since it was last
    // shown, to be reported whatever the comparison finds). Keeps the box
    // the Clear will paint over. Only the first Clear before a comparison
    // keeps anything: later ones paint over what was drawn since. False
    // when there is no room for the copy: nothing is kept, and the caller
    // must count the whole picture changed.
    bool keep(TPicture& picture, const QRect& unshown);

    // The boxes where the picture now differs from what the screen showed
    // when keep() was called, plus the box it was told was not shown; then
    // forgets it all.
    QRegion compare(TPicture& picture);

    // Forgets what was kept: the picture changed all over.
    void drop();

private:
    bool active_ = false;
    uint32_t background_ = 0; // what was shown outside kept_
    QRect kept_;
    QRect unshown_;
    TMappedPixels pixels_; // kept_'s pixels, row by row
};

} // namespace toolkit
