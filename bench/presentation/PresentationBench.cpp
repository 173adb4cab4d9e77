#include <benchmark/benchmark.h>

#include "model/generated/GameEntity.h"
#include "presentation/events/GameEventSystems.h"
#include "rules/bootstrap/IBootstrap.h"
#include "rules/bootstrap/MainBootstrap.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

// A dealt table with the real views, every card at rest.
void DealWithRealViews(RulesHarness& h) {
  h.realViews = true;
  h.Start();
  h.FramesUntil([&] { return h.DealDone(); }, 60);
  h.Frames(60);
}

// The event systems' run in a frame in which all 52 cards moved (as while the deck is collected or
// a new deal glides out): 52 position calls, the other 31 systems finding nothing.
void BM_EventSystemsEveryCardMoved(benchmark::State& state) {
  RulesHarness h;
  DealWithRealViews(h);
  auto events = h.scene().Resolve<GameEventSystems>();
  const auto cards = h.Cards();
  float lift = 0.0F;
  for (auto _ : state) {
    lift = lift > 0.0F ? 0.0F : 0.001F;
    for (GameEntity* card : cards) {
      glm::vec3 p = card->position()->Value;
      p.y += lift;
      card->ReplacePosition(p);
    }
    events->Execute();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cards.size()));
}
BENCHMARK(BM_EventSystemsEveryCardMoved);

// The whole systems' pass of a frame at rest with the real views (compare the rules' benchmark
// with the test views).
void BM_SystemsPassDealtTableRealViews(benchmark::State& state) {
  RulesHarness h;
  DealWithRealViews(h);
  auto& bootstrap = dynamic_cast<Ecs::MainBootstrap&>(*h.scene().Resolve<Ecs::IBootstrap>());
  for (auto _ : state) {
    bootstrap.Tick();
    bootstrap.LateTick();
  }
}
BENCHMARK(BM_SystemsPassDealtTableRealViews);

}  // namespace
