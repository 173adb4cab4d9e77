#include <vector>

#include <gtest/gtest.h>

#include "rules/systems/OneShotTimers.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

// A system keeps one timer per move; the list must hold only those still waiting, not one per move
// for the whole scene, and those waiting end with their owner.
TEST(OneShotTimers, AFiredTimerIsDroppedAndTheWaitingOnesEndWithTheOwner) {
  RulesSupport::RulesHarness h;
  h.Start();
  std::vector<int> fired;
  {
    Ecs::OneShotTimers timers;
    for (int moves = 0; moves < 100; ++moves) {
      timers.AfterFrames(2, [&fired, moves] { fired.push_back(moves); });
      h.Frames(1);
    }
    EXPECT_LE(timers.waiting(), 2U);
    h.Frames(3);
    EXPECT_EQ(timers.waiting(), 0U);
    EXPECT_EQ(fired.size(), 100U);
    // A timer started from a firing one is kept until it fires in its turn.
    timers.AfterFrames(1, [&] { timers.AfterFrames(1, [&fired] { fired.push_back(-1); }); });
    EXPECT_TRUE(h.FramesUntil([&] { return fired.back() == -1; }, 5));
    EXPECT_EQ(timers.waiting(), 0U);
    timers.AfterFrames(1, [&fired] { fired.push_back(-2); });
  }
  h.Frames(3);
  EXPECT_EQ(fired.back(), -1);
}

}  // namespace
