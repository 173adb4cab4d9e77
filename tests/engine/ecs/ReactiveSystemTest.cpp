/*
 * Steps a reactive system by hand to show how a component change travels from the collector
 * through the filter into a batch. The test system records its batches and can run a callback
 * within the step, which lets a test change entities or throw at that point. Retain counts and the
 * collector's count then show what is still held between steps.
 */
#include "engine/ecs/ReactiveSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;

// Handles entities that gained (or had replaced) a Position, as the game's systems do.
class PositionSystem : public ReactiveSystem<TestEntity> {
 public:
  explicit PositionSystem(TestContext& context) : ReactiveSystem(GetTrigger(context)) {}
  using ReactiveSystem::Execute;

  // Runs after the batch has been recorded, so a callback that throws still leaves its batch in
  // the list below.
  std::function<void(std::vector<TestEntity*>&)> onExecute;
  std::vector<std::vector<TestEntity*>> batches;

 private:
  // Static because the constructor calls it to make the base class's argument, before this
  // object's own members exist. The collector therefore gathers changes from construction on, not
  // from the first step.
  static std::unique_ptr<Collector<TestEntity>> GetTrigger(TestContext& context) {
    return context.CreateCollector(TestMatcher::Position());
  }
  // Asked during the step, not at the time of the change, so an entity that has lost its Position
  // since then is dropped.
  bool Filter(TestEntity* entity) override { return entity->hasPosition(); }
  void Execute(std::vector<TestEntity*>& entities) override {
    batches.push_back(entities);
    if (onExecute) onExecute(entities);
  }
};

TEST(ReactiveSystem, HandlesEntitiesChangedBeforeItsFirstStep) {
  TestContext context;
  PositionSystem system(context);
  TestEntity* entity = context.CreateEntity();  // as an initialise system would
  entity->AddPosition(0, 0);
  system.Execute();
  EXPECT_EQ(system.batches, (std::vector<std::vector<TestEntity*>>{{entity}}));
  system.Execute();
  EXPECT_EQ(system.batches.size(), 1u);  // nothing new: no second call
}

TEST(ReactiveSystem, FilterDropsEntityDestroyedBeforeTheStep) {
  TestContext context;
  PositionSystem system(context);
  TestEntity* kept = context.CreateEntity();
  TestEntity* destroyed = context.CreateEntity();
  kept->AddPosition(0, 0);
  destroyed->AddPosition(0, 0);
  // Destroying takes the Position away, which is what the filter notices; the entity object itself
  // must stay valid until the step has looked at it.
  destroyed->Destroy();
  system.Execute();
  EXPECT_EQ(system.batches, (std::vector<std::vector<TestEntity*>>{{kept}}));
  EXPECT_EQ(context.reusableEntitiesCount(), 1u);  // released after the step
}

TEST(ReactiveSystem, CollectorIsEmptiedBeforeExecuteSoChangesThenWaitForTheNextStep) {
  TestContext context;
  PositionSystem system(context);
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  // Any value other than 0 would do: it proves that the callback ran and wrote the count.
  std::size_t collectedDuringExecute = 99;
  system.onExecute = [&](std::vector<TestEntity*>& entities) {
    collectedDuringExecute = system.collector().count();
    EXPECT_EQ(entities.front()->retainCount(), 2);  // context and system
    entities.front()->ReplacePosition(1, 1);
  };
  system.Execute();
  EXPECT_EQ(collectedDuringExecute, 0u);
  // The replacement made inside the callback landed in the emptied collector and waits there for
  // the next Execute.
  EXPECT_EQ(system.collector().count(), 1u);
}

TEST(ReactiveSystem, ThrowingExecuteReleasesItsBatchAndDropsIt) {
  TestContext context;
  PositionSystem system(context);
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  system.onExecute = [](std::vector<TestEntity*>&) { throw std::runtime_error("step failed"); };
  EXPECT_THROW(system.Execute(), std::runtime_error);
  // One hold is left, the context's own, so the system let go of the entity although its step
  // threw.
  EXPECT_EQ(entity->retainCount(), 1);
  EXPECT_EQ(system.collector().count(), 0u);

  system.onExecute = nullptr;
  system.Execute();
  EXPECT_EQ(system.batches.size(), 1u);  // the failed batch is not retried
  entity->ReplacePosition(1, 1);
  system.Execute();
  EXPECT_EQ(system.batches.size(), 2u);
  EXPECT_EQ(entity->retainCount(), 1);
}

}  // namespace
