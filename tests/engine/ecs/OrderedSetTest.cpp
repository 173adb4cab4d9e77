#include "engine/ecs/OrderedSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Engine::Ecs::OrderedSet;

std::vector<int> Walk(const OrderedSet<int>& set) { return {set.begin(), set.end()}; }

TEST(OrderedSet, WalksInOrderOfAddition) {
  OrderedSet<int> set;
  for (int value : {30, 10, 20}) EXPECT_TRUE(set.Add(value));
  EXPECT_EQ(Walk(set), (std::vector<int>{30, 10, 20}));
}

TEST(OrderedSet, ReaddTakesMostRecentlyFreedPlace) {
  enum { p = 1, q = 2, r = 3, x = 4, y = 5 };
  OrderedSet<int> set;
  set.Add(p);
  set.Add(q);
  set.Add(r);
  set.Remove(p);  // frees place 0
  set.Remove(r);  // frees place 2, now the most recent
  set.Add(x);     // takes place 2
  set.Add(y);     // takes place 0
  EXPECT_EQ(Walk(set), (std::vector<int>{y, q, x}));
}

TEST(OrderedSet, EmptiedSetStartsAgainFromFirstPlace) {
  OrderedSet<int> set;
  set.Add(1);
  set.Add(2);
  set.Add(3);
  set.Remove(1);
  set.Remove(3);
  set.Remove(2);
  set.Add(7);
  set.Add(8);
  set.Add(9);
  EXPECT_EQ(Walk(set), (std::vector<int>{7, 8, 9}));
}

TEST(OrderedSet, AddOfMemberAndRemoveOfStrangerChangeNothing) {
  OrderedSet<int> set;
  set.Add(1);
  set.Add(2);
  EXPECT_FALSE(set.Add(1));
  EXPECT_FALSE(set.Remove(5));
  EXPECT_EQ(Walk(set), (std::vector<int>{1, 2}));
  EXPECT_EQ(set.Count(), 2u);
}

// A plain model of the rule: places in a vector, freed places on a stack.
TEST(OrderedSet, FollowsTheRuleThroughGrowthAndChurn) {
  std::mt19937 random(1234);
  OrderedSet<int> set;
  std::vector<int> places;  // 0 = free
  std::vector<std::size_t> freed;
  const auto modelWalk = [&] {
    std::vector<int> walk;
    for (int value : places) {
      if (value != 0) walk.push_back(value);
    }
    return walk;
  };
  for (int step = 0; step < 5000; ++step) {
    const int value = static_cast<int>(random() % 300) + 1;
    std::size_t at = 0;
    while (at < places.size() && places[at] != value) ++at;
    const bool present = at < places.size();
    if (random() % 2 == 0) {
      ASSERT_EQ(set.Add(value), !present);
      if (present) continue;
      if (!freed.empty()) {
        places[freed.back()] = value;
        freed.pop_back();
      } else {
        places.push_back(value);
      }
    } else {
      ASSERT_EQ(set.Remove(value), present);
      if (!present) continue;
      places[at] = 0;
      freed.push_back(at);
      if (modelWalk().empty()) {
        places.clear();
        freed.clear();
      }
    }
    ASSERT_EQ(Walk(set), modelWalk()) << "after step " << step;
  }
}

// Members that carry a dense number (entities) are placed through it, not by hash: the places, and
// so the walks, must be exactly those of a hashed set given the same steps, Clear and null included.
TEST(OrderedSet, DenselyNumberedMembersTakeTheSamePlacesAsHashedOnes) {
  struct Numbered {
    std::uint32_t id;
    [[nodiscard]] std::uint32_t denseId() const noexcept { return id; }
  };
  static_assert(Engine::Ecs::DenselyNumbered<const Numbered*>);
  std::vector<Numbered> objects;
  for (std::uint32_t i = 0; i < 200; ++i) objects.push_back({i * 7 % 200});
  // Value 0 stands for the null member, v > 0 for objects[v - 1].
  const auto member = [&](int value) -> const Numbered* {
    return value == 0 ? nullptr : &objects[static_cast<std::size_t>(value - 1)];
  };
  std::mt19937 random(99);
  OrderedSet<const Numbered*> dense;
  OrderedSet<int> hashed;
  for (int step = 0; step < 8000; ++step) {
    const int value = static_cast<int>(random() % 201);
    const auto roll = random() % 100;
    if (roll == 0) {
      dense.Clear();
      hashed.Clear();
    } else if (roll < 55) {
      ASSERT_EQ(dense.Add(member(value)), hashed.Add(value)) << "step " << step;
    } else {
      ASSERT_EQ(dense.Remove(member(value)), hashed.Remove(value)) << "step " << step;
    }
    ASSERT_EQ(dense.Contains(member(value)), hashed.Contains(value)) << "step " << step;
    std::vector<const Numbered*> expected;
    for (int kept : hashed) expected.push_back(member(kept));
    ASSERT_EQ(std::vector<const Numbered*>(dense.begin(), dense.end()), expected) << "after step " << step;
  }
}

}  // namespace
