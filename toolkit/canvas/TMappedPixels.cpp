#include "toolkit/canvas/TMappedPixels.h"

#include <sys/mman.h>

namespace toolkit {

bool TMappedPixels::allocate(size_t count)
{
    release();
    if (count == 0)
        return true;
    if (count > kMostPixels)
        return false;
    const size_t bytes = count * sizeof(uint32_t);
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    // Every page is written at once: mapped up front, they cost no page
    // fault each, which on a virtual machine is most of a redraw's copy.
    flags |= MAP_POPULATE;
#endif
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
    if (pages == MAP_FAILED)
        return false;
    data_ = static_cast<uint32_t*>(pages);
    bytes_ = bytes;
    return true;
}

void TMappedPixels::release()
{
    if (data_)
        munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
}

} // namespace toolkit
