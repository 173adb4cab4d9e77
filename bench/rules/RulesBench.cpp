#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "model/generated/GameMatcher.h"
#include "rules/bootstrap/IBootstrap.h"
#include "rules/bootstrap/MainBootstrap.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

Ecs::MainBootstrap& Bootstrap(RulesHarness& h) {
  return dynamic_cast<Ecs::MainBootstrap&>(*h.scene().Resolve<Ecs::IBootstrap>());
}

// The systems' pass of one frame over a dealt table at rest, no input: every system that exists.
void BM_SystemsPassDealtTable(benchmark::State& state) {
  RulesHarness h;
  h.Start();
  h.FramesUntil([&] { return h.DealDone(); }, 60);
  h.Frames(60);  // every card has arrived and the first snapshot is taken
  Ecs::MainBootstrap& bootstrap = Bootstrap(h);
  for (auto _ : state) {
    bootstrap.Tick();
    bootstrap.LateTick();
  }
}
BENCHMARK(BM_SystemsPassDealtTable);

// One whole engine frame during the deal, at a frame where every stack takes a card: the systems'
// pass, the deal tick in the timers and the cards gliding.
void BM_FrameDuringTheDeal(benchmark::State& state) {
  RulesHarness h;
  h.Start();
  h.Frames(2);
  for (auto _ : state) {
    state.PauseTiming();
    h.action().CreateEntity()->isRestartRound(true);
    h.Frames(2 + 2);  // the restart, the new deal, and two frames more: the next frame ticks
    state.ResumeTiming();
    h.Frames(1);
  }
}
BENCHMARK(BM_FrameDuringTheDeal);

}  // namespace
