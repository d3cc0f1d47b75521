#pragma once
// The baseline every drawing figure is measured against: QImage::fill of a
// picture of the same size, alternating two colours so no run finds its
// work already done.
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstddef>

inline void fillBaseline(benchmark::State& state, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb colours[] = {0xFFFF0000u, 0xFF00FF00u};
    std::size_t turn = 0;
    for (auto _ : state) {
        image.fill(colours[turn++ & 1]);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
