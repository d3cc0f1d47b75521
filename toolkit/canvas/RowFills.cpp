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

// Eight pixels a store; the last store ends at the run's end and may
// overlap the one before it, which writes the same value twice rather than
// pixel by pixel.
PEG_AVX2 void fillRowWide(uint32_t* p, int64_t n, uint32_t value)
{
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    int64_t i = 0;
    for (; i + 32 <= n; i += 32) {
        auto* q = reinterpret_cast<__m256i*>(p + i);
        _mm256_storeu_si256(q, v);
        _mm256_storeu_si256(q + 1, v);
        _mm256_storeu_si256(q + 2, v);
        _mm256_storeu_si256(q + 3, v);
    }
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), v);
    if (i < n)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + n - 8), v);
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
