#include "engine/ecs/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Ecs::Event;
using Engine::Ecs::SubscriptionId;

TEST(Event, ChangesDuringDispatchTakeEffectSafely) {
  Event<int> event;
  std::vector<int> calls;
  SubscriptionId second = 0;
  event.Subscribe([&](int v) {
    calls.push_back(10 + v);
    event.Unsubscribe(second);
    event.Subscribe([&](int w) { calls.push_back(30 + w); });
  });
  second = event.Subscribe([&](int v) { calls.push_back(20 + v); });
  event(1);
  EXPECT_EQ(calls, (std::vector<int>{11}));  // the second was dropped, the new one waits
  calls.clear();
  event(2);
  EXPECT_EQ(calls, (std::vector<int>{12, 32}));
}

TEST(Event, ThrowingHandlerDoesNotStopTheOthers) {
  Event<> event;
  int calls = 0;
  event.Subscribe([] { throw std::runtime_error("first"); });
  event.Subscribe([&] { ++calls; });
  EXPECT_THROW(event(), std::runtime_error);
  EXPECT_EQ(calls, 1);
}

// A lone handler is called without the bookkeeping for several; its throw must still leave the
// list settled: dropped itself, took in what it subscribed.
TEST(Event, LoneHandlerThatChangesTheListAndThrowsLeavesItSettled) {
  Event<int> event;
  std::vector<int> calls;
  SubscriptionId self = 0;
  self = event.Subscribe([&](int v) {
    calls.push_back(v);
    event.Unsubscribe(self);
    event.Subscribe([&](int w) { calls.push_back(100 + w); });
    throw std::runtime_error("lone");
  });
  EXPECT_THROW(event(1), std::runtime_error);
  event(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 102}));
}

}  // namespace
