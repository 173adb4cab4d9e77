/*
 * Checks that a composite of systems runs its members by kind and in the order they were added,
 * and that control of reactive systems passes down through nested composites. The logging systems
 * write to one shared list, so the order of its entries is the order of the calls. The reactive
 * system counts the entities it is handed.
 */
#include "engine/ecs/Systems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/ReactiveSystem.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;

// Implements all four kinds, so a single Add has to file it under each of them. It keeps a
// reference to the log, which must outlive it.
class LoggingSystem : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
 public:
  LoggingSystem(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Initialize() override { log_.push_back(name_ + ".Initialize"); }
  void Execute() override { log_.push_back(name_ + ".Execute"); }
  void Cleanup() override { log_.push_back(name_ + ".Cleanup"); }
  void TearDown() override { log_.push_back(name_ + ".TearDown"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Has one kind only, so it should show up in the Execute phase and in no other.
class ExecuteOnly : public IExecuteSystem {
 public:
  explicit ExecuteOnly(std::vector<std::string>& log) : log_(log) {}
  void Execute() override { log_.push_back("only.Execute"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Systems, RunsEachKindInAddOrderFilingASystemOncePerKind) {
  std::vector<std::string> log;
  Systems systems;
  systems.Add(std::make_shared<LoggingSystem>(log, "a"))
      .Add(std::make_shared<ExecuteOnly>(log))
      .Add(std::make_shared<LoggingSystem>(log, "b"));
  systems.Initialize();
  systems.Execute();
  systems.Cleanup();
  systems.TearDown();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Initialize", "b.Initialize", "a.Execute", "only.Execute", "b.Execute",
                                           "a.Cleanup", "b.Cleanup", "a.TearDown", "b.TearDown"}));
}

// The filter lets everything through, so handled adds up, over the steps, exactly what the
// collector delivered.
class CountingSystem : public ReactiveSystem<TestEntity> {
 public:
  explicit CountingSystem(TestContext& context) : ReactiveSystem(context.CreateCollector(TestMatcher::Position())) {}
  int handled = 0;

 private:
  bool Filter(TestEntity*) override { return true; }
  void Execute(std::vector<TestEntity*>& entities) override { handled += static_cast<int>(entities.size()); }
};

TEST(Systems, ReactiveControlReachesNestedComposites) {
  TestContext context;
  auto reactive = std::make_shared<CountingSystem>(context);
  auto nested = std::make_shared<Systems>("nested");
  nested->Add(reactive);
  Systems root("root");
  // The calls below go to root, which knows only the nested composite; the reactive system is
  // reached through that one.
  root.Add(nested);
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);

  // Drops the Position change that was already collected, so the step after it finds nothing to
  // handle.
  root.ClearReactiveSystems();
  root.Execute();
  EXPECT_EQ(reactive->handled, 0);

  // A change made while deactivated is not collected, so this step handles nothing either.
  root.DeactivateReactiveSystems();
  entity->ReplacePosition(1, 1);
  root.Execute();
  EXPECT_EQ(reactive->handled, 0);

  root.ActivateReactiveSystems();
  // Only a change made after activation is collected, which takes handled from 0 to 1.
  entity->ReplacePosition(2, 2);
  root.Execute();
  EXPECT_EQ(reactive->handled, 1);
}

}  // namespace
