#pragma once
// Pixels kept for a moment, in pages of their own from the system, given
// back whole when released. A redraw's copy of the board is megabytes: from
// the heap, once the allocator had served and freed a block that large, it
// would keep serving such blocks from pages it holds for the rest of the run.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace toolkit {

class TMappedPixels {
public:
    TMappedPixels() = default;
    ~TMappedPixels() { release(); }
    TMappedPixels(const TMappedPixels&) = delete;
    TMappedPixels& operator=(const TMappedPixels&) = delete;

    // The most pixels a copy can be asked for: a picture is a QImage, which
    // counts its bytes in a qsizetype, so none is larger than half the
    // address space, on a 32-bit machine as on a 64-bit one. A larger count
    // is a wrong one and is refused before the system is asked: on a 32-bit
    // machine the system might well map and fill the gigabytes.
    static constexpr size_t kMostPixels = size_t(std::numeric_limits<ptrdiff_t>::max()) / sizeof(uint32_t);

    // Room for `count` pixels in place of whatever was held; false, and
    // nothing held, when the count is over kMostPixels or the system has
    // no room to give.
    bool allocate(size_t count);
    void release();
    uint32_t* data() const { return data_; }

private:
    uint32_t* data_ = nullptr;
    size_t bytes_ = 0;
};

} // namespace toolkit
