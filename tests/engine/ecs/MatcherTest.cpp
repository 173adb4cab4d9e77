/*
 * Checks matchers both as values and as conditions on an entity. Equality, hash and text form
 * depend on the sorted index sets, while matching reads which components an entity has. Table rows
 * carry a name that SCOPED_TRACE prints, so a failure tells which row it came from.
 */
#include "engine/ecs/Matcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/EcsError.h"
#include "tests/engine/ecs/TestModel.h"

namespace {

using namespace EcsTest;
using L = TestComponentsLookup;

TEST(Matcher, EqualWhenSortedIndexSetsAreEqual) {
  struct Case {
    const char* name;
    Matcher a;
    Matcher b;
    bool equal;
  };
  const Case cases[] = {
      {"order and repeats ignored", AllOf({3, 1, 1}), AllOf({1, 3}), true},
      {"names ignored", AllOf({1}).SetComponentNames(L::componentNames), AllOf({1}), true},
      {"built from matchers", AllOf({TestMatcher::Position(), TestMatcher::Key()}), AllOf({L::Key, L::Position}), true},
      {"none-of counts", AllOf({1}).NoneOf({2}), AllOf({1}), false},
      {"all-of is not any-of", AllOf({1, 2}), AnyOf({1, 2}), false},
      {"none-of order ignored", AllOf({0}).NoneOf({4, 2}), AllOf({0}).NoneOf({2, 4}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    // Equal matchers must hash alike or a hashed lookup would miss them. Unequal ones may collide,
    // so their hashes are not compared.
    if (c.equal) {
      EXPECT_EQ(c.a.hash(), c.b.hash());
    }
  }
}

TEST(Matcher, MatchesAllOfAnyOfNoneOf) {
  TestContext context;
  // The entity has Position and Velocity only, so a row naming Key or Owner asks about an absent
  // component.
  TestEntity* entity = context.CreateEntity();
  entity->AddPosition(1, 2);
  entity->AddVelocity(3);
  struct Case {
    const char* name;
    Matcher matcher;
    bool matches;
  };
  const Case cases[] = {
      {"all present", AllOf({L::Position, L::Velocity}), true},
      {"one missing", AllOf({L::Position, L::Key}), false},
      {"any present", AnyOf({L::Key, L::Velocity}), true},
      {"none present of any", AnyOf({L::Key, L::Owner}), false},
      {"none-of absent", AllOf({L::Position}).NoneOf({L::Key}), true},
      {"none-of present", AllOf({L::Position}).NoneOf({L::Velocity}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.matcher.Matches(*entity), c.matches);
  }
}

TEST(Matcher, TextFormUsesComponentNamesElseIndices) {
  // Key has index 0 and Position index 3, so Key is printed first although it was given second.
  EXPECT_EQ(AllOf({TestMatcher::Position(), TestMatcher::Key()}).NoneOf({TestMatcher::Marked()}).ToString(),
            "AllOf(Key, Position).NoneOf(Marked)");
  EXPECT_EQ(AllOf({3, 0}).AnyOf({4}).ToString(), "AllOf(0, 3).AnyOf(4)");
}

TEST(Matcher, CombiningAMatcherOfSeveralKindsFails) {
  // The inner matcher names two components, so it cannot stand for one index the way
  // TestMatcher::Position() does.
  EXPECT_THROW((void)AllOf({AllOf({1, 2})}), EcsError);
}

}  // namespace
