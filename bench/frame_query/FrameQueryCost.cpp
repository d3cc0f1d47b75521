// What the start pays to ask the window manager for a maximised window's
// frame, on an X server (run it under xvfb-run) with a stand-in manager:
// one that answers, and one that says it does but never answers, which must
// cost no more than 200 ms: the question gives up after its timeout.
#include "tests/x11/FakeWindowManager.h"
#include "toolkit/application/MaximisedFrame.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_FrameQuery_ManagerAnswers(benchmark::State& state)
{
    const FakeWindowManager manager(QMargins(3, 25, 5, 7));
    for (auto _ : state) {
        toolkit::MaximisedFrameQuery query;
        if (!query.result())
            state.SkipWithError("the manager's answer did not arrive");
    }
}
BENCHMARK(BM_FrameQuery_ManagerAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameQuery_ManagerNeverAnswers(benchmark::State& state)
{
    const FakeWindowManager manager(std::nullopt);
    for (auto _ : state) {
        toolkit::MaximisedFrameQuery query;
        if (query.result())
            state.SkipWithError("an answer came from a manager that gives none");
    }
    state.counters["target_ms"] = 200;
}
BENCHMARK(BM_FrameQuery_ManagerNeverAnswers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The question is asked only on Qt's X11 platform.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
