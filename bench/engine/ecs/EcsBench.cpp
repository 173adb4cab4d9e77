// The ECS primitives the systems use every frame. Each row also reports the heap allocations per
// iteration ("allocs"), which must be 0 for the per-frame paths once warm.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/ecs/EntityIndex.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// GCC cannot see that these replace the global pair together and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace EcsTest;

// Counts the allocations made inside the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations.load()) {}
  ~AllocationCounter() {
    const auto iterations = static_cast<double>(state_.iterations());
    state_.counters["allocs"] = iterations > 0 ? static_cast<double>(allocations.load() - start_) / iterations : 0;
  }

 private:
  benchmark::State& state_;
  long start_;
};

void CreateDestroy(benchmark::State& state) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(AllOf({TestMatcher::Position(), TestMatcher::Velocity()}));
  const auto n = static_cast<int>(state.range(0));
  std::vector<TestEntity*> entities;
  entities.reserve(static_cast<std::size_t>(n));
  const auto round = [&] {
    for (int i = 0; i < n; ++i) {
      TestEntity* entity = context.CreateEntity();
      entity->AddPosition(i, i);
      entity->AddVelocity(i);
      entities.push_back(entity);
    }
    for (TestEntity* entity : entities) entity->Destroy();
    entities.clear();
  };
  round();  // warm-up: entities, instances and set capacity exist afterwards
  AllocationCounter counter(state);
  for (auto _ : state) {
    round();
    benchmark::DoNotOptimize(group.count());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(CreateDestroy)->Arg(64)->Arg(1024);

void AddRemove(benchmark::State& state) {
  TestContext context;
  (void)context.GetGroup(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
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
  auto collector = context.CreateCollector(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  entity->ReplacePosition(1, 1);
  AllocationCounter counter(state);
  int x = 0;
  for (auto _ : state) {
    entity->ReplacePosition(++x, 0);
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
  for (auto _ : state) benchmark::DoNotOptimize(context.GetGroup(TestMatcher::Marked()).GetSingleEntity());
}
BENCHMARK(SingleEntity);

void MultiValueIndexLookup(benchmark::State& state) {
  using OwnerIndex = EntityIndex<TestEntity, int>;
  TestContext context;
  context.AddEntityIndex(std::make_unique<OwnerIndex>(
      "Owner", context.GetGroup(TestMatcher::Owner()),
      [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->value; }));
  for (int i = 0; i < 52; ++i) context.CreateEntity()->AddOwner(i % 13);  // 13 piles of 4 cards
  AllocationCounter counter(state);
  int key = 0;
  for (auto _ : state) {
    OwnerIndex& index = context.GetEntityIndex<OwnerIndex>("Owner");
    benchmark::DoNotOptimize(index.GetEntities(key).Count());
    key = key == 12 ? 0 : key + 1;
  }
}
BENCHMARK(MultiValueIndexLookup);

}  // namespace
