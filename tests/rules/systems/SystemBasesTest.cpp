/*
 * Exercises the base classes for rule systems through small subclasses that count what reaches
 * them. Time is set by hand and the physics step is triggered by calling Fixed, so no engine loop
 * is involved. Tests that need entities hold a ContextsFixture, which resets the shared contexts
 * when they end.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/Contexts.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/systems/FixedReactiveSystem.h"
#include "rules/systems/IntervalExecuteSystem.h"
#include "rules/systems/JobFixedSystem.h"
#include "rules/systems/ReactiveSystemWithCleanup.h"

namespace {

// Only the frame time can be changed; the other values are fixed.
class ManualTime final : public Ecs::ITimeProvider {
 public:
  float delta = 0.0F;
  float Time() const override { return 0.0F; }
  float DeltaTime() const override { return delta; }
  float FixedDeltaTime() const override { return 0.02F; }
  float TimeScale() const override { return 1.0F; }
};

class CountingInterval final : public Ecs::IntervalExecuteSystem {
 public:
  using IntervalExecuteSystem::IntervalExecuteSystem;
  int updates = 0;

 protected:
  void UpdateInterval() override { ++updates; }
};

TEST(IntervalExecuteSystem, LongFrameRunsSeveralIntervalsAndKeepsTheRemainder) {
  auto time = std::make_shared<ManualTime>();
  CountingInterval system(time, 0.5F);
  time->delta = 1.2F;
  system.Execute();
  EXPECT_EQ(system.updates, 2);
  // A frame of 1.2 holds two intervals of 0.5 and leaves 1.2 - 2 * 0.5 = 0.2 for the next call.
  // The comparison needs a tolerance because the remainder is a float.
  EXPECT_NEAR(system.accumulator(), 0.2F, 1e-5F);
}

// The reset sits in the destructor, so it also happens when a test throws or returns early.
// Declare the fixture before the system: the system, with its collector, is then destroyed before
// the contexts are reset.
struct ContextsFixture {
  Contexts& contexts = Contexts::sharedInstance();
  ~ContextsFixture() { contexts.Reset(); }
};

class DestroyCommands final : public Ecs::ReactiveSystemWithCleanup<ActionEntity> {
 public:
  explicit DestroyCommands(ActionContext& context) : ReactiveSystemWithCleanup(context.CreateCollector(ActionMatcher::UndoStep())) {}

 protected:
  bool Filter(ActionEntity* entity) override { return entity->isUndoStep(); }
};

TEST(ReactiveSystemWithCleanup, DestroysWhatItCollectsAndAccepts) {
  ContextsFixture f;
  DestroyCommands system(f.contexts.action());
  f.contexts.action().CreateEntity()->isUndoStep(true);
  ActionEntity* other = f.contexts.action().CreateEntity();
  other->isRestartRound(true);
  system.Execute();
  // Only the UndoStep entity was collected and destroyed; the RestartRound entity never entered
  // the collector.
  EXPECT_EQ(f.contexts.action().count(), 1U);
  EXPECT_TRUE(f.contexts.action().HasEntity(other));
}

// Overriding the Execute that takes a list hides the base's Execute without arguments; the using
// declaration brings it back, so a test can call it.
class FixedCounter final : public Ecs::FixedReactiveSystem<ActionEntity> {
 public:
  explicit FixedCounter(ActionContext& context) : FixedReactiveSystem(context.CreateCollector(ActionMatcher::UndoStep())) {}
  using FixedReactiveSystem::Execute;
  int handled = 0;

 protected:
  bool Filter(ActionEntity* entity) override { return !entity->isDestroyed(); }
  void Execute(std::vector<ActionEntity*>& entities) override { handled += static_cast<int>(entities.size()); }
};

TEST(FixedReactiveSystem, ReactsAtThePhysicsStepOnly) {
  ContextsFixture f;
  FixedCounter system(f.contexts.action());
  f.contexts.action().CreateEntity()->isUndoStep(true);
  // The ordinary update must leave the collected entity waiting for Fixed.
  system.Execute();
  EXPECT_EQ(system.handled, 0);
  system.Fixed();
  EXPECT_EQ(system.handled, 1);
  // The first Fixed used up what was collected, so the second finds nothing and the count stays at
  // 1.
  system.Fixed();
  EXPECT_EQ(system.handled, 1);
  EXPECT_EQ(system.ToString(), "ReactiveSystem(FixedCounter)");
}

// The counter is atomic because slices may run on several threads at once. It rises before the
// throw, so the failing entity is counted too; with throwOn null no entity fails.
class MarkAvailable final : public Ecs::JobFixedSystem<GameEntity> {
 public:
  using JobFixedSystem::JobFixedSystem;
  std::atomic<int> runs{0};
  GameEntity* throwOn = nullptr;

 protected:
  void Execute(GameEntity* entity) override {
    ++runs;
    if (entity == throwOn) throw std::runtime_error("slice failed");
  }
};

TEST(JobFixedSystem, SlicesTheGroupAndLeavesSurplusSlicesEmpty) {
  ContextsFixture f;
  std::vector<GameEntity*> cards;
  for (int i = 0; i < 5; ++i) {
    cards.push_back(f.contexts.game().CreateEntity());
    cards.back()->isFrontUp(true);
  }
  // Five entities over four slices are shared out two at a time, rounding 5 / 4 up. The ranges
  // exclude their end: 0 to 2, 2 to 4, 4 to 5, and an empty fourth one.
  MarkAvailable system(f.contexts.game().GetGroup(GameMatcher::FrontUp()), 4);
  system.Fixed();
  EXPECT_EQ(system.runs, 5);
  // Fixed returns only after its slices have ended, so the jobs can be read without further
  // waiting.
  EXPECT_EQ(system.threadsRunning(), 0);
  const auto& jobs = system.jobs();
  EXPECT_EQ(jobs[0].From, 0);
  EXPECT_EQ(jobs[0].To, 2);
  EXPECT_EQ(jobs[2].From, 4);
  EXPECT_EQ(jobs[2].To, 5);
  EXPECT_EQ(jobs[3].From, jobs[3].To);
}

TEST(JobFixedSystem, RethrowsTheFirstSlicesExceptionAfterEverySliceEnded) {
  ContextsFixture f;
  for (int i = 0; i < 4; ++i) f.contexts.game().CreateEntity()->isFrontUp(true);
  MarkAvailable system(f.contexts.game().GetGroup(GameMatcher::FrontUp()), 2);
  // Taken from the group at index 0, so the failure hits the first slice at its first entity.
  system.throwOn = f.contexts.game().GetGroup(GameMatcher::FrontUp()).GetEntities()[0];
  EXPECT_THROW(system.Fixed(), std::runtime_error);
  // The failing slice stopped at its first entity; the other slice ran whole.
  EXPECT_EQ(system.runs, 3);
}

}  // namespace
