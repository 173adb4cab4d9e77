#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "model/generated/GameMatcher.h"
#include "rules/aids/HintSystem.h"
#include "rules/bootstrap/IBootstrap.h"
#include "rules/bootstrap/MainBootstrap.h"
#include "rules/utils/GameExtensions.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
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

// The dealt table at rest the following benchmarks start from; false (and the benchmark skipped)
// when the deal did not finish.
bool Dealt(RulesHarness& h, benchmark::State& state) {
  RulesSupport::DealAndSettle(h);
  if (h.DealDone() && h.CardsResting()) return true;
  state.SkipWithError("the deal did not finish");
  return false;
}

bool GhostOut(RulesHarness& h) { return h.engine().Find(Ecs::HintSystem::GhostName) != nullptr; }

// The frame of a hint request on the dealt table: the moves are searched and the first ghost made.
// Returns the frames the walkthrough then runs until its last ghost is gone; 0 when it never ends.
int StartWalkthrough(RulesHarness& h) {
  h.action().CreateEntity()->ReplaceHint(true);
  h.Frames(1);
  int frames = 0;
  const bool ended = h.FramesUntil(
      [&] {
        ++frames;
        return !GhostOut(h);
      },
      30 * 60);
  return ended ? frames - 1 : 0;
}

std::vector<Core::Utils::Hint> AvailableMoves(RulesHarness& h) {
  auto& cards = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}));
  auto& stacks = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}));
  auto& founds = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}));
  return Ecs::Utils::GameExtensions::GetAvailableMoves(h.game(), cards, stacks, founds);
}

// The search for every open move on the dealt table, as a hint request makes it.
void BM_AvailableMovesDealtTable(benchmark::State& state) {
  RulesHarness h;
  if (!Dealt(h, state)) return;
  std::size_t moves = 0;
  for (auto _ : state) {
    const std::vector<Core::Utils::Hint> found = AvailableMoves(h);
    moves = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_AvailableMovesDealtTable);

// The whole engine frame in which a hint request is taken on the dealt table: the move search and
// the first ghost copied from its card's view. The show before it is ended outside the timing.
void BM_FrameStartingAHint(benchmark::State& state) {
  RulesHarness h;
  if (!Dealt(h, state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    h.action().CreateEntity()->ReplaceHint(false);
    h.Frames(1);
    h.action().CreateEntity()->ReplaceHint(true);
    state.ResumeTiming();
    h.Frames(1);
  }
  state.counters["moves"] = static_cast<double>(AvailableMoves(h).size());
}
BENCHMARK(BM_FrameStartingAHint);

// One whole engine frame of a hint walkthrough on the dealt table: a ghost gliding to the next
// move's destination, the next ghost made when one arrives, the deck ghost last, and the systems'
// pass. A walkthrough over is started again outside the timing, so every timed frame shows a move.
void BM_FrameDuringAHintWalkthrough(benchmark::State& state) {
  RulesHarness h;
  if (!Dealt(h, state)) return;
  const int walkthrough = StartWalkthrough(h);
  if (walkthrough == 0) {
    state.SkipWithError("the hint walkthrough never ended");
    return;
  }
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      if (GhostOut(h)) {
        state.SkipWithError("a ghost outlived its walkthrough");
        break;
      }
      h.action().CreateEntity()->ReplaceHint(true);
      h.Frames(1);
      left = walkthrough;
      state.ResumeTiming();
    }
    h.Frames(1);
    --left;
  }
  state.counters["moves"] = static_cast<double>(AvailableMoves(h).size());
  state.counters["frames"] = walkthrough;
}
BENCHMARK(BM_FrameDuringAHintWalkthrough);

// Every card face up on the seven stacks, the next card to collect always on top of one: the
// collection order runs the ranks up, the suits in turn within a rank, and card i of it lies on
// stack i mod 7, the later cards lower down.
void LayCollectableTable(RulesHarness& h) {
  RulesSupport::ClearTable(h);
  constexpr int Cards = 52;
  constexpr int Stacks = 7;
  for (int s = 0; s < Stacks; ++s) {
    int order = 0;
    for (int i = Cards - 1 - (Cards - 1 - s) % Stacks; i >= 0; i -= Stacks) {
      const int rank = i / 4 + 1;
      const CardKey key{static_cast<ECardSuit>(i % 4), static_cast<ECardRank>(rank == 1 ? 14 : rank)};
      RulesSupport::Put(h, RulesSupport::Stack(h, s), key, order++, true);
    }
  }
}

// A fresh round with every card face up, the first ace tapped up so that the rules offer the
// collection, and the offer taken; false when the offer did not come.
bool StartAutoCollect(RulesHarness& h) {
  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);
  if (!h.FramesUntil([&] { return h.DealDone() && h.CardsResting(); }, 300)) return false;
  LayCollectableTable(h);
  h.Frames(5);
  if (!h.TapAndSettle(h.Card(CardKey{ECardSuit::Clubs, ECardRank::A})->position()->Value)) return false;
  if (h.game().gameStage()->Value != EGameStage::AutoCollecting) return false;
  h.action().CreateEntity()->isAutoCollect(true);
  return true;
}

// One whole engine frame of an auto-collect on a full table: every seventh frame a card leaves its
// stack for a foundation, the cards gliding up, the undo snapshots, the last card's win. The table
// is laid again outside the timing when the collection is over.
void BM_FrameDuringAutoCollect(benchmark::State& state) {
  RulesHarness h;
  if (!Dealt(h, state)) return;
  int collections = 0;
  for (auto _ : state) {
    if (h.game().gameStage()->Value != EGameStage::AutoCollecting) {
      state.PauseTiming();
      if (collections > 0 && h.game().gameStage()->Value != EGameStage::Score) {
        state.SkipWithError("an auto-collect ended without the win");
        break;
      }
      if (!StartAutoCollect(h)) {
        state.SkipWithError("the table offered no auto-collect");
        break;
      }
      ++collections;
      state.ResumeTiming();
    }
    h.Frames(1);
  }
  state.counters["collections"] = collections;
}
BENCHMARK(BM_FrameDuringAutoCollect);

}  // namespace
