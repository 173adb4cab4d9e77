// The ECS primitives the systems use every frame. Each row also reports the heap allocations per
// iteration ("allocs"), which must be 0 for the per-frame paths once warm.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/ecs/EntityIndex.h"
#include "model/Contexts.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

// Counts for the whole process, from whichever thread allocates, hence the atomic. Only
// differences between two readings are used.
std::atomic<long> allocations{0};

}  // namespace

// GCC cannot see that these replace the global pair together and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  // Relaxed order is enough, since no other data is published through the counter.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for a size of 0, while operator new must return a real pointer or
  // throw, so one byte is asked for instead.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// Both forms must use free, because the memory comes from malloc above. The default array forms
// end up in these operators too; over-aligned allocations have operators of their own and aren't
// counted.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace EcsTest;

// Counts the allocations made inside the timed loop.
class AllocationCounter {
 public:
  // Create it directly before the timed loop: whatever is allocated earlier is already part of the
  // starting value.
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations.load()) {}
  ~AllocationCounter() {
    const auto iterations = static_cast<double>(state_.iterations());
    // The right side is evaluated before the map entry is made, so that entry's own allocation
    // isn't counted. A run without iterations reports 0 instead of dividing by zero. 128
    // allocations over 64 iterations give 2.
    state_.counters["allocs"] = iterations > 0 ? static_cast<double>(allocations.load() - start_) / iterations : 0;
  }

 private:
  benchmark::State& state_;
  long start_;
};

// Rounds of creating n entities, giving each its components, then destroying them all.
template <class TContext, class Fill>
void CreateDestroyRounds(benchmark::State& state, TContext& context, Fill fill) {
  using TEntity = std::remove_pointer_t<decltype(context.CreateEntity())>;
  // The group is requested before the first round, so it is live and has to follow the entities as
  // they come and go.
  Group<TEntity>& group = context.GetGroup(AllOf({fill.first, fill.second}));
  const auto n = static_cast<int>(state.range(0));
  std::vector<TEntity*> entities;
  // Room for all n pointers up front, and clear() keeps it, so the benchmark's own list adds no
  // allocations to the count.
  entities.reserve(static_cast<std::size_t>(n));
  const auto round = [&] {
    for (int i = 0; i < n; ++i) {
      TEntity* entity = context.CreateEntity();
      fill.give(*entity, i);
      entities.push_back(entity);
    }
    // Destroying starts only after the last creation, so all n entities are alive at the same
    // time.
    for (TEntity* entity : entities) entity->Destroy();
    entities.clear();
  };
  round();  // warm-up: entities, instances and set capacity exist afterwards
  AllocationCounter counter(state);
  for (auto _ : state) {
    round();
    benchmark::DoNotOptimize(group.count());
  }
  // An item is one entity created and destroyed, which makes the rates for different n comparable.
  state.SetItemsProcessed(state.iterations() * n);
}

// The two kinds of a round's group and how an entity gets them.
template <class Give>
struct TwoKinds {
  // The two matchers must name the kinds that give adds, or the group stays empty and the round
  // measures less than it claims.
  Engine::Ecs::Matcher first;
  Engine::Ecs::Matcher second;
  Give give;
};
// Lets TwoKinds{a, b, give} work out the type of the lambda, which has no name that could be
// written out.
template <class Give>
TwoKinds(Engine::Ecs::Matcher, Engine::Ecs::Matcher, Give) -> TwoKinds<Give>;

void CreateDestroy(benchmark::State& state) {
  TestContext context;
  const auto give = [](TestEntity& entity, int i) {
    entity.AddPosition(i, i);
    entity.AddVelocity(i);
  };
  CreateDestroyRounds(state, context, TwoKinds{TestMatcher::Position(), TestMatcher::Velocity(), give});
}
BENCHMARK(CreateDestroy)->Arg(64)->Arg(1024);

void AddRemove(benchmark::State& state) {
  TestContext context;
  (void)context.GetGroup(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
  // One add and remove ahead of the counter, so that what only the first use allocates stays out
  // of the result.
  entity->AddPosition(0, 0);
  entity->RemovePosition();
  AllocationCounter counter(state);
  for (auto _ : state) {
    entity->AddPosition(1, 2);
    entity->RemovePosition();
  }
}
BENCHMARK(AddRemove);

void ReplaceWithLiveCollector(benchmark::State& state) {
  TestContext context;
  // The collector is kept in a variable so that it lives through the loop and every replace has to
  // report to it.
  auto collector = context.CreateCollector(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  entity->ReplacePosition(1, 1);
  AllocationCounter counter(state);
  int x = 0;
  for (auto _ : state) {
    entity->ReplacePosition(++x, 0);
    // True at x = 64, 128 and so on, which spreads the cost of one clearing over 64 replaces.
    if ((x & 63) == 0) collector->ClearCollectedEntities();
  }
  benchmark::DoNotOptimize(collector->count());
}
BENCHMARK(ReplaceWithLiveCollector);

void GroupIteration(benchmark::State& state) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Position());
  for (int i = 0; i < state.range(0); ++i) context.CreateEntity()->AddPosition(i, 0);
  AllocationCounter counter(state);
  for (auto _ : state) {
    long sum = 0;
    for (TestEntity* entity : group) sum += entity->position()->x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GroupIteration)->Arg(64)->Arg(1024);

void SingleEntity(benchmark::State& state) {
  TestContext context;
  context.CreateEntity()->isMarked(true);
  AllocationCounter counter(state);
  // The group is looked up again in each iteration, so the time covers GetGroup as well as
  // GetSingleEntity.
  for (auto _ : state) benchmark::DoNotOptimize(context.GetGroup(TestMatcher::Marked()).GetSingleEntity());
}
BENCHMARK(SingleEntity);

void MultiValueIndexLookup(benchmark::State& state) {
  using OwnerIndex = EntityIndex<TestEntity, int>;
  TestContext context;
  // The key is read from the component handed in; the cast relies on the group matching the Owner
  // kind alone.
  context.AddEntityIndex(std::make_unique<OwnerIndex>(
      "Owner", context.GetGroup(TestMatcher::Owner()),
      [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->value; }));
  for (int i = 0; i < 52; ++i) context.CreateEntity()->AddOwner(i % 13);  // 13 piles of 4 cards
  AllocationCounter counter(state);
  int key = 0;
  for (auto _ : state) {
    OwnerIndex& index = context.GetEntityIndex<OwnerIndex>("Owner");
    benchmark::DoNotOptimize(index.GetEntities(key).Count());
    // Keys run from 0 to 12 and wrap, so each lookup asks for an existing pile; pile 3 holds the
    // entities made at i = 3, 16, 29 and 42.
    key = key == 12 ? 0 : key + 1;
  }
}
BENCHMARK(MultiValueIndexLookup);

// The game's own context: 98 component kinds, entities with two of them and a live group of both.
void GameCreateDestroy(benchmark::State& state) {
  GameContext context;
  const auto give = [](GameEntity& entity, int i) {
    entity.AddIndex(i);
    entity.AddOrderIndex(i);
  };
  CreateDestroyRounds(state, context, TwoKinds{GameMatcher::Index(), GameMatcher::OrderIndex(), give});
}
BENCHMARK(GameCreateDestroy)->Arg(64)->Arg(1024)->Arg(10000);

void GameGroupWalk(benchmark::State& state) {
  GameContext context;
  Group<GameEntity>& group = context.GetGroup(AllOf({GameMatcher::Index(), GameMatcher::OrderIndex()}));
  for (int i = 0; i < state.range(0); ++i) {
    GameEntity* entity = context.CreateEntity();
    entity->AddIndex(i);
    entity->AddOrderIndex(-i);
  }
  AllocationCounter counter(state);
  for (auto _ : state) {
    long sum = 0;
    // Both components are read for each entity. With OrderIndex set to -i an entity adds i - 3i =
    // -2i, so 64 entities sum to -4032.
    for (GameEntity* entity : group) sum += entity->index()->Value + entity->orderIndex()->Value * 3;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GameGroupWalk)->Arg(64)->Arg(1024)->Arg(10000);

// The model's unique lookup by uid, over a table's worth of entities.
void GameUidLookup(benchmark::State& state) {
  Contexts root;
  // A reference into root, which must therefore outlive every use of the context.
  GameContext& context = root.game();
  constexpr int count = 120;
  for (int i = 0; i < count; ++i) context.CreateEntity()->AddUid(Utils::Uid(i));
  AllocationCounter counter(state);
  int key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ContextsExtensions::GetEntityWithUid(context, Utils::Uid(key)));
    // Wraps after 119, the last uid given out above, so no lookup asks for a uid that was never
    // added.
    key = key == count - 1 ? 0 : key + 1;
  }
}
BENCHMARK(GameUidLookup);

}  // namespace
