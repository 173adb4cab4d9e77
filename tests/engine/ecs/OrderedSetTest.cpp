#include "engine/ecs/OrderedSet.h"

#include <gtest/gtest.h>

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

}  // namespace
