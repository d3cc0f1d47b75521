#pragma once
// AVX2 for the canvas's inner loops where the processor has it. The
// program is built for any x86-64, so the AVX2 functions carry their own
// target and are chosen at run time.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define PEG_WIDE_VECTORS 1
#define PEG_AVX2 __attribute__((target("avx2")))
#endif

namespace toolkit {

// Set once at load: asked per row, it must cost no more than a load.
extern bool wideVectorsOn;

// Whether the AVX2 loops are taken: the processor has AVX2 and no test has
// asked for the SSE2 ones.
inline bool useWideVectors()
{
    return wideVectorsOn;
}
// Tests turn the AVX2 loops off to check the SSE2 ones.
void allowWideVectors(bool allow);

} // namespace toolkit
