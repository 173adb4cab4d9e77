/*
 * Checks when and how often UI controllers are initialised by the game start notification. The
 * controllers are handed to the harness before Start, which raises the notification; the first
 * frame then consumes it and calls each controller.
 */
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/rules/RulesHarness.h"
#include "utils/IUiInitializable.h"

namespace {

using RulesSupport::RulesHarness;

// Counts its calls and notes whether the timer existed at the latest one. It only refers to the
// harness, which must outlive any call to Initialize.
class CountingController final : public ::Utils::IUiInitializable {
 public:
  explicit CountingController(RulesHarness& h) : _h(h) {}
  void Initialize() override {
    ++count;
    scoreEntityExisted = _h.game().hasTimer();
  }
  int count = 0;
  bool scoreEntityExisted = false;

 private:
  RulesHarness& _h;
};

TEST(SignalGameStartSystem, FirstTickInitialisesEveryControllerOnceAfterTheScoreEntityExists) {
  RulesHarness h;
  auto first = std::make_shared<CountingController>(h);
  auto second = std::make_shared<CountingController>(h);
  h.uiInitializables = {first, second};
  h.Start();
  EXPECT_EQ(first->count, 0);  // not while the systems are initialised
  h.Frames(1);
  EXPECT_EQ(first->count, 1);
  EXPECT_EQ(second->count, 1);
  EXPECT_TRUE(first->scoreEntityExisted);
  EXPECT_EQ(h.contexts().signal().count(), 0U);
  // Further frames without a new notification must not initialise anything again.
  h.Frames(5);
  EXPECT_EQ(first->count, 1);
}

TEST(SignalGameStartSystem, EveryLaterNotificationInitialisesAgain) {
  RulesHarness h;
  auto controller = std::make_shared<CountingController>(h);
  h.uiInitializables = {controller};
  h.Start();
  h.Frames(1);
  h.contexts().signal().CreateEntity()->isSignalGameStart(true);
  h.Frames(1);
  // One call from the scene's own start and one from the notification added by hand.
  EXPECT_EQ(controller->count, 2);
  EXPECT_EQ(h.contexts().signal().count(), 0U);
}

TEST(SignalGameStartSystem, WithNoControllerOnlyTheNotificationIsConsumed) {
  RulesHarness h;
  h.Start();
  h.Frames(1);
  EXPECT_EQ(h.contexts().signal().count(), 0U);
}

}  // namespace
