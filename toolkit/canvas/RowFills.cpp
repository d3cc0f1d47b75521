#include "toolkit/canvas/RowFills.h"

#include "toolkit/canvas/WideVectors.h"

namespace toolkit {

namespace {
bool processorHasAvx2()
{
#ifdef PEG_WIDE_VECTORS
    // It may run before the runtime's own set-up of what the processor has.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}
} // namespace

bool wideVectorsOn = processorHasAvx2();

#ifdef PEG_WIDE_VECTORS

void fillRowWide(uint32_t* p, int64_t n, uint32_t value)
{
    fillRowAvx2(p, n, value);
}
#else
void fillRowWide(uint32_t* p, int64_t n, uint32_t value)
{
    fillRowNarrow(p, n, value);
}
#endif

void allowWideVectors(bool allow)
{
    wideVectorsOn = allow && processorHasAvx2();
}

} // namespace toolkit
