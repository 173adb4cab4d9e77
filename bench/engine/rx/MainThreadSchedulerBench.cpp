#include "engine/rx/MainThreadScheduler.h"
#include "engine/rx/Observable.h"

#include <benchmark/benchmark.h>

#include <vector>

using Engine::Rx::DisposablePtr;
using Engine::Rx::MainThreadScheduler;
using Engine::Rx::Observable;

// One timer phase with 1,000 running frame intervals, a third of them due each frame.
static void BM_AdvanceFrameWithFrameIntervals(benchmark::State& state) {
    auto scheduler = std::make_shared<MainThreadScheduler>();
    std::vector<DisposablePtr> timers;
    long ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        timers.push_back(Observable::IntervalFrame(3, scheduler).Subscribe([&](std::int64_t) { ++ticks; }));
    }
    for (auto _ : state) scheduler->AdvanceFrame(1.0f / 30.0f);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_AdvanceFrameWithFrameIntervals)->Arg(1000);

// 1,000 one-shot frame timers started and fired every frame, as a busy deal would.
static void BM_OneShotFrameTimersStartedEveryFrame(benchmark::State& state) {
    auto scheduler = std::make_shared<MainThreadScheduler>();
    long fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) scheduler->AfterFrames(1, [&] { ++fired; });
        scheduler->AdvanceFrame(1.0f / 30.0f);
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_OneShotFrameTimersStartedEveryFrame)->Arg(1000);
