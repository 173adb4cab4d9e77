/*
 * Checks changes to an entity's components: the order of group events, the pooling of old
 * instances, refused changes, flags, retaining, and removal of everything at once. Component
 * instances move between an entity and a pool for each kind, and several tests watch that pool to
 * see when an instance may be used again. Entities come from a context, which counts as their
 * first owner.
 */
#include "engine/ecs/Entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;
using L = TestComponentsLookup;

// Records a group's events as text, with the instance's x value for Position.
struct Recorder {
  // The handlers capture this, so a recorder must stay where it was built and still exist when the
  // group fires.
  explicit Recorder(Group<TestEntity>& group) {
    group.OnEntityAdded.Subscribe([this](auto&, TestEntity*, int, IComponent* c) { Note("added", c); });
    group.OnEntityRemoved.Subscribe([this](auto&, TestEntity*, int, IComponent* c) { Note("removed", c); });
    group.OnEntityUpdated.Subscribe([this](auto&, TestEntity*, int, IComponent* previous, IComponent* current) {
      Note("updated", previous);
      Note("to", current);
    });
  }
  // The cast holds only for groups whose events carry a PositionComponent, so use a recorder with
  // Position groups only.
  void Note(const char* what, IComponent* component) {
    events.push_back(std::string(what) + " " + std::to_string(static_cast<PositionComponent*>(component)->x));
  }
  std::vector<std::string> events;
};

TEST(Entity, ReplaceReportsRemovalThenAdditionThenUpdateAndPoolsOldInstanceAfter) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Position());
  Recorder recorder(group);
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(1, 0);
  PositionComponent* old = entity->position();
  std::vector<IComponent*>& pool = entity->GetComponentPool(L::Position);
  // Starts as true so that the check below also fails if the update handler never runs.
  bool oldPooledDuringNotification = true;
  group.OnEntityUpdated.Subscribe([&](auto&, TestEntity*, int, IComponent*, IComponent*) {
    oldPooledDuringNotification = !pool.empty();
  });
  // Drops the "added 1" of the set-up so that only the events of the replace remain.
  recorder.events.clear();

  entity->ReplacePosition(2, 0);

  EXPECT_EQ(recorder.events, (std::vector<std::string>{"removed 1", "added 2", "updated 1", "to 2"}));
  EXPECT_FALSE(oldPooledDuringNotification);
  EXPECT_TRUE(group.ContainsEntity(entity));
  ASSERT_EQ(pool.size(), 1u);
  // The old instance reaches the pool only after the update event, because handlers are still
  // given it as the previous value; pooled earlier, it could be handed out and overwritten while
  // they read it.
  EXPECT_EQ(pool.back(), old);
  // The next instance for the index is the recycled one, with every field written afresh.
  entity->ReplacePosition(5, 6);
  EXPECT_EQ(entity->position(), old);
  EXPECT_EQ(entity->position()->y, 6);
}

TEST(Entity, ReplaceOnEmptySlotIsAnAdd) {
  TestContext context;
  Recorder recorder(context.GetGroup(TestMatcher::Position()));
  TestEntity* entity = context.CreateEntity();
  entity->ReplacePosition(4, 0);
  // With nothing to replace, neither a removal nor an update is reported.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"added 4"}));
  EXPECT_TRUE(entity->hasPosition());
}

TEST(Entity, RefusedChangesThrowAndLeaveComponentsAsTheyWere) {
  struct Case {
    const char* name;
    bool destroyFirst;
    std::function<void(TestEntity&)> change;
  };
  const Case cases[] = {
      {"add of a present kind", false, [](TestEntity& e) { e.AddPosition(9, 9); }},
      {"remove of an absent kind", false, [](TestEntity& e) { e.RemoveVelocity(); }},
      {"add on a destroyed entity", true, [](TestEntity& e) { e.AddVelocity(1); }},
      {"replace on a destroyed entity", true, [](TestEntity& e) { e.ReplacePosition(9, 9); }},
      {"remove on a destroyed entity", true, [](TestEntity& e) { e.RemovePosition(); }},
      {"flag on a destroyed entity", true, [](TestEntity& e) { e.isMarked(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int keeper = 0;
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 2);
    entity->Retain(&keeper);  // keeps the destroyed entity from being reused
    if (c.destroyFirst) entity->Destroy();
    // False in the cases that destroy first, since destruction takes all components; the refused
    // change must not bring the position back.
    const bool hadPosition = entity->hasPosition();
    // Attached after the set-up and the destruction, so any event it notes comes from the refused
    // change.
    Recorder recorder(context.GetGroup(TestMatcher::Position()));
    EXPECT_THROW(c.change(*entity), EcsError);
    EXPECT_EQ(entity->hasPosition(), hadPosition);
    if (hadPosition) {
      EXPECT_EQ(entity->position()->x, 1);
    }
    EXPECT_FALSE(entity->hasVelocity());
    EXPECT_FALSE(entity->isMarked());
    EXPECT_TRUE(recorder.events.empty());
    entity->Release(&keeper);
  }
}

TEST(Entity, FlagSharesOneInstanceAndItsPoolMayHoldItTwice) {
  TestContext context;
  TestEntity* a = context.CreateEntity();
  TestEntity* b = context.CreateEntity();
  a->isMarked(true);
  b->isMarked(true);
  IComponent* shared = &MarkedComponent::Shared();
  EXPECT_EQ(a->GetComponent(L::Marked), shared);
  EXPECT_EQ(b->GetComponent(L::Marked), shared);

  a->isMarked(false);
  b->isMarked(false);
  const std::vector<IComponent*>& pool = a->GetComponentPool(L::Marked);
  // Each removal returns the one shared instance, so two removals leave it in the pool twice. The
  // two adds further down take out both entries, and c and a share the instance again.
  EXPECT_EQ(pool, (std::vector<IComponent*>{shared, shared}));

  TestEntity* c = context.CreateEntity();
  c->isMarked(true);
  a->isMarked(true);
  EXPECT_TRUE(pool.empty());
  EXPECT_EQ(c->GetComponent(L::Marked), shared);
  EXPECT_EQ(a->GetComponent(L::Marked), shared);
}

TEST(Entity, FlagSetToItsCurrentValueChangesNothing) {
  TestContext context;
  int events = 0;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Marked());
  group.OnEntityAdded.Subscribe([&](auto&&...) { ++events; });
  group.OnEntityRemoved.Subscribe([&](auto&&...) { ++events; });
  TestEntity* entity = context.CreateEntity();
  entity->isMarked(false);
  entity->isMarked(true);
  entity->isMarked(true);
  // Only the change from false to true counts; clearing an absent flag and setting a present one
  // report nothing.
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(entity->GetComponentPool(L::Marked).empty());
}

TEST(Entity, SecondRetainBySameOwnerAndReleaseByNonOwnerFail) {
  TestContext context;
  TestEntity* entity = context.CreateEntity();
  int owner = 0;
  // Equal in value to owner but at another address, and owners are told apart by address.
  int stranger = 0;
  EXPECT_EQ(entity->retainCount(), 1);  // the context
  entity->Retain(&owner);
  EXPECT_THROW(entity->Retain(&owner), EcsError);
  EXPECT_THROW(entity->Release(&stranger), EcsError);
  EXPECT_EQ(entity->retainCount(), 2);
  EXPECT_TRUE(entity->IsRetainedBy(&owner));
  entity->Release(&owner);
  EXPECT_THROW(entity->Release(&owner), EcsError);
  EXPECT_EQ(entity->retainCount(), 1);
}

// Presence bits span words past 64 kinds; removing everything still goes in index order, and a
// kind filled by an observer on the way is removed in its turn when it lies ahead, kept when behind.
TEST(Entity, RemoveAllGoesInIndexOrderAcrossWordsAndTakesKindsAddedAhead) {
  // With 64 kinds to a word, index 3 falls in the first word, 64 and 70 in the second and 139 in
  // the third.
  constexpr int total = 140;
  Context<TestEntity> context(total, 0, ContextInfo{"Wide", {}, {}});
  std::vector<int> removed;
  TestEntity* entity = context.CreateEntity();
  // Any index may hold a KeyComponent here, as only presence matters to this test.
  const auto give = [&](int index) { entity->AddComponent(index, entity->CreateComponent<KeyComponent>(index)); };
  for (int index : {3, 64, 70, 139}) {
    context.GetGroup(AllOf({index})).OnEntityRemoved.Subscribe([&, index](auto&, TestEntity*, int, IComponent*) {
      removed.push_back(index);
      if (index == 64) {
        give(1);    // behind: stays
        give(100);  // ahead: removed in its turn
      }
    });
  }
  context.GetGroup(AllOf({100})).OnEntityRemoved.Subscribe([&](auto&, TestEntity*, int, IComponent*) {
    removed.push_back(100);
  });
  // Given out of order, so that the expected result cannot come from the order of adding.
  for (int index : {139, 3, 70, 64}) give(index);
  entity->RemoveAllComponents();
  // Removing 64 adds 1 and 100. The pass is already beyond 1, so that stays, while 100 is met
  // after 70 and before 139.
  EXPECT_EQ(removed, (std::vector<int>{3, 64, 70, 100, 139}));
  EXPECT_EQ(entity->componentCount(), 1);
  EXPECT_TRUE(entity->HasComponent(1));
  EXPECT_TRUE(AllOf({1}).Matches(*entity));
  // Kind 1 is present and 139 absent, so the first two conditions hold; AnyOf fails because both
  // 64 and 100 are gone.
  EXPECT_FALSE(AllOf({1}).NoneOf({139}).AnyOf({64, 100}).Matches(*entity));
}

}  // namespace
