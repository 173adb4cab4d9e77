/*
 * Checks an entity's life within its context, from creation with a running index through
 * destruction to reuse, along with what Reset clears and what it keeps. A destroyed entity waits
 * among the retained ones until its last owner releases it, and then becomes reusable. The tests
 * follow this through the context's counts, the order of its notifications and the creation
 * indices it gives out.
 */
#include "engine/ecs/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Log.h"
#include "engine/ecs/PrimaryEntityIndex.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;
using L = TestComponentsLookup;

TEST(Context, TextFormIsItsName) {
  TestContext context;
  EXPECT_EQ(context.ToString(), "Test");
  EXPECT_EQ(context.totalComponents(), L::TotalComponents);
}

TEST(Context, CreationIndexStartsAtTheGivenNumber) {
  Context<TestEntity> context(L::TotalComponents, 10, ContextInfo{"Numbered", {}, {}});
  EXPECT_EQ(context.CreateEntity()->creationIndex(), 10);
  EXPECT_EQ(context.CreateEntity()->creationIndex(), 11);
}

TEST(Context, DestroyRemovesEveryComponentWithNotificationsBeforeTheEntityLeaves) {
  TestContext context;
  std::vector<std::string> log;
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(1, 1);
  entity->AddVelocity(2);
  for (const Matcher* matcher : {&TestMatcher::Position(), &TestMatcher::Velocity()}) {
    context.GetGroup(*matcher).OnEntityRemoved.Subscribe([&](Group<TestEntity>& group, TestEntity* e, int, IComponent*) {
      log.push_back(group.ToString() + " removed, in context " + std::to_string(context.HasEntity(e)) + ", enabled " +
                    std::to_string(e->isEnabled()));
    });
  }
  context.OnEntityDestroyed.Subscribe(
      [&](auto&, TestEntity* e) { log.push_back("destroyed, in context " + std::to_string(context.HasEntity(e))); });

  entity->Destroy();

  // The entity is disabled first, then loses its components while the context still lists it, and
  // is reported destroyed only once it has left the context.
  EXPECT_EQ(log, (std::vector<std::string>{"Group(AllOf(Position)) removed, in context 1, enabled 0",
                                           "Group(AllOf(Velocity)) removed, in context 1, enabled 0",
                                           "destroyed, in context 0"}));
  EXPECT_EQ(entity->componentCount(), 0);
  EXPECT_EQ(context.count(), 0u);
  EXPECT_THROW(context.DestroyEntity(entity), EcsError);
}

TEST(Context, ThrowingObserverDoesNotKeepTheChangeFromLaterGroups) {
  TestContext context;
  context.GetGroup(TestMatcher::Position()).OnEntityAdded.Subscribe([](auto&&...) {
    throw EcsError("refused", "by the first group's observer");
  });
  // A different matcher gives a second group, made after the first, so it hears of the change
  // after the observer above has thrown.
  auto collector = context.CreateCollector(AllOf({L::Position}).NoneOf({L::Marked}));
  TestEntity* entity = context.CreateEntity();
  // The exception reaches the caller only after the later group has been told: the component is in
  // place and the collector has the entity.
  EXPECT_THROW(entity->AddPosition(1, 1), EcsError);
  EXPECT_TRUE(entity->hasPosition());
  EXPECT_EQ(collector->count(), 1u);
}

TEST(Context, DestroyedEntityIsReusedOnlyWhenNoOwnerRetainsIt) {
  TestContext context;
  // Only the address serves as the owner's identity; the value is not used.
  const int owner = 0;
  TestEntity* entity = context.CreateEntity();
  entity->Retain(&owner);
  entity->Destroy();
  EXPECT_EQ(context.retainedEntitiesCount(), 1u);
  TestEntity* other = context.CreateEntity();
  EXPECT_NE(other, entity);

  entity->Release(&owner);
  EXPECT_EQ(context.retainedEntitiesCount(), 0u);
  EXPECT_EQ(context.reusableEntitiesCount(), 1u);
  TestEntity* reused = context.CreateEntity();
  EXPECT_EQ(reused, entity);
  EXPECT_TRUE(reused->isEnabled());
  // The first entity got index 0 and the other got 1, so the reused object gets a new index, 2,
  // and not its old one.
  EXPECT_EQ(reused->creationIndex(), 2);
}

TEST(Context, LiveEntitiesFollowTheGroupOrder) {
  TestContext context;
  TestEntity* a = context.CreateEntity();
  TestEntity* b = context.CreateEntity();
  TestEntity* c = context.CreateEntity();
  a->Destroy();
  c->Destroy();
  TestEntity* d = context.CreateEntity();  // reuses c (last destroyed), takes c's place
  TestEntity* e = context.CreateEntity();
  EXPECT_EQ(d, c);
  // Freed places are filled starting with the last one freed. a leaves place 0 and then c leaves
  // place 2, so d takes 2 and e takes 0, which gives e, b, d.
  EXPECT_EQ(context.GetEntities(), (std::vector<TestEntity*>{e, b, d}));
}

TEST(Context, ResetKeepsGroupsAndIndices) {
  TestContext context;
  // This reference is used again after Reset, which must empty the group but keep the same object.
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Key());
  context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
      "Key", group, [](TestEntity*, IComponent* c) { return static_cast<KeyComponent*>(c)->value; }));
  int created = 0;
  context.OnEntityCreated.Subscribe([&](auto&&...) { ++created; });
  context.CreateEntity()->AddKey(5);
  ASSERT_EQ(created, 1);

  context.Reset();

  EXPECT_EQ(context.count(), 0u);
  EXPECT_EQ(group.count(), 0u);
  TestEntity* entity = context.CreateEntity();
  EXPECT_EQ(created, 1);  // the context's own subscribers are gone
  EXPECT_EQ(entity->creationIndex(), 0);
  // Key 5 was in use before the reset. A primary index refuses a duplicate, so this add also shows
  // that the old entry is gone.
  entity->AddKey(5);
  EXPECT_EQ(&context.GetGroup(TestMatcher::Key()), &group);
  EXPECT_TRUE(group.ContainsEntity(entity));
  using KeyIndex = PrimaryEntityIndex<TestEntity, int>;
  EXPECT_EQ(context.GetEntityIndex<KeyIndex>("Key").GetEntity(5), entity);
}

TEST(Context, DestroyAllEntitiesAndResetCreationIndexAreSeparateSteps) {
  TestContext context;
  context.CreateEntity();
  context.CreateEntity();
  context.DestroyAllEntities();
  EXPECT_EQ(context.count(), 0u);
  // Destroying all entities leaves the counter alone: indices 0 and 1 are used up, so the next is
  // 2.
  EXPECT_EQ(context.CreateEntity()->creationIndex(), 2);
  context.ResetCreationIndex();
  EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
}

TEST(Context, ResetLogsInsteadOfThrowingWhenEntitiesStayRetained) {
  std::vector<std::string> lines;
  // The sink outlasts this test unless it is cleared, and it holds a reference to the local lines,
  // so it must be reset at the end. The inner block destroys the context while the sink is still
  // in place.
  SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  {
    TestContext context;
    const int owner = 0;
    TestEntity* entity = context.CreateEntity();
    entity->Retain(&owner);
    EXPECT_NO_THROW(context.Reset());
    ASSERT_EQ(lines.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this compares the prefix and
    // leaves the rest of the line open.
    EXPECT_EQ(lines[0].rfind("[Context] Test still has 1 retained entities", 0), 0u) << lines[0];
    entity->Release(&owner);
    // The context still takes back an entity that was released only after the reset.
    EXPECT_EQ(context.reusableEntitiesCount(), 1u);
  }
  SetLogSink(nullptr);
}

}  // namespace
