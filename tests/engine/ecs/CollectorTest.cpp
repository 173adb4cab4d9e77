/*
 * Checks how a collector gathers the entities touched by group events, and how long it holds them.
 * Each test gets a collector from a fresh context, changes components and then reads what was
 * collected. The collector retains what it collects, so a destroyed entity becomes reusable only
 * after the collector has let it go.
 */
#include "engine/ecs/Collector.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;

// Copies the entities in the collector's own order, so that comparing with a vector checks order
// as well as content.
std::vector<TestEntity*> Collected(const Collector<TestEntity>& collector) {
  return {collector.collectedEntities().begin(), collector.collectedEntities().end()};
}

// A replace counts as a removal followed by an addition, which is why it is collected under all
// three kinds of event.
TEST(Collector, ReplaceIsCollectedOnAddedAndOnRemoved) {
  struct Case {
    const char* name;
    GroupEvent event;
    std::function<void(TestEntity&)> change;
    bool collected;
  };
  const auto add = [](TestEntity& e) { e.AddPosition(2, 2); };
  const auto replace = [](TestEntity& e) { e.ReplacePosition(2, 2); };
  const auto remove = [](TestEntity& e) { e.RemovePosition(); };
  const Case cases[] = {
      {"added: add", GroupEvent::Added, add, true},
      {"added: replace", GroupEvent::Added, replace, true},
      {"added: remove", GroupEvent::Added, remove, false},
      {"removed: add", GroupEvent::Removed, add, false},
      {"removed: replace", GroupEvent::Removed, replace, true},
      {"removed: remove", GroupEvent::Removed, remove, true},
      {"added or removed: replace", GroupEvent::AddedOrRemoved, replace, true},
      {"added or removed: remove", GroupEvent::AddedOrRemoved, remove, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    // target returns null unless the function holds exactly the add lambda, since every lambda has
    // its own type.
    if (c.change.target<decltype(add)>() == nullptr) entity->AddPosition(1, 1);  // replace and remove need one
    // Made after the starting position is set, so that this first add is not collected and cannot
    // spoil the expected count.
    auto collector = context.CreateCollector(TestMatcher::Position(), c.event);
    c.change(*entity);
    EXPECT_EQ(collector->count(), c.collected ? 1u : 0u);
  }
}

TEST(Collector, CollectsEachEntityOnceInOrderOfFirstCollection) {
  TestContext context;
  auto collector = context.CreateCollector(TestMatcher::Position(), GroupEvent::AddedOrRemoved);
  TestEntity* a = context.CreateEntity();
  TestEntity* b = context.CreateEntity();
  b->AddPosition(0, 0);
  a->AddPosition(0, 0);
  b->ReplacePosition(1, 1);
  b->RemovePosition();
  // b comes first because it got its position first, though it was created second. Its later
  // replace and removal neither add it again, move it nor drop it.
  EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{b, a}));
  EXPECT_EQ(b->retainCount(), 2);  // context and collector
}

TEST(Collector, DestroyedEntityStaysTheSameObjectWhileCollected) {
  TestContext context;
  auto collector = context.CreateCollector(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  entity->Destroy();
  EXPECT_NE(context.CreateEntity(), entity);  // not reused: the collector holds it
  ASSERT_EQ(Collected(*collector), (std::vector<TestEntity*>{entity}));
  EXPECT_FALSE(entity->isEnabled());
  EXPECT_FALSE(entity->hasPosition());
  // Clearing releases the collector's hold, the last one left, so the next creation hands out the
  // same object.
  collector->ClearCollectedEntities();
  EXPECT_EQ(context.CreateEntity(), entity);
}

TEST(Collector, DeactivateDropsCollectedAndStopsUntilActivated) {
  TestContext context;
  auto collector = context.CreateCollector(TestMatcher::Position());
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(0, 0);
  collector->Deactivate();
  EXPECT_EQ(collector->count(), 0u);
  EXPECT_EQ(entity->retainCount(), 1);
  // A change made while the collector is inactive is lost; Activate does not catch up on it.
  entity->ReplacePosition(1, 1);
  EXPECT_EQ(collector->count(), 0u);
  collector->Activate();
  entity->ReplacePosition(2, 2);
  EXPECT_EQ(collector->count(), 1u);
}

TEST(Collector, ListensToSeveralTriggers) {
  TestContext context;
  auto collector = context.CreateCollector({Added(TestMatcher::Position()), Removed(TestMatcher::Velocity())});
  TestEntity* a = context.CreateEntity();
  TestEntity* b = context.CreateEntity();
  b->AddVelocity(1);
  a->AddPosition(0, 0);
  b->RemoveVelocity();
  // Adding velocity to b is no trigger; otherwise b would stand before a.
  EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{a, b}));
}

}  // namespace
