/*
 * Checks which entities a group holds, in which order it lists them and when it tells its
 * subscribers about a change. The tests ask a fresh context for a group by matcher and then change
 * entities through their typed accessors; no test adds an entity to a group directly. Membership,
 * order and events all follow from those component changes.
 */
#include "engine/ecs/Group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;
using L = TestComponentsLookup;

std::vector<TestEntity*> Members(Group<TestEntity>& group) { return group.GetEntities(); }

TEST(Group, YieldsMembersInOrderOfAdditionReusingLastFreedPlace) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Position());
  TestEntity* p = context.CreateEntity();
  TestEntity* q = context.CreateEntity();
  TestEntity* r = context.CreateEntity();
  TestEntity* s = context.CreateEntity();
  for (TestEntity* e : {p, q, r}) e->AddPosition(0, 0);
  EXPECT_EQ(Members(group), (std::vector<TestEntity*>{p, q, r}));

  // q held the middle place, so s takes that place over and the walk reads p, s, r rather than p,
  // r, s.
  q->RemovePosition();
  s->AddPosition(0, 0);
  EXPECT_EQ(Members(group), (std::vector<TestEntity*>{p, s, r}));

  // Places are freed here in the order 0, 1, 2. Plain reuse of the last freed place would put t in
  // place 2 and u in place 1, giving u, t; the expected t, u holds only because an emptied group
  // starts again from place 0.
  for (TestEntity* e : {p, s, r}) e->RemovePosition();
  TestEntity* t = context.CreateEntity();
  TestEntity* u = context.CreateEntity();
  t->AddPosition(0, 0);
  u->AddPosition(0, 0);
  EXPECT_EQ(Members(group), (std::vector<TestEntity*>{t, u}));
}

TEST(Group, TakesInExistingMatchesWhenFirstRequested) {
  TestContext context;
  TestEntity* a = context.CreateEntity();
  TestEntity* b = context.CreateEntity();
  // This entity never gains a Position, so the new group must leave it out.
  context.CreateEntity();
  a->AddPosition(0, 0);
  b->AddPosition(0, 0);
  EXPECT_EQ(Members(context.GetGroup(TestMatcher::Position())), (std::vector<TestEntity*>{a, b}));
}

TEST(Group, EqualMatchersGetTheSameGroup) {
  TestContext context;
  Group<TestEntity>& first = context.GetGroup(AllOf({L::Position, L::Velocity}).NoneOf({L::Marked}));
  // Swapped order and a repeated index still reduce to all-of {3, 4} and none-of {1}, so the
  // context hands back the group it already has.
  Group<TestEntity>& second = context.GetGroup(AllOf({L::Velocity, L::Position, L::Position}).NoneOf({L::Marked}));
  EXPECT_EQ(&first, &second);
  EXPECT_NE(&first, &context.GetGroup(AllOf({L::Velocity, L::Position})));
}

TEST(Group, EventsGoOutInGroupCreationOrderAfterEveryMembershipIsUpdated) {
  TestContext context;
  // The order of these three requests is the order in which the log lines are expected below.
  Group<TestEntity>& withVelocity = context.GetGroup(AllOf({L::Position, L::Velocity}));
  Group<TestEntity>& positioned = context.GetGroup(TestMatcher::Position());
  Group<TestEntity>& unpositioned = context.GetGroup(AllOf({L::Velocity}).NoneOf({L::Position}));
  std::vector<std::string> log;
  const auto watch = [&](Group<TestEntity>& group, const std::string& name) {
    // The name is captured by value because the subscriptions outlive the call that the reference
    // parameter belongs to. The three digits are the entity's membership in withVelocity,
    // positioned and unpositioned, read at the moment of the event.
    const auto note = [&, name](const char* what, TestEntity* e) {
      log.push_back(name + " " + what + " " + std::to_string(withVelocity.ContainsEntity(e)) +
                    std::to_string(positioned.ContainsEntity(e)) + std::to_string(unpositioned.ContainsEntity(e)));
    };
    group.OnEntityAdded.Subscribe([note](auto&, TestEntity* e, int, IComponent*) { note("added", e); });
    group.OnEntityRemoved.Subscribe([note](auto&, TestEntity* e, int, IComponent*) { note("removed", e); });
  };
  watch(withVelocity, "withVelocity");
  watch(positioned, "positioned");
  watch(unpositioned, "unpositioned");
  TestEntity* entity = context.CreateEntity();
  entity->AddVelocity(1);
  // Adding Velocity alone already put the entity into unpositioned and logged that, so the log is
  // emptied first.
  log.clear();

  entity->AddPosition(0, 0);
  // Even the first event reads 110, with unpositioned already left. Updating and notifying group
  // by group would have logged 101 there.
  EXPECT_EQ(log, (std::vector<std::string>{"withVelocity added 110", "positioned added 110",
                                           "unpositioned removed 110"}));
  log.clear();
  entity->RemovePosition();
  EXPECT_EQ(log, (std::vector<std::string>{"withVelocity removed 001", "positioned removed 001",
                                           "unpositioned added 001"}));
}

TEST(Group, SingleEntityIsNullOneOrAnError) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Position());
  EXPECT_EQ(group.GetSingleEntity(), nullptr);
  TestEntity* first = context.CreateEntity();
  first->AddPosition(0, 0);
  EXPECT_EQ(group.GetSingleEntity(), first);
  context.CreateEntity()->AddPosition(0, 0);
  try {
    (void)group.GetSingleEntity();
    FAIL() << "two members must not give a single entity";
  } catch (const EcsError& error) {
    // Finding the text at position 0 makes this a check of the start only, so whatever follows in
    // the message may change freely.
    EXPECT_EQ(error.message().rfind("Cannot get the single entity from Group(AllOf(Position))", 0), 0u)
        << error.message();
  }
  first->RemovePosition();
  EXPECT_NE(group.GetSingleEntity(), nullptr);
  EXPECT_NE(group.GetSingleEntity(), first);
}

TEST(Group, GetEntitiesFillsTheCallersListAndKeepsItsArrayUntilAChange) {
  TestContext context;
  Group<TestEntity>& group = context.GetGroup(TestMatcher::Position());
  TestEntity* a = context.CreateEntity();
  a->AddPosition(0, 0);
  // Three old entries show that the caller's list is replaced, not appended to.
  std::vector<TestEntity*> buffer{nullptr, nullptr, nullptr};
  group.GetEntities(buffer);
  EXPECT_EQ(buffer, (std::vector<TestEntity*>{a}));
  const std::vector<TestEntity*>* array = &group.GetEntities();
  EXPECT_EQ(array, &group.GetEntities());
  TestEntity* b = context.CreateEntity();
  b->AddPosition(0, 0);
  EXPECT_EQ(group.GetEntities(), (std::vector<TestEntity*>{a, b}));
}

}  // namespace
