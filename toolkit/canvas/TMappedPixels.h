#pragma once
// Pixels kept for a moment, in pages of their own from the system, given
// back whole when released. A redraw's copy of the board is megabytes: from
// the heap, once the allocator had served and freed a block that large, it
// would keep serving such blocks from pages it holds for the rest of the run.
#include <cstddef>
#include <cstdint>

namespace toolkit {

class TMappedPixels {
public:
    TMappedPixels() = default;
    ~TMappedPixels() { release(); }
    TMappedPixels(const TMappedPixels&) = delete;
    TMappedPixels& operator=(const TMappedPixels&) = delete;

    // Room for `count` pixels in place of whatever was held; false, and
    // nothing held, when the system has no room to give.
    bool allocate(size_t count);
    void release();
    uint32_t* data() const { return data_; }

private:
    uint32_t* data_ = nullptr;
    size_t bytes_ = 0;
};

} // namespace toolkit
